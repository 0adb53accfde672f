#pragma once
// The showroom's overlay: a share button that sends a screenshot of the frame on screen, the
// turntable speed slider (the same stored speed as the settings screen) and the back key, which
// leaves the showroom as the gameplay screen's back button does. The gameplay screen shows and
// hides it behind the tint.
#include <string>

#include "app/BaseScreen.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

class GamePlayView;

class LandscapeView : public UIScreenManager::BaseScreen {
public:
    static constexpr const char* kScreenshotFile = "screen.png";
    // The slider shows the stored speed in eighths (0..10 for 0..80 degrees per second).
    static constexpr float kSpeedPerSliderStep = 8.0f;
    static constexpr float kFillPerSliderStep = 0.1f;
    static constexpr float kConfirmationSeconds = 2.5f;

    // ---------------------------------------------------------------- scene references
    engine::Button* shareButtonView = nullptr;
    engine::Slider* slider = nullptr;
    engine::Image* sliderFill = nullptr;
    engine::Text* speedText = nullptr;  // the turntable's speed in degrees per second
    // The short note that the screenshot's place is on the clipboard (a desktop has no share sheet).
    engine::GameObject* shareConfirmation = nullptr;
    // Found in the scene when missing; cleared when the screen hides.
    GamePlayView* gamePlayView = nullptr;

    void PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) override;
    void PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) override;
    // The back key acts as the gameplay screen's back button while the overlay is shown and no
    // panel above it takes the key.
    void Update() override;

    // Captures the next frame into "screen.png" in the data folder, then shares that file.
    void OnShareButtonClicked();
    // The slider's change event: the fill, the turntable's speed and the stored "CarRotationSpeed".
    void OnValueChangeSlider(float value);

    // The screenshot's path in the data folder.
    static std::string ScreenshotPath();
    // A capture asked for has not been written yet.
    bool isCapturing() const { return capturing_; }

private:
    void ShowSpeed(float degreesPerSecond);
    void ShareScreenshot(const std::string& path);
    void ShowShareConfirmation();
    bool capturing_ = false;
};
