// The sound controller built by the content helper, against the silent recorder.
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/world/AudioSource.h"
#include "services/SoundController.h"
#include "services/SoundSetup.h"

namespace {

using engine::AudioSource;
using engine::GameObject;

// Checks the sound controller through two views of the same sources: its static fields and the
// recorder, which knows each source by its path. The tests walk SoundController::Slots(), where a
// slot pairs a child's name with the address of the static field that holds its source, and the
// helper here turns a slot into the recorder's name. Time passes only through Frames, at 30 frames
// a second. As the fields are static and outlive a controller, the later tests destroy one,
// replace one, and build one with sources missing.
std::string ServiceName(const SoundController::Slot& slot) {
    return std::string("SoundController/") + slot.childName;
}

class SoundControllerTest : public soundtest::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        controller = services::BuildSoundController();
    }
    // Not owned here. Two tests destroy its game object, and the pointer must not be used after
    // that.
    SoundController* controller = nullptr;
};

TEST_F(SoundControllerTest, FindsAllFifteenSourcesOnItsChildren) {
    for (const auto& slot : SoundController::Slots()) {
        SCOPED_TRACE(slot.childName);
        // slot.field is the address of the static field, so one dereference gives the source. The
        // assertion ends the test on an empty field before the lines below follow the pointer.
        ASSERT_NE(*slot.field, nullptr);
        EXPECT_EQ((*slot.field)->gameObject()->parent(), controller->gameObject());
        EXPECT_EQ((*slot.field)->gameObject()->name(), slot.childName);
        EXPECT_TRUE(audio().HasSource(ServiceName(slot)));
    }
    // Field and child names can differ: CarPartButton is filled from the child CarParts.
    EXPECT_EQ(SoundController::CarPartButton->gameObject()->Path(), "SoundController/CarParts");
}

TEST_F(SoundControllerTest, MusicLoopsFromTheStartAndEffectsWait) {
    Frames(60 * 30);  // a minute: longer than the loop
    EXPECT_TRUE(SoundController::isplaying(SoundController::BgPlay));
    for (const auto& slot : SoundController::Slots()) {
        // The music is recognised by the address of its field, not by the source it holds.
        if (slot.field == &SoundController::BgPlay) continue;
        EXPECT_FALSE(SoundController::isplaying(*slot.field)) << slot.childName;
    }
}

TEST_F(SoundControllerTest, StartsAtTheVolumesOfTheFirstRunDials) {
    EXPECT_FLOAT_EQ(audio().Volume("SoundController/BGSound"), 0.2f);
    EXPECT_FLOAT_EQ(audio().Volume("SoundController/ButtonClick"), 0.52f);
    EXPECT_FLOAT_EQ(audio().Volume("SoundController/OfflineCollection"), 0.52f);
}

// At 30 frames a second, 1.6 s is 48 frames. The second start at frame 30 moves the end from frame
// 48 to 78, so the sound still plays at frame 60 and has ended at frame 81.
TEST_F(SoundControllerTest, PlayingASoundThatIsPlayingRestartsIt) {
    SoundController::PlaySound(SoundController::SpinWin);  // 1.6 s long
    Frames(30);
    SoundController::PlaySound(SoundController::SpinWin);
    Frames(30);  // 2 s after the first start
    EXPECT_TRUE(SoundController::isplaying(SoundController::SpinWin));
    EXPECT_EQ(audio().PlayCount("SoundController/SpinWin"), 2);
    Frames(21);
    EXPECT_FALSE(SoundController::isplaying(SoundController::SpinWin));
}

TEST_F(SoundControllerTest, StopSoundEndsItAtOnce) {
    SoundController::PlaySound(SoundController::Speed_Activated);
    SoundController::StopSound(SoundController::Speed_Activated);
    EXPECT_FALSE(SoundController::isplaying(SoundController::Speed_Activated));
}

TEST_F(SoundControllerTest, SfxVolumeLeavesTheMusicAndMusicVolumeLeavesTheEffects) {
    SoundController::SetSFXVolume(0.3f);
    for (const auto& slot : SoundController::Slots()) {
        float expected = slot.field == &SoundController::BgPlay ? 0.2f : 0.3f;
        EXPECT_FLOAT_EQ(audio().Volume(ServiceName(slot)), expected) << slot.childName;
    }
    SoundController::SetBGVolume(0.9f);
    EXPECT_FLOAT_EQ(audio().Volume("SoundController/BGSound"), 0.9f);
    EXPECT_FLOAT_EQ(audio().Volume("SoundController/DoorClose_02"), 0.3f);
}

