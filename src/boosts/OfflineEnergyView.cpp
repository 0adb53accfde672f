/*
 * Works out what an absence earned and pays it out once. Opening the screen clears the paid flag,
 * computes the three amounts and then attaches the buttons. Each way to collect ends in Collect,
 * which credits one of those amounts, saves it with a new time of leaving, closes the screen and
 * hands over to the daily calendar. The press effects delay the payout, so the paid flag and the
 * active state are tested when the effect ends, not at the tap.
 */
#include "boosts/OfflineEnergyView.h"

#include <string>
#include <utility>

#include "app/EffectsUtil.h"
#include "app/UIManager.h"
#include "boosts/DailyRewardView.h"
#include "boosts/PopupView.h"
#include "core/Constants.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "core/NumberFormat.h"
#include "core/ProductionRules.h"
#include "platform/clock/Clock.h"
#include "platform/clock/TimeSpan.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/StoreBackups.h"
#include "platform/ui/Button.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "services/SoundController.h"
#include "store/StoreScript.h"
#include "store/StoreView.h"

using MyCurrancy::Coin;
using UIScreenManager::UIManager;
using UIScreenManager::UIManagerExtension;

using engine::SetText;

namespace {

constexpr float kCollectSoundDelay = 0.7f;
// In the source each pair of backslashes is one backslash, which marks the colon after it as
// literal text in the pattern.
constexpr const char* kSpanPattern = "hh\\:mm\\:ss";

// Neither pointer is checked, so the game manager and its database must exist before this screen
// is shown.
core::GameDatabase& Database() {
    return *core::GameManager::Instance->gameDatabase;
}

// Hours, minutes and seconds within the day: thirty hours show as 06:00:00.
std::string SpanText(double seconds) {
    return platform::TimeSpan::FromSeconds(seconds).ToString(kSpanPattern);
}

// A null screen counts as not shown, so the result of TryGetScreen can be passed straight in.
template <class Screen>
bool Shown(Screen* screen) {
    return screen && screen->IsScreenActive();
}

}  // namespace

// ---------------------------------------------------------------- screen

void OfflineEnergyView::PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForInAnimation(bundle);
    // BackButtonAndroid compares against this frame, so the key press that led to this showing
    // does not also collect.
    shownInFrame_ = engine::Time::frameCount();
    // The same object can be shown again; a flag left set by the last showing would make Collect
    // refuse to pay.
    collected_ = false;
    // SetData throws on an absence that is too short, and then BindButtons is not reached.
    SetData();
    BindButtons();
}

void OfflineEnergyView::PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForOutAnimation(bundle);
    UnbindButtons();
}

void OfflineEnergyView::BindButtons() {
    // Removing first keeps one listener per button; without it a second bind with no unbind
    // between would run a handler twice for one click.
    UnbindButtons();
    if (closePopupButtonView)
        closePopupButtonView->onClick.AddListener(this, &OfflineEnergyView::OnAccepetClicked);
    if (watchAdAndGetMoreCellsView)
        watchAdAndGetMoreCellsView->onClick.AddListener(this, &OfflineEnergyView::OnAdButtonClicked);
    if (spendDiamondAdAndGetMoreCellsView)
        spendDiamondAdAndGetMoreCellsView->onClick.AddListener(
            this, &OfflineEnergyView::OnDiamondSpendButtonClicked);
}

// This drops every listener of the three buttons, including any that other code attached to them.
void OfflineEnergyView::UnbindButtons() {
    for (engine::Button* button :
         {closePopupButtonView, watchAdAndGetMoreCellsView, spendDiamondAdAndGetMoreCellsView})
        if (button) button->onClick.RemoveAllListeners();
}

