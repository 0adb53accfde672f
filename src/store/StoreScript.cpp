/*
 * Shows rewarded videos on request and pays for them when they close. Request marks a video as
 * showing and hands over to the ads service; from there the service's events drive the rest: the
 * reward event only sets a flag, and the close event takes that flag, routes the reward and runs
 * any pending upgrade. A request does not record its placement for the payout, so the screens
 * shown at the close decide what is paid. The listeners are attached while the component is
 * enabled, and without them no reward is paid and the showing mark is not cleared.
 */
#include "store/StoreScript.h"

#include <utility>

#include "analytics/AnalyticsManager.h"
#include "app/UIManager.h"
#include "boosts/DailyRewardView.h"
#include "boosts/OfflineEnergyView.h"
#include "boosts/PopupView.h"
#include "boosts/RandomRVView.h"
#include "boosts/Speed2xView.h"
#include "boosts/SpinScreenView.h"
#include "boosts/TimeTravelView.h"
#include "core/GameManager.h"
#include "core/StorageKeys.h"
#include "core/TextLookup.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/sdk/Services.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/SoundController.h"
#include "store/StoreView.h"

using platform::PlayerPrefs;
using UIScreenManager::UIManager;

namespace {

// One past the last reported count of 10. Once it is reached, the stored counter is no longer
// written.
constexpr int kMaxCountedViews = 11;

// The flags live on the store screen, so the script itself is not needed; the parameter is there
// to match the type of VideoRequest::onNoVideo.
void ClearStoreVideoFlags(StoreScript&) {
    if (auto* store = UIManager::TryGetScreen<StoreView>()) store->SetDisableAdsBoolean();
}
// Without this the upgrade would stay pending and run at the next rewarded close, whatever
// placement that video was for.
void DropPendingUpgrade(StoreScript& self) {
    self.adClosded = nullptr;
}

// The store pays what its pending flag asks for: free diamonds before free time travel; with
// neither flag set it pays nothing, and the reward stops here all the same.
void GrantStoreReward() {
    // Used without a null check: the route's test has just found this screen shown.
    StoreView* store = UIManager::GetScreen<StoreView>();
    if (store->freeDiamondsAds) {
        store->OnVideoSuccessFreeDiamonds();
    } else if (store->freeTimeTravelAds) {
        // The store closes before the travel is paid, the same order as in GrantTimeTravelReward.
        store->OnClose();
        store->OnVideoSuccessFreeTimeTravel();
    }
}

void GrantOfflineReward() {
    UIManager::GetScreen<OfflineEnergyView>()->OnVideoSuccessOffline();
}

void GrantDoubleSpeedReward() {
    UIManager::GetScreen<Speed2xView>()->OnVideoSuccess2XSpeed();
}

// The time-travel screen closes and the store's video payout runs its travel of 150 seconds.
void GrantTimeTravelReward() {
    UIManager::GetScreen<TimeTravelView>()->ClosedPopup();
    UIManager::GetScreen<StoreView>()->OnVideoSuccessFreeTimeTravel();
}

// The calendar takes the doubled claim's reward only while its reward panel is shown.
bool DailyRewardPanelShown() {
    DailyRewardView* calendar = UIManager::TryGetScreen<DailyRewardView>();
    return calendar && calendar->IsRewardPanelShown();
}
void GrantDailyRewardDouble() {
    engine::Debug::Log("Daily Reward Video - Double Reward");
    UIManager::GetScreen<DailyRewardView>()->OnVideoSuccessDoubleReward();
}

// The wheel takes a video spin while its reward panel is down, and the doubled claim while it is up.
bool SpinShown(bool withRewardPanel) {
    // A wheel that does not exist or is not active matches neither case. For an active one the two
    // wrappers below ask for opposite panel states, so one reward cannot fit both rows.
    SpinScreenView* spin = UIManager::TryGetScreen<SpinScreenView>();
    return spin && spin->IsScreenActive() && spin->IsRewardPanelShown() == withRewardPanel;
}
// A route holds a plain function pointer without arguments, hence a wrapper for each panel state.
bool SpinShownWithoutReward() {
    return SpinShown(false);
}
bool SpinShownWithReward() {
    return SpinShown(true);
}
void GrantSpin() {
    engine::Debug::LogError("Spin Video");
    UIManager::GetScreen<SpinScreenView>()->OnVideoSuccessSpin();
}
void GrantSpinDoubleReward() {
    engine::Debug::Log("Spin Video - Double Reward");
    UIManager::GetScreen<SpinScreenView>()->OnVideoSuccessDoubleReward();
}

// The requests: log text, attribution event of a shown video, what no video undoes.
const StoreScript::VideoRequest kDiamonds{"Video Ad Called - Diamonds", "watchvideo.storediamonds",
                                          &ClearStoreVideoFlags};
const StoreScript::VideoRequest kTimeTravel{"Video Ad Called - Time Travel", "watchvideo.turboboost",
                                            &ClearStoreVideoFlags};
// Null as the last member: nothing has to be undone when no video is ready.
const StoreScript::VideoRequest kOffline{"Video Ad Called - Offline", "watchvideo.offlineearnings", nullptr};
const StoreScript::VideoRequest k2xSpeed{"Video Ad Called - 2x Speed", "watchvideo.nitro", nullptr};
const StoreScript::VideoRequest kSpin{"Video Ad Called - Spin", "watchvideo.speedometer", nullptr};
const StoreScript::VideoRequest kSpinDouble{"Video Ad Called - Spin Double Reward",
                                            "watchvideo.speedometer_2xReward", nullptr};
const StoreScript::VideoRequest kDailyRewardDouble{"Video Ad Called - Daily Reward Double Reward",
                                                   "watchvideo.dailyreward_2xReward", nullptr};
const StoreScript::VideoRequest kRandomRV{"Video Ad Called - Random RV", "watchvideo.randomRV", nullptr};
// The one request without a log text. The routing table has no row for it; its payout is the
// callback in adClosded, which the close event runs after the routing.
const StoreScript::VideoRequest kUpgrade{nullptr, "watchvideo.boost_upgrade", &DropPendingUpgrade};

}  // namespace

