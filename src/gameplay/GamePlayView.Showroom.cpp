// The showroom: the eye button hides the game's interface and shows the vehicle through the
// showroom camera, which turns around it by itself; the back button (or the back key) returns.
// Each way fades to the tint first, so the cameras change while the screen is fully covered.
#include "gameplay/GamePlayView.h"
#include "app/EffectsUtil.h"
#include "app/UIManager.h"
#include "camera/FSCamera.h"
#include "camera/Pinchzoom.h"
#include "gameplay/GameTutorials.h"
#include "gameplay/LandscapeView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Shown.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/world/Camera.h"
#include "services/SoundController.h"

namespace {

constexpr float kBackPressSeconds = 0.3f;
constexpr float kBackPulseScale = 1.1f;
constexpr float kBackPulseSeconds = 0.9f;

// Starts the tint's fade; the caller waits for it (and the slack) before going on.
void FadeTint(engine::Image* image, float from, float to, float seconds) {
    if (!image) return;
    engine::Tween::Cancel(image->gameObject());
    image->SetAlpha(from);
    engine::Tween::Alpha(image->gameObject(), from, to, seconds);
}

}  // namespace

void GamePlayView::InitLandscapeMode() {
    engine::SetShown(landscapeUI, false);
    if (landScapeCamera) landScapeCamera->gameObject()->SetActive(false);
    SetShowroomFieldsOfView();
    if (landscapeBackButtonView) backButtonScale_ = landscapeBackButtonView->transform()->localScale();
    showroomSwitching_ = false;
}

FSCamera* GamePlayView::ShowroomTurntable() const {
    return landScapeCamera ? landScapeCamera->GetComponent<FSCamera>() : nullptr;
}

void GamePlayView::SetShowroomFieldsOfView() {
    Pinchzoom* pinch = ShowroomTurntable() ? ShowroomTurntable()->pinchzoom : nullptr;
    engine::Camera* gameplay = pinch && pinch->mainCamera ? pinch->mainCamera : mainCamera;
    engine::Camera* showroom = pinch && pinch->zoomCamera ? pinch->zoomCamera : landScapeCamera;
    if (gameplay) gameplay->fieldOfView = Pinchzoom::kMainCameraWidest;
    if (showroom) showroom->fieldOfView = Pinchzoom::kZoomCameraWidest;
}

void GamePlayView::ShowEyeButtonWithVehicle() {
    if (!landscapeButtonView) return;
    // A locked vehicle's model shows none of its pieces yet; the upgrade list covers the band.
    const bool upgradesOpen = boostsPanelRectTransform && engine::IsShown(boostsPanelRectTransform->gameObject());
    const bool shown = !upgradesOpen && UnlockFlagOf(vehicleTypeForBoosts) != 0 &&
                       engine::GameObject::IsAlive(ModelFieldOf(vehicleTypeForBoosts));
    if (landscapeButtonView->gameObject()->activeSelf() != shown)
        landscapeButtonView->gameObject()->SetActive(shown);
}

void GamePlayView::OnEyeButtonClicked() {
    if (showroomSwitching_) return;  // a second tap during the press
    showroomSwitching_ = true;
    SoundController::PlaySound(SoundController::ButtonClick);
    EffectsUtil::PressThen(landscapeButtonView ? landscapeButtonView->gameObject() : nullptr, [this] {
        engine::Debug::Log("Eye button clicked");
        if (tutorials) tutorials->CompleteShowroomTutorial();
        // The showroom event goes to no analytics service.
        StartCoroutine(LandScape(kShowroomFadeSeconds, orientationTintImage));
    });
}

void GamePlayView::OnEyeBackButtonClicked() {
    if (showroomSwitching_) return;  // a second press, or the key during a fade
    showroomSwitching_ = true;
    SoundController::PlaySound(SoundController::ButtonClick);
    engine::GameObject* back = landscapeBackButtonView ? landscapeBackButtonView->gameObject() : nullptr;
    if (!back) {
        StartCoroutine(Potrait(kShowroomFadeSeconds, orientationTintImage));
        return;
    }
    // The pulse of an earlier visit stops where the press begins.
    if (backButtonPulse_) engine::Tween::Cancel(backButtonPulse_);
    backButtonPulse_ = 0;
    back->transform().SetLocalScale(backButtonScale_ * kBackPulseScale);
    engine::Tween::Scale(back, backButtonScale_, kBackPressSeconds)
        .setEase(engine::Ease::easeInOutBack)
        .setOnComplete([this] {
            StartCoroutine(Potrait(kShowroomFadeSeconds, orientationTintImage));
            PulseBackButton();
        });
}

void GamePlayView::PulseBackButton() {
    if (!landscapeBackButtonView) return;
    backButtonPulse_ = engine::Tween::Scale(landscapeBackButtonView->gameObject(),
                                            backButtonScale_ * kBackPulseScale, kBackPulseSeconds)
                           .setLoopPingPong()
                           .id();
}

engine::Routine GamePlayView::LandScape(float seconds, engine::Image* image) {
    showroomSwitching_ = true;
    BlockTouchesDuringSwitch(true);
    FadeTint(image, 0, 1, seconds);
    co_await engine::WaitForSeconds{seconds + kShowroomFadeSlack};
    SwitchCameras(true);
    FadeTint(image, 1, 0, seconds);
    co_await engine::WaitForSeconds{seconds + kShowroomFadeSlack};
    BlockTouchesDuringSwitch(false);
    showroomSwitching_ = false;
}

engine::Routine GamePlayView::Potrait(float seconds, engine::Image* image) {
    showroomSwitching_ = true;
    BlockTouchesDuringSwitch(true);
    FadeTint(image, 0, 1, seconds);
    co_await engine::WaitForSeconds{seconds + kShowroomFadeSlack};
    SwitchCameras(false);
    FadeTint(image, 1, 0, seconds);
    co_await engine::WaitForSeconds{seconds + kShowroomFadeSlack};
    BlockTouchesDuringSwitch(false);
    showroomSwitching_ = false;
}

void GamePlayView::SwitchCameras(bool toShowroom) {
    // The fade has ended; the tint covers the screen whatever else moved it meanwhile.
    if (orientationTintImage) {
        engine::Tween::Cancel(orientationTintImage->gameObject());
        orientationTintImage->SetAlpha(1);
    }
    if (toShowroom) {
        if (mainCamera) mainCamera->gameObject()->SetActive(false);
        if (landScapeCamera) landScapeCamera->gameObject()->SetActive(true);
    } else {
        if (landScapeCamera) landScapeCamera->gameObject()->SetActive(false);
        if (mainCamera) mainCamera->gameObject()->SetActive(true);
    }
    SetShowroomFieldsOfView();
    engine::SetShown(gamePlayObject, !toShowroom);
    auto* landscape = UIScreenManager::UIManager::TryGetScreen<LandscapeView>();
    if (!landscape) {
        engine::Debug::LogWarning("The scene has no showroom overlay");
        return;
    }
    if (toShowroom)
        UIScreenManager::UIManagerExtension::Display(landscape);
    else
        UIScreenManager::UIManagerExtension::Hide(landscape);
}

// While the screen fades, nothing under the tint takes a tap: the interface is about to change.
void GamePlayView::BlockTouchesDuringSwitch(bool blocked) {
    if (orientationTintImage) orientationTintImage->raycastTarget = blocked;
}
