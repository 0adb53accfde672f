// The audio source component against the silent recorder: what reaches the service, when, and
// under which name.
#include <gtest/gtest.h>

#include <memory>

#include "SoundFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/world/AudioSource.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;

// At 1000 samples a second the length is easy to follow: 2.0 seconds give 2000 samples, all zero.
std::shared_ptr<const AudioClip> SilentClip(float seconds) {
    return std::make_shared<const AudioClip>("test", 1000,
                                             std::vector<std::int16_t>(static_cast<size_t>(seconds * 1000)));
}

// Frames() advances the engine by thirtieths of a second, so 30 frames are one second in the tests
// below.
class AudioSourceTest : public soundtest::SoundFixture {
protected:
    // A source on "Sounds/<name>", configured while its object is still asleep.
    AudioSource* MakeSource(const std::string& name, float seconds, bool loop = false) {
        // Sources of one test share a single "Sounds" parent, so their paths differ only in the
        // last part.
        GameObject* parent = GameObject::Find("Sounds");
        if (!parent) parent = GameObject::Create("Sounds");
        GameObject* object = GameObject::Create(name, parent);
        // Put to sleep before the component is added; otherwise the source would wake without its
        // clip and loop setting. The SetActive(true) below is what registers it with the service.
        object->SetActive(false);
        auto* source = object->AddComponent<AudioSource>();
        source->clip = SilentClip(seconds);
        source->loop = loop;
        object->SetActive(true);
        return source;
    }
};

TEST_F(AudioSourceTest, WakingUpRegistersTheObjectPathWithClipLengthLoopAndVolume) {
    AudioSource* music = MakeSource("Music", 2.0f, true);
    EXPECT_EQ(music->registeredName(), "Sounds/Music");
    ASSERT_TRUE(audio().HasSource("Sounds/Music"));
    music->Play();
    Frames(90);  // three seconds: past the clip's length, but it loops
    EXPECT_TRUE(music->isPlaying());
    // The position wraps round: three seconds into a two-second loop is about one second, so it
    // stays below the clip's length.
    EXPECT_GT(music->time(), 0.0f);
    EXPECT_LT(music->time(), 2.0f);
    EXPECT_FLOAT_EQ(audio().Volume("Sounds/Music"), 1.0f);
}

TEST_F(AudioSourceTest, OneShotPlaysForItsLengthAndReplayStartsOver) {
    AudioSource* chime = MakeSource("Chime", 1.0f);
    chime->Play();
    Frames(24);  // 0.8 s
    EXPECT_TRUE(chime->isPlaying());
    chime->Play();
    Frames(12);  // 1.2 s after the first start, 0.4 s after the second
    // A one-second clip would have ended by now had the second Play() not started it over.
    EXPECT_TRUE(chime->isPlaying());
    // The tolerance of 0.05 is a little more than one frame (0.033 s).
    EXPECT_NEAR(chime->time(), 0.4f, 0.05f);
    // Now 0.4 + 1.0 = 1.4 s after the second start, past the end; the position falls back to zero.
    Frames(30);
    EXPECT_FALSE(chime->isPlaying());
    EXPECT_EQ(chime->time(), 0.0f);
    EXPECT_EQ(audio().PlayCount("Sounds/Chime"), 2);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndMuteKeepsIt) {
    AudioSource* s = MakeSource("Tick", 0.1f);
    // 1.7 becomes 1 and -0.5 becomes 0. The first is read from the component, the second from the
    // service, so both sides hold the clamped value.
    s->SetVolume(1.7f);
    EXPECT_FLOAT_EQ(s->volume(), 1.0f);
    s->SetVolume(-0.5f);
    EXPECT_FLOAT_EQ(audio().Volume("Sounds/Tick"), 0.0f);
    s->SetVolume(0.4f);
    s->SetMute(true);
    EXPECT_TRUE(audio().IsMuted("Sounds/Tick"));
    // Muting is a flag of its own and does not pass through the volume, so unmuting has nothing to
    // restore.
    EXPECT_FLOAT_EQ(audio().Volume("Sounds/Tick"), 0.4f);
    s->SetMute(false);
    EXPECT_FALSE(audio().IsMuted("Sounds/Tick"));
}

