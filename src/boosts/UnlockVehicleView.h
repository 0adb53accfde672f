#pragma once
// The celebration shown when a vehicle is unlocked: its name, its banner strip and its picture.
// For half a second the screen stays put, then "tap to continue" bounces in and the close button
// starts to work. The back key closes it at once.
#include <string>

#include "app/BaseScreen.h"
#include "platform/ui/Sprite.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UnlockVehicleView : public UIScreenManager::BaseScreen {
public:
    // ---------------------------------------------------------------- scene references
    engine::Button* closeButton = nullptr;
    engine::Text* vehicleNameText = nullptr;
    engine::Text* continueText = nullptr;
    engine::Image* vehicleBarImage = nullptr;
    engine::Image* vehicleImage = nullptr;
    engine::SpritePtr sportsCarSprite;
    engine::SpritePtr motorcycleSprite;
    engine::SpritePtr autonomousCarSprite;
    engine::SpritePtr helicopterSprite;
    engine::SpritePtr yachtSprite;

    // The name the caller gave: "Sports Car", "Motorcycle", "Robo Car", "Helicopter" or "Yacht".
    std::string vehicleName;

    // Fills the screen for the vehicle; called just before the screen is shown. A missing bar
    // sprite keeps the strip the screen was built with.
    void SetVehicleData(const std::string& name, engine::SpritePtr verhicleBarSprite,
                        engine::SpritePtr vehicleSprite);
    // Shows "tap to continue" and lets the close button work.
    void TaptoContinueGame();
    void OnClose();

    void PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) override;
    void PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) override;
    void Update() override;

private:
    // The vehicle picture's anchored height for its sprite; other sprites keep theirs.
    void PlaceVehicleImage(const engine::SpritePtr& vehicleSprite);
    long shownInFrame_ = -1;
};
