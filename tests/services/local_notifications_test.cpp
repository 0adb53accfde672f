// The reminders of a booted game: what going to the background schedules, what coming back
// cancels, and what the stored "Notification" switch turns off.
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/TextLookup.h"
#include "platform/desktop/DesktopNotifications.h"
#include "services/AbstractMobileNotification.h"
#include "services/LocalNotificationScript.h"
#include "services/MobileNotificationManager.h"
#include "support/BootedGameScene.h"

namespace {

using platform::headless::RecordingNotifications;

class LocalNotificationsTest : public testsupport::BootedGameScene {
protected:
    RecordingNotifications& recorder() { return *platform::headless::Installed().notifications; }

    // Boots and waits until the manager has registered the channel with the service.
    void BootWithReminders() {
        Boot();
        // The manager may not exist yet on the first polls, so Instance is tested for null before
        // IsInitialized is asked. A timeout ends in a fatal failure that prints the log.
        ASSERT_TRUE(driver->AdvanceUntil(
            [] {
                return MobileNotificationManager::Instance &&
                       MobileNotificationManager::Instance->IsInitialized();
            },
            10))
            << CapturedLog();
    }

    // Whole seconds of the game's clock. Fire times are measured against it, and whole seconds let
    // the delays be compared as exact doubles.
    static platform::UtcTime GameUtcNow() {
        return platform::UtcTime(std::chrono::seconds(platform::Clock::UtcNow().UnixSeconds()));
    }
    // Seconds from `from` to each pending notification's moment, in scheduling order.
    std::vector<double> PendingDelays(platform::UtcTime from) {
        std::vector<double> delays;
        for (const auto& n : recorder().pending())
            delays.push_back(std::chrono::duration<double>(n.fireTime - from).count());
        return delays;
    }
    // Fourteen reminders twelve hours apart, from 43,200 s to 604,800 s (seven days), then the
    // cap. The cap is appended last whatever its size: with 5400 the list ends in 5400 although
    // that moment comes first.
    static std::vector<double> WeekOfRemindersThen(double cap) {
        std::vector<double> delays;
        for (int k = 1; k <= 14; ++k) delays.push_back(k * 43'200.0);
        delays.push_back(cap);
        return delays;
    }
};

TEST_F(LocalNotificationsTest, TheChannelIsRegisteredOnceAfterStart) {
    BootWithReminders();
    ASSERT_EQ(recorder().channels().size(), 1u);
    EXPECT_EQ(recorder().channels()[0].id, "channel_id_001");
    EXPECT_EQ(recorder().channels()[0].name, "Default Channel");
    EXPECT_EQ(recorder().channels()[0].description, "Generic notifications");
    EXPECT_EQ(recorder().channels()[0].importance, platform::NotificationImportance::Default);
    EXPECT_TRUE(engine::Debug::CapturedContains("RegisterNotification done"));
}

TEST_F(LocalNotificationsTest, LeavingSchedulesAWeekOfRemindersAndOneWhenTheOfflineCapIsFull) {
    BootWithReminders();
    Db().gameData.maxOfflineAllowedTimeInSecond = 5400;  // an upgraded cap: an hour and a half
    // Taken right before the pause, with no frame run in between, so each delay comes out as the
    // exact number of seconds.
    platform::UtcTime left = GameUtcNow();
    driver->Pause();
    EXPECT_EQ(PendingDelays(left), WeekOfRemindersThen(5400));
    for (const auto& n : recorder().pending()) {
        EXPECT_EQ(n.title, "Your garage is waiting");
        EXPECT_EQ(n.text, core::TextLookup::Current().GetText("Extra_t35"));
        // The comparison above would also pass if the lookup handed back the key itself, so the
        // key is ruled out here.
        EXPECT_NE(n.text, "Extra_t35");
        EXPECT_EQ(n.smallIcon, "notification_icon_small_head");
        EXPECT_EQ(n.largeIcon, "notification_icon_large_head");
        EXPECT_TRUE(n.bigTextStyle);
        EXPECT_EQ(n.intentData, "data:");
        EXPECT_EQ(n.channelId, "channel_id_001");
    }
    EXPECT_TRUE(engine::Debug::CapturedContains("Notification Script Pause Status: True"));
}

TEST_F(LocalNotificationsTest, TheStoredSwitchDecidesWhetherLeavingSchedulesAnything) {
    struct Case {
        int stored;
        std::size_t scheduled;
    };
    // A stored 0 means on and gives 14 reminders plus one for the cap. 1, 2 and -1 count as off.
    const Case cases[] = {{0, 15}, {1, 0}, {2, 0}, {-1, 0}};
    BootWithReminders();
    for (const Case& c : cases) {
        SCOPED_TRACE("Notification = " + std::to_string(c.stored));
        // With the reminders off, a pause also takes away anything still pending.
        if (c.scheduled == 0)
            recorder().Schedule({"old", "old", "", "", false, "", "channel_id_001", GameUtcNow()});
        // The switch changes after boot, so the pause has to act on the value in the store now and
        // not on one read at the start.
        store.SetInt(core::StorageKeys::NOTIFICATION, c.stored);
        driver->Pause();
        EXPECT_EQ(recorder().pending().size(), c.scheduled);
        for (const auto& n : recorder().pending()) EXPECT_NE(n.title, "old");
        // Resuming empties the list again, which lets one boot serve all four rows.
        driver->Resume();
        EXPECT_TRUE(recorder().pending().empty());
    }
}

TEST_F(LocalNotificationsTest, ComingBackCancelsEveryReminder) {
    BootWithReminders();
    driver->Pause();
    ASSERT_EQ(recorder().pending().size(), 15u);
    driver->Seconds(1);
    driver->Resume();
    EXPECT_TRUE(recorder().pending().empty());
    EXPECT_TRUE(engine::Debug::CapturedContains("CancelNotificationAll"));
    // A second stay away schedules one fresh series, not two.
    driver->Pause();
    EXPECT_EQ(recorder().pending().size(), 15u);
}

TEST_F(LocalNotificationsTest, OpeningTheGameFromAReminderLogsItsEmptyTag) {
    BootWithReminders();
    driver->Pause();
    // The intent is set while the game is paused because the resume is what looks at it. Nothing
    // follows "data:", so the logged tag is empty.
    recorder().SetOpenedFromIntent("data:");
    driver->Resume();
    EXPECT_TRUE(engine::Debug::CapturedContains("OnAppFromByNotification : "));
}

TEST_F(LocalNotificationsTest, AReminderDeliveredWhileTheGameRunsIsOnlyLogged) {
    BootWithReminders();
    int id =
        recorder().Schedule({"Come back", "Cells", "", "", false, "data:", "channel_id_001", GameUtcNow()});
    ASSERT_TRUE(recorder().Deliver(id));
    // The frames give the game time to handle the delivery before the log is searched.
    driver->Frames(2);
    EXPECT_TRUE(
        engine::Debug::CapturedContains("Notification received : " + std::to_string(id) + " Come back"));
}

TEST_F(LocalNotificationsTest, ASecondManagerRemovesItselfAndTheFirstKeepsWorking) {
    BootWithReminders();
    MobileNotificationManager* first = MobileNotificationManager::Instance;
    // first is remembered before this, so the check below tells the surviving manager from the new
    // one. The two frames let the newcomer start and remove itself.
    engine::GameObject::Create("MobileNotificationManager")->AddComponent<MobileNotificationManager>();
    driver->Frames(2);
    EXPECT_EQ(MobileNotificationManager::Instance, first);
    driver->Pause();
    EXPECT_EQ(recorder().pending().size(), 15u);
}

TEST_F(LocalNotificationsTest, AnUnusableOfflineCapSendsOnlyTheWeekOfReminders) {
    // Zero, a negative value, infinity and NaN; the last two survive the cast to float. Each must
    // cost just the cap's reminder: 15 less one is 14.
    const double caps[] = {0, -60, std::numeric_limits<double>::infinity(), std::nan("")};
    BootWithReminders();
    for (double cap : caps) {
        SCOPED_TRACE(cap);
        Db().gameData.maxOfflineAllowedTimeInSecond = static_cast<float>(cap);
        driver->Pause();
        EXPECT_EQ(recorder().pending().size(), 14u);
        driver->Resume();
    }
}

}  // namespace

namespace {

// The stored switch and how many reminders the script schedules when it goes away.
struct OnDestroyCase {
    int stored;
    std::size_t scheduled;
};

class LocalNotificationsOnDestroyTest : public LocalNotificationsTest,
                                        public ::testing::WithParamInterface<OnDestroyCase> {};

TEST_P(LocalNotificationsOnDestroyTest, TheScriptGoingAwaySchedulesTheSeriesOnlyWhenSwitchedOn) {
    BootWithReminders();
    // Starting from an empty list means that whatever is pending afterwards came from the script's
    // destruction.
    recorder().CancelAll();
    store.SetInt(core::StorageKeys::NOTIFICATION, GetParam().stored);
    engine::GameObject::Destroy(harness::Driver::Find("LocalNotificationScript", true));
    driver->Frames(1);
    EXPECT_EQ(recorder().pending().size(), GetParam().scheduled);
    EXPECT_TRUE(engine::Debug::CapturedContains("On Destry Call"));
}

INSTANTIATE_TEST_SUITE_P(Switch, LocalNotificationsOnDestroyTest,
                         ::testing::Values(OnDestroyCase{0, 15}, OnDestroyCase{1, 0}));

}  // namespace

namespace {

// The same game with the desktop's reminders: the one at the offline cap is the first shown.
class DesktopRemindersTest : public LocalNotificationsTest {
protected:
    // Puts the desktop service in place of the recorder. Keep takes over the unique_ptr and
    // returns a plain pointer, so desktop does not own the object. The first callback supplies the
    // game's time, the second notes the reminders shown.
    void InstallServices() override {
        desktop = platform::Services::Keep(std::make_unique<platform::desktop::DesktopNotifications>(
            [] { return GameUtcNow(); },
            [this](const platform::LocalNotification& n) {
                std::lock_guard lock(mutex);
                shownAfter.push_back(n.fireTime);
                return true;
            }));
        platform::Services::Get().notifications = desktop;
    }
    platform::desktop::DesktopNotifications* desktop = nullptr;
    std::mutex mutex;
    std::vector<platform::UtcTime> shownAfter;
};

TEST_F(DesktopRemindersTest, LeavingKeepsTheSeriesUntilItsMomentsAndComingBackDropsIt) {
    Boot();
    ASSERT_TRUE(driver->AdvanceUntil(
        [] {
            return MobileNotificationManager::Instance &&
                   MobileNotificationManager::Instance->IsInitialized();
        },
        10));
    driver->Pause();
    // An hour later (the shipped cap) only the cap's reminder is due; the week's first is not.
    EXPECT_EQ(desktop->DeliverDue(std::chrono::steady_clock::now() + std::chrono::seconds(3600 + 5)), 1);
    driver->Resume();
    // Eight days reach past the last reminder at seven, so anything still held would be due; 0
    // shows that the resume dropped the rest.
    EXPECT_EQ(desktop->DeliverDue(std::chrono::steady_clock::now() + std::chrono::hours(24 * 8)), 0);
    std::lock_guard lock(mutex);
    EXPECT_EQ(shownAfter.size(), 1u);
}

}  // namespace

namespace {

TEST_F(LocalNotificationsTest, QuittingTheGameLeavesTheWholeSeriesWithTheCapNotedBeforeTheRecordWent) {
    BootWithReminders();
    Db().gameData.maxOfflineAllowedTimeInSecond = 7200;
    // Cleared so that the series found at the end can only have been scheduled during the
    // shutdown.
    recorder().CancelAll();
    platform::UtcTime left = GameUtcNow();
    // The order matters: quit, then release the driver, then the runtime. The script must know the
    // cap before the game record is destroyed, or the last entry would not be 7200.
    runtime->Quit();
    driver.reset();
    runtime.reset();  // the scene goes, the script last of all
    EXPECT_EQ(PendingDelays(left), WeekOfRemindersThen(7200));
}

}  // namespace