// ---------------------------------------------------------------- routing

const std::vector<StoreScript::RewardRoute>& StoreScript::RewardRoutes() {
    // Built on the first call and shared afterwards. The order matters when several screens are
    // shown at once: with both the offline and the spin screen up, the offline row wins and the
    // wheel gets nothing. A new row must therefore go above those it should beat.
    static const std::vector<RewardRoute> routes = {
        {"store", &UIManager::IsShown<StoreView>, &GrantStoreReward},
        {"offline", &UIManager::IsShown<OfflineEnergyView>, &GrantOfflineReward},
        {"double speed", &UIManager::IsShown<Speed2xView>, &GrantDoubleSpeedReward},
        {"time travel", &UIManager::IsShown<TimeTravelView>, &GrantTimeTravelReward},
        {"spin", &SpinShownWithoutReward, &GrantSpin},
        {"spin double reward", &SpinShownWithReward, &GrantSpinDoubleReward},
        {"random offer", &UIManager::IsShown<RandomRVView>,
         [] { UIManager::GetScreen<RandomRVView>()->OnVideoSuccessRandomRV(); }},
        {"daily reward", &DailyRewardPanelShown, &GrantDailyRewardDouble},
    };
    return routes;
}

// Tests the rows from the top and stops after the first grant, so one video pays at most one row.
// The test runs at the moment of the call, which means a screen hidden while the video played no
// longer receives its reward.
std::string StoreScript::RouteReward() {
    for (const RewardRoute& route : RewardRoutes()) {
        if (!route.isShown()) continue;
        engine::Debug::Log(std::string("Reward routed to ") + route.screen);
        // The grant may close its own screen, so the row is chosen and logged before it runs.
        route.grant();
        return route.screen;
    }
    engine::Debug::Log("Reward routed to no screen");
    return {};
}

// ---------------------------------------------------------------- requests

void StoreScript::MAXShowDiamondRewards() {
    Request(kDiamonds);
}
void StoreScript::MAXShowTimeTravelRewards() {
    Request(kTimeTravel);
}
void StoreScript::MAXShowOfflineRewards() {
    Request(kOffline);
}
void StoreScript::MAXShow2xSpeedRewards() {
    Request(k2xSpeed);
}
void StoreScript::MAXShowSpinRewards() {
    Request(kSpin);
}
void StoreScript::MAXShowSpinDoubleRewards() {
    Request(kSpinDouble);
}
void StoreScript::MAXShowDailyRewardDoubleRewards() {
    Request(kDailyRewardDouble);
}
void StoreScript::MAXShowRandomRVRewards() {
    Request(kRandomRV);
}
// The caller has to store its callback in adClosded before this call: when no video is ready, the
// callback is dropped inside Request, and one stored afterwards would stay pending.
void StoreScript::MAXShowUpgradeRewards() {
    Request(kUpgrade);
}

