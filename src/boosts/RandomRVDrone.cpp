/*
 * Flies the drone back and forth on a repeating schedule. Update first waits for the game and the
 * tutorial flag, then StartDroneMovement sets a delayed call to Fly, which picks the route. From
 * then on Update moves the drone along that route by elapsed time until EndFlight hides it and
 * schedules the next Fly. The flags scheduled_ and flying_ tell Update which of these phases it is
 * in.
 */
#include "boosts/RandomRVDrone.h"

#include <cmath>

#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/StorageKeys.h"
#include "gameplay/InputManager.h"
#include "platform/clock/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Shown.h"
#include "platform/engine/Time.h"
#include "platform/storage/PlayerPrefs.h"

using platform::PlayerPrefs;
namespace keys = core::StorageKeys;

namespace {

constexpr const char* kFlyInvoke = "DroneFly";
constexpr float kBobHeight = 7.0f;
constexpr float kBobPerSecond = 0.7f;
constexpr float kLeanDegrees = 7.0f;
constexpr float kRotorTurnsPerSecond = 9.0f;
constexpr float kGiftSwingDegrees = 6.0f;
constexpr float kGiftSwingPerSecond = 0.9f;

// An empty list gives the zero vector. The index is valid only because Range leaves out its upper
// bound: three anchors give 0, 1 or 2.
engine::Vector2 AnyOf(const std::vector<engine::Vector2>& anchors) {
    if (anchors.empty()) return {};
    return anchors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(anchors.size())))];
}

}  // namespace

void RandomRVDrone::StartDroneMovement() {
    if (scheduled_) return;
    scheduled_ = true;
    PlayerPrefs::SetInt(keys::LEFT_RIGHT_MOVEMENT, 0);
    ScheduleNext(static_cast<float>(core::Constants::RANDOMRV_START_TIME_SECONDS));
}

void RandomRVDrone::DisableDrone() {
    CancelInvoke(kFlyInvoke);
    scheduled_ = false;
    flying_ = false;
    engine::SetShown(drone, false);
}

void RandomRVDrone::ScheduleNext(float seconds) {
    // Dropping the pending call first means that at most one flight is waiting, whoever asks for
    // it.
    CancelInvoke(kFlyInvoke);
    Invoke(
        kFlyInvoke, [this] { Fly(); }, seconds);
}

void RandomRVDrone::Fly() {
    const engine::Vector2 right = AnyOf(rightAnchors);
    const engine::Vector2 left = AnyOf(leftAnchors);
    // The stored value is read for this flight and then replaced by its opposite, so the direction
    // also alternates across restarts of the schedule's delayed calls.
    const bool rightToLeft = PlayerPrefs::GetInt(keys::LEFT_RIGHT_MOVEMENT, 0) == 0;
    from_ = rightToLeft ? right : left;
    to_ = rightToLeft ? left : right;
    PlayerPrefs::SetInt(keys::LEFT_RIGHT_MOVEMENT, rightToLeft ? 1 : 0);
    flightTime_ = 0;
    flying_ = true;
    engine::Debug::Log("Drone Active: " + platform::Clock::LocalNow().ToString());
    // The position is set before the drone is shown, so it does not appear for a frame where the
    // last flight ended.
    if (drone) drone->rectTransform()->anchoredPosition = from_;
    // It leans into its flight: the leading side lower.
    leanSign_ = rightToLeft ? 1.0f : -1.0f;
    engine::SetShown(drone, !Covered());
}

void RandomRVDrone::EndFlight() {
    flying_ = false;
    engine::SetShown(drone, false);
    ScheduleNext(static_cast<float>(core::Constants::RANDOMRV_WAIT_TIME_SECONDS));
}

// Also restarts the wait when no flight is under way, so a repeated call pushes the next flight
// further back. Before the schedule has started it does nothing.
void RandomRVDrone::ExitMoveDrone() {
    if (!scheduled_) return;
    EndFlight();
}

bool RandomRVDrone::Covered() const {
    if (InputManager::AnyPanelShown()) return true;
    for (const engine::GameObject* panel : coveringPanels)
        if (panel && panel->activeInHierarchy()) return true;
    return false;
}

void RandomRVDrone::Update() {
    // The schedule starts once the game is up and the upgrade tip is done (at start or later).
    if (!scheduled_) {
        core::GameManager* manager = core::GameManager::Instance;
        if (manager && manager->isGameInitialized && PlayerPrefs::GetInt(keys::TUTORIAL_UPGRADE, 0) == 1)
            StartDroneMovement();
        return;
    }
    if (!flying_) return;
    const float dt = engine::Time::deltaTime();
    flightTime_ += dt;
    // The end is tested before the move, so t below stays under 1. Five seconds into a 20 second
    // flight t is 0.25, a quarter of the way.
    if (flightTime_ >= kFlightSeconds) {
        EndFlight();
        return;
    }
    const float t = flightTime_ / kFlightSeconds;
    if (drone) drone->rectTransform()->anchoredPosition = from_ + (to_ - from_) * t;
    // Checked anew on each frame of the flight, so the drone reappears in mid-flight as soon as
    // the covering panel closes.
    engine::SetShown(drone, !Covered());
    // lookTime_ advances only while the drone is shown; flightTime_ runs on regardless.
    if (engine::IsShown(drone)) Animate(dt);
}

void RandomRVDrone::Animate(float dt) {
    lookTime_ += dt;
    constexpr float tau = 2.0f * engine::kPi;
    if (body) {
        // The body swings between 7 below and 7 above its rest position, and at 0.7 swings a
        // second one takes about 1.4 seconds.
        body->rectTransform()->anchoredPosition = {0, kBobHeight * std::sin(tau * kBobPerSecond * lookTime_)};
        body->transform().SetLocalEulerAngles({0, 0, leanSign_ * kLeanDegrees});
    }
    // A blade seen from the side: its width swings with the turn, so it reads as a blur.
    for (size_t i = 0; i < rotorBlades.size(); ++i) {
        if (!rotorBlades[i]) continue;
        // The 1.3 radian offset per blade keeps the blades from turning thin at the same moment.
        const float phase = tau * kRotorTurnsPerSecond * lookTime_ + static_cast<float>(i) * 1.3f;
        // The width runs from 0.2 to 1 and never reaches zero. The absolute cosine peaks twice a
        // turn, so 9 turns a second give 18 swings.
        rotorBlades[i]->transform().SetLocalScale({0.2f + 0.8f * std::fabs(std::cos(phase)), 1, 1});
    }
    if (gift)
        gift->transform().SetLocalEulerAngles(
            {0, 0, kGiftSwingDegrees * std::sin(tau * kGiftSwingPerSecond * lookTime_)});
}
