// The gameplay screen's clocks: the per-frame step (production factor, double-speed countdown),
// the per-second production loop, the cosmetic timers and the whole-screen refresh that unlocks
// parts whose prerequisites are now met.
#include <algorithm>
#include <climits>
#include <cmath>

#include "app/CircularArray.h"
#include "app/GameUtility.h"
#include "app/UIManager.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "core/NumberFormat.h"
#include "core/StorageKeys.h"
#include "core/TextLookup.h"
#include "gameplay/GamePlayView.h"
#include "gameplay/GameTutorials.h"
#include "gameplay/ScrollViewElementItemView.h"
#include "gameplay/VehicleCompleteView.h"
#include "platform/clock/TimeSpan.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Shown.h"
#include "platform/engine/Time.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/Material.h"

using engine::SetText;

using engine::SetShown;

namespace {

// Applied in both branches of Update, with and without the timed boost, so the production factor
// does not fall below 2.
constexpr float kPermanentSpeedFactor = 2.0f;

// Whole seconds of game time as "hh:mm:ss".
std::string TimerText(float seconds) {
    // For example, 3725 seconds give "01:02:05".
    return platform::TimeSpan::FromSeconds(seconds).ToString("hh\\:mm\\:ss");
}

// False for a null component, and also when the object itself is on but one of its parents is
// hidden.
bool IsShown(const engine::Component* component) {
    return component && component->gameObject()->activeInHierarchy();
}

// The vehicle tag and banner of each vehicle, in vehicle order.
struct VehicleLook {
    const char* tag;
    // A pointer to a member, so the constant table can name a sprite without having a screen
    // object; it is resolved with this->* when a banner is shown.
    engine::SpritePtr GamePlayView::*banner;
};
// Indexed by the number of the VehicleType, so the entries must stay in the order of that enum.
constexpr VehicleLook kVehicleLooks[] = {
    {"sedan", &GamePlayView::unlcokedElementSpriteSedan},
    {"sports_car", &GamePlayView::unlcokedElementSpriteSports},
    {"motorcycle", &GamePlayView::unlcokedElementSpriteMotorCycle},
    {"robo_car", &GamePlayView::unlcokedElementSpriteAutonomous},
    {"helicopter", &GamePlayView::unlcokedElementSpriteHelicopter},
    {"yacht", &GamePlayView::unlcokedElementSpriteYacht},
};

bool IsLastPart(core::ElementType type) {
    using core::ElementType;
    // The glass part of each of the six vehicles; UnlockPartWithBanner does not scroll the strip
    // after one of these.
    return type == ElementType::GLASS || type == ElementType::GLASS_SPORTS ||
           type == ElementType::GLASS_MOTORCYCLE || type == ElementType::GLASS_AUTONOMOUS ||
           type == ElementType::GLASS_HELICOPTER || type == ElementType::GLASS_YACHT;
}

}  // namespace

// ---------------------------------------------------------------- per frame

void GamePlayView::Update() {
    // Comes before the isInitialized test, so the back key already works while the screen is still
    // being set up.
    BackButtonAndroid();

    time += engine::Time::deltaTime();
    timerFTUE = std::isfinite(time) || time < 0 ? static_cast<int>(std::trunc(time)) : INT_MIN;
    if (!isInitialized) return;
    ShowEyeButtonWithVehicle();

    float P = prestigeData->previousPrestigeValue;
    if (gameData->timerFor2xValue > 0) {
        // With a previous prestige value of 1.5 this gives (0.5 + 2) * 2 = 5, against 3 without
        // the boost. A value below 1 counts as no bonus and gives 4.
        TIME_SCALE_FOR_COIN = (std::max(P - 1.0f, 0.0f) + 2.0f) * kPermanentSpeedFactor;
        gameData->timerFor2xValue -= engine::Time::deltaTime();
        if (speed2XButtonTimerTextView) speed2XButtonTimerTextView->gameObject()->parent()->SetActive(true);
        ShowSpeedLabels(gameData->timerFor2xValue);
    } else {
        // A previous prestige value below 1 is raised to 1, so production runs at a factor of 2
        // before any prestige; 1.5 gives 3.
        TIME_SCALE_FOR_COIN = std::max(P, 1.0f) * kPermanentSpeedFactor;
        // The last countdown step can end slightly below zero; this brings the stored time back to
        // exactly 0.
        gameData->timerFor2xValue = 0;
        ShowSpeedLabels(0);
        if (speed2XButtonTimerTextView) speed2XButtonTimerTextView->gameObject()->parent()->SetActive(false);
    }
}

