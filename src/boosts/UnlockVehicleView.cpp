/*
 * Presents a newly unlocked vehicle and holds the close button back for a moment.
 * PrepareForInAnimation locks the button and resets the continue label; SetVehicleData fills in
 * the name and pictures and starts a timer, which ends in TaptoContinueGame, where the label
 * appears and the button unlocks. In this code only that timer unlocks the button, so each opening
 * needs its own SetVehicleData call.
 */
#include "boosts/UnlockVehicleView.h"

#include <array>
#include <utility>

#include "app/UIManager.h"
#include "gameplay/GamePlayView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/SoundController.h"

namespace {

constexpr float kContinueDelaySeconds = 0.5f;
constexpr float kContinueScaleSeconds = 0.5f;
constexpr const char* kContinueInvoke = "TaptoContinueGame";

}  // namespace

void UnlockVehicleView::SetVehicleData(const std::string& name, engine::SpritePtr verhicleBarSprite,
                                       engine::SpritePtr vehicleSprite) {
    vehicleName = name;
    if (vehicleNameText) {
        vehicleNameText->text = GamePlayView::Instance ? GamePlayView::Instance->UnlockTitleLocalization(name)
                                                       : name + " Unlocked";
    }
    // Without a bar sprite the image keeps the one it had.
    if (vehicleBarImage && verhicleBarSprite) vehicleBarImage->sprite = std::move(verhicleBarSprite);
    if (vehicleImage) {
        // The sprite is copied here, not moved, because PlaceVehicleImage still has to compare it
        // below.
        vehicleImage->sprite = vehicleSprite;
        vehicleImage->SetNativeSize();
        PlaceVehicleImage(vehicleSprite);
    }
    // A second call restarts the wait, so the label and the button come 0.5 seconds after the
    // latest data.
    CancelInvoke(kContinueInvoke);
    Invoke(
        kContinueInvoke, [this] { TaptoContinueGame(); }, kContinueDelaySeconds);
}

void UnlockVehicleView::PlaceVehicleImage(const engine::SpritePtr& vehicleSprite) {
    if (!vehicleSprite) return;
    // Each known sprite has its own height; the helicopter, for example, goes to y = -130 and
    // keeps its x. A sprite that matches none of the five leaves the image at its current
    // position.
    const std::array<std::pair<const engine::SpritePtr*, float>, 5> heights = {{
        {&sportsCarSprite, -175.0f},
        {&motorcycleSprite, -101.0f},
        {&autonomousCarSprite, -155.0f},
        {&helicopterSprite, -130.0f},
        {&yachtSprite, -130.0f},
    }};
    for (const auto& [sprite, height] : heights) {
        if (*sprite == vehicleSprite) {
            engine::RectTransform* rt = vehicleImage->rectTransform();
            rt->anchoredPosition = {rt->anchoredPosition.x, height};
            return;
        }
    }
}

void UnlockVehicleView::TaptoContinueGame() {
    if (continueText) {
        engine::GameObject* label = continueText->gameObject();
        label->SetActive(true);
        // Starts from zero so the label can grow. It reaches full size 0.5 seconds later, about 1
        // second after SetVehicleData, while the button already reacts when the growth begins.
        label->transform().SetLocalScale(engine::Vector3::zero());
        engine::Tween::Scale(label, engine::Vector3::one(), kContinueScaleSeconds)
            .setEase(engine::Ease::easeOutBounce)
            .setOnComplete([label] {
                // Then a slow breath, a fade that stays with reduced motion, so the eye finds it.
                engine::Tween::Alpha(label, 1.0f, 0.5f, 0.9f)
                    .setEase(engine::Ease::easeInOutQuad)
                    .setLoopPingPong();
            });
    }
    if (closeButton) closeButton->interactable = true;
}

void UnlockVehicleView::OnClose() {
    SoundController::PlaySound(SoundController::PopupCloseButton);
    UIScreenManager::UIManagerExtension::Hide(this);
}

void UnlockVehicleView::PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForInAnimation(bundle);
    shownInFrame_ = engine::Time::frameCount();
    if (closeButton) {
        closeButton->onClick.RemoveListener(this, &UnlockVehicleView::OnClose);
        closeButton->onClick.AddListener(this, &UnlockVehicleView::OnClose);
        closeButton->interactable = false;
    }
    if (continueText) {
        // The fade loops without end, so it has to be cancelled before the label is used again;
        // the alpha is then set back to 1 because the loop may stop halfway, at 0.7 for example.
        engine::Tween::Cancel(continueText->gameObject());
        continueText->gameObject()->SetActive(false);
        continueText->color.a = 1;
    }
}

void UnlockVehicleView::PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForOutAnimation(bundle);
    // Keeps a timer still waiting at closing from showing the label and unlocking the button on a
    // screen that is going away.
    CancelInvoke(kContinueInvoke);
    if (closeButton) closeButton->onClick.RemoveListener(this, &UnlockVehicleView::OnClose);
}

void UnlockVehicleView::Update() {
    // A back key that went down in the frame the screen appeared belongs to what was shown before.
    if (!IsScreenActive() || engine::Time::frameCount() == shownInFrame_) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnClose();
}