void OfflineEnergyView::SetData() {
    core::GameManager& manager = *core::GameManager::Instance;
    core::GameDatabase& db = Database();
    // Has to come before db.cellPerSecond is read for the payout below.
    manager.CalCulateCellGenerationPerSecond();

    const double away = (platform::Clock::LocalNow() - db.GetGameOfflineTime()).TotalSeconds();
    const int64_t wholeSeconds = core::ProductionRules::ElapsedWholeSeconds(away);
    const float minimum = core::Constants::MIN_TIME_REQUIRED_FOR_OFFLINE_IN_SECOND;
    // The test uses whole seconds and lets the exact minimum through: with a minimum of 60, an
    // absence of 60 passes and 59 throws. The message prints the unrounded span.
    if (minimum > static_cast<float>(wholeSeconds))
        throw engine::ArgumentException(
            "Wrong Time Time should be grater then the min offline time, current time is " +
            platform::TimeSpan::FromSeconds(away).ToString() + " and Min tims is " +
            core::FloatToString(minimum));

    const core::GameData& data = db.gameData;
    const float share = data.maxOfflineEnergyUserCanGet();
    // The absence is shown uncapped; the next text shows the cap, which OfflineCells receives as
    // an argument.
    SetText(offlineTimeTextView, SpanText(static_cast<double>(wholeSeconds)));
    SetText(maxAllowedOfflineTimeTextView, SpanText(data.maxOfflineAllowedTimeInSecond));
    // The share is a fraction, so 0.125 becomes 12.5 and prints as "12.5%". The percent sign is
    // escaped because a bare one would make the format multiply by 100 again.
    SetText(maxCellUserCanGetInPercentage, core::FormatComposite("{0:0.##\\%}", share * 100.0f));

    // The plain amount is computed once. The other two start as copies because Multiplay changes
    // the coin it is called on: a plain 100 with a multiplier of 2 gives 200 and leaves finalCells
    // at 100.
    finalCells = core::ProductionRules::OfflineCells(wholeSeconds, data.maxOfflineAllowedTimeInSecond, share,
                                                     db.cellPerSecond);
    finalCellsAfterAd = finalCells;
    finalCellsAfterAd.Multiplay(core::Constants::GET_MORE_OFFLINE_UNITS_AFTER_WATCHING_AD);
    finalCellsAfterDiamondSpent = finalCells;
    finalCellsAfterDiamondSpent.Multiplay(core::Constants::GET_MORE_OFFLINE_UNITS_AFTER_SPEND_DIAMNDS);

    SetText(finalCellsUserCanGetTextView, finalCells.ToStringInCurrancy());
    SetText(adButtonTextView1,
            core::FloatToString(core::Constants::GET_MORE_OFFLINE_UNITS_AFTER_WATCHING_AD) + "x");
    SetText(adButtonTextView2, finalCellsAfterAd.ToStringInCurrancy());
    SetText(diamondButtonTextView1,
            core::FloatToString(core::Constants::GET_MORE_OFFLINE_UNITS_AFTER_SPEND_DIAMNDS) + "x");
    SetText(diamondButtonTextView2, finalCellsAfterDiamondSpent.ToStringInCurrancy());
    SetText(diamondCountTextView, std::to_string(core::Constants::SPEND_DIAMOND_FOR_OFFLINE_SCREEN));
}

// ---------------------------------------------------------------- the three ways to collect

void OfflineEnergyView::OnAccepetClicked() {
    SoundController::PlaySound(SoundController::PopupCloseButton);
    // The press effect plays on the button's parent object rather than on the button itself.
    engine::GameObject* target =
        closePopupButtonView ? closePopupButtonView->gameObject()->parent() : nullptr;
    // No test is needed here, since Collect itself refuses a second payout.
    EffectsUtil::PressThen(target, [this] { Collect(finalCells); });
}

void OfflineEnergyView::OnAdButtonClicked() {
    SoundController::PlaySound(SoundController::ButtonClick);
    // Looked up on the first click if the scene did not set it, then kept; BackButtonAndroid reads
    // the same pointer to learn whether a video is showing.
    if (!storeScript) storeScript = StoreScript::Instance;
    if (!storeScript) {
        engine::Debug::LogError("OfflineEnergyView: no ad manager; the video cannot be asked for");
        return;
    }
    // Nothing is paid here: the payout waits for the call to OnVideoSuccessOffline.
    storeScript->MAXShowOfflineRewards();
}

void OfflineEnergyView::OnVideoSuccessOffline() {
    EffectsUtil::PressThen(watchAdAndGetMoreCellsView ? watchAdAndGetMoreCellsView->gameObject() : nullptr,
                           [this] {
                               // Collect makes the same test, but without this one the log would
                               // report a payout that does not happen.
                               if (collected_ || !IsScreenActive()) return;
                               engine::Debug::Log("Offline earnings: the video multiplier pays " +
                                                  finalCellsAfterAd.ToStringInCurrancy());
                               // The event is sent only after a real payout.
                               if (Collect(finalCellsAfterAd))
                                   UIManager::RewardVideoAnalyticsEvents("Offline_Units_VideoAds");
                           });
}

