/*
 * Plays simulated rewarded videos in a cycle of loading, available, showing and loading again,
 * moved on by Advance. Init starts the first load and creates a kept engine object whose component
 * calls Advance; ShowRewardedVideo uses up the loaded video, EndVideo marks its countdown as over,
 * and Finish closes it, pays if due and starts the next load. Game listeners are told through the
 * posted queue, but the presenter is called directly. The clock component and the SDK point at
 * each other, so whichever goes first clears the other's link.
 */
#include "platform/headless/HouseRewardedAds.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace platform::headless {

// Advances the SDK by the engine's unscaled frame time, so a video plays on even while the game
// slows or stops its own time. Lives on a kept object for as long as the engine runs.
class HouseAdsClock : public engine::Component {
public:
    HouseRewardedAds* ads = nullptr;
    void Update() override {
        if (ads) ads->Advance(engine::Time::unscaledDeltaTime());
    }
    // Dropping the id lets EnsureClock build a new clock later.
    void OnDestroy() override {
        if (ads) ads->clockObject_ = 0;
    }
};

namespace {

constexpr const char* kClockObjectName = "HouseRewardedAds";

}  // namespace

HouseRewardedAds::HouseRewardedAds(AdsMode mode, Timing timing) : mode_(mode), timing_(timing) {}

HouseRewardedAds::~HouseRewardedAds() {
    // Open hands the presenter a reference to this object, so the presenter is told to close
    // before that reference dies.
    if (showing_ && presenter_) presenter_->Close();
    DetachClock();
}

void HouseRewardedAds::Init(const std::string& appKey) {
    if (initialized_) {  // the loading scene runs again after a restart: keep the loaded video
        EnsureClock();
        return;
    }
    if (appKey.empty()) {
        engine::Debug::LogError("ads: no application key is set; no video will load");
        return;
    }
    initialized_ = true;
    engine::Debug::Log(std::string("ads: house videos initialised (") + ToString(mode_) + ")");
    EnsureClock();
    // In None mode no load starts, so available_ stays false. A load of 0 seconds still needs one
    // Advance before the video is available.
    if (mode_ != AdsMode::None) StartLoading(mode_ == AdsMode::Instant ? 0 : timing_.firstLoad);
}

void HouseRewardedAds::ValidateIntegration() {
    engine::Debug::Log(initialized_ ? std::string("ads: integration check: house videos (") +
                                          ToString(mode_) + "), nothing to adapt"
                                    : std::string("ads: integration check: SDK not initialised"));
}

bool HouseRewardedAds::IsRewardedVideoAvailable() const {
    return initialized_ && available_ && !showing_;
}

void HouseRewardedAds::ShowRewardedVideo(const std::string& placement) {
    if (!initialized_) return FailShow("SDK not initialised");
    if (mode_ == AdsMode::None) return FailShow(kNoVideosError);
    if (showing_) return FailShow("a video is already showing");
    if (!available_) return FailShow("no rewarded video available");
    EnsureClock();  // the engine may have been replaced since Init
    showing_ = true;
    ended_ = false;
    placement_ = placement;
    engine::Debug::Log("ads: showing a house video for " + placement);
    poster_.Post([this] { onRewardedVideoOpened.Invoke(); });
    poster_.Post([this] { onRewardedVideoStarted.Invoke(); });
    SetAvailable(false);  // this video is used up; the next one loads after the close
    if (mode_ == AdsMode::Instant) {
        // Only a flag is set here, so the end waits for the next Advance, even one of 0 seconds.
        instantPending_ = true;
        remaining_ = 0;
        return;
    }
    remaining_ = timing_.video;
    elapsed_ = 0;
    if (presenter_) presenter_->Open(*this, timing_.video);
}

void HouseRewardedAds::Advance(double seconds) {
    // A negative step would lengthen the load and the countdown, so it counts as no time.
    if (seconds < 0) seconds = 0;
    // With 1.5 seconds to load and steps of 0.5, loadLeft_ goes 1.0, 0.5, 0 and the third call
    // makes the video available. Time left over from the step is dropped.
    if (loading_) {
        loadLeft_ -= seconds;
        if (loadLeft_ <= 0) {
            loading_ = false;
            SetAvailable(true);
        }
    }
    if (!showing_) return;
    if (instantPending_) {
        instantPending_ = false;
        EndVideo();
        Finish(true);
        return;
    }
    elapsed_ += seconds;
    // The countdown stops at the end, while elapsed_ keeps growing until the close. A 5 second
    // video advanced by 2 at a time has 3, then 1 left; the third step gives -1, which EndVideo
    // sets to 0.
    if (!ended_) {
        remaining_ -= seconds;
        if (remaining_ <= 0) {
            EndVideo();
            if (!presenter_) return Finish(true);  // nobody to press close: the video closes itself
        }
    }
    if (presenter_) presenter_->Progress(elapsed_, remaining_);
}

bool HouseRewardedAds::CloseVideo() {
    if (!showing_) return false;
    // A close pays only if EndVideo has already run for this video.
    Finish(ended_);
    return true;
}

void HouseRewardedAds::EnsureClock() {
    // Keeping an id instead of a pointer lets this lookup notice that the object is gone, and a
    // new clock is then made.
    if (clockObject_ && engine::GameObject::FromInstanceId(clockObject_)) return;
    clockObject_ = 0;
    // With no running engine there is no clock, and time moves only when Advance is called
    // directly.
    if (!engine::Engine::Current()) return;
    engine::GameObject* object = engine::GameObject::Create(kClockObjectName);
    engine::GameObject::DontDestroyOnLoad(object);
    object->AddComponent<HouseAdsClock>()->ads = this;
    clockObject_ = object->instanceId();
}

void HouseRewardedAds::DetachClock() {
    engine::GameObject* object = clockObject_ ? engine::GameObject::FromInstanceId(clockObject_) : nullptr;
    clockObject_ = 0;
    if (!object) return;
    // The link is cut before Destroy, because Update and OnDestroy on the component skip their
    // work when ads is null.
    if (auto* clock = object->GetComponent<HouseAdsClock>()) clock->ads = nullptr;
    engine::GameObject::Destroy(object);
}

void HouseRewardedAds::StartLoading(double seconds) {
    loading_ = true;
    loadLeft_ = seconds;
}

void HouseRewardedAds::SetAvailable(bool available) {
    if (available == available_) return;
    available_ = available;
    poster_.Post([this, available] { onRewardedVideoAvailabilityChanged.Invoke(available); });
}

void HouseRewardedAds::FailShow(const std::string& error) {
    engine::Debug::Log("ads: show failed: " + error);
    poster_.Post([this, error] { onRewardedVideoShowFailed.Invoke(error); });
}

void HouseRewardedAds::EndVideo() {
    ended_ = true;
    remaining_ = 0;
    poster_.Post([this] { onRewardedVideoEnded.Invoke(); });
    if (presenter_) presenter_->Ended();
}

void HouseRewardedAds::Finish(bool rewarded) {
    // Cleared before the presenter is called, so a CloseVideo made from inside its Close returns
    // false instead of finishing the video twice.
    showing_ = false;
    instantPending_ = false;
    std::string placement = std::exchange(placement_, std::string());
    if (presenter_) presenter_->Close();
    if (rewarded) poster_.Post([this, placement] { onRewardedVideoRewarded.Invoke(placement); });
    poster_.Post([this] { onRewardedVideoClosed.Invoke(); });
    engine::Debug::Log(rewarded ? "ads: house video watched to the end" : "ads: house video closed early");
    StartLoading(mode_ == AdsMode::Instant ? 0 : timing_.reload);
}

}  // namespace platform::headless
