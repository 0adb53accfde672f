#pragma once
// Sound on SDL2_mixer: one mixer channel per named source, volume and mute applied per channel.
// The mixer runs at the clips' own format (mono 16-bit, 22.05 kHz), so a clip at that rate plays
// from its own samples; one at another rate is converted once into a chunk of its own.
//
// When no sound device can be opened (no driver, no card, ALSA refusing) one log line says so
// and every call keeps working silently: sources keep their volume and mute, and a one-shot
// counts as playing for its clip's length, as it would with sound.
//
// The window front end owns SDL_Init for video; this class starts and stops only SDL's audio
// subsystem. Main thread only. One instance at a time holds the device (the mixer is global).
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/sdk/Audio.h"
#include "platform/world/AudioSource.h"

struct Mix_Chunk;

namespace platform::desktop {

class SdlAudio : public IAudio, public IAudioClipPlayer {
public:
    using SecondsClock = std::function<double()>;

    // Opens the default device, mixing at 22.05 kHz, 16-bit mono (SDL converts for the device).
    // `clock` times one-shots while there is no device; it defaults to engine::Time::realtimeAsDouble().
    explicit SdlAudio(SecondsClock clock = {});
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Whether sound reaches a device; false means the silent fallback is in use.
    bool deviceOpen() const { return deviceOpen_; }

    void AddSource(const std::string& name, const AudioSourceOptions& options) override;
    bool HasSource(const std::string& name) const override;
    void Play(const std::string& name) override;
    void Stop(const std::string& name) override;
    bool IsPlaying(const std::string& name) const override;
    void SetVolume(const std::string& name, float volume) override;
    float Volume(const std::string& name) const override;
    void SetMute(const std::string& name, bool muted) override;
    bool IsMuted(const std::string& name) const override;

    void SetClip(const std::string& source, engine::AudioClipPtr clip) override;

private:
    struct Source {
        AudioSourceOptions options;
        bool muted = false;
        bool playing = false;  // asked to play and not stopped since
        double startedAt = 0;
        int channel = -1;
        Mix_Chunk* chunk = nullptr;  // owned by chunks_
    };
    struct ConvertedClip {
        engine::AudioClipPtr clip;  // keeps the key alive
        Mix_Chunk* chunk = nullptr;
    };

    bool OpenDevice();
    void CloseDevice();
    Source* Find(const std::string& name);
    const Source* Find(const std::string& name) const;
    int NextChannel();
    void ApplyVolume(const Source& source) const;
    // The clip as the mixer's chunk, made on first use; null if it cannot be.
    Mix_Chunk* ChunkFor(const engine::AudioClipPtr& clip);
    bool AudibleOnDevice(const Source& source) const {
        return deviceOpen_ && source.chunk && source.channel >= 0;
    }

    SecondsClock clock_;
    bool subsystemStarted_ = false;
    bool deviceOpen_ = false;
    int channelsAllocated_ = 0;
    int channelsUsed_ = 0;
    std::map<std::string, Source> sources_;
    std::map<const engine::AudioClip*, ConvertedClip> chunks_;
};

}  // namespace platform::desktop