// The factor and the countdown change far less often than frames come: each is formatted only
// when what it shows changes (the countdown shows whole seconds).
void GamePlayView::ShowSpeedLabels(float remainingSeconds) {
    if (shownTimeScale_ != TIME_SCALE_FOR_COIN) {
        shownTimeScale_ = TIME_SCALE_FOR_COIN;
        SetText(speed2xTextView, core::FormatNumber(TIME_SCALE_FOR_COIN, "0.00x"));
    }
    // Whole seconds by integer division of the ticks: 59.9 and 59.1 seconds both give 59, so the
    // text is not built again between them.
    const std::int64_t second =
        platform::TimeSpan::FromSeconds(remainingSeconds).Ticks() / platform::TimeSpan::kTicksPerSecond;
    if (shownTimerSecond_ != second) {
        shownTimerSecond_ = second;
        const std::string remaining = TimerText(remainingSeconds);
        SetText(speed2XPopupTimerTextView, remaining);
        SetText(speed2XButtonTimerTextView, remaining);
    }
}

// Any screen may spend or grant (a tap, an upgrade, an unlock, the tester's tools, a reward), and
// the player must see it at once rather than at the next per-second step: at the end of every
// frame the labels are rewritten when the balances differ from what they show.
void GamePlayView::LateUpdate() {
    if (isInitialized) RefreshBalanceLabels();
}

void GamePlayView::RefreshBalanceLabels() {
    if (!gameDatabase || !gameData) return;
    // Compares with the balance last written here, so the text is formatted only after a change
    // and not on every frame.
    if (shownCells_ != gameDatabase->totalUserCells) {
        shownCells_ = gameDatabase->totalUserCells;
        totalUserCellsInText = gameDatabase->totalUserCells.ToStringInCurrancy();
        SetText(totalUserCellsTextView, totalUserCellsInText);
    }
    if (shownDiamonds_ != gameData->userDiamonds) {
        shownDiamonds_ = gameData->userDiamonds;
        SetText(totalUserdDiamondsTextView, std::to_string(gameData->userDiamonds));
    }
}

// ---------------------------------------------------------------- per second

