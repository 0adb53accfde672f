#pragma once
// A particle effect as data: Play records a burst (the play counter goes up) and the renderer
// draws `burstCount` particles flying out from the object for `startLifetime` seconds. An effect
// plays while its duration (plus the particles' lifetime) lasts, or until Stop; with
// playOnAwake it starts whenever its object becomes active, so a copy spawned from a template
// plays at once.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class ParticleSystem : public Cloneable<ParticleSystem> {
public:
    float duration = 1;
    bool loop = false;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    int burstCount = 24;
    Color startColor = Color::white();
    float startSize = 12;        // canvas (or world) units
    float startSpeed = 300;      // units per second
    float startLifetime = 0.8f;  // seconds

    // Starts the effect (and the active effects below it). Every call is counted; an effect that
    // is already playing, or whose object is inactive, does not start again.
    void Play(bool withChildren = true);
    // Stops emitting (and the effects below it).
    void Stop(bool withChildren = true);
    bool isPlaying() const;
    bool isStopped() const { return !isPlaying(); }
    // How many times Play was called on this effect.
    int playCount() const { return playCount_; }
    // Seconds since the current play began (0 when not playing).
    float time() const;

    void OnEnable() override;
    void OnDisable() override;
    bool wantsUpdate() const override { return false; }

    // Effects that are enabled on active objects, in the order they became so (the renderer
    // draws the ones outside canvases from here).
    static const std::vector<ParticleSystem*>& enabledSystems();

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

private:
    double Now() const;
    void PlayThis();
    bool playing_ = false;
    double startedAt_ = 0;
    int playCount_ = 0;
};

}  // namespace engine