void OfflineEnergyView::OnDiamondSpendButtonClicked() {
    SoundController::PlaySound(SoundController::ButtonClick);
    engine::GameObject* target =
        spendDiamondAdAndGetMoreCellsView ? spendDiamondAdAndGetMoreCellsView->gameObject() : nullptr;
    EffectsUtil::PressThen(target, [this] {
        // Keeps a late tap from opening the shortage popup once the showing has paid.
        if (collected_ || !IsScreenActive()) return;
        core::GameData& data = Database().gameData;
        const int price = core::Constants::SPEND_DIAMOND_FOR_OFFLINE_SCREEN;
        // The balance is read when the press effect ends. A balance equal to the price is enough:
        // at a price of 10, 10 pays and 9 opens the popup. In that case collected_ stays false and
        // this screen stays open, so the other two ways still work.
        if (data.userDiamonds < price) {
            if (!popupScreen) popupScreen = UIManager::TryGetScreen<PopupView>();
            if (popupScreen) popupScreen->DisplayDiamondPopup("offline", price);
            return;
        }
        if (Collect(finalCellsAfterDiamondSpent, price))
            UIManager::RewardVideoAnalyticsEvents("Offline_Units_OnDiamondSpend");
    });
}

// The diamond price is subtracted without a test here, so the caller must have compared it with
// the balance first. True means that the balances were changed and saved.
bool OfflineEnergyView::Collect(const Coin& cells, int diamondPrice) {
    // Two taps within one press effect (or a tap and the back key) pay once.
    if (collected_ || !IsScreenActive()) return false;
    // The backup has to precede the first change of this payout.
    platform::StoreBackups::TakeBefore("offline");
    core::GameDatabase& db = Database();
    // Both sums first: a payout beyond the decimal range changes neither balance.
    Coin total = db.totalUserCells;
    Coin lifetime = db.lifetimeUserCells;
    total.Add(cells);
    lifetime.Add(cells);
    // Set only after both sums succeeded: if Add throws, the showing still counts as unpaid.
    collected_ = true;
    db.totalUserCells = total;
    db.lifetimeUserCells = lifetime;
    // The plain and video ways leave the price at its default of 0, so the diamonds do not change.
    db.gameData.userDiamonds -= diamondPrice;
    // The payout and the new time of leaving go to disk together: without the new stamp a game
    // killed before its next pause would pay the same absence again at its next start.
    db.SaveUserTotalCells();
    db.SaveUserLifeTimeCells();
    db.SaveGameData();
    db.SetGameOfflineTime();
    // Comes after the balances and the new stamp are set, so that one save covers them all.
    platform::PlayerPrefs::Save();
    engine::Debug::Log("Offline earnings collected: " + cells.ToStringInCurrancy());
    ParticleEffectOnCollection();
    UIManagerExtension::Hide(this);
    DisplayDailyRewardScreen();
    return true;
}

// ---------------------------------------------------------------- back key, effects, what follows

void OfflineEnergyView::BackButtonAndroid() {
    if (!IsScreenActive() || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // The back key that showed this screen's caller, or one meant for a screen above it, is not ours.
    if (engine::Time::frameCount() == shownInFrame_) return;
    if (Shown(UIManager::TryGetScreen<PopupView>()) || Shown(UIManager::TryGetScreen<StoreView>())) return;
    // While a video is showing, the back key is not taken as a wish to collect.
    if (storeScript && storeScript->isVideoShowing()) return;
    // The back key does the same as the plain collect button, so leaving this way still pays.
    OnAccepetClicked();
}

void OfflineEnergyView::ParticleEffectOnCollection() {
    if (offlineParticles) {
        offlineParticles->SetActive(true);
        if (auto* particles = offlineParticles->GetComponent<engine::ParticleSystem>()) particles->Play();
    }
    // Scheduled whether or not particles are set, so the sound plays without them too.
    Invoke(
        "PlaySound", [this] { PlaySound(); }, kCollectSoundDelay);
}

void OfflineEnergyView::PlaySound() {
    SoundController::PlaySound(SoundController::OfflineCollection);
}

// The daily calendar follows the offline screen when a gift is due.
void OfflineEnergyView::DisplayDailyRewardScreen() {
    engine::Debug::Log("Display Reward Screen");
    // ShowIfDue decides whether the calendar opens; without a calendar screen nothing follows.
    if (auto* calendar = UIManager::TryGetScreen<DailyRewardView>()) calendar->ShowIfDue();
}

void OfflineEnergyView::OnDestroy() {
    // If another instance has put itself here in its Awake, its pointer must stay.
    if (Instance == this) Instance = nullptr;
}
