// The part cards of the six vehicle lists, the add-cells action (the central action of the game),
// activation, affordability, and opening a panel.
#include <algorithm>
#include <cctype>
#include <optional>

#include "app/EffectsUtil.h"
#include "app/UIEffects.h"
#include "app/UIManager.h"
#include "core/CurrancyConvertor.h"
#include "core/GameData.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "core/TextLookup.h"
#include "gameplay/GamePlayView.h"
#include "platform/ui/Theme.h"
#include "gameplay/GameTutorials.h"
#include "gameplay/MenuButtonColorEffect.h"
#include "gameplay/ScrollViewElementItemView.h"
#include "gameplay/VehicleCompleteView.h"
#include "gameplay/VehicleSelectionPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Shown.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "services/HapticTouchManager.h"
#include "services/ShareAndContact.h"
#include "services/SoundController.h"

using engine::SetShown;

namespace {
// Slides a list or panel in from the right.
void SlideIn(engine::GameObject* object) {
    // A null object or one without a RectTransform is skipped, so callers may pass a lookup result
    // unchecked.
    auto* rect = object ? object->rectTransform() : nullptr;
    if (!rect) return;
    // The object is put at x 1600 before the tween starts, so each opening replays the slide from
    // the same place. Only x is animated, which is why the current y is carried over.
    rect->anchoredPosition = {1600, rect->anchoredPosition.y};
    engine::Tween::MoveAnchoredX(object, 0, 0.7f).setEase(engine::Ease::easeInOutBack);
}

// The cost of the next tap: the current price times the cells one tap adds.
MyCurrancy::Coin TapCost(const core::BodyPart& part) {
    // The price is read once and the local copy is scaled, so all cells of a tap cost the same. At
    // a price of 5 and a multiplier of 10 the tap costs 50.
    MyCurrancy::Coin cost = part.data->GetCurrentCost();
    cost.Multiplay(static_cast<int32_t>(part.cellAddMultiplier));
    return cost;
}

// Descends one child name per level. A missing level, or a null root, yields null instead of a
// crash, and an empty path returns the root itself.
engine::GameObject* FindChildPath(engine::GameObject* root, std::initializer_list<const char*> path) {
    engine::GameObject* node = root;
    for (const char* name : path) {
        if (!node) return nullptr;
        node = node->FindChild(name);
    }
    return node;
}

// The vehicle whose list a tab opens, in tab order.
// The per-second unit after a card's production gain: smaller than the gain, never below the floor.
constexpr int kPerSecondUnitSize = theme::type::small;

// Indexed by the integer value of VehicleType in OpenVehiclePanel, so the order here must follow
// that enum.
constexpr const char* kPanelVehicleTags[] = {"sedan",         "sports_car", "motorcycle",
                                             "autnomous_car", "helicopter", "yacht"};

}  // namespace

// ---------------------------------------------------------------- building

void GamePlayView::SedanCarPanelInitialize() {
    InitializeVehiclePanel(organsScrollView);
}
void GamePlayView::SportsCarPanelInitialize() {
    InitializeVehiclePanel(supportScrollView);
}
void GamePlayView::MotorCyclePanelInitialize() {
    InitializeVehiclePanel(motorCycleScrollView);
}
void GamePlayView::AutonomousPanelInitialize() {
    InitializeVehiclePanel(autonomousCarScrollView);
}
void GamePlayView::HelicopterPanelInitialize() {
    InitializeVehiclePanel(helicopterScrollView);
}
void GamePlayView::YachtPanelInitialize() {
    InitializeVehiclePanel(yachtScrollView);
}

