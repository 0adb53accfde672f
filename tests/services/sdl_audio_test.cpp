// The SDL2_mixer audio service: silent fallback when no device opens, playback on the dummy
// driver, and what actually reaches the device, read back through the disk driver.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/SdlAudio.h"
#include "platform/engine/Log.h"
#include "platform/sdk/Services.h"
#include "services/SoundController.h"
#include "services/SoundSetup.h"
#include "support/EngineFixture.h"
#include "support/EnvGuard.h"

namespace {

using platform::AudioSourceOptions;
using platform::desktop::SdlAudio;

// A 440 Hz tone at `peak` of full scale, faded in and out.
engine::AudioClipPtr Tone(float seconds, double peak = 0.5, int rate = 22050) {
    const int n = engine::AudioClip::SampleCount(seconds, rate);
    std::vector<std::int16_t> s(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        double fade = std::min({1.0, i / 200.0, (n - 1 - i) / 200.0});
        s[static_cast<size_t>(i)] = static_cast<std::int16_t>(
            std::lround(peak * 32767 * fade * std::sin(2 * 3.14159265358979 * 440 * i / rate)));
    }
    return std::make_shared<const engine::AudioClip>("tone", rate, std::move(s));
}

AudioSourceOptions OneShot(float volume = 1.0f) {
    AudioSourceOptions o;
    o.volume = volume;
    return o;
}

// Waits (in real time) until the source stops playing; false if it is still playing after 5 s.
bool WaitUntilStopped(const SdlAudio& audio, const std::string& name) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (audio.IsPlaying(name)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Chooses SDL's audio driver for one test; log lines are captured, not printed.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrEnabled(false);
        engine::Debug::BeginCapture();
    }
    void TearDown() override {
        engine::Debug::EndCapture();
        engine::Debug::SetStderrEnabled(true);
    }
    void UseDriver(const char* driver) { environment.Set("SDL_AUDIODRIVER", driver); }
    static size_t LogLines() { return engine::Debug::Captured().size(); }

    testsupport::EnvGuard environment;
};

TEST_F(SdlAudioTest, WithoutADeviceItSaysSoOnceAndGoesOnSilently) {
    UseDriver("gearloft-no-such-driver");
    double now = 0;
    SdlAudio audio([&] { return now; });
    EXPECT_FALSE(audio.deviceOpen());
    ASSERT_EQ(LogLines(), 1u);
    EXPECT_NE(engine::Debug::Captured()[0].find("no sound device"), std::string::npos);

    audio.AddSource("chime", OneShot(0.8f));
    // The clip's length wins over the one given, and without a device its samples are never made.
    auto lazy = std::make_shared<const engine::AudioClip>(
        "lazy", 22050, 0.3f, [] { return std::vector<std::int16_t>(6615, 1000); });
    audio.SetClip("chime", lazy);
    EXPECT_FALSE(lazy->samplesMade());
    audio.Play("chime");
    now = 0.29;
    EXPECT_TRUE(audio.IsPlaying("chime"));
    audio.Play("chime");  // starts over
    now = 0.5;
    EXPECT_TRUE(audio.IsPlaying("chime"));
    now = 0.6;
    EXPECT_FALSE(audio.IsPlaying("chime"));

    AudioSourceOptions loop;
    loop.loop = true;
    audio.AddSource("music", loop);
    audio.Play("music");
    now = 100;
    EXPECT_TRUE(audio.IsPlaying("music"));
    audio.Stop("music");
    EXPECT_FALSE(audio.IsPlaying("music"));

    audio.SetVolume("music", 1.5f);
    audio.SetMute("music", true);
    EXPECT_FLOAT_EQ(audio.Volume("music"), 1.0f);
    EXPECT_TRUE(audio.IsMuted("music"));

    audio.Play("never-added");
    audio.SetVolume("never-added", 0.5f);
    EXPECT_FALSE(audio.HasSource("never-added"));
    EXPECT_FALSE(audio.IsPlaying("never-added"));
    EXPECT_EQ(audio.Volume("never-added"), 0.0f);
    EXPECT_EQ(LogLines(), 1u);
}

TEST_F(SdlAudioTest, PlaysOnTheDummyDriver) {
    UseDriver("dummy");
    SdlAudio audio;
    ASSERT_TRUE(audio.deviceOpen());
    EXPECT_EQ(LogLines(), 0u);

    audio.AddSource("tick", OneShot());
    audio.SetClip("tick", Tone(0.15f));
    audio.Play("tick");
    EXPECT_TRUE(audio.IsPlaying("tick"));
    EXPECT_TRUE(WaitUntilStopped(audio, "tick"));
    audio.Play("tick");  // plays again after it ended
    EXPECT_TRUE(audio.IsPlaying("tick"));
    audio.Stop("tick");
    EXPECT_FALSE(audio.IsPlaying("tick"));

    AudioSourceOptions loop;
    loop.loop = true;
    audio.AddSource("music", loop);
    audio.SetClip("music", Tone(0.1f));
    audio.Play("music");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // three times the clip
    EXPECT_TRUE(audio.IsPlaying("music"));
    audio.Play("music");  // a replay keeps it going
    EXPECT_TRUE(audio.IsPlaying("music"));
    audio.Stop("music");
    EXPECT_FALSE(audio.IsPlaying("music"));
    EXPECT_EQ(LogLines(), 0u);
}

