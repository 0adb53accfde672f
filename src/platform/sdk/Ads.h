#pragma once
// The advertising SDK, rewarded videos only. Every event is raised on the main thread.
#include <string>

#include "platform/engine/Event.h"

namespace platform {

// The placement a show uses when the caller names none.
inline constexpr const char* kDefaultRewardedPlacement = "DefaultRewardedVideo";

class IRewardedAds {
public:
    virtual ~IRewardedAds() = default;

    virtual void Init(const std::string& appKey) = 0;
    // Logs whether the SDK and its adapters are set up correctly; no effect on play.
    virtual void ValidateIntegration() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    // The outcome arrives through the events: opened/started ... closed, or showFailed.
    virtual void ShowRewardedVideo(const std::string& placement = kDefaultRewardedPlacement) = 0;

    engine::Event<> onRewardedVideoOpened;
    engine::Event<> onRewardedVideoStarted;
    engine::Event<> onRewardedVideoClicked;
    engine::Event<> onRewardedVideoEnded;
    // The player watched to the end: the reward of this placement is earned. Comes before the close.
    engine::Event<const std::string&> onRewardedVideoRewarded;
    engine::Event<> onRewardedVideoClosed;
    // The SDK's error text.
    engine::Event<const std::string&> onRewardedVideoShowFailed;
    engine::Event<bool> onRewardedVideoAvailabilityChanged;
};

}  // namespace platform