// Binds each row of one list to its database part and draws it for the first time. Rows and
// element types are paired by index, so organsPanelElementList must hold at least as many entries
// as listItemViews.
void GamePlayView::InitializeVehiclePanel(VehiclePartsScrollView* list) {
    if (!list) return;
    list->Setup();
    core::ITextLookup& texts = core::TextLookup::Current();
    for (size_t i = 0; i < list->listItemViews.size(); ++i) {
        ScrollViewElementItemView* row = list->listItemViews[i];
        core::BodyPart& part = gameDatabase->GetBodyPart(list->organsPanelElementList[i]);
        // The data is loaded before anything below reads the status; otherwise the unlock test and
        // the first drawing would work on values that are not yet restored.
        part.data->Init();
        part.data->LoadData();
        // The link goes both ways: a refresh starts from the row and finds the part, while the
        // affordability check starts from the part and finds the row.
        part.scrollViewElementItemView = row;
        row->bodyPart = &part;

        // The title doubles as the lookup key, so its form matters: "front_door" becomes "FRONT
        // DOOR" before it is passed to GetLocalizeElementName.
        std::string title = ElementNameWithoutVehicle(part.elementType);
        std::replace(title.begin(), title.end(), '_', ' ');
        std::transform(title.begin(), title.end(), title.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (row->titleTextView) row->titleTextView->text = texts.GetLocalizeElementName(title);
        if (row->descriptionTextView) row->descriptionTextView->text = part.data->LocalizedDescription();
        if (row->largeImageView && part.data->largeIconSprite)
            row->largeImageView->sprite = part.data->largeIconSprite;

        // Only a Locked part is promoted here; any other loaded status stays as it is. This
        // precedes the forced refresh, so the card is drawn straight away in its final state.
        if (part.data->elementStatus() == core::ElementStatus::Locked &&
            gameManager->CheckElementUnlocked(part))
            part.data->elementStatus(core::ElementStatus::Unlocked);
        RefreshOrgansScrollItemView(row, true);
    }
}

// ---------------------------------------------------------------- one card

void GamePlayView::RefreshOrgansScrollItemView(ScrollViewElementItemView* row, bool forceUpdate) {
    // Works in two stages: the cost, multiplier and gain texts are rewritten on every call, while
    // the layout, progress and button are rebuilt only on a status change or when forced.
    if (!row || !row->bodyPart) return;
    core::BodyPart& part = *row->bodyPart;
    core::BaseValidation& d = *part.data;
    core::ITextLookup& texts = core::TextLookup::Current();

    if (row->buttionSmallTextView) row->buttionSmallTextView->text = TapCost(part).ToStringInCurrancy();
    if (row->buttonLargeTextView)
        row->buttonLargeTextView->text = "+" + std::to_string(part.cellAddMultiplier);
    if (row->subtitleTextView) {
        // The gain shown is for the whole tap, not one cell: a boost of 2 per upgrade at a
        // multiplier of 10 shows a gain of 20.
        MyCurrancy::Coin gain(d.cellsBoostPerUpgrade);
        gain.Multiplay(static_cast<int32_t>(part.cellAddMultiplier));
        row->subtitleTextView->text =
            "+" + gain.ToStringInCurrancy() + " <size=" + std::to_string(kPerSecondUnitSize) + ">/" + texts.GetText("Speedometer_t7") + "</size>";
    }

    core::ElementStatus status = d.elementStatus();
    // The multiplier can change while the status does not, so the texts above must come before
    // this return. Progress is drawn below it, so a caller that changed only the cell count has to
    // force the refresh.
    if (row->ViewElementStatus == status && !forceUpdate) return;

    row->DisplayAs(status);
    row->ShowProgress(d.currentTotalActiveCells, d.cellmaxLimit());
    engine::Button* button = row->buttonView;
    // Old listeners are removed before the new one is added. Without that, forced refreshes would
    // stack handlers and a single tap would run the action several times. An empty listener leaves
    // the button with none.
    auto setButton = [&](bool interactable, std::function<void()> listener) {
        if (!button) return;
        button->interactable = interactable;
        button->onClick.RemoveAllListeners();
        if (listener) button->onClick.AddListener(std::move(listener));
        row->ShowButtonPressable(interactable);
    };
    switch (status) {
        case core::ElementStatus::Locked:
            // Clears the cost that was written at the top of this method, since a locked card
            // offers nothing to buy.
            if (row->buttionSmallTextView) row->buttionSmallTextView->text.clear();
            if (row->unlockDescriptionText)
                row->ShowRequirement(gameManager->GenerateRequiredText(part));
            setButton(false, nullptr);
            break;
        case core::ElementStatus::Completed:
            setButton(false, nullptr);
            break;
        case core::ElementStatus::Unlocked:
            // The handler outlives this call and refers to the row and the database part directly,
            // so both must stay at the same address for as long as the listener is attached.
            setButton(true, [this, row, &part] { OnCellAddButtonClicked(row, &part); });
            break;
        case core::ElementStatus::LockedAndNeedToActivate: {
            std::string price = MyCurrancy::CurrancyConvertor::ToCurrencyFormat(d.activatePrice());
            if (row->activationPriceText) row->activationPriceText->text = price;
            if (row->unlockDescriptionText) row->unlockDescriptionText->text = core::TextLookup::GetText("Hud_t8", price);
            setButton(true, [this, row, &part] { OnActivateButtonClicked(row, &part); });
            break;
        }
    }
    // Recorded last, so the next unforced call with the same status stops at the early return.
    row->ViewElementStatus = status;
}

// ---------------------------------------------------------------- the add-cells action

void GamePlayView::OnCellAddButtonClicked(ScrollViewElementItemView* row, core::BodyPart* bodyPart) {
    // Feedback comes first, then payment, then the cells, then saving and redrawing. What stands
    // before the cost check also runs for a tap that is refused.
    if (!row || !bodyPart) return;
    core::BodyPart& part = *bodyPart;
    core::BaseValidation& d = *part.data;

    SetCurrentDetail(part);
    // Taken before any cell is added, so that it can be compared with the average afterwards to
    // detect a threshold being crossed by this tap.
    float before = gameManager->CheckAverage(part);
    CameraAngleSetup(row);
    // The sparks attach to the cell icon inside the cost bar, or to the button itself if that path
    // is not found. Each tap makes its own copy, which is destroyed after 1.5 seconds.
    if (sparkParticles && row->buttonView) {
        engine::GameObject* anchor =
            FindChildPath(row->buttonView->gameObject(), {"Image-CostBar", "Image-Cell"});
        engine::GameObject* burst =
            engine::GameObject::Instantiate(*sparkParticles, anchor ? anchor : row->buttonView->gameObject());
        burst->SetActive(true);
        engine::Tween::DelayedCall(burst, 1.5f, [burst] { engine::GameObject::Destroy(burst); });
    }
    SoundController::PlaySound(SoundController::CarPartButton);

    // One tween id is shared by all the cards, so a new tap stops the running fill before starting
    // its own; two tweens would otherwise fight over the bar during quick tapping.
    engine::Tween::Cancel(valueId);
    engine::Image* fill = row->rangeFillBar;
    valueId = engine::Tween::Value(gameObject(), 0.0f, 1.0f, fillTime,
                                   [fill](float v) {
                                       if (fill) fill->SetFillAmount(v);
                                   })
                  .setOnComplete([this, fill] {
                      // A full bar is held briefly and then emptied by the coroutine, ready for
                      // the next tap.
                      valueId = 0;
                      StartCoroutine(FillBarEnu(0, fill));
                  })
                  .id();

    MyCurrancy::Coin cost = TapCost(part);
    // The tap goes through only while the balance is above the cost.
    if (cost >= gameDatabase->totalUserCells) return;
    gameManager->SubtractFromTotalUserCoin(cost);

    // Limits the tap to the cells the part can still take: with a multiplier of 10 and 3 cells
    // remaining, 3 are added and the floating text reads "+3".
    int n = std::min(part.cellAddMultiplier, part.GetRemainingMeshCells());
    for (int i = 0; i < n; ++i) gameManager->AddCell(part);

    if (row->buttonView) EffectsUtil::ButtonClickEffect(row->buttonView->gameObject());
    if (uiEffects) {
        if (row->largeImageView)
            uiEffects->DoImageEffectForButtonClick(
                d.largeIconSprite ? d.largeIconSprite : row->largeImageView->sprite,
                row->largeImageView->transform()->position());
        if (row->buttonView)
            uiEffects->DoCostTextEffectForButtonClick("+" + std::to_string(n),
                                                      row->buttonView->transform()->position());
    }
    // The condition stays true for later taps as well, so CompleteCarTutorial is called repeatedly
    // and has to tolerate that.
    if (d.currentTotalActiveCells >= GameTutorials::kCarTutorialCells && tutorials)
        tutorials->CompleteCarTutorial();
    d.SaveData();

    float after = gameManager->CheckAverage(part);
    // While the 2x timer runs, each paid tap vibrates. Otherwise it happens only on crossing the
    // halfway mark: 0.49 to 0.51 triggers it, 0.51 to 0.53 does not.
    if (gameData->timerFor2xValue > 0 || (before < 0.5f && after >= 0.5f))
        HapticTouchManager::LightHapticTouch();
    if (before < 0.003f && after >= 0.003f && part.elementType == core::ElementType::TIRES_MOTORCYCLE) {
        // The first real progress on the motorcycle is when we ask for a review.
        ShareAndContact::AskGameReview();
    }
    // Remembered rather than acted on at once, because the celebration is raised after the totals,
    // the save and the redraw are done.
    bool partCompleted = false;
    if (gameManager->CheckIsCompleted(part)) {
        gameManager->MaskAsCompleted(part);
        HapticTouchManager::HeavyHapticTouch();
        partCompleted = true;
    }

    // Runs after the cells are added and a full part is marked, so the rate is computed from the
    // state this tap leaves behind.
    gameManager->CalCulateCellGenerationPerSecond();
    gameManager->UpdateCellMultiplier(gameManager->cellAddMultiplier);
    gameDatabase->SaveGameData();
    RefreshWholeUI(true);
    // The part that just filled was the vehicle's last one: the celebration. Only this moment
    // raises it, so a vehicle completed before a restart is not celebrated again.
    if (partCompleted) CelebrateIfVehicleComplete(part);
}

// Does nothing for a part that belongs to no vehicle or while other parts of the vehicle are
// unfinished. If the celebration screen cannot be found, the completion is only logged.
void GamePlayView::CelebrateIfVehicleComplete(const core::BodyPart& part) {
    std::optional<VehicleType> vehicle = VehicleCompleteView::VehicleOfPart(*this, part);
    if (!vehicle || !VehicleCompleteView::IsVehicleComplete(*this, *vehicle)) return;
    engine::Debug::Log("GamePlayView: " + core::ToString(part.elementType) + " completed the vehicle");
    if (auto* celebration = UIScreenManager::UIManager::TryGetScreen<VehicleCompleteView>())
        celebration->Celebrate(*vehicle);
}

// The row may be null here, because the refresh at the end checks for it.
void GamePlayView::OnActivateButtonClicked(ScrollViewElementItemView* row, core::BodyPart* bodyPart) {
    if (!bodyPart || !gameManager->IsEnoughCellsAvailableToActivate(*bodyPart)) return;
    gameManager->SubtractFromTotalUserCoin(MyCurrancy::Coin(bodyPart->data->activatePrice()));
    bodyPart->data->elementStatus(core::ElementStatus::Unlocked);
    bodyPart->data->SaveData();
    // No forcing is needed: the status has just moved to Unlocked, which differs from the one the
    // card last drew. The redraw also replaces the activation handler with the add-cells handler.
    RefreshOrgansScrollItemView(row, false);
}

// The card refresh enables the button of any Unlocked part without looking at the balance; this
// method then applies affordability. Other statuses are left alone, as their button state comes
// from the refresh.
void GamePlayView::DisableButtonIfUserDontHaveEnoughCoins(core::BodyPart& bodyPart) {
    if (bodyPart.data->elementStatus() != core::ElementStatus::Unlocked) return;
    ScrollViewElementItemView* row = bodyPart.scrollViewElementItemView;
    if (!row || !row->buttonView) return;
    const bool affordable = gameDatabase->totalUserCells >= TapCost(bodyPart);
    row->buttonView->interactable = affordable;
    row->ShowButtonPressable(affordable);
}

// Splits an element name into a vehicle tag and a part name and stores both in the game data.
// "TIRES_MOTORCYCLE" gives "motorcycle" and "tires".
void GamePlayView::SetCurrentDetail(const core::BodyPart& bodyPart) {
    std::string name = core::ToString(bodyPart.elementType);
    struct Suffix {
        const char* suffix;
        const char* tag;
    };
    static constexpr Suffix kSuffixes[] = {{"_SPORTS", "sports_car"},
                                           {"_MOTORCYCLE", "motorcycle"},
                                           {"_AUTONOMOUS", "robo_car"},
                                           {"_HELICOPTER", "helicopter"},
                                           {"_YACHT", "yacht"}};
    // A name with none of the suffixes counts as a sedan part and is kept whole.
    std::string tag = "sedan";
    std::string part = name;
    for (const Suffix& s : kSuffixes) {
        size_t at = name.find(s.suffix);
        if (at == std::string::npos) continue;
        tag = s.tag;
        // The suffix is cut out wherever it occurs, and the text on both sides is joined, so
        // anything following it is preserved.
        part = name.substr(0, at) + name.substr(at + std::char_traits<char>::length(s.suffix));
        break;
    }
    std::transform(part.begin(), part.end(), part.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::replace(part.begin(), part.end(), ' ', '_');
    gameData->currentSelectedVehicle = tag;
    gameData->lastvehiclePart = part;
}

// The image is held as a plain pointer across the wait, so it must still exist 0.1 seconds later;
// the null check in FillBar does not detect a destroyed image.
engine::Routine GamePlayView::FillBarEnu(float val, engine::Image* image) {
    co_await engine::WaitForSeconds{0.1f};
    FillBar(val, image);
}

void GamePlayView::FillBar(float val, engine::Image* image) {
    if (image) image->SetFillAmount(val);
}

// ---------------------------------------------------------------- opening a panel

void GamePlayView::OnPanelSwitchButtonClicked(ScrollPanelType scrollPanel, engine::Button* button) {
    // Resets the shared areas to the vehicle layout first. The upgrades branch below reverses
    // these two settings, so the reset has to come before it.
    SetShown(boostsPanelRectTransform ? boostsPanelRectTransform->gameObject() : nullptr, false);
    SetShown(upperPartRectTransform ? upperPartRectTransform->gameObject() : nullptr, true);
    for (int v = 1; v < kVehicleTypeCount; ++v) SetShown(UnlockPanelOf(static_cast<VehicleType>(v)), false);
    SoundController::PlaySound(SoundController::CarChangeButton);

    // Vehicle panels and VehicleType share their numbers, which lets the value be cast directly. A
    // new vehicle panel must keep the two enums aligned and stay below kVehicleTypeCount.
    int panel = static_cast<int>(scrollPanel);
    if (panel >= 0 && panel < kVehicleTypeCount)
        OpenVehiclePanel(static_cast<VehicleType>(panel), button);
    else if (scrollPanel == ScrollPanelType::Upgrades_Panel)
        OpenUpgradesPanel();

    BottomPanelButtons();
    // The pressed button is highlighted after BottomPanelButtons has run, so the active look is
    // the last one applied.
    if (button)
        if (auto* effect = button->GetComponent<MenuButtonColorEffect>()) effect->DisplayAsActive(true);
    RefreshWholeUI(true);
    RefreshUpgradeScrollViewUI();
    // The opened vehicle's completion shows at once rather than at the next second.
    if (isInitialized) CarProgressAverage();
}

void GamePlayView::OpenVehiclePanel(VehicleType vehicle, engine::Button* button) {
    // One normalized scroll position per VehicleType, from 0 at the start of the strip to 1 at its
    // end. The first three vehicles leave it at the start; another vehicle would need another
    // entry.
    static constexpr float kStripPositions[] = {0, 0, 0, 0.5f, 0.75f, 1};
    int v = static_cast<int>(vehicle);
    if (vehicleScrollRect) vehicleScrollRect->SetHorizontalNormalizedPosition(kStripPositions[v]);
    if (tutorials && vehicle == VehicleType::Helicoper) tutorials->CompleteVehicleArrow(true);
    if (tutorials && vehicle == VehicleType::Yatch) tutorials->CompleteVehicleArrow(false);
    vehicleTypeForBoosts = vehicle;

    VehiclePartsScrollView* list = ListOf(vehicle);
    if (list) SlideIn(list->gameObject());
    if (gameManager) gameManager->SetDefaultCameraAngle(CameraAnglesOf(vehicle));
    bool unlocked = UnlockFlagOf(vehicle) != 0;
    if (vehicleSelectionPanel) vehicleSelectionPanel->SetVehicleSelection(button, unlocked);

    // A reference to the view's own field, so the assignment below stores the new model there.
    // Later openings reuse it while it is alive, and generation and CarSelection are skipped.
    engine::GameObject*& model = ModelFieldOf(vehicle);
    if (!engine::GameObject::IsAlive(model)) {
        VehicleInfo* info = GenerateVehicle(vehicle);
        model = InstanceOf(info);
        CarSelection(model, info);
    }

    SetShown(cellAddMulButtonView, true);
    SetUpgradeListShown(false);
    for (VehiclePartsScrollView* other : VehicleLists())
        if (other != list) SetShown(other, false);

    // The selected vehicle changes only for an unlocked one; opening a locked vehicle shows its
    // unlock panel and leaves the previous selection in place.
    if (unlocked) {
        SetShown(list, true);
        gameData->currentSelectedVehicle = kPanelVehicleTags[v];
    } else {
        engine::GameObject* unlockPanel = UnlockPanelOf(vehicle);
        SlideIn(unlockPanel);
        SetShown(unlockPanel, true);
        // Reverses the showing done above for both cases, since there are no cells to add to a
        // locked vehicle.
        SetShown(cellAddMulButtonView, false);
        SetShown(list, false);
    }
}

// Swaps the vehicle layout for the upgrades one: the part lists, multiplier button and upper area
// are hidden, and the upgrade list and boosts panel are shown.
void GamePlayView::OpenUpgradesPanel() {
    if (updatesScrollButton)
        if (engine::GameObject* image = updatesScrollButton->gameObject()->FindChild("Image"))
            EffectsUtil::ButtonClickEffect(image);
    SoundController::PlaySound(SoundController::UpgradeButton);
    SetUpgradeListShown(true);
    SetShown(cellAddMulButtonView, false);
    for (VehiclePartsScrollView* list : VehicleLists()) SetShown(list, false);
    SetShown(boostsPanelRectTransform ? boostsPanelRectTransform->gameObject() : nullptr, true);
    SetShown(upperPartRectTransform ? upperPartRectTransform->gameObject() : nullptr, false);
    if (tutorials) tutorials->CompleteUpgradeTutorial();
}

// Takes the same route as a tap on the sedan tab, so the reset, highlight and refreshes all happen
// here too.
void GamePlayView::SetSedanPanelSwitchButton() {
    OnPanelSwitchButtonClicked(ScrollPanelType::SedanCar_Panel, sedanCarScrollButton);
}
