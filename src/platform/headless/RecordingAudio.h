#pragma once
// Silent audio: keeps each source's state (playing, volume, mute) and records every call. A
// one-shot clip counts as playing for its length on the engine's real-time clock.
#include <functional>
#include <map>
#include <string>

#include "platform/headless/CallLog.h"
#include "platform/sdk/Audio.h"

namespace platform::headless {

class RecordingAudio : public IAudio {
public:
    using SecondsClock = std::function<double()>;
    // Defaults to engine::Time::realtimeAsDouble(), which a headless run advances with its frames.
    explicit RecordingAudio(SecondsClock clock = {});

    void AddSource(const std::string& name, const AudioSourceOptions& options) override;
    bool HasSource(const std::string& name) const override;
    void Play(const std::string& name) override;
    void Stop(const std::string& name) override;
    bool IsPlaying(const std::string& name) const override;
    void SetVolume(const std::string& name, float volume) override;
    float Volume(const std::string& name) const override;
    void SetMute(const std::string& name, bool muted) override;
    bool IsMuted(const std::string& name) const override;

    // Every call made, sources never added included ("Play", {name}), ("SetVolume", {name, "0.5"}).
    const CallLog& log() const { return log_; }
    int PlayCount(const std::string& name) const { return log_.Count("Play", name); }
    void ClearLog() { log_.Clear(); }

private:
    struct Source {
        AudioSourceOptions options;
        bool playing = false;
        double startedAt = 0;
        bool muted = false;
    };
    Source* Find(const std::string& name);
    const Source* Find(const std::string& name) const;

    SecondsClock clock_;
    std::map<std::string, Source> sources_;
    CallLog log_;
};

}  // namespace platform::headless
