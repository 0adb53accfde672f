#pragma once
// A rewarded-video SDK that a test drives: it shows a "video" when asked and the test decides how
// it ends. The reward event comes only when the video is completed; an aborted video just closes.
#include <string>

#include "platform/headless/CallLog.h"
#include "platform/sdk/Ads.h"
#include "platform/sdk/Async.h"

namespace platform::headless {

class FakeRewardedAds : public IRewardedAds {
public:
    // What happens to a video right after it is shown, without the test stepping in.
    enum class AutoPlay { Off, Complete, Abort };

    void Init(const std::string& appKey) override;
    void ValidateIntegration() override;
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo(const std::string& placement = kDefaultRewardedPlacement) override;

    // --- driven by the test; every event reaches listeners through the main-thread queue ---
    // Raises the availability event when the value changes. Available from the start.
    void SetAvailable(bool available);
    // Shows fail with this SDK error text while it is set (empty: shows work again).
    void SetShowFailure(std::string error) { showFailure_ = std::move(error); }
    void SetAutoPlay(AutoPlay mode) { autoPlay_ = mode; }
    // The showing video played to the end: ended, rewarded(placement), closed. False when none shows.
    bool CompleteVideo();
    // The player closed the showing video early: closed, no reward. False when none shows.
    bool AbortVideo();
    bool ClickVideo();

    bool initialized() const { return initialized_; }
    const std::string& appKey() const { return appKey_; }
    bool isShowing() const { return showing_; }
    const std::string& showingPlacement() const { return placement_; }
    int rewardsGranted() const { return rewardsGranted_; }
    const CallLog& log() const { return log_; }
    void ClearLog() { log_.Clear(); }

private:
    void FailShow(const std::string& error);
    void CloseVideo(bool rewarded);

    bool initialized_ = false;
    std::string appKey_;
    bool available_ = true;
    std::string showFailure_;
    AutoPlay autoPlay_ = AutoPlay::Off;
    bool showing_ = false;
    std::string placement_;
    int rewardsGranted_ = 0;
    mutable CallLog log_;
    MainThreadPoster poster_;
};

}  // namespace platform::headless