void GamePlayView::LoopPerSecond() {
    // A copy, so the stored base rate stays unmultiplied; scaling it in place would compound the
    // factor with every call.
    MyCurrancy::Coin produced = gameDatabase->cellPerSecond;
    try {
        produced.Multiplay(TIME_SCALE_FOR_COIN);
    } catch (const engine::OverflowException&) {
        // The factor cannot push the production past the decimal range in practice; pay the base.
    }
    gameDatabase->cellPerSecondInText = produced.ToStringInCurrancy();
    SetText(cellPerSecondsTextView,
            gameDatabase->cellPerSecondInText + "/" + core::TextLookup::Current().GetText("Speedometer_t7"));
    CarProgressAverage();
    // Counts calls of this step, so it measures seconds only as long as the step runs once a
    // second.
    prestigeData->prestigeTime += 1;

    // A balance at the top of the decimal range keeps its value; the rest of the step still runs
    // so the lifetime total, the badges and the saving go on.
    try {
        gameDatabase->totalUserCells.Add(produced);
    } catch (const engine::OverflowException&) {
        // The step comes round every second; the flag keeps the same warning from filling the log.
        if (!balanceOverflowLogged_) {
            engine::Debug::LogWarning(
                "The cell balance is at its largest value; production is not added to it");
            balanceOverflowLogged_ = true;
        }
    }
    totalUserCellsInText = gameDatabase->totalUserCells.ToStringInCurrancy();
    SetText(totalUserCellsTextView, totalUserCellsInText);
    try {
        gameDatabase->lifetimeUserCells.Add(produced);
    } catch (const engine::OverflowException&) {
    }

    SetText(totalUserdDiamondsTextView, std::to_string(gameData->userDiamonds));
    SetText(freeSpinTextView, std::to_string(gameData->freeSpinCount));
    // The parent is switched, so the whole badge disappears when there are no free spins, not just
    // its number.
    if (freeSpinTextView) freeSpinTextView->gameObject()->parent()->SetActive(gameData->freeSpinCount > 0);

    // Hidden first, then shown again for either of two independent reasons below: prestige is
    // ready and has its button, or the timed boost is running.
    SetShown(prestige_2X_Image, false);
    bool prestigeReady =
        prestigeData->prestigeTime >= static_cast<float>(core::Constants::PRESTIGE_TIME_LIMIT);
    if (prestigeButtonView) prestigeButtonView->gameObject()->SetActive(prestigeReady);
    if (prestigeReady && prestigeButtonView) SetShown(prestige_2X_Image, true);
    if (gameData->timerFor2xValue > 0) SetShown(prestige_2X_Image, true);

    int whole = static_cast<int>(prestigeData->prestigeTime);
    // Raises the prestige value each time the count reaches a multiple of the limit: with a limit
    // of 600, at 600, 1200 and so on. Testing that the limit is above 0 first avoids a remainder
    // by zero, and testing the time keeps a count of 0 from earning an increment.
    if (prestigeData->prestigeTime > 0 && core::Constants::PRESTIGE_TIME_LIMIT > 0 &&
        whole % core::Constants::PRESTIGE_TIME_LIMIT == 0)
        prestigeData->prestigeValue += core::Constants::PRESTIGE_VALUE_INCREMENT;
    gameDatabase->SavePrestige();
    SetText(prestigeTextView, core::FormatNumber(prestigeData->prestigeValue, "0.00x"));

    // Runs after the production has been paid, so the buttons, the saved totals and the badges all
    // go by the new balance.
    Loop10PerSecond();

    OnSedanCarScrollValueChange();
    NewVehicleAddTutorial();
}

// Brings everything that depends on the balance up to date: the buttons of the visible rows, the
// saved totals and the notification badges. It runs at the end of RefreshWholeUI as well as in
// each per-second step, so a purchase that refreshes the screen is saved without waiting for the
// next second.
void GamePlayView::Loop10PerSecond() {
    for (VehiclePartsScrollView* list : VehicleLists()) {
        // Rows of a hidden list are left as they are, which keeps the work to what the player can
        // see.
        if (!IsShown(list)) continue;
        for (ScrollViewElementItemView* row : list->listItemViews)
            if (row && row->bodyPart) DisableButtonIfUserDontHaveEnoughCoins(*row->bodyPart);
    }
    if (gameDatabase) {
        gameDatabase->SaveUserTotalCells();
        gameDatabase->SaveUserLifeTimeCells();
    }
    CheckRedNotifyStatus();
}

void GamePlayView::CheckRedNotifyStatus() {
    CheckSportsCarStatus();
    CheckMotorCycleStatus();
    CheckAutonomousCarStatus();
    CheckHelicopterStatus();
    CheckYachtStatus();
    CheckUpgradeAvailability();
}

// ---------------------------------------------------------------- completion

float GamePlayView::AverageValue(float val1, float val2) {
    // Rounds the quotient to three decimals below 1 and to two from 1 upward: 1 / 3 gives 0.333,
    // and 1.238 gives 1.24. The caller multiplies by 100, so a completion figure below 100 moves
    // in steps of 0.1 percent.
    float q = val1 / val2;
    double rounded = q < 1 ? std::nearbyint(static_cast<double>(q) * 1000.0) / 1000.0
                           : std::nearbyint(static_cast<double>(q) * 100.0) / 100.0;
    return static_cast<float>(rounded);
}

