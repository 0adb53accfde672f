#pragma once
// Turns the prize wheel. A spin picks its sector first, by weight, then turns the wheel from where
// it last stopped through four whole turns onto that sector, slow at the start, fast in the middle
// and slow at the stop (about 9 s). When it stops, the sector's callback runs.
#include <functional>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}

struct FortuneWheelSector {
    int RewardIndex = 0;    // the sector's index; the reward itself is dispatched by the callback
    int Probability = 100;  // the sector's weight
    std::function<void()> RewardCallback;  // runs when the wheel stops on this sector
};

class FortuneWheelManager : public engine::Component {
public:
    static constexpr int kExtraTurnsDegrees = 1440;  // four whole turns before the stop
    static constexpr float kLerpEnd = 3.0f;          // the progress counter runs from 0 to 3

    static inline FortuneWheelManager* Instance = nullptr;

    // ---------------------------------------------------------------- scene references
    engine::GameObject* Circle = nullptr;  // turns about its z axis
    std::vector<FortuneWheelSector> Sectors;

    // Set by the spin screen: called with the index of the sector the wheel stopped on.
    std::function<void(int)> onSpinStopped;
    // Draws an integer from min up to (not including) maxExclusive; the engine's random numbers
    // unless a test puts in its own.
    std::function<int(int, int)> drawNumber;

    // Picks the sector and starts a spin; does nothing while a spin is running.
    void TurnWheel();
    // Target of the sectors' callbacks.
    void RewardCoins(int index);

    // The angle at which sector `i` of `n` stops under the pointer: 360 / n (whole degrees) x (i + 1).
    static int SectorAngle(int i, int n);
    // The sector a drawn number picks: the first whose running sum of weights reaches it (0 if none).
    int SectorForNumber(int drawn) const;
    // The sum of all weights.
    int TotalWeight() const;
    // The smootherstep curve on 0..1.
    static float Smootherstep(float t);

    bool isSpinning() const { return _isStarted; }
    float startAngle() const { return _startAngle; }
    float finalAngle() const { return _finalAngle; }
    int finalSector() const { return _finalSector; }

    // Every sector's callback calls RewardCoins with its own index.
    void BindSectorCallbacks();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    bool wantsUpdate() const override { return true; }

private:
    void StopSpin();
    void ApplyAngle(float degrees);

    bool _isStarted = false;
    float _startAngle = 0;
    float _finalAngle = 0;
    float _currentLerpRotationTime = 0;
    int _finalSector = 0;
};
