/*
 * Tracks when particle effects play, without any per-frame work: a play is a flag and a start
 * time, and everything else is worked out from the clock when asked. Enabling an effect puts it in
 * a shared list and may start it; disabling stops it and takes it out.
 */
#include "platform/ui/ParticleSystem.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {

std::vector<ParticleSystem*>& Registry() {
    // The list does not own its entries; OnDisable must remove them before they die.
    static std::vector<ParticleSystem*> systems;
    return systems;
}

}  // namespace

// A copy has played nothing yet.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Cloneable<ParticleSystem>(other),
      duration(other.duration),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      useUnscaledTime(other.useUnscaledTime),
      burstCount(other.burstCount),
      startColor(other.startColor),
      startSize(other.startSize),
      startSpeed(other.startSpeed),
      startLifetime(other.startLifetime) {}

double ParticleSystem::Now() const {
    return useUnscaledTime ? Time::realtimeAsDouble() : Time::timeAsDouble();
}

bool ParticleSystem::isPlaying() const {
    if (!playing_) return false;
    // The flag stays set after a single play runs out, so ask here instead of reading it. With the
    // defaults, a play ends after 1.8 seconds.
    return loop || Now() - startedAt_ < static_cast<double>(duration + startLifetime);
}

float ParticleSystem::time() const {
    return isPlaying() ? static_cast<float>(Now() - startedAt_) : 0.0f;
}

void ParticleSystem::PlayThis() {
    ++playCount_;
    if (isPlaying() || !isActiveAndEnabled()) return;
    playing_ = true;
    // The start belongs to the clock in use now, so useUnscaledTime must not change during a play.
    startedAt_ = Now();
}

void ParticleSystem::Play(bool withChildren) {
    PlayThis();
    if (!withChildren || !gameObject()) return;
    for (auto* system : gameObject()->GetComponentsInChildren<ParticleSystem>())
        if (system != this) system->PlayThis();
}

void ParticleSystem::Stop(bool withChildren) {
    if (!withChildren || !gameObject()) {
        playing_ = false;
        return;
    }
    for (auto* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) system->playing_ = false;
}

void ParticleSystem::OnEnable() {
    auto& list = Registry();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    if (playOnAwake) PlayThis();  // the object just became active: start as if Play was called
}

void ParticleSystem::OnDisable() {
    playing_ = false;
    std::erase(Registry(), this);
}

const std::vector<ParticleSystem*>& ParticleSystem::enabledSystems() {
    return Registry();
}

}  // namespace engine
