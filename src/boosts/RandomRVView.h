#pragma once
// The offer the drone brings: a gift box drops in, the player watches a rewarded video, taps the
// box open and claims what was inside (seconds of production, paid on the claim). The offer can be
// refused with the close button (or the back key) only before the video; after the video the back
// key moves on towards the reward (it opens the box, and on the reward panel it claims), so a
// watched video is never lost.
#include "app/BaseScreen.h"
#include "boosts/RewardPayouts.h"
#include "core/Coin.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class StoreScript;

class RandomRVView : public UIScreenManager::BaseScreen {
public:
    static constexpr float kPressSeconds = 0.2f;
    static constexpr float kBoxPressSeconds = 0.15f;
    static constexpr float kDropFromY = 1600.0f;
    static constexpr float kDropToY = -348.0f;
    static constexpr float kDropSeconds = 0.8f;
    static constexpr float kShakeDelay = 0.3f;
    static constexpr float kShakeStrength = 0.6f;
    static constexpr float kButtonsDelay = 1.0f;
    static constexpr float kButtonsSeconds = 0.3f;
    static constexpr float kRevealDelay = 0.2f;
    static constexpr float kPanelSeconds = 0.8f;

    // Where the offer is.
    enum class State { Dropping, WaitingForVideo, BoxReady, Opening, RewardPanel };

    // ---------------------------------------------------------------- scene references
    engine::Button* videoButton = nullptr;
    engine::Button* giftBoxButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* claimButton = nullptr;
    engine::GameObject* randomRVReward = nullptr;  // the reward panel
    engine::GameObject* taptoOpen = nullptr;
    engine::GameObject* backEffectImage = nullptr;
    engine::Image* flareImage = nullptr;
    engine::Text* claimUnitText = nullptr;
    engine::GameObject* speed_SpinWheel = nullptr;
    engine::GameObject* speed_Effect = nullptr;
    engine::Text* speedDescriptionText = nullptr;
    engine::Text* speedTimeText = nullptr;
    engine::GameObject* diamond_SpinWheel = nullptr;
    engine::GameObject* diamond_Effect = nullptr;
    engine::Text* dimondText = nullptr;
    engine::GameObject* spin_SpinWheel = nullptr;
    engine::GameObject* spin_Effect = nullptr;
    engine::Text* spinDescriptionText = nullptr;
    engine::Text* spinText = nullptr;
    engine::GameObject* timeTravel_SpinWheel = nullptr;
    engine::GameObject* timeTravel_Effect = nullptr;
    engine::Text* timeTravelSecondsText = nullptr;
    engine::Text* timeTravelUnitsEarnedText = nullptr;
    engine::GameObject* confettiParticle = nullptr;  // carries a ParticleSystem
    StoreScript* storeScript = nullptr;              // the ad manager

    // ---------------------------------------------------------------- state
    int tapCount = 0;
    boosts::RewardType rewardType = boosts::RewardType::TimeTravel;
    MyCurrancy::Coin cells;  // the pending time-travel payout
    State state() const { return state_; }

    // ---------------------------------------------------------------- operations
    void PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) override;
    void PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) override;
    void Init();
    void StartAnimationEffect();
    void ActiveObject();
    void Release();
    void ReleasePopup();
    void InitPopup();
    void Effect(engine::GameObject* effect);

    void OnVideoButtonClicked();
    // Called by the ad manager when the offer's video has paid.
    void OnVideoSuccessRandomRV();
    void OnGiftBoxButtonClicked();
    void EnableReward();
    void GetReward(int rewardValue);
    void SpinPopUp(int n);
    void TimeTravelPopUp(int n);
    void SpeedPopUp(int n);
    void DiamondPopUp(int n);
    void OnClaimButtonClicked();
    void OnClose();
    // The back key, while the screen is shown.
    void BackButtonAndroid();

    void Update() override;
    bool wantsUpdate() const override { return true; }

private:
    void Unbind();
    State state_ = State::Dropping;
    bool claimed_ = false;
    long shownInFrame_ = -1;
};