// A missing ads service counts as no video, which sends Request down the popup path.
bool StoreScript::IsRewardedVideoAvailable() {
    platform::IRewardedAds* ads = platform::Services::Get().ads;
    return ads && ads->IsRewardedVideoAvailable();
}

// Ends in one of three ways: ignored while a video is showing, a video shown, or the popup
// followed by the request's own undo step. The attribution event and the view counter belong to
// the second way only, so refused requests are not counted.
void StoreScript::Request(const VideoRequest& request) {
    if (request.logText) engine::Debug::Log(request.logText);
    if (videoShowing_) {
        engine::Debug::Log("A rewarded video is already showing");
        return;
    }
    if (IsRewardedVideoAvailable()) {
        AnalyticsManager::Attribution_Event(request.attributionEvent);
        WatchRewardVideoCounterEvent();
        // A reward left over from a video that never closed does not belong to this one.
        isVideoAdDisplayed = false;
        // Set before the show call, so that a failure reported during that call clears the mark
        // and is not overwritten afterwards.
        videoShowing_ = true;
        platform::Services::Get().ads->ShowRewardedVideo();
        return;
    }
    ShowNoVideoPopup();
    // Null for placements that leave nothing behind.
    if (request.onNoVideo) request.onNoVideo(*this);
}

void StoreScript::ShowNoVideoPopup() {
    // Looked up on first need when the scene did not set it, then kept for later calls.
    if (!popupScreen) popupScreen = UIManager::TryGetScreen<PopupView>();
    if (!popupScreen) {
        engine::Debug::LogError("No rewarded video is ready, and there is no popup to say so");
        return;
    }
    core::ITextLookup& texts = core::TextLookup::Current();
    popupScreen->DisplayPopup(texts.GetText("Extra_t33"), texts.GetText("Store_t18"), true);
}

// With 2 stored, the next video makes 3 and sends "watchrewarded.3times". With 10 stored it
// becomes 11 without an event, and from then on the method returns at once.
void StoreScript::WatchRewardVideoCounterEvent() {
    int count = PlayerPrefs::GetInt(core::StorageKeys::WATCH_REWARD_COUNT, 0);
    if (count >= kMaxCountedViews) return;
    count += 1;
    if (count == 3 || count == 5 || count == 10) {
        const std::string times = std::to_string(count);
        engine::Debug::Log("Watch Rewarded: " + times + " times");
        AnalyticsManager::Attribution_Event("watchrewarded." + times + "times");
    }
    PlayerPrefs::SetInt(core::StorageKeys::WATCH_REWARD_COUNT, count);
}

// ---------------------------------------------------------------- the SDK's events

void StoreScript::RewardedVideoAdOpenedEvent() {
    engine::Debug::Log("Rewarded video opened");
    SoundController::SoundOnVideo(true);
}

// Repeats the call of the opened event, so the game goes silent on whichever of the two comes
// first.
void StoreScript::max_rewardVideoStarted() {
    engine::Debug::Log("Rewarded video started");
    SoundController::SoundOnVideo(true);
}

void StoreScript::RewardedVideoAdClickedEvent() {
    engine::Debug::Log("Rewarded video clicked");
}

void StoreScript::RewardedVideoAdEndedEvent() {
    engine::Debug::Log("Rewarded video ended");
}

void StoreScript::RewardedVideoAvailabilityChangedEvent(bool available) {
    engine::Debug::Log(std::string("Rewarded video availability: ") + (available ? "ready" : "none"));
}

// Pays nothing yet: it only notes that the reward was granted, and max_rewardVideoClosed acts on
// that. If no close follows, the next shown video clears the flag in Request.
void StoreScript::max_rewardedDidReceive(const std::string&) {
    engine::Debug::Log("Rewarded on Ad Completed");
    isVideoAdDisplayed = true;
    SoundController::SoundOnVideo(false);
}

void StoreScript::max_rewardVideoFailedToDisplay(const std::string& error) {
    engine::Debug::Log("Reward Failed to display: " + error);
    // Lets Request accept videos again; while the mark stands, it turns each one away.
    videoShowing_ = false;
    // No close follows a failed show: a pending upgrade must not wait for another screen's video.
    adClosded = nullptr;
}

