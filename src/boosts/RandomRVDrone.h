#pragma once
// The little delivery drone that carries the random video offers across the gameplay screen. Once
// the upgrade tip is done it flies for the first time RANDOMRV_START_TIME_SECONDS later, and again
// RANDOMRV_WAIT_TIME_SECONDS after each flight ends. A flight takes 20 s from a random anchor on one
// edge to a random anchor on the other; the direction alternates, remembered under
// "LeftRightMovement" (0: the next flight goes right to left). While a listed panel covers the
// gameplay screen the drone is hidden and flies on unseen. Tapping it opens the offer screen.
//
// The look: a quadcopter body with four rotors that blur as they spin, a gift hanging below that
// swings a little, the whole drone bobbing gently and leaning into its flight.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class RandomRVDrone : public engine::Component {
public:
    static inline RandomRVDrone* Instance = nullptr;
    static constexpr float kFlightSeconds = 20.0f;

    // ---------------------------------------------------------------- scene references
    engine::GameObject* drone = nullptr;  // the flying object; the drone button is its child
    engine::GameObject* body = nullptr;   // bobs and leans inside the drone
    std::vector<engine::GameObject*> rotorBlades;
    engine::GameObject* gift = nullptr;  // swings below the body
    std::vector<engine::Vector2> rightAnchors;
    std::vector<engine::Vector2> leftAnchors;
    // Panels of the gameplay screen itself that the drone keeps clear of (the upgrade list).
    std::vector<engine::GameObject*> coveringPanels;

    // Starts the schedule (once): the direction starts right to left, the first flight is due
    // RANDOMRV_START_TIME_SECONDS later.
    void StartDroneMovement();
    // Hides the drone and stops its schedule.
    void DisableDrone();
    // The drone leaves now (its offer was opened or refused); the next flight is due
    // RANDOMRV_WAIT_TIME_SECONDS later.
    void ExitMoveDrone();
    // One flight across the screen.
    void Fly();

    bool isScheduled() const { return scheduled_; }
    bool isFlying() const { return flying_; }
    // Seconds into the current flight.
    float flightTime() const { return flightTime_; }
    engine::Vector2 flightStart() const { return from_; }
    engine::Vector2 flightEnd() const { return to_; }

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
    void Update() override;
    bool wantsUpdate() const override { return true; }

private:
    void EndFlight();
    void ScheduleNext(float seconds);
    bool Covered() const;
    void Animate(float dt);

    bool scheduled_ = false;
    bool flying_ = false;
    float flightTime_ = 0;
    float lookTime_ = 0;
    float leanSign_ = 1;
    engine::Vector2 from_{};
    engine::Vector2 to_{};
};
