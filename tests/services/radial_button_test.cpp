// The volume dial: its scale, the arc, the pointer rotation, the jump filter, and a real drag
// through the event system.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/engine/Log.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/sdk/Services.h"
#include "platform/ui/UiFixture.h"
#include "services/RadialButton.h"
#include "services/SoundController.h"
#include "services/SoundSetup.h"

namespace {

using namespace engine;

// Centre of the dial's box: 260 + 200 / 2 and 540 + 200 / 2. It must move with the box in SetUp,
// since pointer positions are computed from it.
constexpr Vector2 kCentre{360, 640};

class RadialButtonTest : public uitest::UiFixture {
protected:
    // The services are reset and installed afresh before the dial is built, so volumes set by an
    // earlier test are gone.
    void SetUp() override {
        UiFixture::SetUp();
        platform::Services::Reset();
        platform::Services::InstallHeadless();
        GameObject* face = Box("MusicDial", canvas, {260, 540, 200, 200});
        face->AddComponent<Image>();
        dial = face->AddComponent<RadialButton>();
        dial->arrowObject = Box("Arrow", face, {100, 100, 10, 80});
        dial->fillImage = ImageBox("Fill", face, {0, 0, 200, 200});
        dial->fillImage->type = ImageType::Filled;
        dial->valueChangeEvent.AddListener([this](RadialButton* d) {
            ++changes;
            lastSender = d;
        });
    }
    // The scene goes while the services are still installed; the reset follows.
    void TearDown() override {
        UiFixture::TearDown();
        platform::Services::Reset();
    }
    // Where the pointer goes to point at `degrees` (a little past it, so truncation lands on it).
    static Vector2 Towards(float degrees, float radius = 80) {
        float nudged = degrees + (degrees >= 0 ? 0.5f : -0.5f);
        float r = nudged * std::numbers::pi_v<float> / 180.0f;
        return {kCentre.x + radius * std::cos(r), kCentre.y + radius * std::sin(r)};
    }
    // Holds the dial with the pointer at `degrees`, then lets the frame read it.
    void HoldAt(float degrees) {
        Press(Towards(degrees));
        Frames(1);
    }
    void MoveAndRead(float degrees) {
        MoveTo(Towards(degrees));
        Frames(1);
    }

    RadialButton* dial = nullptr;
    int changes = 0;
    RadialButton* lastSender = nullptr;
};

// The scale runs backwards over 250 degrees: volume = (220 - angle) / 250, so 170 gives 50 / 250 =
// 0.2. The arc is the volume times 0.69.
struct ScaleCase {
    int angle;
    float volume;
    float fill;
};

TEST_F(RadialButtonTest, AngleGivesVolumeAndArc) {
    const ScaleCase cases[] = {
        {220, 0.0f, 0.0f},           // silence, empty arc
        {-30, 1.0f, 0.69f},          // full volume, the longest arc
        {170, 0.2f, 0.2f * 0.69f},   // first-run music angle
        {90, 0.52f, 0.52f * 0.69f},  // first-run effects angle
        {95, 0.5f, 0.5f * 0.69f},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.angle);
        dial->SetSoundBar(c.angle);
        EXPECT_NEAR(dial->_volumeValue, c.volume, 1e-6f);
        EXPECT_NEAR(dial->fillImage->fillAmount(), c.fill, 1e-6f);
        EXPECT_FLOAT_EQ(dial->_angle, static_cast<float>(c.angle));
    }
}