void GamePlayView::CarProgressAverage() {
    struct Progress {
        engine::Text* GamePlayView::*label1;
        engine::Text* GamePlayView::*label2;
        std::shared_ptr<engine::Material> GamePlayView::*material;
    };
    // Read with the same index as VehicleLists, so the entries must keep that order and there must
    // be one for each list.
    static constexpr Progress kProgress[] = {
        {&GamePlayView::sedanCompletionText1, &GamePlayView::sedanCompletionText2,
         &GamePlayView::sedanCarProgressMaterial},
        {&GamePlayView::sportsCompletionText1, &GamePlayView::sportsCompletionText2,
         &GamePlayView::sportsCarProgressMaterial},
        {&GamePlayView::motorCycleCompletionText1, &GamePlayView::motorCycleCompletionText2,
         &GamePlayView::motorCycleProgressMaterial},
        {&GamePlayView::autonomousCompletionText1, &GamePlayView::autonomousCompletionText2,
         &GamePlayView::autonomousCarProgressMaterial},
        {&GamePlayView::helicopterCompletionText1, &GamePlayView::helicopterCompletionText2,
         &GamePlayView::helicopterProgressMaterial},
        {&GamePlayView::yachtCompletionText1, &GamePlayView::yachtCompletionText2,
         &GamePlayView::yachtProgressMaterial},
    };
    bool sedanShown = false;
    float sedanPercent = 0;
    std::vector<VehiclePartsScrollView*> lists = VehicleLists();
    for (size_t v = 0; v < lists.size(); ++v) {
        VehiclePartsScrollView* list = lists[v];
        bool listShown = IsShown(list);
        // A locked vehicle shows its unlock panel instead of its list, yet the completion labels
        // are on screen for it too: they must show its own figure, not the last vehicle's.
        auto vehicle = static_cast<VehicleType>(v);
        bool lockedOnShow =
            !listShown && list && vehicle == vehicleTypeForBoosts && UnlockFlagOf(vehicle) == 0;
        if (!listShown && !lockedOnShow) continue;
        // Both sums run over all rows of the vehicle, so the ratio is that of all its cells
        // together and not the mean of the parts' own percentages. With 250 of 1000 cells the
        // ratio is 0.25 and the labels read "25.00%".
        MyCurrancy::Coin active, capacity;
        for (ScrollViewElementItemView* row : list->listItemViews) {
            if (!row || !row->bodyPart) continue;
            active.Add(static_cast<int32_t>(row->bodyPart->data->currentTotalActiveCells));
            capacity.Add(row->bodyPart->data->cellmaxLimit());
        }
        float ratio = AverageValue(static_cast<float>(active.Value().ToDouble()),
                                   static_cast<float>(capacity.Value().ToDouble()));
        const Progress& p = kProgress[v];
        engine::Text* label1 = this->*p.label1;
        engine::Text* label2 = this->*p.label2;
        // The labels are written as a pair: if either is missing, neither changes.
        if (label1 && label2) {
            std::string text = core::FormatNumber(ratio * 100.0f, "0.00") + "%";
            label1->text = text;
            label2->text = text;
        }
        // Shared by all vehicles, so after the loop it holds the figure of the last vehicle
        // handled.
        completePercent = ratio * 100.0f;
        // The range reaches slightly past 0 and 1 at both ends: a ratio of 0 gives -0.01, 0.25
        // gives 0.245 and 1 gives 1.01. An empty or full gauge thus lies clear of the exact
        // limits.
        if (const auto& material = this->*p.material)
            material->SetFloat("_CutOff", GameUtility::LerpWithoutClamp(-0.01f, 1.01f, ratio));
        if (v == 0 && listShown) {
            sedanShown = true;
            sedanPercent = completePercent;
        }
    }
    // Only the sedan's completion counts toward the store hint; while its list is hidden, 0 is
    // passed.
    StoreExclamation(sedanShown ? sedanPercent : 0);
}

