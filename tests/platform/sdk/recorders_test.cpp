/*
 * Checks the headless recorders for sound, vibration, notifications, sharing and screen capture,
 * which keep the calls made to them so that a test can read them back. Sound takes its time from a
 * clock the test moves by hand. Notification events and captures are completed by the main-thread
 * queue, so those tests first check that nothing has happened, then call RunMainThread and look
 * again. The PNG reader is compiled into this file to decode the written capture independently of
 * the code that wrote it.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <unistd.h>

#include "platform/engine/Application.h"
#include "platform/headless/PlaceholderScreenCapture.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/RecordingHaptics.h"
#include "platform/headless/RecordingNotifications.h"
#include "platform/headless/RecordingShare.h"
#include "platform/sdk/SdkFixture.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

using namespace platform;
using namespace platform::headless;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// Adds nothing to the fixture; it groups the tests that build their recorder in their own body.
class RecordersTest : public sdktest::SdkFixture {};

// --- audio ---

class RecordingAudioTest : public sdktest::SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        audio.AddSource("BGSound", {.loop = true, .lengthSeconds = 10, .volume = 1});
        // The length fits the 0.2 s steps used below: one step is still inside the clip, two steps
        // are past its end.
        audio.AddSource("ButtonClick", {.loop = false, .lengthSeconds = 0.3f, .volume = 1});
    }
    // The recorder reads this through its clock function, so a test moves time by adding to it. It
    // is declared before audio and so already has its value while audio is being built.
    double now = 100;
    RecordingAudio audio{[this] { return now; }};
};

TEST_F(RecordingAudioTest, OneShotClipPlaysForItsLengthAndRestartsOnPlay) {
    audio.Play("ButtonClick");
    now += 0.2;
    EXPECT_TRUE(audio.IsPlaying("ButtonClick"));
    audio.Play("ButtonClick");  // starts over
    // The time is now 100.4. The first play would have ended at 100.3, but the second began at
    // 100.2 and runs until 100.5, so the clip still sounds; at 100.6 it is over.
    now += 0.2;
    EXPECT_TRUE(audio.IsPlaying("ButtonClick"));
    now += 0.2;
    EXPECT_FALSE(audio.IsPlaying("ButtonClick"));
    EXPECT_EQ(audio.PlayCount("ButtonClick"), 2);
}

TEST_F(RecordingAudioTest, LoopPlaysUntilStopped) {
    audio.Play("BGSound");
    // A hundred times the length of the source, so only looping can keep it playing.
    now += 1000;
    EXPECT_TRUE(audio.IsPlaying("BGSound"));
    audio.Stop("BGSound");
    EXPECT_FALSE(audio.IsPlaying("BGSound"));
}

TEST_F(RecordingAudioTest, VolumeIsClampedAndMuteKeepsIt) {
    audio.SetVolume("BGSound", 0.2f);
    // Mute is kept apart from the volume and for each source alone, so 0.2 is still there
    // afterwards and the other source stays audible.
    audio.SetMute("BGSound", true);
    EXPECT_FLOAT_EQ(audio.Volume("BGSound"), 0.2f);
    EXPECT_TRUE(audio.IsMuted("BGSound"));
    EXPECT_FALSE(audio.IsMuted("ButtonClick"));
    // Volumes are held within 0 to 1: 1.5 becomes 1 and -1 becomes 0.
    audio.SetVolume("BGSound", 1.5f);
    EXPECT_FLOAT_EQ(audio.Volume("BGSound"), 1.0f);
    audio.SetVolume("BGSound", -1.0f);
    EXPECT_FLOAT_EQ(audio.Volume("BGSound"), 0.0f);
}

TEST_F(RecordingAudioTest, UnknownSourceIsIgnoredButRecorded) {
    audio.Play("Missing");
    EXPECT_FALSE(audio.HasSource("Missing"));
    EXPECT_FALSE(audio.IsPlaying("Missing"));
    // The call is counted although no such source was added, so a test can still see that it was
    // made.
    EXPECT_EQ(audio.PlayCount("Missing"), 1);
}

// --- haptics ---

TEST_F(RecordersTest, HapticsKeepThePatternsInOrder) {
    RecordingHaptics haptics;
    haptics.Play(HapticPattern::LightImpact);
    haptics.Play(HapticPattern::HeavyImpact);
    haptics.Play(HapticPattern::LightImpact);
    EXPECT_EQ(haptics.played(),
              (std::vector<HapticPattern>{HapticPattern::LightImpact, HapticPattern::HeavyImpact,
                                          HapticPattern::LightImpact}));
    // Repeats are kept as separate entries, not merged, so the light pattern counts twice.
    EXPECT_EQ(haptics.Count(HapticPattern::LightImpact), 2);
}

// --- notifications ---

TEST_F(RecordersTest, NotificationsScheduleCancelAndDeliver) {
    RecordingNotifications notifications;
    notifications.RegisterChannel({"channel_id_001", "Default Channel", "Generic notifications"});
    // A fixed moment, used only as data: no test waits for it, because Deliver triggers a
    // notification by hand.
    UtcTime base = UtcTime{} + 1714566605s;
    LocalNotification n;
    n.title = "Come back";
    n.channelId = "channel_id_001";
    n.fireTime = base + 12h;
    int first = notifications.Schedule(n);
    // The same object is changed and scheduled again; each call must give a new id and an entry of
    // its own.
    n.fireTime = base + 24h;
    int second = notifications.Schedule(n);
    EXPECT_NE(first, second);
    EXPECT_EQ(notifications.Status(first), NotificationStatus::Scheduled);
    ASSERT_EQ(notifications.pending().size(), 2u);
    EXPECT_EQ(notifications.pending()[1].fireTime, base + 24h);

    int received = 0;
    notifications.onNotificationReceived.AddListener([&](const ReceivedNotification& r) {
        EXPECT_EQ(r.id, first);
        EXPECT_EQ(r.title, "Come back");
        ++received;
    });
    // Returns true at once, but the event is only queued, so the listener has heard nothing until
    // the queue runs.
    EXPECT_TRUE(notifications.Deliver(first));
    EXPECT_EQ(received, 0) << "delivered on the main thread";
    RunMainThread();
    EXPECT_EQ(received, 1);
    EXPECT_EQ(notifications.Status(first), NotificationStatus::Delivered);

    EXPECT_TRUE(notifications.Cancel(second));
    EXPECT_FALSE(notifications.Cancel(second)) << "already gone";
    // The first notification is delivered and the second cancelled by now, so a third gives
    // CancelAll something to remove. Registered channels survive it.
    notifications.Schedule(n);
    notifications.CancelAll();
    EXPECT_TRUE(notifications.pending().empty());
    EXPECT_EQ(notifications.channels().size(), 1u);
}

TEST_F(RecordersTest, OpenedFromNotificationIntent) {
    RecordingNotifications notifications;
    // Until an intent is set the result is empty, which is how a start without a notification is
    // told apart.
    EXPECT_FALSE(notifications.LastNotificationIntent());
    notifications.SetOpenedFromIntent("data:");
    EXPECT_EQ(notifications.LastNotificationIntent(), "data:");
}

// --- share ---

TEST_F(RecordersTest, ShareRecordsRequestsAndAppliesTheAddressRule) {
    RecordingShare share;
    share.Share({"text", "subject", "title", "/tmp/screen.png"});
    share.ComposeMail({"support@gearloft.example", "Gearloft - Support Request", "Hi,\n"});
    EXPECT_TRUE(share.OpenAddress("https://gearloft.example/help"));
    EXPECT_FALSE(share.OpenAddress("file:///etc/passwd"));
    ASSERT_EQ(share.shares().size(), 1u);
    EXPECT_EQ(share.shares()[0].filePath, "/tmp/screen.png");
    // The mail draft and the web address: ComposeMail is recorded as an opened mailto address,
    // ahead of the later one.
    ASSERT_EQ(share.openedAddresses().size(), 2u);
    // rfind at position 0 tests only the start of the address, so the rest of the subject and the
    // body are left out here.
    EXPECT_EQ(share.openedAddresses()[0].rfind("mailto:support@gearloft.example?subject=Gearloft%20-", 0),
              0u);
    // Refused addresses go to a list of their own and do not appear among the opened ones.
    EXPECT_EQ(share.refusedAddresses(), std::vector<std::string>{"file:///etc/passwd"});
    share.SetNetworkReachable(false);
    EXPECT_FALSE(share.IsNetworkReachable());
}

// --- screen capture ---

TEST_F(RecordersTest, CaptureWritesAPngOfTheScreenSizeAtTheNextFrame) {
    // The process id keeps test runs going on at the same time from sharing a file. A file left
    // behind under the same name is removed next, or the check that nothing is written early would
    // fail.
    fs::path file = fs::temp_directory_path() / ("gearloft-capture-" + std::to_string(::getpid()) + ".png");
    fs::remove(file);
    engine::SystemInfo::Set(4096, 72, 128);
    PlaceholderScreenCapture capture;
    bool written = false;
    capture.CaptureNextFrame(file.string(), [&](bool ok) { written = ok; });
    EXPECT_FALSE(fs::exists(file)) << "not before the next frame";
    RunMainThread();
    // The screen size is shared by the whole process. It is changed back after the capture has run
    // but before the ASSERT, which could leave the test early and let later tests run with the
    // small screen.
    engine::SystemInfo::Set(4096, 720, 1280);
    ASSERT_TRUE(written);

    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 0);
    ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
    EXPECT_EQ(w, 72);
    EXPECT_EQ(h, 128);
    // The index counts bytes: 72 * 128 - 1 = 9215, the last pixel of an image with one channel.
    EXPECT_EQ(pixels[72 * 128 - 1], 0x40);
    stbi_image_free(pixels);
    EXPECT_EQ(capture.captures().at(0).path, file.string());
    fs::remove(file);
}

TEST_F(RecordersTest, CaptureIntoAMissingFolderReportsFailure) {
    PlaceholderScreenCapture capture;
    // Both start at the opposite of what is expected, so a callback that never comes cannot pass
    // for a reported failure.
    bool called = false, written = true;
    capture.CaptureNextFrame("/nonexistent-gearloft-dir/screen.png", [&](bool ok) {
        called = true;
        written = ok;
    });
    RunMainThread();
    EXPECT_TRUE(called);
    EXPECT_FALSE(written);
    EXPECT_TRUE(engine::Debug::CapturedContains("cannot write"));
}

}  // namespace
