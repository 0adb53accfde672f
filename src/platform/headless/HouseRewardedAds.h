#pragma once
// Our own rewarded-video SDK: it serves house videos (a short showcase of one of the game's
// vehicles) instead of a network's advertisements. Loading and playing run on the engine's
// unscaled frame time, so a headless run is repeatable frame for frame:
//   - after Init a video loads for `firstLoad` seconds, then it is available;
//   - a shown video plays for `video` seconds; closed after its end it pays (ended, rewarded,
//     closed), closed before it pays nothing (closed only);
//   - after a close the next video loads for `reload` seconds.
// Without a presenter (headless) nobody can close the video, so it closes itself at its end.
// The desktop's presenter draws it full screen with a close button (HouseVideoOverlay).
// --ads instant ends every video on the frame after the show, rewarded, and loads at once;
// --ads none never has a video. Every event reaches the game through the main-thread queue.
#include <cstdint>
#include <string>

#include "platform/sdk/Ads.h"
#include "platform/sdk/AdsMode.h"
#include "platform/sdk/Async.h"

namespace platform::headless {

class HouseRewardedAds;

// Shows a playing video to the player. The SDK calls it on the main thread; the player's close
// goes back through HouseRewardedAds::CloseVideo.
class HouseVideoPresenter {
public:
    virtual ~HouseVideoPresenter() = default;
    virtual void Open(HouseRewardedAds& ads, double seconds) = 0;
    // Every frame while it shows (also after its end, until it closes): the seconds since it
    // opened and the countdown left (0 once it has ended).
    virtual void Progress(double elapsed, double remaining) = 0;
    // The countdown is over: a close now pays.
    virtual void Ended() = 0;
    virtual void Close() = 0;
};

class HouseRewardedAds : public IRewardedAds {
public:
    struct Timing {
        double firstLoad = 1.5;  // Init to the first available video
        double reload = 2.0;     // a close to the next available video
        double video = 5.0;      // the countdown of one video
    };
    static constexpr const char* kNoVideosError = "no fill: videos are turned off (--ads none)";

    explicit HouseRewardedAds(AdsMode mode, Timing timing);
    explicit HouseRewardedAds(AdsMode mode) : HouseRewardedAds(mode, Timing{}) {}
    ~HouseRewardedAds() override;
    HouseRewardedAds(const HouseRewardedAds&) = delete;
    HouseRewardedAds& operator=(const HouseRewardedAds&) = delete;

    void Init(const std::string& appKey) override;
    void ValidateIntegration() override;
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo(const std::string& placement = kDefaultRewardedPlacement) override;

    // Time passes for the SDK: a load finishes, the video counts down. The frame loop calls it
    // (through a small component Init puts on the running engine); tests may call it directly.
    void Advance(double seconds);
    // The player closes the showing video: rewarded and closed after its end, closed only before
    // it. False when no video shows.
    bool CloseVideo();

    // Null (the default): the video closes itself at its end. Not owned; must outlive its use.
    void SetPresenter(HouseVideoPresenter* presenter) { presenter_ = presenter; }

    AdsMode mode() const { return mode_; }
    const Timing& timing() const { return timing_; }
    bool initialized() const { return initialized_; }
    bool isShowing() const { return showing_; }
    bool hasEnded() const { return ended_; }
    // Seconds left in the showing video's countdown (0 when it has ended or none shows).
    double remaining() const { return remaining_; }

private:
    void EnsureClock();
    void DetachClock();
    void StartLoading(double seconds);
    void SetAvailable(bool available);
    void FailShow(const std::string& error);
    void EndVideo();
    void Finish(bool rewarded);

    friend class HouseAdsClock;
    AdsMode mode_;
    Timing timing_;
    bool initialized_ = false;
    bool available_ = false;
    bool loading_ = false;
    double loadLeft_ = 0;
    bool showing_ = false;
    bool ended_ = false;
    bool instantPending_ = false;  // instant mode: the shown video ends at the next Advance
    double remaining_ = 0;
    double elapsed_ = 0;
    std::string placement_;
    HouseVideoPresenter* presenter_ = nullptr;
    std::uint64_t clockObject_ = 0;  // instance id of the object that advances us every frame
    MainThreadPoster poster_;
};

}  // namespace platform::headless