void GamePlayView::StoreExclamation(float percent) {
    // Once the store tutorial is recorded as done, both hints are taken off and stay off, whatever
    // the percentage.
    if (platform::PlayerPrefs::GetInt(core::StorageKeys::TUTORIAL_STORE, 0) == 1) {
        SetShown(tutDiamondHandImage, false);
        SetShown(storeExclamationImage, false);
        return;
    }
    // The mark is only switched on here. A later call with a lower percentage, such as the 0
    // passed for a hidden sedan list, leaves it showing.
    if (percent >= core::Constants::CAR_COMPLETION_PERCENT && storeExclamationImage &&
        !storeExclamationImage->gameObject()->activeSelf())
        SetShown(storeExclamationImage, true);
}

// ---------------------------------------------------------------- timers

void GamePlayView::DisplayNextFacts() {
    // With no facts there is nothing to move on to, and the text keeps what it shows.
    if (!factsTextView || !gameDatabase || gameDatabase->factsAboutHumanBody.count == 0) return;
    factsTextView->text = gameDatabase->factsAboutHumanBody.Next();
}

void GamePlayView::SparkPlugAnimationEnable() {
    // Each call flips the animation, so calls at a steady interval make it run and rest in turn.
    if (sparkPlugAnimation) sparkPlugAnimation->SetEnabled(!sparkPlugAnimation->enabled());
}

void GamePlayView::ShakeSpeedImage() {
    if (speed2xImage) engine::Tween::Shake(speed2xImage->gameObject(), 0.5f);
}

// The eye button stays: it is the way into the showroom.
void GamePlayView::ZoomAnimationEnable() {
    if (landscapeButtonView) landscapeButtonView->gameObject()->SetActive(true);
}

// ---------------------------------------------------------------- whole-screen refresh

void GamePlayView::RefreshWholeUI(bool isforceUpdate) {
    std::vector<VehiclePartsScrollView*> lists = VehicleLists();
    for (size_t v = 0; v < lists.size(); ++v) {
        VehiclePartsScrollView* list = lists[v];
        // Parts of a hidden list are not unlocked here, so no banner comes up for a vehicle the
        // player is not looking at.
        if (!IsShown(list)) continue;
        for (size_t i = 0; i < list->listItemViews.size(); ++i) {
            ScrollViewElementItemView* row = list->listItemViews[i];
            if (!row || !row->bodyPart) continue;
            core::BodyPart& part = *row->bodyPart;
            // The unlock comes before the row is refreshed, so the row is drawn with its new
            // status in the same pass.
            if (part.data->elementStatus() == core::ElementStatus::Locked &&
                gameManager->CheckElementUnlocked(part))
                UnlockPartWithBanner(static_cast<VehicleType>(v), row, static_cast<int>(i));
            RefreshOrgansScrollItemView(row, isforceUpdate);
        }
    }
    Loop10PerSecond();
}

void GamePlayView::UnlockPartWithBanner(VehicleType vehicle, ScrollViewElementItemView* row, int index) {
    core::BodyPart& part = *row->bodyPart;
    // Set before anything is shown: a further refresh then no longer finds the part locked and
    // does not announce it twice.
    part.data->elementStatus(core::ElementStatus::Unlocked);

    std::string name = ElementNameWithoutVehicle(part.elementType);
    // Underscores become spaces before the name goes through title-casing and the text lookup.
    std::replace(name.begin(), name.end(), '_', ' ');
    SetText(unlockedElementView, UnlockTitleLocalization(name));

    if (engine::GameObject* banner = UnlockBannerObject())
        if (auto* image = banner->GetComponent<engine::Image>())
            image->sprite = this->*kVehicleLooks[static_cast<int>(vehicle)].banner;
    // A paint banner taken over on its way still leaves the doors closed behind it.
    if (unlockBanner_) LockDoorsAfterPaint(*unlockBanner_);
    // Only one banner is remembered at a time. This entry later tells FinishUnlockBanner whose
    // doors to close, and tells the celebration handlers that a banner is pending.
    unlockBanner_ = UnlockBanner{part.elementType, vehicle};
    // The celebration of a complete vehicle has the stage: the banner waits until it closes.
    WatchCelebration();
    if (CelebrationShown())
        HoldUnlockBanner();
    else
        SlideUnlockBanner();
    // The unlock bar stays visible for another 3.5 seconds before it goes.
    if (row->barImageUnlockBar) DisableObject(row->barImageUnlockBar->gameObject());
    if (!IsLastPart(part.elementType)) {
        VehiclePartsScrollView* list = ListOf(vehicle);
        if (list && list->contentTransform) SetPositionOnNewItem(list->contentTransform, index);
    }
    part.data->SaveData();
}

