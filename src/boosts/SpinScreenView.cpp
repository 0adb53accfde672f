/*
 * Runs the prize wheel screen: it takes payment for a spin, turns the wheel, shows the prize and
 * pays it on the claim. A spin is charged and saved before the wheel starts, and the wheel reports
 * the sector it stopped on through onSpinStopped. That sector sets value and rewardType, which
 * wait for Grant while the reward panel is up; free spins skip the panel and are added at once.
 * Release closes the panel and RefreshScreen brings the buttons back for the next spin. CanClose
 * guards both leaving and starting a second spin.
 */
#include "boosts/SpinScreenView.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <utility>

#include "app/EffectsUtil.h"
#include "app/UIManager.h"
#include "boosts/FortuneWheelManager.h"
#include "boosts/PopupView.h"
#include "boosts/RewardPayouts.h"
#include "core/Constants.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "core/TextLookup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Shown.h"
#include "platform/ui/Button.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "services/SoundController.h"
#include "store/StoreScript.h"

using engine::SetShown;
using UIScreenManager::UIManager;
using UIScreenManager::UIManagerExtension;

using core::Localized;
using engine::SetText;

namespace {

constexpr float kPressSeconds = 0.2f;
constexpr float kSpinSoundDelay = 2.0f;
constexpr float kPanelInSeconds = 0.8f;
constexpr const char* kDiamondShortageLocation = "speedometer";

// The kind of each sector, by index.
constexpr RewardType kSectorKinds[SpinScreenView::kSectorCount] = {
    RewardType::Diamond, RewardType::Speed,      RewardType::TimeTravel, RewardType::Diamond,
    RewardType::Speed,   RewardType::TimeTravel, RewardType::Diamond,    RewardType::TimeTravel,
    RewardType::Speed,   RewardType::Diamond,    RewardType::Speed,      RewardType::Spin,
};

// Dereferences without a check, so this screen may be used only once the game manager and its
// database exist.
core::GameDatabase& Database() {
    return *core::GameManager::Instance->gameDatabase;
}
core::GameData& Data() {
    return Database().gameData;
}

void ShowButton(engine::Button* button, bool shown) {
    if (button) SetShown(button->gameObject(), shown);
}

// The click, then the press effect on `target`, then the action.
void Press(engine::GameObject* target, engine::AudioSource* sound, std::function<void()> action) {
    SoundController::PlaySound(sound);
    EffectsUtil::PressThen(target, std::move(action), kPressSeconds);
}
engine::GameObject* ObjectOf(engine::Button* button) {
    return button ? button->gameObject() : nullptr;
}

}  // namespace

// An index outside the wheel counts as Diamond, which protects the table from a bad read; index
// 11, the last sector, gives Spin.
RewardType SpinScreenView::SectorKind(int index) {
    if (index < 0 || index >= kSectorCount) return RewardType::Diamond;
    return kSectorKinds[index];
}

// ---------------------------------------------------------------- opening and closing

void SpinScreenView::PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForInAnimation(bundle);
    if (!wheel) wheel = GetComponent<FortuneWheelManager>();
    if (!storeScript) storeScript = StoreScript::Instance;
    // Refreshing parses the sector values, which must be ready before a stopped wheel looks one
    // up.
    RefreshScreen();
    // Assigned rather than added, so reopening the screen replaces the handler and a stop is
    // reported to it once.
    if (wheel) wheel->onSpinStopped = [this](int index) { OnSpinCompleted(index); };
    if (buySpinButton) {
        // Removing before adding keeps a single registration if the screen is prepared again
        // without having been closed; two would charge two spins for one press. The same holds for
        // the buttons below.
        buySpinButton->onClick.RemoveListener(this, &SpinScreenView::OnDiamondSpent);
        buySpinButton->onClick.AddListener(this, &SpinScreenView::OnDiamondSpent);
    }
    if (watchAdAndUseSpinButton) {
        watchAdAndUseSpinButton->onClick.RemoveListener(this, &SpinScreenView::OnAdButtonClicked);
        watchAdAndUseSpinButton->onClick.AddListener(this, &SpinScreenView::OnAdButtonClicked);
    }
    if (freeSpinButton) {
        freeSpinButton->onClick.RemoveListener(this, &SpinScreenView::OnFreeSpinButtonClicked);
        freeSpinButton->onClick.AddListener(this, &SpinScreenView::OnFreeSpinButtonClicked);
    }
    if (closeButton) {
        closeButton->onClick.RemoveListener(this, &SpinScreenView::OnCloseButtonClicked);
        closeButton->onClick.AddListener(this, &SpinScreenView::OnCloseButtonClicked);
    }
}

