/*
 * Picks a sector by weight when a spin starts, then turns the wheel to it and reports it.
 * TurnWheel fixes the sector and the final angle in advance, Update only eases towards that angle,
 * and StopSpin lands on it and runs the sector's callback. BindSectorCallbacks ties those
 * callbacks to onSpinStopped through RewardCoins.
 */
#include "boosts/FortuneWheelManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void FortuneWheelManager::Awake() {
    Instance = this;
    // A number source set before Awake is kept, which lets a caller decide the draws.
    if (!drawNumber)
        drawNumber = [](int min, int maxExclusive) { return engine::Random::Range(min, maxExclusive); };
}

void FortuneWheelManager::OnDestroy() {
    // A newer instance may have taken over, and it must stay registered.
    if (Instance == this) Instance = nullptr;
}

int FortuneWheelManager::SectorAngle(int i, int n) {
    // Whole degrees, counted from the end of a sector: with 8 sectors, index 0 gives 45 and index
    // 7 gives 360.
    return n > 0 ? (360 / n) * (i + 1) : 0;
}

int FortuneWheelManager::TotalWeight() const {
    int sum = 0;
    for (const FortuneWheelSector& sector : Sectors) sum += sector.Probability;
    return sum;
}

int FortuneWheelManager::SectorForNumber(int drawn) const {
    int running = 0;
    for (size_t i = 0; i < Sectors.size(); ++i) {
        running += Sectors[i].Probability;
        // With weights 10, 20 and 30, the numbers 1 to 10 give sector 0, 11 to 30 sector 1 and 31
        // to 60 sector 2. A weight of 0 is not picked for a number of 1 or more.
        if (running >= drawn) return static_cast<int>(i);
    }
    return 0;
}

float FortuneWheelManager::Smootherstep(float t) {
    // Starts and ends with no speed: 0.25 gives about 0.10, and 0.5 gives 0.5.
    const float e = t * t * t * (t * (6 * t - 15) + 10);
    return std::clamp(e, 0.0f, 1.0f);
}

void FortuneWheelManager::BindSectorCallbacks() {
    for (size_t i = 0; i < Sectors.size(); ++i) {
        const int index = static_cast<int>(i);
        Sectors[i].RewardIndex = index;
        // The index is captured by value, so bind again after the sectors change.
        Sectors[i].RewardCallback = [this, index] { RewardCoins(index); };
    }
}

void FortuneWheelManager::TurnWheel() {
    // A second start while the wheel turns would throw away the sector the first one is paying.
    if (_isStarted || Sectors.empty()) return;
    _currentLerpRotationTime = 0;
    const int n = static_cast<int>(Sectors.size());
    // The upper bound is exclusive: the sum itself is never drawn, so the last sector has one
    // chance fewer than its weight.
    const int drawn = drawNumber ? drawNumber(1, TotalWeight()) : engine::Random::Range(1, TotalWeight());
    _finalSector = SectorForNumber(drawn);
    // Full turns are added to an absolute sector angle, so the angle does not grow from spin to
    // spin.
    _finalAngle = static_cast<float>(SectorAngle(_finalSector, n) + kExtraTurnsDegrees);
    _isStarted = true;
}

void FortuneWheelManager::Update() {
    if (!_isStarted) return;
    _currentLerpRotationTime += engine::Time::deltaTime() / kLerpEnd;
    if (_currentLerpRotationTime > kLerpEnd) {
        StopSpin();
        return;
    }
    const float t = _currentLerpRotationTime / kLerpEnd;
    ApplyAngle(_startAngle + (_finalAngle - _startAngle) * Smootherstep(t));
}

void FortuneWheelManager::StopSpin() {
    _currentLerpRotationTime = kLerpEnd;
    // Cleared before the callback runs, so the callback can already start the next spin.
    _isStarted = false;
    // The wheel rests exactly on its sector, where the next spin starts.
    ApplyAngle(_finalAngle);
    // Reduced to one turn: 1845 degrees leaves 45, the same resting place, so the next spin starts
    // without a jump.
    _startAngle = std::fmod(_finalAngle, 360.0f);
    if (_finalSector >= 0 && static_cast<size_t>(_finalSector) < Sectors.size() &&
        Sectors[static_cast<size_t>(_finalSector)].RewardCallback)
        Sectors[static_cast<size_t>(_finalSector)].RewardCallback();
}

void FortuneWheelManager::ApplyAngle(float degrees) {
    if (!Circle) return;
    engine::Transform& t = Circle->transform();
    // Only the z angle turns; the tilt of the other two axes is kept.
    engine::Vector3 euler = t.localEulerAngles();
    t.SetLocalEulerAngles({euler.x, euler.y, degrees});
}

void FortuneWheelManager::RewardCoins(int index) {
    engine::Debug::Log("Reward ---> " + std::to_string(index));
    if (onSpinStopped) onSpinStopped(index);
}