void GamePlayView::SetPositionOnNewItem(engine::RectTransform* rectTransform, int i) {
    if (!rectTransform) return;
    // Each index moves the strip 360 units further left: index 0 gives 360, 1 gives 0 and 3 gives
    // -720. Index 1 is therefore the one that leaves the strip at its zero position.
    engine::Tween::MoveAnchoredX(rectTransform->gameObject(), 360.0f - 360.0f * static_cast<float>(i), 0.5f);
}

void GamePlayView::DisableObject(engine::GameObject* go) {
    if (!go) return;
    // Switched on first, so the object is seen for the full delay even if it was hidden before.
    go->SetActive(true);
    engine::Tween::DelayedCall(go, 3.5f, [go] { go->SetActive(false); });
}

std::string GamePlayView::UnlockTitleLocalization(const std::string& inputString) const {
    core::ITextLookup& texts = core::TextLookup::Current();
    std::string title =
        core::GameManager::Instance ? core::GameManager::Instance->ToTitleCase(inputString) : inputString;
    // The name and the word "Unlocked" are looked up separately and joined in this fixed order for
    // every language.
    return texts.GetLocalizeElementName(title) + " " + texts.GetLocalizeElementName("Unlocked");
}

// ---------------------------------------------------------------- tutorials

void GamePlayView::OnSedanCarScrollValueChange() {
    // Called from the per-second step and not by a scroll event, so the hand reacts to scrolling
    // with a delay of up to a second. It stops for good once the car tutorial is recorded as done.
    if (!tuthandCarImage || GameTutorials::IsDone(core::StorageKeys::TUTORIAL_CAR)) return;
    if (!IsShown(organsScrollView)) {
        SetShown(tuthandCarImage, false);
        return;
    }
    // Shown first and hidden again if the strip has moved. Scrolling makes x negative, so a
    // position of -90 counts as 90 and passes the threshold of 80. Scrolling back brings the hand
    // out again, because nothing is recorded here.
    SetShown(tuthandCarImage, true);
    // The cards scroll sideways: the hand goes once the player has moved the strip.
    if (organsScrollView->contentTransform && -organsScrollView->contentTransform->anchoredPosition.x > 80)
        SetShown(tuthandCarImage, false);
}

void GamePlayView::NewVehicleAddTutorial() {
    if (tutorials) tutorials->NewVehicleAddTutorial();
}

// ---------------------------------------------------------------- the unlock banner

namespace {

VehicleCompleteView* CelebrationScreen() { return UIScreenManager::UIManager::TryGetScreen<VehicleCompleteView>(); }

}  // namespace

// The banner is the parent of the title text, so moving it carries the text along. Without the
// text there is no banner, and the callers check for null.
engine::GameObject* GamePlayView::UnlockBannerObject() const {
    return unlockedElementView ? unlockedElementView->gameObject()->parent() : nullptr;
}

bool GamePlayView::CelebrationShown() {
    VehicleCompleteView* celebration = CelebrationScreen();
    return celebration && celebration->IsScreenActive();
}