void SpinScreenView::PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForOutAnimation(bundle);
    if (buySpinButton) buySpinButton->onClick.RemoveListener(this, &SpinScreenView::OnDiamondSpent);
    if (watchAdAndUseSpinButton)
        watchAdAndUseSpinButton->onClick.RemoveListener(this, &SpinScreenView::OnAdButtonClicked);
    if (freeSpinButton)
        freeSpinButton->onClick.RemoveListener(this, &SpinScreenView::OnFreeSpinButtonClicked);
    if (closeButton) closeButton->onClick.RemoveListener(this, &SpinScreenView::OnCloseButtonClicked);
}

void SpinScreenView::HideAllButtons() {
    ShowButton(freeSpinButton, false);
    ShowButton(buySpinButton, false);
    ShowButton(watchAdAndUseSpinButton, false);
    ShowButton(closeButton, false);
}

// Rebuilds the idle screen from the saved counts. While free spins are left the free button alone
// is offered; the diamond and video buttons appear at zero. It also hides the reward panel, so it
// must not run while a prize is waiting to be claimed.
void SpinScreenView::RefreshScreen() {
    HideAllButtons();
    const int freeSpins = Data().freeSpinCount;
    if (freeSpins <= 0) {
        ShowButton(buySpinButton, true);
        ShowButton(watchAdAndUseSpinButton, true);
        SetText(buySpinButtonText, std::to_string(core::Constants::SPEND_DIAMOND_FOR_SPIN));
    } else {
        ShowButton(freeSpinButton, true);
        SetText(freeSpinButtonText, std::to_string(freeSpins) + " " + Localized("Daily_reward_t4"));
    }
    ShowButton(closeButton, true);
    SetShown(spinWheelReward, false);
    SetText(spinDiamondBalanceText, std::to_string(Data().userDiamonds));
    // The labels are written from the parsed values, so parsing comes first.
    ParseSectorValues();
    WriteSectorLabels();
}

// Splits the text at its dashes into one whole number per sector. For "5-10", sector 0 gets 5 and
// the next search starts at position 2; sector 1 gets 10 and the start moves to the end of the
// text, so the remaining sectors keep 0 and the error is logged. Because the dash separates, a
// negative number cannot be written: its sign would read as an empty entry.
void SpinScreenView::ParseSectorValues() {
    // Filling with zeros first gives each sector a value even when its entry is missing or
    // unreadable.
    spinWheelValues.assign(kSectorCount, 0);
    const std::string& text = core::Constants::SPEEDOMETER_VALUES;
    size_t start = 0;
    bool complete = true;
    for (int i = 0; i < kSectorCount; ++i) {
        const size_t dash = text.find('-', start);
        const size_t end = dash == std::string::npos ? text.size() : dash;
        int parsed = 0;
        const auto [rest, error] = std::from_chars(text.data() + start, text.data() + end, parsed);
        // The whole piece must be a number: "12a" parses as 12 but stops before the end of the
        // piece, so the sector stays at 0.
        if (start >= text.size() || error != std::errc() || rest != text.data() + end)
            complete = false;
        else
            spinWheelValues[static_cast<size_t>(i)] = parsed;
        start = dash == std::string::npos ? text.size() : dash + 1;
    }
    // Text left over after the last sector, such as a thirteenth number, is reported too, although
    // every sector got its value.
    if (!complete || start < text.size())
        engine::Debug::LogError("SPEEDOMETER_VALUES does not hold twelve integers: \"" + text +
                                "\"; the sectors it leaves out pay 0");
}

