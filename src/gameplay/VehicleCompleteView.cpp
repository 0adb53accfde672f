#include "gameplay/VehicleCompleteView.h"

#include "app/UIManager.h"
#include "core/BaseValidation.h"
#include "core/BodyPart.h"
#include "core/GameManager.h"
#include "core/TextLookup.h"
#include "gameplay/ConstantRotation.h"
#include "gameplay/GamePlayView.h"
#include "gameplay/ScrollViewElementItemView.h"
#include "gameplay/VehicleManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "services/SoundController.h"

namespace {

constexpr const char* kAllowClosingInvoke = "AllowClosing";
constexpr const char* kHeroTurnInvoke = "StartHeroTurn";
constexpr const char* kConfettiInvoke = "RainConfetti";
constexpr float kCardFadeSeconds = 0.35f;
// The camera takes this long to pull back before the turntable starts (its move would stop the turn).
constexpr float kHeroTurnDelaySeconds = 0.9f;
// The clusters burst this high, one after another, and fall this far while their pieces fade.
constexpr float kConfettiTopY = 600;
constexpr float kConfettiStagger = 0.09f;
constexpr float kConfettiFallDistance = 560;

// The vehicles' names in the language table, in building order.
constexpr const char* kNameKeys[kVehicleTypeCount] = {"Sedan_title_1",     "Sports_Car_title_1",
                                                      "Motorcycle_title_1", "Robo_car_title_1",
                                                      "Helicopter_title_1", "Yacht_title_1"};

std::string NameOf(VehicleType vehicle) {
    return core::Localized(kNameKeys[static_cast<int>(vehicle)]);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void Pop(engine::Text* label, float fromScale, float delay) {
    if (!label) return;
    engine::GameObject* o = label->gameObject();
    engine::Tween::Cancel(o);
    o->transform().SetLocalScale({fromScale, fromScale, 1});
    engine::Tween::Scale(o, engine::Vector3::one(), 0.45f).setDelay(delay).setEase(engine::Ease::easeOutBack);
}

// The object the drag turns and the turntable spins: the parent of the vehicle's model parent.
ConstantRotation* TurntableOf(GamePlayView& view, VehicleType vehicle) {
    if (!view.vehicleManager) return nullptr;
    VehicleInfo* info = view.vehicleManager->Info(vehicle);
    engine::GameObject* parent = info ? info->vehicleParent : nullptr;
    for (engine::GameObject* o = parent; o; o = o->parent())
        if (auto* spin = o->GetComponent<ConstantRotation>()) return spin;
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- what the screen says

std::optional<VehicleType> VehicleCompleteView::VehicleOfPart(const GamePlayView& view, const core::BodyPart& part) {
    for (int v = 0; v < kVehicleTypeCount; ++v) {
        const VehiclePartsScrollView* list = view.ListOf(static_cast<VehicleType>(v));
        if (list && list->IndexOf(part.elementType) >= 0) return static_cast<VehicleType>(v);
    }
    return std::nullopt;
}

bool VehicleCompleteView::IsVehicleComplete(const GamePlayView& view, VehicleType vehicle) {
    const VehiclePartsScrollView* list = view.ListOf(vehicle);
    if (!list || list->listItemViews.empty()) return false;
    for (const ScrollViewElementItemView* row : list->listItemViews) {
        if (!row || !row->bodyPart || !row->bodyPart->data) return false;
        const core::BaseValidation& d = *row->bodyPart->data;
        if (d.currentTotalActiveCells < d.cellmaxLimit()) return false;
    }
    return true;
}

VehicleCompleteView::NextGoal VehicleCompleteView::NextGoalAfter(const GamePlayView& view) {
    for (int v = 1; v < kVehicleTypeCount; ++v)
        if (view.UnlockFlagOf(static_cast<VehicleType>(v)) == 0)
            return {NextGoal::Kind::Unlock, static_cast<VehicleType>(v)};
    for (int v = 0; v < kVehicleTypeCount; ++v)
        if (!IsVehicleComplete(view, static_cast<VehicleType>(v)))
            return {NextGoal::Kind::Finish, static_cast<VehicleType>(v)};
    return {};
}

std::string VehicleCompleteView::NextGoalText(const NextGoal& goal) {
    switch (goal.kind) {
        case NextGoal::Kind::Unlock:
            return core::TextLookup::GetText("Complete_next_unlock", NameOf(goal.vehicle));
        case NextGoal::Kind::Finish:
            return core::TextLookup::GetText("Complete_next_finish", NameOf(goal.vehicle));
        case NextGoal::Kind::Prestige:
            break;
    }
    return core::Localized("Complete_next_prestige");
}

// ---------------------------------------------------------------- showing and closing

void VehicleCompleteView::Celebrate(VehicleType vehicle) {
    Fill(vehicle);
    UIScreenManager::UIManagerExtension::Display(this);
}

void VehicleCompleteView::Fill(VehicleType vehicle) {
    vehicle_ = vehicle;
    filled_ = true;
    if (vehicleNameText) vehicleNameText->text = NameOf(vehicle);
    NextGoal goal = GamePlayView::Instance ? NextGoalAfter(*GamePlayView::Instance) : NextGoal{};
    if (nextGoalText) nextGoalText->text = NextGoalText(goal);
    if (nextGoalImage) {
        size_t index = static_cast<size_t>(goal.vehicle);
        nextGoalImage->sprite = goal.kind == NextGoal::Kind::Prestige || index >= vehicleSprites.size()
                                    ? prestigeSprite
                                    : vehicleSprites[index];
    }
}

void VehicleCompleteView::OnClose() {
    SoundController::PlaySound(SoundController::PopupCloseButton);
    UIScreenManager::UIManagerExtension::Hide(this);
}

void VehicleCompleteView::PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForInAnimation(bundle);
    // Shown without a vehicle (a tester opening every screen): the vehicle on show.
    if (!filled_) Fill(GamePlayView::Instance ? GamePlayView::Instance->vehicleTypeForBoosts : vehicle_);
    filled_ = false;
    shownInFrame_ = engine::Time::frameCount();
    if (closeButton) {
        closeButton->onClick.RemoveListener(this, &VehicleCompleteView::OnClose);
        closeButton->onClick.AddListener(this, &VehicleCompleteView::OnClose);
        closeButton->interactable = false;
    }
    SetShown(continueText ? continueText->gameObject() : nullptr, false);
    SoundController::PlaySound(SoundController::SpinWin);
    if (card) engine::Tween::Alpha(card, 0.0f, 1.0f, kCardFadeSeconds);
    if (!engine::Tween::reducedMotion()) {
        // Next frame: the emitters start only once the screen's content is active.
        Invoke(kConfettiInvoke, [this] { RainConfetti(); }, 0.01f);
        // The name lands, then "complete" pops under it.
        Pop(vehicleNameText, 1.35f, 0.0f);
        Pop(completeText, 0.0f, 0.18f);
    }
    StartHeroShot(vehicle_);
    CancelInvoke(kAllowClosingInvoke);
    Invoke(kAllowClosingInvoke, [this] { AllowClosing(); }, kTapLockSeconds);
    onOpened.Invoke();
}

void VehicleCompleteView::PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForOutAnimation(bundle);
    CancelInvoke(kAllowClosingInvoke);
    CancelInvoke(kConfettiInvoke);
    if (closeButton) closeButton->onClick.RemoveListener(this, &VehicleCompleteView::OnClose);
    StopHeroShot();
    if (confetti)
        for (engine::ParticleSystem* emitter : confetti->GetComponentsInChildren<engine::ParticleSystem>(true)) {
            engine::Tween::Cancel(emitter->gameObject());
            emitter->Stop();
        }
    onClosed.Invoke();
}

void VehicleCompleteView::AllowClosing() {
    if (closeButton) closeButton->interactable = true;
    if (!continueText) return;
    engine::GameObject* label = continueText->gameObject();
    label->SetActive(true);
    // A slow breath draws the eye to it; a fade, so it stays with reduced motion.
    engine::Tween::Alpha(label, 0.0f, 1.0f, 0.4f).setOnComplete([label] {
        engine::Tween::Alpha(label, 1.0f, 0.55f, 0.9f).setEase(engine::Ease::easeInOutQuad).setLoopPingPong();
    });
}

void VehicleCompleteView::Update() {
    // A back key that went down in the frame the screen appeared belongs to what was shown before.
    if (!IsScreenActive() || engine::Time::frameCount() == shownInFrame_) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnClose();
}

// ---------------------------------------------------------------- the hero shot and the confetti

void VehicleCompleteView::StartHeroShot(VehicleType vehicle) {
    GamePlayView* view = GamePlayView::Instance;
    if (!view || !view->gameManager) return;
    // The whole vehicle in view: its default angle, as when its panel opens.
    view->gameManager->SetDefaultCameraAngle(view->CameraAnglesOf(vehicle));
    if (engine::Tween::reducedMotion()) return;
    CancelInvoke(kHeroTurnInvoke);
    Invoke(kHeroTurnInvoke,
           [this, vehicle] {
               if (!IsScreenActive() || !GamePlayView::Instance) return;
               if (ConstantRotation* spin = TurntableOf(*GamePlayView::Instance, vehicle)) {
                   if (!heroTurning_) turntableSlowDown_ = spin->slowDown;
                   spin->slowDown = 0;
                   spin->rate = kHeroTurnRate;
                   heroTurning_ = true;
               }
           },
           kHeroTurnDelaySeconds);
}

void VehicleCompleteView::StopHeroShot() {
    CancelInvoke(kHeroTurnInvoke);
    if (!heroTurning_ || !GamePlayView::Instance) return;
    heroTurning_ = false;
    // The turntable's own slow-down comes back: the turn dies away as after a flick.
    if (ConstantRotation* spin = TurntableOf(*GamePlayView::Instance, vehicle_)) spin->slowDown = turntableSlowDown_;
}

void VehicleCompleteView::RainConfetti() {
    if (!confetti) return;
    const auto emitters = confetti->GetComponentsInChildren<engine::ParticleSystem>(true);
    const int count = static_cast<int>(emitters.size());
    for (int i = 0; i < count; ++i) {
        engine::ParticleSystem* emitter = emitters[static_cast<size_t>(i)];
        engine::GameObject* o = emitter->gameObject();
        engine::RectTransform* rt = o->rectTransform();
        if (!rt) continue;
        // Each cluster bursts above the band and falls as it spreads and fades; they go off in a
        // scattered order, not as a sweep from one side.
        float startY = kConfettiTopY + 50.0f * static_cast<float>(i % 3);
        float delay = kConfettiStagger * static_cast<float>((i * 5) % count);
        rt->anchoredPosition = {rt->anchoredPosition.x, startY};
        o->SetActive(true);
        emitter->Stop();
        engine::Tween::Cancel(o);
        engine::Tween::DelayedCall(o, delay, [emitter] { emitter->Play(); });
        engine::Tween::MoveAnchoredY(o, startY - kConfettiFallDistance, emitter->startLifetime)
            .setDelay(delay)
            .setEase(engine::Ease::easeInQuad);
    }
}