TEST_F(AudioSourceTest, SettingsMadeBeforeWakingUpReachTheService) {
    GameObject* object = GameObject::Create("Quiet");
    object->SetActive(false);
    auto* s = object->AddComponent<AudioSource>();
    s->SetVolume(0.25f);
    s->SetMute(true);
    s->Play();  // asleep: nothing to play yet
    EXPECT_FALSE(audio().HasSource("Quiet"));
    object->SetActive(true);
    // Waking hands over the volume and mute kept by the component. The earlier Play() is not kept:
    // the play count below stays zero.
    EXPECT_FLOAT_EQ(audio().Volume("Quiet"), 0.25f);
    EXPECT_TRUE(audio().IsMuted("Quiet"));
    EXPECT_EQ(audio().PlayCount("Quiet"), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
    GameObject* object = GameObject::Create("Loop");
    object->SetActive(false);
    auto* s = object->AddComponent<AudioSource>();
    s->clip = SilentClip(1.0f);
    s->loop = true;
    // Has to be set while the object sleeps, since waking is the moment it is looked at.
    s->playOnAwake = true;
    object->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    object->SetActive(false);
    EXPECT_FALSE(audio().IsPlaying("Loop"));
}

TEST_F(AudioSourceTest, AChangedClipIsRegisteredAgainBeforeTheNextPlay) {
    AudioSource* s = MakeSource("Swap", 0.2f);
    // The clip is a plain field, so assigning it tells nobody; Play() has to notice the change.
    // With the old 0.2 s clip the sound would be over after the 30 frames.
    s->clip = SilentClip(3.0f);
    s->Play();
    Frames(30);  // 1 s: longer than the old clip
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, TheNewestSourceOfANameOwnsIt) {
    // A scene being replaced and its successor both carry "Sounds/Music" for a moment.
    AudioSource* leaving = MakeSource("Music", 2.0f, true);
    // Built by hand because MakeSource would find the existing "Sounds" and reuse it. Two separate
    // parents give two sources with the same path.
    GameObject* newer = GameObject::Create("Sounds");
    GameObject* child = GameObject::Create("Music", newer);
    child->SetActive(false);
    auto* arriving = child->AddComponent<AudioSource>();
    arriving->clip = SilentClip(2.0f);
    arriving->loop = true;
    child->SetActive(true);
    arriving->Play();
    // Three things the old source may still do: stop, change its volume and be destroyed. None of
    // them may reach the newer source that now holds the name. After the destruction the leaving
    // pointer must not be used.
    leaving->Stop();
    leaving->SetVolume(0.0f);
    GameObject::DestroyImmediate(leaving->gameObject()->parent());
    EXPECT_TRUE(arriving->isPlaying());
    EXPECT_FLOAT_EQ(audio().Volume("Sounds/Music"), 1.0f);
}

TEST_F(AudioSourceTest, AServiceInstalledLaterLearnsOfTheSourceAtItsFirstCall) {
    // Takes away the services the fixture installed, so the source wakes with nothing to register
    // with.
    platform::Services::Reset();
    AudioSource* s = MakeSource("Late", 0.5f);
    s->SetVolume(0.3f);
    s->Play();  // no service: silently nothing
    EXPECT_FALSE(s->isPlaying());
    platform::Services::InstallHeadless();
    // This call has to register the source and pass on the stored 0.3 before it can play. audio()
    // looks up the installed recorder on each call, so it already means the new one.
    s->Play();
    EXPECT_TRUE(audio().IsPlaying("Sounds/Late"));
    EXPECT_FLOAT_EQ(audio().Volume("Sounds/Late"), 0.3f);
}

TEST_F(AudioSourceTest, ACopyRegistersUnderItsOwnPath) {
    AudioSource* original = MakeSource("Ding", 0.3f);
    original->SetVolume(0.6f);
    GameObject* box = GameObject::Create("Box");
    GameObject* copy = GameObject::Instantiate(*original->gameObject(), box);
    auto* copied = copy->GetComponent<AudioSource>();
    ASSERT_NE(copied, nullptr);
    // The path is built from copy->name(), so the test does not depend on how a copy is named.
    EXPECT_EQ(copied->registeredName(), "Box/" + copy->name());
    EXPECT_FLOAT_EQ(copied->volume(), 0.6f);
    copied->Play();
    EXPECT_TRUE(copied->isPlaying());
    // Original and copy are two entries for the service, so playing one leaves the other silent.
    EXPECT_FALSE(original->isPlaying());
}

}  // namespace