void SpinScreenView::WriteSectorLabels() {
    // Bounded by the shorter of the two lists, so a scene with fewer labels than sectors is
    // handled.
    for (size_t i = 0; i < spinWheelValuesText.size() && i < spinWheelValues.size(); ++i) {
        std::string label = std::to_string(spinWheelValues[i]);
        if (SectorKind(static_cast<int>(i)) == RewardType::Speed) label += " " + Localized("Speedometer_t7");
        SetText(spinWheelValuesText[i], label);
    }
}

// A missing wheel counts as standing still, so the screen can still be closed. The spin buttons
// use the same test to refuse a second spin.
bool SpinScreenView::CanClose() const {
    return !(wheel && wheel->isSpinning());
}

void SpinScreenView::OnCloseButtonClicked() {
    // Closing while the wheel turns would leave its reward on a hidden panel that the next opening
    // clears: the spin, free or paid, would pay nothing. The screen stays until the wheel stops.
    if (!CanClose()) {
        engine::Debug::Log("The spin screen stays open while the wheel turns");
        return;
    }
    engine::GameObject* target = closeButton ? closeButton->gameObject()->parent() : nullptr;
    Press(target, SoundController::PopupCloseButton, [this] { UIManagerExtension::Hide(this); });
}

void SpinScreenView::Update() {
    if (!IsScreenActive() || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // A popup above the wheel (no video, too few diamonds) takes the back key for itself.
    if (popupScreen && popupScreen->IsScreenActive()) return;
    // On the reward panel the back key claims instead of closing, so the prize is paid rather than
    // left behind.
    if (IsRewardPanelShown())
        OnClaimButtonClicked();
    else
        OnCloseButtonClicked();
}

void SpinScreenView::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// ---------------------------------------------------------------- spins

void SpinScreenView::DoSpin() {
    Invoke(
        "PlaySpinSound", [] { SoundController::PlaySound(SoundController::SpinWheel); }, kSpinSoundDelay);
    if (wheel) wheel->TurnWheel();
}

void SpinScreenView::OnFreeSpinButtonClicked() {
    SoundController::PlaySound(SoundController::ButtonClick);
    if (!CanClose()) return;  // one spin at a time
    HideAllButtons();
    core::GameData& data = Data();
    // The spin is used up and saved before the wheel turns, so quitting during the turn does not
    // give it back. The lower bound keeps the count from going below zero.
    data.freeSpinCount = std::max(data.freeSpinCount - 1, 0);
    Database().SaveGameData();
    DoSpin();
}

void SpinScreenView::OnDiamondSpent() {
    SoundController::PlaySound(SoundController::ButtonClick);
    if (!CanClose()) return;  // a second spin would take the diamonds and drop the first one's reward
    core::GameData& data = Data();
    // Checked before the buttons are hidden, so a player who is short of diamonds gets the popup
    // and keeps the screen usable. A balance equal to the price is enough.
    if (data.userDiamonds < core::Constants::SPEND_DIAMOND_FOR_SPIN) {
        if (!popupScreen) popupScreen = UIManager::TryGetScreen<PopupView>();
        if (popupScreen) popupScreen->DisplayDiamondPopup(kDiamondShortageLocation, core::Constants::SPEND_DIAMOND_FOR_SPIN);
        return;
    }
    HideAllButtons();
    // Charged and saved before the turn, like a free spin, and the label is rewritten here because
    // RefreshScreen runs only after the prize.
    data.userDiamonds -= core::Constants::SPEND_DIAMOND_FOR_SPIN;
    Database().SaveGameData();
    SetText(spinDiamondBalanceText, std::to_string(data.userDiamonds));
    DoSpin();
}

void SpinScreenView::OnAdButtonClicked() {
    Press(ObjectOf(watchAdAndUseSpinButton), SoundController::ButtonClick, [this] {
        // Tested after the press effect, not before it, because another button may have started a
        // spin in the meantime.
        if (!CanClose()) return;
        if (storeScript) storeScript->MAXShowSpinRewards();
    });
}

void SpinScreenView::OnVideoSuccessSpin() {
    // A video that pays after the screen was closed, or while a prize is waiting, starts no spin:
    // a new result would overwrite value and rewardType before the claim.
    if (!IsScreenActive() || IsRewardPanelShown()) return;
    UIManager::RewardVideoAnalyticsEvents("speedometer_free_spin");
    DoSpin();
}

void SpinScreenView::OnSpinCompleted(int index) {
    SpinCompletionIndex(index);
}

void SpinScreenView::SpinCompletionIndex(int index) {
    // Without a matching sector value there is nothing to pay, and no panel opens.
    if (index < 0 || static_cast<size_t>(index) >= spinWheelValues.size()) return;
    // Kept in the member because the payment comes later, when the player claims or doubles the
    // prize.
    value = spinWheelValues[static_cast<size_t>(index)];
    switch (SectorKind(index)) {
        case RewardType::Diamond:
            DiamondPopUp(value);
            break;
        case RewardType::Speed:
            SpeedPopUp(value);
            break;
        case RewardType::TimeTravel:
            TimeTravelPopUp(value);
            break;
        case RewardType::Spin:
            // Free spins are paid here without a claim: with 0 left and a sector value of 2 the
            // count becomes 2, and RefreshScreen then shows the free button with that number.
            Data().freeSpinCount += value;
            Database().SaveGameData();
            RefreshScreen();
            break;
    }
}

// ---------------------------------------------------------------- the reward panel

void SpinScreenView::Init() {
    if (!spinWheelReward) return;
    claimTaken_ = false;
    // Shrunk to nothing before it is shown, so the panel does not flash at full size before it
    // grows.
    spinWheelReward->transform().SetLocalScale({0, 0, 0});
    SetShown(spinWheelReward, true);
    SetShown(diamond_SpinWheel, false);
    SetShown(speed_SpinWheel, false);
    SetShown(timeTravel_SpinWheel, false);
    BindClaimButtons();
    // Stops a scale tween left from an earlier panel, so that it cannot pull against the new one
    // or play its confetti and sound.
    engine::Tween::Cancel(leanTweenID);
    leanTweenID = engine::Tween::Scale(spinWheelReward, {1, 1, 1}, kPanelInSeconds)
                      .setEase(engine::Ease::easeOutBack)
                      .setOnComplete([this] {
                          if (confettiParticle)
                              if (auto* confetti = confettiParticle->GetComponent<engine::ParticleSystem>())
                                  confetti->Play();
                          SoundController::PlaySound(SoundController::SpinWin);
                      })
                      .id();
}

void SpinScreenView::DiamondPopUp(int n) {
    Init();
    SetShown(diamond_SpinWheel, true);
    // Remembered for Grant, which sees only an amount when the prize is claimed.
    rewardType = RewardType::Diamond;
    SetText(dimondText, core::Constants::PLUS_SIGN + std::to_string(n));
}

void SpinScreenView::SpeedPopUp(int n) {
    Init();
    SetShown(speed_SpinWheel, true);
    rewardType = RewardType::Speed;
    SetText(speedDescriptionText, Localized("Nitros_title"));
    SetText(speedTimeText, std::to_string(n) + " " + Localized("Store_t9"));
}

void SpinScreenView::TimeTravelPopUp(int n) {
    Init();
    SetShown(timeTravel_SpinWheel, true);
    rewardType = RewardType::TimeTravel;
    SetText(timeTravelSecondsText, std::to_string(n) + " " + Localized("Daily_reward_t3"));
    // Worked out for the label on the panel; Grant is later given the seconds, not these cells.
    cells = core::GameManager::Instance->GetUnitsVaue(static_cast<float>(n));
    SetText(timeTravelUnitsEarnedText, cells.ToStringInCurrancy() + " " + Localized("Store_t11"));
}

bool SpinScreenView::IsRewardPanelShown() const {
    return engine::IsShown(spinWheelReward);
}

// Clears the listeners before adding, so that a new panel does not stack a second claim on the
// same button.
void SpinScreenView::BindClaimButtons() {
    if (claimButton) {
        claimButton->onClick.RemoveAllListeners();
        claimButton->onClick.AddListener(this, &SpinScreenView::OnClaimButtonClicked);
    }
    if (claimVideoButton) {
        claimVideoButton->onClick.RemoveAllListeners();
        claimVideoButton->onClick.AddListener(this, &SpinScreenView::OnClaimVideoButtonClicked);
    }
}

void SpinScreenView::UnbindClaimButtons() {
    if (claimButton) claimButton->onClick.RemoveAllListeners();
    if (claimVideoButton) claimVideoButton->onClick.RemoveAllListeners();
}

void SpinScreenView::OnClaimButtonClicked() {
    // The reward is paid once, however often claim is pressed during its press effect.
    if (claimTaken_ || !IsRewardPanelShown()) return;
    // Set before the press effect starts, since the payment waits for the effect and a second
    // press could arrive in between.
    claimTaken_ = true;
    Press(ObjectOf(claimButton), SoundController::ButtonClick, [this] {
        // Granting comes before Release, whose refresh then shows the balance with the prize
        // already in it.
        Grant(value);
        Release();
    });
}

// Leaves claimTaken_ unset, so a player whose video does not pay can still take the plain prize.
void SpinScreenView::OnClaimVideoButtonClicked() {
    if (claimTaken_) return;
    Press(ObjectOf(claimVideoButton), SoundController::ButtonClick, [this] {
        // A claim pressed meanwhile took the prize: a video now would pay a spin instead.
        if (claimTaken_ || !IsRewardPanelShown()) return;
        if (storeScript) storeScript->MAXShowSpinDoubleRewards();
    });
}

void SpinScreenView::OnVideoSuccessDoubleReward() {
    // Pays only while the prize is still open; a plain claim made during the video has already
    // used it up, and the two must not add up.
    if (!IsScreenActive() || !IsRewardPanelShown() || claimTaken_) return;
    claimTaken_ = true;
    // Doubles the stored amount, not the balance: a prize of 25 diamonds pays 50, and a
    // time-travel prize pays twice the seconds.
    Grant(2 * value);
    UIManager::RewardVideoAnalyticsEvents("speedometer_2xReward");
    Release();
}

// Ends a claimed prize: it hides the panel, unbinds the claim buttons, saves, and lets
// RefreshScreen bring back the spin and close buttons. The caller must have granted the prize
// first, because nothing is paid here.
void SpinScreenView::Release() {
    SetShown(diamond_SpinWheel, false);
    SetShown(speed_SpinWheel, false);
    SetShown(timeTravel_SpinWheel, false);
    SetShown(spinWheelReward, false);
    UnbindClaimButtons();
    core::GameDatabase& db = Database();
    db.SaveUserTotalCells();
    db.SaveUserLifeTimeCells();
    db.SaveGameData();
    RefreshScreen();
}

// ---------------------------------------------------------------- granting

void SpinScreenView::Grant(int amount) {
    // Relies on the kind set by the popup that opened the panel; the amount is value itself or
    // twice that after a video.
    switch (rewardType) {
        case RewardType::Diamond:
            DiamondLogic(amount);
            break;
        case RewardType::Speed:
            SpeedLogic(amount);
            break;
        case RewardType::TimeTravel:
            TimeTraveLogic(amount);
            break;
        case RewardType::Spin:
            break;  // the spin sector paid when the wheel stopped
    }
}

void SpinScreenView::DiamondLogic(int n) {
    // The boosts:: prefix is essential: the bare name would find this member first and call itself
    // without end. The same goes for the two methods below.
    boosts::DiamondLogic(n);
}

void SpinScreenView::SpeedLogic(int n) {
    boosts::SpeedLogic(n);
}

// Paid at the production of now, not at the amount the panel showed.
void SpinScreenView::TimeTraveLogic(int n) {
    // The paid sum that comes back is dropped, so a payout the balance could not take goes
    // unnoticed by this screen and the panel closes as usual.
    boosts::TimeTraveLogic(n);
}
