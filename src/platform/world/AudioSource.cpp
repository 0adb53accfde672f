/*
 * Ties scene components to named sources of the installed audio service. A process-wide map
 * records which component drives each name, and Awake() claims the entry, so playback calls made
 * before it do nothing. Later calls go through Service(), which checks that claim, looks up the
 * current service and registers again if the service, clip or loop setting has changed since the
 * last registration. Settings are stored on the component first, so they survive while no service
 * is installed.
 */
#include "platform/world/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/sdk/Services.h"

namespace engine {

namespace {

// Which component drives each service name. Never destroyed: sources may still be torn down by
// static destructors at exit.
std::map<std::string, const AudioSource*>& Owners() {
    static auto* owners = new std::map<std::string, const AudioSource*>;
    return *owners;
}

float ClampVolume(float v) {
    // NaN is tested first because std::clamp would pass it through: its comparisons with NaN are
    // all false. 1.7 becomes 1 and -0.2 becomes 0.
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

constexpr float kLengthWithoutClip = 0.5f;

}  // namespace

// Members are initialised in declaration order, so length_ and sampleCount_ read samples.size()
// before the vector is moved into samples_. Declaring samples_ earlier would make both zero. 22050
// samples at 44100 Hz give 0.5 s.
AudioClip::AudioClip(std::string name, int sampleRate, std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      sampleRate_(std::max(1, sampleRate)),
      length_(static_cast<float>(samples.size()) / static_cast<float>(sampleRate_)),
      sampleCount_(static_cast<int>(samples.size())),
      samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, int sampleRate, float lengthSeconds, Recipe recipe)
    : name_(std::move(name)),
      sampleRate_(std::max(1, sampleRate)),
      length_(std::max(0.0f, lengthSeconds)),
      sampleCount_(SampleCount(length_, sampleRate_)),
      recipe_(std::move(recipe)) {}

int AudioClip::SampleCount(float lengthSeconds, int sampleRate) {
    // The negated comparison also turns a NaN length into 0 samples.
    if (!(lengthSeconds > 0) || sampleRate <= 0) return 0;
    // Rounds instead of truncating: 0.7f is slightly below 0.7, so at 44100 Hz the product is just
    // under 30870 and truncation would lose a sample.
    return static_cast<int>(std::lround(static_cast<double>(lengthSeconds) * sampleRate));
}

const std::vector<std::int16_t>& AudioClip::samples() const {
    if (recipe_) {
        // The recipe leaves the member before it is called, so it runs at most once even if it
        // throws. The explicit null is needed because a moved-from std::function has an
        // unspecified state, and samplesMade() tests it.
        Recipe recipe = std::move(recipe_);
        recipe_ = nullptr;
        const auto count = static_cast<size_t>(sampleCount_);
        try {
            samples_ = recipe();
        } catch (...) {
            samples_.assign(count, 0);  // a failed recipe leaves a silent clip of the right length
            throw;
        }
        samples_.resize(count, 0);
    }
    return samples_;
}

// The registration fields and startedAt_ keep their defaults, so a copy owns no name and cannot
// drive the original's sound.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable<AudioSource>(other),
      sourceName(other.sourceName),
      clip(other.clip),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      volume_(other.volume_),
      mute_(other.mute_) {}

AudioSource::~AudioSource() {
    Release();
}

void AudioSource::Awake() {
    registeredName_ = sourceName.empty() ? gameObject()->Path() : sourceName;
    // Overwrites an earlier owner's entry; from here on that component's Service() returns null.
    Owners()[registeredName_] = this;
    // With no service installed yet, this null makes Service() register at the first call after
    // one appears.
    registeredWith_ = nullptr;
    if (platform::IAudio* audio = platform::Services::Get().audio) Register(*audio);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Release();
}

bool AudioSource::OwnsName() const {
    auto it = Owners().find(registeredName_);
    return it != Owners().end() && it->second == this;
}

void AudioSource::Release() {
    // Without the ownership check, a leaving component would erase the entry of the one that
    // replaced it. A second call, from the destructor after OnDestroy(), finds nothing to erase.
    if (!registeredName_.empty() && OwnsName()) Owners().erase(registeredName_);
}

// AddSource() has to come before SetClip(), which ignores unknown names. The method is const
// because queries such as isPlaying() can also trigger it; the fields it updates are mutable.
void AudioSource::Register(platform::IAudio& audio) const {
    platform::AudioSourceOptions options;
    options.loop = loop;
    options.lengthSeconds = clip ? clip->length() : kLengthWithoutClip;
    options.volume = volume_;
    audio.AddSource(registeredName_, options);
    if (auto* player = dynamic_cast<platform::IAudioClipPlayer*>(&audio); player && clip)
        player->SetClip(registeredName_, clip);
    if (mute_) audio.SetMute(registeredName_, true);
    registeredWith_ = &audio;
    // Kept for comparison in Service() and never dereferenced.
    registeredClip_ = clip.get();
    registeredLoop_ = loop;
}

platform::IAudio* AudioSource::Service() const {
    if (registeredName_.empty() || !OwnsName()) return nullptr;
    platform::IAudio* audio = platform::Services::Get().audio;
    if (!audio) return nullptr;
    // A service installed after this source woke up has not heard of it yet, and one that has
    // may know an older clip or loop setting.
    bool current = audio == registeredWith_ && registeredClip_ == clip.get() && registeredLoop_ == loop &&
                   audio->HasSource(registeredName_);
    if (!current) Register(*audio);
    return audio;
}

void AudioSource::SetVolume(float volume) {
    volume_ = ClampVolume(volume);
    if (platform::IAudio* audio = Service()) audio->SetVolume(registeredName_, volume_);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (platform::IAudio* audio = Service()) audio->SetMute(registeredName_, mute_);
}

void AudioSource::Play() {
    platform::IAudio* audio = Service();
    if (!audio) return;
    audio->Play(registeredName_);
    // Set only when a service took the call; time() measures from here, since the position is not
    // asked of the service.
    startedAt_ = Time::realtimeAsDouble();
}

void AudioSource::Stop() {
    if (platform::IAudio* audio = Service()) audio->Stop(registeredName_);
}

bool AudioSource::isPlaying() const {
    platform::IAudio* audio = Service();
    return audio && audio->IsPlaying(registeredName_);
}

float AudioSource::time() const {
    if (!isPlaying()) return 0.0f;
    // For a 2 s clip started 5 s ago that still reports playing, a loop gives 1 and a single play
    // gives 2.
    double elapsed = std::max(0.0, Time::realtimeAsDouble() - startedAt_);
    double length = clip ? clip->length() : 0.0;
    // Without a clip, or with an empty one, the plain elapsed time is returned; fmod by zero would
    // give NaN.
    if (length <= 0) return static_cast<float>(elapsed);
    return static_cast<float>(loop ? std::fmod(elapsed, length) : std::min(elapsed, length));
}

}  // namespace engine
