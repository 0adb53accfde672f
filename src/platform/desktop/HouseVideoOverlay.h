#pragma once
// The house video on screen: a full-screen overlay above every canvas of the game, made of our
// own interface objects. It shows one of the game's vehicles (the showcase the content layer
// registered, see platform/sdk/HouseAdShowcase.h) sliding in under sweeping lights, with its name
// and a tag line, a countdown ring around the close button at the top right and a progress line
// at the bottom. A close during the countdown pays nothing; once it has run out the button turns
// amber and a close collects the reward. The backdrop takes every touch and the overlay takes the
// back key (a close once the countdown is over), so nothing reaches the game underneath; the game
// mutes itself through the SDK's events.
//
// Every animated value is a function of the time since the video opened, so a frame at a given
// moment always looks the same (screenshots, tests).
#include <cstdint>
#include <string>

#include "platform/headless/HouseRewardedAds.h"
#include "platform/sdk/HouseAdShowcase.h"

namespace engine {
class Engine;
class GameObject;
class Image;
class Text;
class Button;
}  // namespace engine

namespace platform::desktop {

class HouseVideoOverlay : public headless::HouseVideoPresenter {
public:
    static constexpr const char* kRootName = "HouseVideoOverlay";
    static constexpr const char* kCloseButtonName = "houseVideoCloseButton";
    // Above every canvas the game makes.
    static constexpr int kSortingOrder = 32000;

    ~HouseVideoOverlay() override;

    void Open(headless::HouseRewardedAds& ads, double seconds) override;
    void Progress(double elapsed, double remaining) override;
    void Ended() override;
    void Close() override;

    // The overlay's root while it shows (null otherwise).
    engine::GameObject* root() const;

private:
    struct Parts {
        engine::Image* glow = nullptr;
        engine::Image* vehicle = nullptr;
        engine::Image* reflection = nullptr;
        engine::Image* sweeps[2] = {};
        engine::Image* streaks[4] = {};
        engine::GameObject* caption = nullptr;
        engine::Text* countdown = nullptr;
        engine::Image* ring = nullptr;
        engine::Image* closeDisc = nullptr;
        engine::Image* closeIcon = nullptr;
        engine::Image* progress = nullptr;
        engine::Text* hint = nullptr;
        engine::GameObject* rewardBadge = nullptr;
    };
    void Build(headless::HouseRewardedAds& ads);
    void BuildStage(engine::GameObject* root);
    void BuildCaption(engine::GameObject* root);
    void BuildTopBar(engine::GameObject* root, headless::HouseRewardedAds& ads);
    void Animate(double elapsed, double remaining);
    void ShowCountdown(double remaining);
    void TakeBackKey(headless::HouseRewardedAds& ads);

    std::uint64_t rootId_ = 0;
    engine::Engine* engine_ = nullptr;  // where the back-key step runs while the video shows
    std::uint64_t backKeySystem_ = 0;
    HouseAdShowcase showcase_;
    double seconds_ = 0;
    bool ended_ = false;
    Parts parts_;
};

}  // namespace platform::desktop