// Settles the state first and pays last. By the time a grant or the pending callback runs, the
// video no longer counts as showing, so either of them could ask for another one.
void StoreScript::max_rewardVideoClosed() {
    engine::Debug::Log("Rewarded on Ad Closed");
    videoShowing_ = false;
    SoundController::SoundOnVideo(false);
    // The reward is taken once: a second close of the same video finds the flag cleared.
    const bool rewarded = std::exchange(isVideoAdDisplayed, false);
    // Taken out before the check, so a close without a reward drops the upgrade too. Emptying the
    // member before the callback runs also means that a new callback stored during the payout is
    // kept for the next video.
    std::function<void()> pending = std::exchange(adClosded, nullptr);
    if (!rewarded) return;
    // The screen's reward comes first, then the upgrade. The upgrade runs even when no row
    // matched, since the returned name is not looked at.
    RouteReward();
    if (pending) pending();
}

// ---------------------------------------------------------------- lifecycle

void StoreScript::Start() {
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    gameManager = core::GameManager::Instance;
    // This flag is static and outlives the component, so a reward noted under an earlier instance
    // would otherwise carry over to this one.
    isVideoAdDisplayed = false;
    adClosded = nullptr;
    videoShowing_ = false;
}

void StoreScript::OnEnable() {
    // Without an ads service there is nothing to listen to, and the later Unsubscribe finds no
    // source and returns.
    if (platform::IRewardedAds* ads = platform::Services::Get().ads) Subscribe(*ads);
}

void StoreScript::OnDisable() {
    Unsubscribe();
}

// Unsubscribing again after OnDisable does nothing, because the first call empties subscribed_.
void StoreScript::OnDestroy() {
    Unsubscribe();
    // Awake of a newer instance may already have replaced the pointer; only the current holder
    // clears it.
    if (Instance == this) Instance = nullptr;
}

void StoreScript::Subscribe(platform::IRewardedAds& ads) {
    // Drops any earlier subscription first. Listeners registered twice would handle one event
    // twice, for example counting a single close as two.
    Unsubscribe();
    // Remembers the source itself, so that the listeners are later removed from the same object
    // even if the services hold another one by then. That object has to live until Unsubscribe.
    subscribed_ = &ads;
    ads.onRewardedVideoOpened.AddListener(this, &StoreScript::RewardedVideoAdOpenedEvent);
    ads.onRewardedVideoStarted.AddListener(this, &StoreScript::max_rewardVideoStarted);
    ads.onRewardedVideoClicked.AddListener(this, &StoreScript::RewardedVideoAdClickedEvent);
    ads.onRewardedVideoEnded.AddListener(this, &StoreScript::RewardedVideoAdEndedEvent);
    ads.onRewardedVideoAvailabilityChanged.AddListener(this,
                                                       &StoreScript::RewardedVideoAvailabilityChangedEvent);
    ads.onRewardedVideoRewarded.AddListener(this, &StoreScript::max_rewardedDidReceive);
    ads.onRewardedVideoShowFailed.AddListener(this, &StoreScript::max_rewardVideoFailedToDisplay);
    ads.onRewardedVideoClosed.AddListener(this, &StoreScript::max_rewardVideoClosed);
}

// Mirrors Subscribe line by line: an event added there needs its removal here, or the service
// would keep calling a component that is disabled or destroyed.
void StoreScript::Unsubscribe() {
    platform::IRewardedAds* ads = std::exchange(subscribed_, nullptr);
    if (!ads) return;
    ads->onRewardedVideoOpened.RemoveListener(this, &StoreScript::RewardedVideoAdOpenedEvent);
    ads->onRewardedVideoStarted.RemoveListener(this, &StoreScript::max_rewardVideoStarted);
    ads->onRewardedVideoClicked.RemoveListener(this, &StoreScript::RewardedVideoAdClickedEvent);
    ads->onRewardedVideoEnded.RemoveListener(this, &StoreScript::RewardedVideoAdEndedEvent);
    ads->onRewardedVideoAvailabilityChanged.RemoveListener(
        this, &StoreScript::RewardedVideoAvailabilityChangedEvent);
    ads->onRewardedVideoRewarded.RemoveListener(this, &StoreScript::max_rewardedDidReceive);
    ads->onRewardedVideoShowFailed.RemoveListener(this, &StoreScript::max_rewardVideoFailedToDisplay);
    ads->onRewardedVideoClosed.RemoveListener(this, &StoreScript::max_rewardVideoClosed);
}
