#include "platform/desktop/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace platform::desktop {

namespace {

// The mixer works in the format the game's sounds are made in (mono, 16-bit, 22.05 kHz), so a
// clip plays straight from its own samples with no converted copy; SDL turns the mix into what
// the device takes.
constexpr int kDeviceFrequency = 22050;
constexpr int kDeviceChannels = 1;
constexpr int kDeviceChunkSize = 512;  // about 23 ms of sound a buffer
constexpr int kChannelBatch = 16;

// The mixer is process-wide: only one instance may hold it.
bool s_deviceHeld = false;

float ClampVolume(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
}

// A mono 16-bit WAV file in memory, for the mixer's loader to convert to the device's format.
std::vector<std::uint8_t> WavFile(const engine::AudioClip& clip) {
    const std::vector<std::int16_t>& samples = clip.samples();
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate());
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    auto tag = [&](const char* four) { out.insert(out.end(), four, four + 4); };
    tag("RIFF");
    PutLittleEndian(out, 36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    PutLittleEndian(out, 16, 4);        // size of the format block
    PutLittleEndian(out, 1, 2);         // PCM
    PutLittleEndian(out, 1, 2);         // mono
    PutLittleEndian(out, rate, 4);      // frames a second
    PutLittleEndian(out, rate * 2, 4);  // bytes a second
    PutLittleEndian(out, 2, 2);         // bytes a frame
    PutLittleEndian(out, 16, 2);        // bits a sample
    tag("data");
    PutLittleEndian(out, dataBytes, 4);
    for (std::int16_t s : samples) PutLittleEndian(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

// A clip at another rate, converted by the mixer's loader into a chunk of its own.
Mix_Chunk* Converted(const engine::AudioClip& clip) {
    std::vector<std::uint8_t> wav = WavFile(clip);
    SDL_RWops* memory = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    Mix_Chunk* chunk = memory ? Mix_LoadWAV_RW(memory, 1) : nullptr;
    // The mixer converts in a buffer sized for its widest step (floats, both channels, the new
    // rate: several times the sound); the sound is kept and the rest of the buffer handed back.
    if (chunk && chunk->allocated && chunk->alen > 0)
        if (void* trimmed = SDL_realloc(chunk->abuf, chunk->alen)) chunk->abuf = static_cast<Uint8*>(trimmed);
    return chunk;
}

// A chunk that plays the clip's own samples in place: they are already in the mixer's format.
// The clip is kept alive next to the chunk, and the mixer only reads them.
Mix_Chunk* ChunkOverSamples(const engine::AudioClip& clip) {
    const std::vector<std::int16_t>& samples = clip.samples();
    if (samples.empty()) return nullptr;
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data()));
    return Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
}

}  // namespace

SdlAudio::SdlAudio(SecondsClock clock) : clock_(std::move(clock)) {
    if (!clock_) clock_ = [] { return engine::Time::realtimeAsDouble(); };
    if (!OpenDevice()) {
        engine::Debug::LogWarning(fmt::format(
            "Audio: no sound device could be opened ({}); the game goes on without sound", SDL_GetError()));
    }
}

SdlAudio::~SdlAudio() {
    CloseDevice();
}

