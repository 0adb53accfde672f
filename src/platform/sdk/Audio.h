#pragma once
// Sound sources by name: each plays one clip, with its own volume and mute switch.
#include <string>

namespace platform {

struct AudioSourceOptions {
    bool loop = false;
    float lengthSeconds = 0.5f;  // the clip's length, for implementations that make their own
    float volume = 1.0f;
};

class IAudio {
public:
    virtual ~IAudio() = default;

    // Makes a source known. Calls naming a source that was never added are ignored.
    virtual void AddSource(const std::string& name, const AudioSourceOptions& options) = 0;
    virtual bool HasSource(const std::string& name) const = 0;
    // Plays from the start; a source that is already playing starts over.
    virtual void Play(const std::string& name) = 0;
    virtual void Stop(const std::string& name) = 0;
    virtual bool IsPlaying(const std::string& name) const = 0;
    // 0 (silent) to 1; values outside are clamped.
    virtual void SetVolume(const std::string& name, float volume) = 0;
    virtual float Volume(const std::string& name) const = 0;
    // A muted source keeps playing silently and keeps its volume.
    virtual void SetMute(const std::string& name, bool muted) = 0;
    virtual bool IsMuted(const std::string& name) const = 0;
};

}  // namespace platform
