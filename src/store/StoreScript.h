#pragma once
// The game's one gateway to rewarded videos. A screen asks for the video of its placement; when a
// video is ready it is shown (the game is silent while it plays) and, when it closes after the SDK
// granted the reward, the reward goes to the first screen of the routing table that is shown. No
// ready video: the shared popup says so and nothing is paid.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

class PopupView;
namespace core {
class GameManager;
}
namespace platform {
class IRewardedAds;
}

class StoreScript : public engine::Component {
public:
    static inline StoreScript* Instance = nullptr;

    // ---------------------------------------------------------------- scene references
    PopupView* popupScreen = nullptr;  // the no-video message
    core::GameManager* gameManager = nullptr;  // taken at start

    // ---------------------------------------------------------------- state
    // The SDK granted the reward of the video now playing; cleared at every close.
    static inline bool isVideoAdDisplayed = false;
    // Run once after the next rewarded close (the upgrade panel's pending upgrade); dropped when
    // the video closes without its reward.
    std::function<void()> adClosded;

    // ---------------------------------------------------------------- requests, one per placement
    void MAXShowDiamondRewards();
    void MAXShowTimeTravelRewards();
    void MAXShowOfflineRewards();
    void MAXShow2xSpeedRewards();
    void MAXShowSpinRewards();
    void MAXShowSpinDoubleRewards();
    void MAXShowDailyRewardDoubleRewards();
    void MAXShowRandomRVRewards();
    void MAXShowUpgradeRewards();

    // What one request logs, which attribution event a shown video sends, and what it undoes
    // when no video is ready.
    struct VideoRequest {
        const char* logText;  // null: the request logs nothing
        const char* attributionEvent;
        void (*onNoVideo)(StoreScript& self);
    };

    // Counts a started video under "watch_reward_count" (up to 11) with events at 3, 5 and 10.
    void WatchRewardVideoCounterEvent();
    // Whether the SDK has a video ready now.
    static bool IsRewardedVideoAvailable();
    // A video asked for is on screen: from the show until its close or its failure. A request
    // meanwhile (a second tap during the press effect) is ignored.
    bool isVideoShowing() const { return videoShowing_; }

    // ---------------------------------------------------------------- the SDK's events
    void RewardedVideoAdOpenedEvent();
    void max_rewardVideoStarted();
    void RewardedVideoAdClickedEvent();
    void RewardedVideoAdEndedEvent();
    void RewardedVideoAvailabilityChangedEvent(bool available);
    void max_rewardedDidReceive(const std::string& placement);
    void max_rewardVideoFailedToDisplay(const std::string& error);
    void max_rewardVideoClosed();

    // ---------------------------------------------------------------- routing of a reward
    // One row per reward screen, in order of precedence: the reward goes to the first row whose
    // screen is shown.
    struct RewardRoute {
        const char* screen;
        bool (*isShown)();
        void (*grant)();
    };
    static const std::vector<RewardRoute>& RewardRoutes();
    // Gives the reward to the first matching row; the row's screen name, or "" when none matched.
    static std::string RouteReward();

    // ---------------------------------------------------------------- lifecycle
    void Awake() override { Instance = this; }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool wantsUpdate() const override { return false; }

private:
    void Request(const VideoRequest& request);
    void ShowNoVideoPopup();
    void Subscribe(platform::IRewardedAds& ads);
    void Unsubscribe();
    platform::IRewardedAds* subscribed_ = nullptr;
    bool videoShowing_ = false;
};