bool SdlAudio::OpenDevice() {
    if (s_deviceHeld) {
        SDL_SetError("the mixer is already in use by another audio service");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    subsystemStarted_ = true;
    // No change of format allowed: SDL converts the mix for the device itself, so the mixer's
    // format stays the clips' own.
    constexpr int kNoChangesAllowed = 0;
    if (Mix_OpenAudioDevice(kDeviceFrequency, AUDIO_S16SYS, kDeviceChannels, kDeviceChunkSize, nullptr,
                            kNoChangesAllowed) != 0)
        return false;
    deviceOpen_ = true;
    s_deviceHeld = true;
    channelsAllocated_ = Mix_AllocateChannels(kChannelBatch);
    return true;
}

void SdlAudio::CloseDevice() {
    if (deviceOpen_) {
        Mix_HaltChannel(-1);
        for (auto& [key, converted] : chunks_) Mix_FreeChunk(converted.chunk);
        chunks_.clear();
        Mix_CloseAudio();
        deviceOpen_ = false;
        s_deviceHeld = false;
    }
    if (subsystemStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted_ = false;
    }
}

SdlAudio::Source* SdlAudio::Find(const std::string& name) {
    auto it = sources_.find(name);
    return it == sources_.end() ? nullptr : &it->second;
}

const SdlAudio::Source* SdlAudio::Find(const std::string& name) const {
    auto it = sources_.find(name);
    return it == sources_.end() ? nullptr : &it->second;
}

int SdlAudio::NextChannel() {
    int channel = channelsUsed_++;
    if (deviceOpen_ && channelsUsed_ > channelsAllocated_)
        channelsAllocated_ = Mix_AllocateChannels(channelsAllocated_ + kChannelBatch);
    return channel;
}

void SdlAudio::ApplyVolume(const Source& source) const {
    if (!deviceOpen_ || source.channel < 0) return;
    int level = source.muted ? 0 : static_cast<int>(std::lround(source.options.volume * MIX_MAX_VOLUME));
    Mix_Volume(source.channel, level);
}

void SdlAudio::AddSource(const std::string& name, const AudioSourceOptions& options) {
    Source* existing = Find(name);
    int channel = existing ? existing->channel : NextChannel();
    if (existing && deviceOpen_) Mix_HaltChannel(channel);
    Source fresh;
    fresh.options = options;
    fresh.options.volume = ClampVolume(options.volume);
    fresh.channel = channel;
    sources_[name] = fresh;
    ApplyVolume(fresh);
}

bool SdlAudio::HasSource(const std::string& name) const {
    return Find(name) != nullptr;
}

Mix_Chunk* SdlAudio::ChunkFor(const engine::AudioClipPtr& clip) {
    if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;
    Mix_Chunk* chunk = clip->sampleRate() == kDeviceFrequency ? ChunkOverSamples(*clip) : Converted(*clip);
    if (!chunk) {
        engine::Debug::LogWarning(
            fmt::format("Audio: the clip \"{}\" could not be prepared ({}); it stays silent", clip->name(),
                        SDL_GetError()));
    }
    chunks_[clip.get()] = {clip, chunk};
    return chunk;
}

void SdlAudio::SetClip(const std::string& source, engine::AudioClipPtr clip) {
    Source* s = Find(source);
    if (!s) return;
    if (AudibleOnDevice(*s)) Mix_HaltChannel(s->channel);
    s->playing = false;
    s->chunk = nullptr;
    if (!clip) return;
    s->options.lengthSeconds = clip->length();
    // Without a device the samples are never needed, so they are never made.
    if (deviceOpen_) s->chunk = ChunkFor(clip);
}

void SdlAudio::Play(const std::string& name) {
    Source* s = Find(name);
    if (!s) return;
    s->playing = true;
    s->startedAt = clock_();
    if (!AudibleOnDevice(*s)) return;
    ApplyVolume(*s);
    // Playing on the source's own channel cuts off what it was playing: a replay starts over.
    Mix_PlayChannel(s->channel, s->chunk, s->options.loop ? -1 : 0);
}

void SdlAudio::Stop(const std::string& name) {
    Source* s = Find(name);
    if (!s) return;
    s->playing = false;
    if (AudibleOnDevice(*s)) Mix_HaltChannel(s->channel);
}

bool SdlAudio::IsPlaying(const std::string& name) const {
    const Source* s = Find(name);
    if (!s || !s->playing) return false;
    if (AudibleOnDevice(*s)) return Mix_Playing(s->channel) != 0;
    return s->options.loop || clock_() - s->startedAt < s->options.lengthSeconds;
}

void SdlAudio::SetVolume(const std::string& name, float volume) {
    Source* s = Find(name);
    if (!s) return;
    s->options.volume = ClampVolume(volume);
    ApplyVolume(*s);
}

float SdlAudio::Volume(const std::string& name) const {
    const Source* s = Find(name);
    return s ? s->options.volume : 0.0f;
}

void SdlAudio::SetMute(const std::string& name, bool muted) {
    Source* s = Find(name);
    if (!s) return;
    s->muted = muted;
    ApplyVolume(*s);
}

bool SdlAudio::IsMuted(const std::string& name) const {
    const Source* s = Find(name);
    return s && s->muted;
}

}  // namespace platform::desktop
