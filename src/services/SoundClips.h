#pragma once
// The game's fifteen sounds, synthesised rather than shipped as files: a soft music loop and
// fourteen short effects, each named after the object of the sound controller that plays it
// ("BGSound", "ButtonClick", ...). A clip knows its length at once; its samples are made the
// first time an audio device asks for them, and only once per run.
#include <string>
#include <string_view>
#include <vector>

#include "platform/world/AudioSource.h"

namespace services {

class SoundClips {
public:
    static constexpr int kSampleRate = 22050;

    struct Info {
        std::string name;
        float lengthSeconds;
        bool loop;
    };

    // All fifteen, music first, in the order of the sound controller's fields.
    static const std::vector<Info>& Catalogue();
    // The entry of that name, or null.
    static const Info* Find(std::string_view name);

    // The shared clip of that name (the same object on every call), or null for an unknown name.
    static engine::AudioClipPtr Get(std::string_view name);
    // A fresh synthesis of the named sound; empty for an unknown name.
    static std::vector<std::int16_t> Synthesize(std::string_view name);
};

}  // namespace services