void GamePlayView::ParkUnlockBanner() {
    // Cancelled before the banner is placed, or the running slide would carry it off again. The id
    // of 0 is what ReleaseUnlockBanner takes to mean that the banner is waiting; unlockBanner_ is
    // left alone, so it can still be played.
    engine::Tween::Cancel(bannerTween_);
    bannerTween_ = 0;
    if (engine::GameObject* banner = UnlockBannerObject()) {
        auto* rect = banner->rectTransform();
        rect->anchoredPosition = {kBannerParkedX, rect->anchoredPosition.y};
    }
}

// In over the facts line, three seconds there, out to the right; a paint part then closes the
// vehicle's doors, which stood open while it was painted.
void GamePlayView::SlideUnlockBanner() {
    engine::GameObject* banner = UnlockBannerObject();
    if (!banner || !unlockBanner_) return;
    // From where it stands: a part unlocked while the last banner is up takes it over on its way.
    engine::Tween::Cancel(bannerTween_);
    bannerTween_ =
        engine::Tween::MoveAnchoredX(banner, 0, 0.8f)
            .setEase(engine::Ease::easeInOutBack)
            .setOnComplete([this, banner] {
                // The slide out replaces the id of the slide in, so bannerTween_ names whichever
                // is under way and a single Cancel stops the banner at either stage, including the
                // three-second wait.
                bannerTween_ = engine::Tween::MoveAnchoredX(banner, 1500, 0.5f)
                                   .setDelay(3)
                                   .setEase(engine::Ease::easeInOutBack)
                                   .setOnComplete([this] { FinishUnlockBanner(); })
                                   .id();
            })
            .id();
}

void GamePlayView::FinishUnlockBanner() {
    // Copied before the reset, because the doors still need the part and vehicle. Clearing the
    // entry marks the banner as done, so the closing of a later celebration does not play it
    // again.
    const std::optional<UnlockBanner> shown = unlockBanner_;
    unlockBanner_.reset();
    ParkUnlockBanner();
    if (shown) LockDoorsAfterPaint(*shown);
}

// The doors stand open while a vehicle is painted; they close once the paint's banner has gone.
void GamePlayView::LockDoorsAfterPaint(const UnlockBanner& banner) {
    // Other parts do not touch the doors. Of the painted vehicles, those without a case below fall
    // to the default and have nothing to close.
    if (!core::IsPaintPart(banner.part)) return;
    switch (banner.vehicle) {
        case VehicleType::SedanCar:
            LockDoors_Sedan();
            break;
        case VehicleType::SportsCar:
            LockDoors_Sports();
            break;
        case VehicleType::RoboCar:
            LockDoors_Autonomous();
            break;
        case VehicleType::Helicoper:
            LockDoors_Helicopter();
            break;
        default:
            break;
    }
}

// While a celebration is up the banner waits off the screen; when it closes the banner plays from
// the start.
void GamePlayView::WatchCelebration() {
    VehicleCompleteView* celebration = CelebrationScreen();
    if (!celebration) return;
    // Each listener is removed before it is added. This runs at every unlock, and without the
    // removal the handlers would pile up and be called several times for one event.
    celebration->onOpened.RemoveListener(this, &GamePlayView::HoldUnlockBanner);
    celebration->onOpened.AddListener(this, &GamePlayView::HoldUnlockBanner);
    celebration->onClosed.RemoveListener(this, &GamePlayView::ReleaseUnlockBanner);
    celebration->onClosed.AddListener(this, &GamePlayView::ReleaseUnlockBanner);
}

void GamePlayView::HoldUnlockBanner() {
    // Only the position and the tween are reset; the pending banner is kept for
    // ReleaseUnlockBanner to play.
    if (unlockBanner_) ParkUnlockBanner();
}

void GamePlayView::ReleaseUnlockBanner() {
    // A banner that is already sliding is left to finish; only a parked one, with no tween, starts
    // from the beginning.
    if (unlockBanner_ && bannerTween_ == 0) SlideUnlockBanner();
}