TEST_F(RadialButtonTest, SetSoundBarTurnsThePointerLogsAndRaisesTheEvent) {
    dial->offset = 15;
    dial->SetSoundBar(90);
    // The arrow's rotation is the angle plus the offset, 90 + 15.
    EXPECT_NEAR(dial->arrowObject->transform().eulerAngles().z, 105.0f, 1e-3f);
    EXPECT_TRUE(Debug::CapturedContains("Percent: 52 ==> Angle: 90"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(lastSender, dial);
}

TEST_F(RadialButtonTest, AnAngleBeyondSilenceRaisesNoEvent) {
    // (220 - 245) / 250 is -0.1. SetSoundBar keeps the negative volume, the arc stops at 0 and the
    // listener is not called.
    dial->SetSoundBar(245);
    EXPECT_LT(dial->_volumeValue, 0.0f);
    EXPECT_EQ(dial->fillImage->fillAmount(), 0.0f);
    EXPECT_EQ(changes, 0);
}

TEST_F(RadialButtonTest, StoredDefaultsGiveTheFirstRunVolumes) {
    // SetSoundDefaults also arms isFirstTime, which lets the next reading pass the jump filter.
    dial->SetSoundDefaults(170);
    EXPECT_FLOAT_EQ(dial->_volumeValue, 0.2f);
    EXPECT_TRUE(dial->isFirstTime);
    dial->SetSoundDefaults(90);
    EXPECT_FLOAT_EQ(dial->_volumeValue, 0.52f);
    EXPECT_FLOAT_EQ(dial->_angle, 90.0f);
}

TEST_F(RadialButtonTest, PointerAngleWrapsBelowTheLeftAndIsTruncated) {
    struct Case {
        float pointer;
        int angle;
    };
    // Below the left (atan2 gives -180 .. -120) the angle goes on past 180 instead.
    const Case cases[] = {{45, 45},   {179, 179}, {-100, -100}, {-119, -119},
                          {210, 210}, {239, 239}, {181, 181}};
    // For 210 the pointer sits at 210.5, atan2 reports -149.5 and 360 is added. 239 comes back as
    // -120.5 and wraps, while -119.5 stays negative, so the pair brackets the limit at -120.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        Input::FeedMouseMove(Towards(c.pointer));
        Frames(1);
        EXPECT_EQ(dial->GetAngle(), c.angle);
    }
    Input::FeedMouseMove({kCentre.x + 50.9f, kCentre.y + 50});  // 44.5 degrees
    Frames(1);
    EXPECT_EQ(dial->GetAngle(), 44);
    EXPECT_NEAR(dial->mousePos.x, kCentre.x + 50.9f, 1e-3f);
}

TEST_F(RadialButtonTest, TheFirstAngleAfterTheDefaultsIsTakenWhateverTheJump) {
    dial->SetSoundDefaults(90);
    // A jump of 110 degrees, accepted because it is the first reading after the defaults; that
    // reading clears isFirstTime. The volume is (220 - 200) / 250 = 0.08.
    HoldAt(200);
    EXPECT_EQ(dial->previous, 200);
    EXPECT_FALSE(dial->isFirstTime);
    EXPECT_NEAR(dial->_volumeValue, 0.08f, 1e-6f);
}

TEST_F(RadialButtonTest, AJumpAcrossTheGapIsIgnoredUntilThePointerComesBack) {
    dial->SetSoundDefaults(200);
    HoldAt(200);
    MoveAndRead(-20);  // one frame from one end to the other
    EXPECT_EQ(dial->_angle, 200.0f);
    MoveAndRead(100);  // still far from 200
    EXPECT_EQ(dial->_angle, 200.0f);
    // The distance is still taken from 200, the last accepted angle: 175 is 25 away. Had the
    // rejected 100 become the reference, this would be a step of 75 and ignored too.
    MoveAndRead(175);  // within 30 degrees again
    EXPECT_EQ(dial->_angle, 175.0f);
    MoveAndRead(150);
    EXPECT_EQ(dial->_angle, 150.0f);
    EXPECT_EQ(dial->previous, 150);
}

TEST_F(RadialButtonTest, AnglesInTheGapAreHeldAtTheNearerEnd) {
    dial->SetSoundDefaults(-20);
    HoldAt(-10);
    // From -10 the raw step is 35 degrees, but just 20 once the angle is held at -30.
    MoveAndRead(-45);
    EXPECT_EQ(dial->_angle, -30.0f);
    EXPECT_FLOAT_EQ(dial->_volumeValue, 1.0f);
    // New defaults while the dial is still held make the next reading a first one again, so the
    // leap from -30 to the other end is accepted.
    dial->SetSoundDefaults(210);
    MoveAndRead(-150);  // 210
    MoveAndRead(-130);  // 230
    EXPECT_EQ(dial->_angle, 220.0f);
    EXPECT_EQ(dial->_volumeValue, 0.0f);
}

TEST_F(RadialButtonTest, OnlyAHeldDialFollowsThePointer) {
    dial->SetSoundDefaults(90);
    Input::FeedMouseMove(Towards(100));
    Frames(2);
    EXPECT_FALSE(dial->mouseDown);
    EXPECT_EQ(dial->_angle, 90.0f);
    HoldAt(100);
    EXPECT_TRUE(dial->mouseDown);
    Lift(Towards(100));
    Frames(1);
    EXPECT_FALSE(dial->mouseDown);
    Input::FeedMouseMove(Towards(120));
    Frames(2);
    EXPECT_EQ(dial->_angle, 100.0f);
}

TEST_F(RadialButtonTest, TurningTheMusicDialChangesTheMusicVolumeAtOnce) {
    services::BuildSoundController();
    dial->valueChangeEvent.AddListener(
        [](RadialButton* d) { SoundController::SetBGVolume(d->_volumeValue); });
    dial->SetSoundDefaults(170);
    HoldAt(170);
    // Steps of 20 degrees stay within the jump filter.
    MoveAndRead(150);
    MoveAndRead(130);
    auto& audio = *platform::headless::Installed().audio;
    EXPECT_NEAR(audio.Volume("SoundController/BGSound"), (220 - 130) / 250.0f, 1e-6f);
    // 0.52 is the effects volume for angle 90; turning the music dial must not touch it.
    EXPECT_NEAR(audio.Volume("SoundController/ButtonClick"), 0.52f, 1e-6f);
}

}  // namespace