TEST_F(SoundControllerTest, SoundOnVideoMutesAllFifteenAndUnmutesThemAfter) {
    SoundController::SoundOnVideo(true);
    for (const auto& slot : SoundController::Slots())
        EXPECT_TRUE(audio().IsMuted(ServiceName(slot))) << slot.childName;
    SoundController::SoundOnVideo(false);
    for (const auto& slot : SoundController::Slots())
        EXPECT_FALSE(audio().IsMuted(ServiceName(slot))) << slot.childName;
    EXPECT_FLOAT_EQ(audio().Volume("SoundController/BGSound"), 0.2f);  // volumes survive the mute
}

TEST_F(SoundControllerTest, MuteAndResumeTouchOnlyTheMusic) {
    SoundController::MuteSound();
    EXPECT_TRUE(audio().IsMuted("SoundController/BGSound"));
    EXPECT_FALSE(audio().IsMuted("SoundController/ButtonClick"));
    EXPECT_TRUE(SoundController::isplaying(SoundController::BgPlay));  // muted, still running
    SoundController::ResumeSound();
    EXPECT_FALSE(audio().IsMuted("SoundController/BGSound"));
}

TEST_F(SoundControllerTest, FieldsAreEmptiedWhenTheControllerGoesAway) {
    GameObject::DestroyImmediate(controller->gameObject());
    for (const auto& slot : SoundController::Slots()) EXPECT_EQ(*slot.field, nullptr) << slot.childName;
    SoundController::PlaySound(SoundController::ButtonClick);  // ignored, no dangling source
    SoundController::SetSFXVolume(0.1f);
    EXPECT_FALSE(SoundController::isplaying(SoundController::ButtonClick));
}

TEST_F(SoundControllerTest, ASecondSceneControllerTakesOverTheFields) {
    // Kept because both controllers exist for a moment, and only the old one's object is to be
    // destroyed.
    GameObject* old = controller->gameObject();
    SoundController* next = services::BuildSoundController();
    // By now the static fields hold the new controller's sources. A controller that leaves must
    // not empty fields another has taken over, or ButtonClick would be null here.
    GameObject::DestroyImmediate(old);  // the old scene's controller leaves after the new one woke up
    ASSERT_NE(SoundController::ButtonClick, nullptr);
    EXPECT_EQ(SoundController::ButtonClick->gameObject()->parent(), next->gameObject());
    EXPECT_TRUE(SoundController::isplaying(SoundController::BgPlay));
}

// A hand-built scene whose controller has only two of its sources.
class PartialSoundControllerTest : public soundtest::SoundFixture {};

TEST_F(PartialSoundControllerTest, MissingSourcesStayEmptyAndAreIgnored) {
    GameObject* root = GameObject::Create("SoundController");
    GameObject::Create("ButtonClick", root)->AddComponent<AudioSource>();
    GameObject::Create("BGSound", root)->AddComponent<AudioSource>();
    GameObject::Create("CarParts", root);  // an object without a source
    // Added last, so the children and their sources already exist when the controller looks for
    // them.
    root->AddComponent<SoundController>();

    EXPECT_NE(SoundController::ButtonClick, nullptr);
    EXPECT_NE(SoundController::BgPlay, nullptr);
    // Two ways to be missing: CarParts has an object but no source, SpinWin has no object at all.
    // Both leave the field null.
    EXPECT_EQ(SoundController::CarPartButton, nullptr);
    EXPECT_EQ(SoundController::SpinWin, nullptr);

    // Drops the calls made while the scene was built, so the count of zero covers just the three
    // calls on empty fields.
    audio().ClearLog();
    SoundController::PlaySound(SoundController::CarPartButton);
    SoundController::StopSound(SoundController::SpinWin);
    EXPECT_FALSE(SoundController::isplaying(SoundController::DoorClose_01));
    EXPECT_EQ(audio().log().calls().size(), 0u);

    SoundController::SetSFXVolume(0.4f);
    SoundController::SoundOnVideo(true);
    EXPECT_FLOAT_EQ(audio().Volume("SoundController/ButtonClick"), 0.4f);
    EXPECT_TRUE(audio().IsMuted("SoundController/BGSound"));
    // One call in all: the effects volume reaches ButtonClick, skips the music and the empty
    // fields, and muting sets no volume.
    EXPECT_EQ(audio().log().Count("SetVolume"), 1);
}

}  // namespace
