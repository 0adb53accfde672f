#include "gameplay/LandscapeView.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "app/UIManager.h"
#include "camera/FSCamera.h"
#include "core/NumberFormat.h"
#include "core/StorageKeys.h"
#include "core/TextLookup.h"
#include "gameplay/GamePlayView.h"
#include "gameplay/InputManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Shown.h"
#include "platform/sdk/Services.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/SoundController.h"

namespace {

constexpr const char* kHideConfirmation = "HideShareConfirmation";
constexpr const char* kSpeedTextKey = "Showroom_t6";  // "<value>°/s"

}  // namespace

std::string LandscapeView::ScreenshotPath() {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / kScreenshotFile).string();
}

void LandscapeView::PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForInAnimation(bundle);
    if (!gamePlayView) gamePlayView = UIScreenManager::UIManager::TryGetScreen<GamePlayView>();
    if (shareButtonView) {
        shareButtonView->onClick.RemoveAllListeners();
        shareButtonView->onClick.AddListener(this, &LandscapeView::OnShareButtonClicked);
    }
    const float stored = platform::PlayerPrefs::GetFloat(core::StorageKeys::CAR_ROTATION_SPEED);
    if (slider) {
        // Opening shows the stored speed; only the player's own move stores a new one.
        slider->SetValueWithoutNotify(stored / kSpeedPerSliderStep);
        if (sliderFill) sliderFill->SetFillAmount(slider->value() * kFillPerSliderStep);
    }
    // The turntable follows the stored speed, whichever screen stored it last.
    if (FSCamera* turntable = gamePlayView ? gamePlayView->ShowroomTurntable() : nullptr)
        turntable->speed = stored;
    ShowSpeed(stored);
    engine::SetShown(shareConfirmation, false);
}

void LandscapeView::PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForOutAnimation(bundle);
    gamePlayView = nullptr;
    if (shareButtonView) shareButtonView->onClick.RemoveAllListeners();
    CancelInvoke(kHideConfirmation);
    engine::SetShown(shareConfirmation, false);
}

void LandscapeView::Update() {
    if (!contextObject || !contextObject->activeSelf()) return;
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // A popup above the showroom (offline earnings on return, a message) takes the key itself.
    if (InputManager::AnyPanelShown()) return;
    if (!gamePlayView) gamePlayView = UIScreenManager::UIManager::TryGetScreen<GamePlayView>();
    if (gamePlayView) gamePlayView->OnEyeBackButtonClicked();
}

void LandscapeView::OnValueChangeSlider(float value) {
    engine::Debug::Log("Slider Value: " + core::FloatToString(value));
    if (sliderFill) sliderFill->SetFillAmount(value * kFillPerSliderStep);
    const float speed = value * kSpeedPerSliderStep;
    if (!gamePlayView) gamePlayView = UIScreenManager::UIManager::TryGetScreen<GamePlayView>();
    if (FSCamera* turntable = gamePlayView ? gamePlayView->ShowroomTurntable() : nullptr)
        turntable->speed = speed;
    platform::PlayerPrefs::SetFloat(core::StorageKeys::CAR_ROTATION_SPEED, speed);
    ShowSpeed(speed);
}

void LandscapeView::ShowSpeed(float degreesPerSecond) {
    if (!speedText) return;
    // An edited store may hold anything; the label stays a short number.
    float shown = std::isfinite(degreesPerSecond) ? std::clamp(degreesPerSecond, -9999.0f, 9999.0f) : 0.0f;
    long whole = std::lround(shown);
    speedText->text = core::TextLookup::GetText(kSpeedTextKey, std::to_string(whole));
}

void LandscapeView::OnShareButtonClicked() {
    engine::Debug::Log("On Share Button clicked");
    SoundController::PlaySound(SoundController::ButtonClick);
    // The sharing event goes to no analytics service.
    if (capturing_) return;  // the frame asked for a moment ago is on its way
    const std::string path = ScreenshotPath();
    // A picture left from an earlier share must never go out in place of this frame.
    std::error_code error;
    std::filesystem::remove(path, error);
    capturing_ = true;
    engine::GameObject* owner = gameObject();
    platform::Services::ScreenCapture().CaptureNextFrame(path, [this, owner, path](bool written) {
        if (!engine::GameObject::IsAlive(owner)) return;  // the scene went while the file was written
        capturing_ = false;
        if (!written) {
            engine::Debug::LogError("The showroom screenshot could not be written; nothing was shared");
            return;
        }
        ShareScreenshot(path);
    });
}

void LandscapeView::ShareScreenshot(const std::string& path) {
    platform::ShareRequest request;
    request.filePath = path;
    platform::ShareOutcome outcome = platform::Services::Share().Share(request);
    // A desktop has no share sheet: the picture's place went to the clipboard, and the player is told.
    if (outcome == platform::ShareOutcome::Clipboard) ShowShareConfirmation();
}

void LandscapeView::ShowShareConfirmation() {
    if (!shareConfirmation || !IsScreenActive()) return;
    shareConfirmation->SetActive(true);
    CancelInvoke(kHideConfirmation);
    Invoke(
        kHideConfirmation, [this] { engine::SetShown(shareConfirmation, false); }, kConfirmationSeconds);
}
