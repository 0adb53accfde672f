/*
 * Simulates a rewarded-video SDK as a small state machine: a show request is either refused or
 * marks a video as showing, and the test or the auto-play mode then ends it. State changes at once
 * inside the call, while listeners hear of it later through events posted to a queue in the order
 * they happened. A test can therefore see isShowing() already false before the closed event is
 * delivered.
 */
#include "platform/headless/FakeRewardedAds.h"

#include <utility>

#include "platform/engine/Log.h"

namespace platform::headless {

void FakeRewardedAds::Init(const std::string& appKey) {
    log_.Add("Init", {appKey});
    appKey_ = appKey;
    initialized_ = true;
    engine::Debug::Log("ads: headless SDK initialised");  // the key itself stays out of the log
}

void FakeRewardedAds::ValidateIntegration() {
    log_.Add("ValidateIntegration");
    engine::Debug::Log(initialized_ ? "ads: integration check: headless SDK, nothing to adapt"
                                    : "ads: integration check: SDK not initialised");
}

bool FakeRewardedAds::IsRewardedVideoAvailable() const {
    log_.Add("IsRewardedVideoAvailable");
    return initialized_ && available_;
}

void FakeRewardedAds::ShowRewardedVideo(const std::string& placement) {
    log_.Add("ShowRewardedVideo", {placement});
    // The first check that fails names the error, so a show before Init reports the missing
    // initialisation even when no video is available either.
    if (!initialized_) return FailShow("SDK not initialised");
    if (showing_) return FailShow("a video is already showing");
    if (!available_) return FailShow("no rewarded video available");
    if (!showFailure_.empty()) return FailShow(showFailure_);
    showing_ = true;
    placement_ = placement;
    poster_.Post([this] { onRewardedVideoOpened.Invoke(); });
    poster_.Post([this] { onRewardedVideoStarted.Invoke(); });
    // These need showing_ and placement_ set above, and their events queue behind opened and
    // started.
    if (autoPlay_ == AutoPlay::Complete) CompleteVideo();
    if (autoPlay_ == AutoPlay::Abort) AbortVideo();
}

void FakeRewardedAds::SetAvailable(bool available) {
    if (available == available_) return;
    available_ = available;
    poster_.Post([this, available] { onRewardedVideoAvailabilityChanged.Invoke(available); });
}

bool FakeRewardedAds::CompleteVideo() {
    if (!showing_) return false;
    CloseVideo(true);
    return true;
}

bool FakeRewardedAds::AbortVideo() {
    if (!showing_) return false;
    CloseVideo(false);
    return true;
}

bool FakeRewardedAds::ClickVideo() {
    if (!showing_) return false;
    poster_.Post([this] { onRewardedVideoClicked.Invoke(); });
    return true;
}

void FakeRewardedAds::FailShow(const std::string& error) {
    poster_.Post([this, error] { onRewardedVideoShowFailed.Invoke(error); });
}

void FakeRewardedAds::CloseVideo(bool rewarded) {
    showing_ = false;
    // The placement is taken out before the events run, so the reward event carries its own copy
    // while showingPlacement() is already empty.
    std::string placement = std::exchange(placement_, std::string());
    if (rewarded) {
        ++rewardsGranted_;
        poster_.Post([this] { onRewardedVideoEnded.Invoke(); });
        poster_.Post([this, placement] { onRewardedVideoRewarded.Invoke(placement); });
    }
    poster_.Post([this] { onRewardedVideoClosed.Invoke(); });
}

}  // namespace platform::headless
