#pragma once
// A sound source on a scene object. It names one source of the audio service (by default the
// object's path, "SoundController/BGSound") and keeps the clip, loop, volume and mute settings,
// which it hands to the service when the component wakes up. Calls go to whatever audio service
// is installed at the time; with none installed the source is simply silent.
//
// Two scenes may carry a source of the same name while one of them is being replaced; the
// component that registered the name last owns it, so the leaving one cannot stop or change the
// sound of the one that just arrived.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {

// A sound as mono 16-bit samples. A clip made from a recipe knows its length at once and makes
// its samples the first time they are asked for, so a game without a sound device never spends
// the time. Main thread only.
class AudioClip {
public:
    using Recipe = std::function<std::vector<std::int16_t>()>;

    AudioClip(std::string name, int sampleRate, std::vector<std::int16_t> samples);
    // `recipe` must give SampleCount(lengthSeconds, sampleRate) samples.
    AudioClip(std::string name, int sampleRate, float lengthSeconds, Recipe recipe);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    float length() const { return length_; }
    int sampleCount() const { return sampleCount_; }
    // Made on first use; a recipe that gives the wrong number of samples is cut or padded with
    // silence so the length holds.
    const std::vector<std::int16_t>& samples() const;
    bool samplesMade() const { return !recipe_; }

    static int SampleCount(float lengthSeconds, int sampleRate);

private:
    std::string name_;
    int sampleRate_;
    float length_;
    int sampleCount_;
    mutable Recipe recipe_;
    mutable std::vector<std::int16_t> samples_;
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine

namespace platform {

class IAudio;

// An audio service that plays real sample data implements this next to IAudio. Services without
// it (the silent recorder) get only each clip's length, through AudioSourceOptions.
class IAudioClipPlayer {
public:
    virtual ~IAudioClipPlayer() = default;
    // The clip a source plays; calls naming a source that was never added are ignored.
    virtual void SetClip(const std::string& source, engine::AudioClipPtr clip) = 0;
};

}  // namespace platform

namespace engine {

class AudioSource : public Cloneable<AudioSource> {
public:
    AudioSource() = default;
    // A copy registers under its own object's path (unless sourceName was set) when it wakes up.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    // The service source this component drives; empty: the object's path, taken when it wakes up.
    std::string sourceName;
    // A new clip or loop setting reaches the service at the next call (and stops the old sound).
    AudioClipPtr clip;
    bool loop = false;
    bool playOnAwake = false;  // starts each time the component is enabled

    float volume() const { return volume_; }
    // 0 to 1; values outside are clamped.
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    // A muted source keeps playing silently and keeps its volume.
    void SetMute(bool mute);

    // Plays from the start; a source that is already playing starts over.
    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds into the clip while it plays (wrapping for a loop), else 0.
    float time() const;

    // The service name in use (empty before the component woke up).
    const std::string& registeredName() const { return registeredName_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool wantsUpdate() const override { return false; }

private:
    // The service to talk to, registering with it first if it has not heard of this source;
    // null when no service is installed or another component owns the name.
    platform::IAudio* Service() const;
    void Register(platform::IAudio& audio) const;
    void Release();
    bool OwnsName() const;

    float volume_ = 1.0f;
    bool mute_ = false;
    std::string registeredName_;
    mutable platform::IAudio* registeredWith_ = nullptr;
    mutable const AudioClip* registeredClip_ = nullptr;
    mutable bool registeredLoop_ = false;
    double startedAt_ = 0;
};

}  // namespace engine
