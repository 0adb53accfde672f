/*
 * Models named audio sources without making sound: it keeps options, mute state and start time,
 * and works out from the clock whether a source is playing when asked. Calls that add or change a
 * source are logged even when the name is unknown, in which case Play, Stop and the setters do
 * nothing more. Queries are not logged.
 */
#include "platform/headless/RecordingAudio.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/Time.h"

namespace platform::headless {
namespace {
// NaN is caught first because std::clamp would pass it through; 1.5 becomes 1 and -0.2 becomes 0.
float Clamp01(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

RecordingAudio::RecordingAudio(SecondsClock clock) : clock_(std::move(clock)) {
    // An empty clock is replaced here, so Play and IsPlaying can call clock_ without a check.
    if (!clock_) clock_ = [] { return engine::Time::realtimeAsDouble(); };
}

RecordingAudio::Source* RecordingAudio::Find(const std::string& name) {
    auto it = sources_.find(name);
    return it == sources_.end() ? nullptr : &it->second;
}

const RecordingAudio::Source* RecordingAudio::Find(const std::string& name) const {
    auto it = sources_.find(name);
    return it == sources_.end() ? nullptr : &it->second;
}

void RecordingAudio::AddSource(const std::string& name, const AudioSourceOptions& options) {
    log_.Add("AddSource", {name});
    Source source;
    source.options = options;
    source.options.volume = Clamp01(options.volume);
    // Adding a name again replaces the old source together with its playing and mute state.
    sources_[name] = source;
}

bool RecordingAudio::HasSource(const std::string& name) const {
    return Find(name) != nullptr;
}

void RecordingAudio::Play(const std::string& name) {
    log_.Add("Play", {name});
    if (Source* s = Find(name)) {
        s->playing = true;
        // Playing a source that already plays restarts its length from now.
        s->startedAt = clock_();
    }
}

void RecordingAudio::Stop(const std::string& name) {
    log_.Add("Stop", {name});
    if (Source* s = Find(name)) s->playing = false;
}

bool RecordingAudio::IsPlaying(const std::string& name) const {
    const Source* s = Find(name);
    if (!s || !s->playing) return false;
    // The playing flag stays set when a sound runs out, so the time decides: a 2 second source
    // started at 10 plays at 11.9 but not at 12. A looping one plays until Stop.
    return s->options.loop || clock_() - s->startedAt < s->options.lengthSeconds;
}

void RecordingAudio::SetVolume(const std::string& name, float volume) {
    float clamped = Clamp01(volume);
    log_.Add("SetVolume", {name, fmt::format("{}", clamped)});
    if (Source* s = Find(name)) s->options.volume = clamped;
}

float RecordingAudio::Volume(const std::string& name) const {
    const Source* s = Find(name);
    return s ? s->options.volume : 0.0f;
}

void RecordingAudio::SetMute(const std::string& name, bool muted) {
    log_.Add("SetMute", {name, muted ? "true" : "false"});
    if (Source* s = Find(name)) s->muted = muted;
}

bool RecordingAudio::IsMuted(const std::string& name) const {
    const Source* s = Find(name);
    return s && s->muted;
}

}  // namespace platform::headless