TEST_F(SdlAudioTest, ASecondInstanceFallsBackToSilenceWhileTheFirstHoldsTheMixer) {
    UseDriver("dummy");
    SdlAudio first;
    ASSERT_TRUE(first.deviceOpen());
    {
        SdlAudio second;
        EXPECT_FALSE(second.deviceOpen());
        EXPECT_TRUE(engine::Debug::CapturedContains("already in use"));
    }
    first.AddSource("tick", OneShot());
    first.SetClip("tick", Tone(0.1f));
    first.Play("tick");
    EXPECT_TRUE(first.IsPlaying("tick"));  // the second one's departure left the mixer alone
}

// ---- the disk driver writes the mixed output (22.05 kHz, 16-bit mono) to a file ----

class SdlAudioOutputTest : public SdlAudioTest {
protected:
    void SetUp() override {
        SdlAudioTest::SetUp();
        file_ =
            std::filesystem::temp_directory_path() / ("gearloft-audio-" + std::to_string(getpid()) + ".raw");
        UseDriver("disk");
        environment.Set("SDL_DISKAUDIOFILE", file_.string());
    }
    void TearDown() override {
        std::filesystem::remove(file_);
        SdlAudioTest::TearDown();
    }
    // Plays a tone of peak 0.5 once with the given settings and returns the loudest output sample.
    // A clip at the mixer's own rate plays from its samples; one at another rate is converted.
    double PeakOutput(float volume, bool muted, int rate = 22050) {
        {
            SdlAudio audio;
            if (!audio.deviceOpen()) return -1;
            audio.AddSource("tone", OneShot(volume));
            audio.SetClip("tone", Tone(0.2f, 0.5, rate));
            audio.SetMute("tone", muted);
            audio.Play("tone");
            if (!WaitUntilStopped(audio, "tone")) return -1;
            // The tone's last samples are mixed by now but may wait in SDL's queue: once a few more
            // buffers have reached the file, they are in it too.
            if (!WaitForOutputBeyond(FileSize() + kBuffersAfterTheTone * kBytesPerBuffer)) return -1;
        }
        std::ifstream in(file_, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        double peak = 0;
        for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
            std::int16_t v = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                       (static_cast<unsigned char>(bytes[i + 1]) << 8));
            peak = std::max(peak, std::abs(v / 32767.0));
        }
        return bytes.empty() ? -1 : peak;
    }
    // The device's buffer: 512 frames of 16-bit mono.
    static constexpr std::uintmax_t kBytesPerBuffer = 512 * 2;
    static constexpr std::uintmax_t kBuffersAfterTheTone = 4;

    std::uintmax_t FileSize() const {
        std::error_code ignored;
        std::uintmax_t size = std::filesystem::file_size(file_, ignored);
        return ignored ? 0 : size;
    }
    // Waits (in real time, a generous 30 s at most) until the disk driver has written `bytes`.
    bool WaitForOutputBeyond(std::uintmax_t bytes) const {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (FileSize() < bytes) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }
    std::filesystem::path file_;
};

TEST_F(SdlAudioOutputTest, VolumeAndMuteReachTheDevice) {
    double full = PeakOutput(1.0f, false);
    ASSERT_GE(full, 0) << "the disk driver did not open or did not write";
    EXPECT_NEAR(full, 0.5, 0.05);
    EXPECT_NEAR(PeakOutput(0.5f, false), 0.25, 0.03);
    EXPECT_EQ(PeakOutput(1.0f, true), 0.0);
    EXPECT_NEAR(PeakOutput(1.0f, false, 44100), 0.5, 0.05);
}

// ---- the game's sound controller on the mixer ----

class SdlSoundControllerTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        environment.Set("SDL_AUDIODRIVER", "dummy");
        EngineFixture::SetUp();
        platform::Services::Reset();
        audio = platform::Services::Keep(std::make_unique<SdlAudio>());
        platform::Services::Get().audio = audio;
    }
    void TearDown() override {
        EngineFixture::TearDown();
        platform::Services::Reset();
    }
    testsupport::EnvGuard environment;
    SdlAudio* audio = nullptr;
};

TEST_F(SdlSoundControllerTest, TheSynthesisedSoundsPlayThroughTheMixer) {
    ASSERT_TRUE(audio->deviceOpen());
    services::BuildSoundController();
    EXPECT_TRUE(SoundController::isplaying(SoundController::BgPlay));
    SoundController::PlaySound(SoundController::ButtonClick);
    EXPECT_TRUE(SoundController::isplaying(SoundController::ButtonClick));
    EXPECT_TRUE(WaitUntilStopped(*audio, "SoundController/ButtonClick"));
    EXPECT_TRUE(SoundController::isplaying(SoundController::BgPlay));
    SoundController::SoundOnVideo(true);
    EXPECT_TRUE(audio->IsMuted("SoundController/SpinWheel"));
    EXPECT_FALSE(engine::Debug::CapturedContains("could not be prepared"));
}

}  // namespace
