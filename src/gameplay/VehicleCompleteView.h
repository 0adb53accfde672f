#pragma once
// The celebration when the last part of a vehicle is filled: confetti falls over the vehicle band,
// the camera pulls back to the whole vehicle and the turntable turns it, and a card below names the
// vehicle, says it is complete and points at the next goal (the next vehicle to unlock, the next one
// to finish, or a prestige once every vehicle is built). A tap anywhere closes it once it has been
// up for a moment (so the taps that filled the last part do not close it unseen); the back key
// closes it at once. With reduced motion the card only fades: no confetti, no turning.
//
//   if (auto* complete = UIManager::TryGetScreen<VehicleCompleteView>()) complete->Celebrate(vehicle);
#include <optional>
#include <string>
#include <vector>

#include "app/BaseScreen.h"
#include "platform/engine/Event.h"
#include "gameplay/VehicleType.h"
#include "platform/ui/Sprite.h"

class GamePlayView;

namespace core {
class BodyPart;
}
namespace engine {
class Button;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

class VehicleCompleteView : public UIScreenManager::BaseScreen {
public:
    // ---------------------------------------------------------------- scene references
    engine::Button* closeButton = nullptr;  // the whole backdrop
    engine::Text* vehicleNameText = nullptr;
    engine::Text* completeText = nullptr;
    engine::Text* nextGoalText = nullptr;
    engine::Image* nextGoalImage = nullptr;
    engine::Text* continueText = nullptr;
    engine::GameObject* card = nullptr;
    engine::GameObject* confetti = nullptr;  // holds the confetti emitters, each with its own colour
    // The picture of each vehicle in the order sedan .. yacht, and the prestige mark.
    std::vector<engine::SpritePtr> vehicleSprites;
    engine::SpritePtr prestigeSprite;

    // The next goal after a vehicle is complete.
    struct NextGoal {
        enum class Kind { Unlock, Finish, Prestige } kind = Kind::Prestige;
        VehicleType vehicle = VehicleType::SedanCar;  // for Unlock and Finish
    };

    // Fills the card for `vehicle`, shows the screen and starts the hero shot.
    void Celebrate(VehicleType vehicle);
    void OnClose();
    // Raised as the screen opens and as it starts to close.
    engine::Event<> onOpened;
    engine::Event<> onClosed;
    // The vehicle celebrated last (the one shown).
    VehicleType vehicle() const { return vehicle_; }

    // The vehicle whose list holds `part`, if any.
    static std::optional<VehicleType> VehicleOfPart(const GamePlayView& view, const core::BodyPart& part);
    // Every part of the vehicle holds its largest number of cells.
    static bool IsVehicleComplete(const GamePlayView& view, VehicleType vehicle);
    // The first locked vehicle in building order; else the first one not complete; else prestige.
    static NextGoal NextGoalAfter(const GamePlayView& view);
    // The goal in the player's language.
    static std::string NextGoalText(const NextGoal& goal);

    void PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) override;
    void PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) override;
    void Update() override;

    // Seconds before a tap closes the screen.
    static constexpr float kTapLockSeconds = 1.0f;
    // The turntable's speed during the hero shot, degrees per second.
    static constexpr float kHeroTurnRate = 36.0f;

private:
    void Fill(VehicleType vehicle);
    void StartHeroShot(VehicleType vehicle);
    void StopHeroShot();
    void RainConfetti();
    void AllowClosing();
    long shownInFrame_ = -1;
    bool filled_ = false;
    bool heroTurning_ = false;
    float turntableSlowDown_ = 0;  // the turntable's own, given back when the hero shot ends
    VehicleType vehicle_ = VehicleType::SedanCar;
};
