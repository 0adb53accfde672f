// Desktop reminders: kept until their moment, shown through the notification program with an
// argument vector, cancelled ones never shown, a missing service reported once.
#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/DesktopNotifications.h"
#include "platform/sdk/SdkFixture.h"
#include "platform/storage/TempFolder.h"
#include "support/ProgramRunner.h"

using platform::LocalNotification;
using platform::NotificationStatus;
using platform::desktop::DesktopNotifications;
using namespace std::chrono_literals;

namespace {

// The game clock stands still, so a fire time lies exactly its delay ahead. Delivery is measured
// on the steady clock instead, which is why DeliverDue takes a steady time.
const platform::UtcTime kGameNow = platform::UtcTime(std::chrono::seconds(1'800'000'000));

class DesktopNotificationsTest : public sdktest::SdkFixture {
protected:
    // A service whose "desktop" records what it is asked to show.
    std::unique_ptr<DesktopNotifications> Make(bool serviceAnswers = true) {
        // The callback runs on the service's worker or on the thread calling DeliverDue, hence the
        // lock. It uses the fixture through this, so the service must be gone before the fixture
        // is; the tests keep it in a local.
        return std::make_unique<DesktopNotifications>([] { return kGameNow; },
                                                      [this, serviceAnswers](const LocalNotification& n) {
                                                          std::lock_guard lock(mutex);
                                                          shown.push_back(n.title);
                                                          changed.notify_all();
                                                          // The title is recorded even when the answer is
                                                          // false, so WaitForShown also works for a desktop
                                                          // that refuses.
                                                          return serviceAnswers;
                                                      });
    }
    static LocalNotification In(std::chrono::seconds delay, const std::string& title) {
        LocalNotification n;
        n.title = title;
        n.text = "Come back";
        n.channelId = "channel_id_001";
        n.fireTime = kGameNow + delay;
        return n;
    }
    // Returns a copy taken under the lock, because the worker may add to the list meanwhile.
    std::vector<std::string> Shown() {
        std::lock_guard lock(mutex);
        return shown;
    }
    // The condition is checked before sleeping, so a notification shown before this call is not
    // missed. After 60 seconds without enough of them it returns false.
    bool WaitForShown(std::size_t count) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 60s, [&] { return shown.size() >= count; });
    }

    // Guards shown, which the worker and the test both touch.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> shown;
};

TEST_F(DesktopNotificationsTest, ANotificationIsShownWhenItsMomentComesAndNotBefore) {
    auto service = Make();
    int soon = service->Schedule(In(0s, "now"));
    int later = service->Schedule(In(12h, "in twelve hours"));
    ASSERT_TRUE(WaitForShown(1));  // the worker shows the due one by itself
    EXPECT_EQ(Shown(), std::vector<std::string>{"now"});
    EXPECT_EQ(service->Status(soon), NotificationStatus::Delivered);
    EXPECT_EQ(service->Status(later), NotificationStatus::Scheduled);
    // Twelve hours on, the second one is due too.
    EXPECT_EQ(service->DeliverDue(std::chrono::steady_clock::now() + 12h + 1s), 1);
    // DeliverDue delivers on the calling thread for the time it is given, so nobody waits twelve
    // hours and no WaitForShown is needed. It returned 1, not 2: the first reminder is not shown
    // again.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"now", "in twelve hours"}));
}

TEST_F(DesktopNotificationsTest, CancelledNotificationsAreNeverShown) {
    auto service = Make();
    int one = service->Schedule(In(1h, "one"));
    service->Schedule(In(2h, "two"));
    service->Schedule(In(3h, "three"));
    EXPECT_TRUE(service->Cancel(one));
    // A cancelled id is forgotten, so a second cancel has nothing to remove and reports false.
    EXPECT_FALSE(service->Cancel(one));
    EXPECT_EQ(service->Status(one), NotificationStatus::Unknown);
    // At two hours and a second, "one" is cancelled, "two" is due and "three" has an hour left,
    // which makes one delivery.
    EXPECT_EQ(service->DeliverDue(std::chrono::steady_clock::now() + 2h + 1s), 1);
    service->CancelAll();
    // A day later all three moments have passed, yet "two" was already delivered and "three" fell
    // to CancelAll.
    EXPECT_EQ(service->DeliverDue(std::chrono::steady_clock::now() + 24h), 0);
    EXPECT_EQ(Shown(), std::vector<std::string>{"two"});
}

TEST_F(DesktopNotificationsTest, ANotificationShownWhileTheGameRunsReachesItOnTheMainThread) {
    auto service = Make();
    std::vector<int> received;
    // The list needs no lock, because the listener is expected to run inside RunMainThread, on
    // this thread.
    service->onNotificationReceived.AddListener(
        [&](const platform::ReceivedNotification& r) { received.push_back(r.id); });
    int id = service->Schedule(In(0s, "now"));
    ASSERT_TRUE(WaitForShown(1));
    EXPECT_TRUE(received.empty());  // not on the worker
    // The worker posts right after the desktop took it: run the queue as frames would, until it arrives.
    auto deadline = std::chrono::steady_clock::now() + 60s;
    // One run of the queue might come before the worker has posted, so it is repeated; the
    // deadline turns a lost event into a failed comparison instead of a hang.
    while (received.empty() && std::chrono::steady_clock::now() < deadline) {
        RunMainThread();
        std::this_thread::yield();
    }
    EXPECT_EQ(received, std::vector<int>{id});
}

TEST_F(DesktopNotificationsTest, WithoutANotificationServiceOneLineIsLoggedAndTheGameGoesOn) {
    auto service = Make(false);
    // Two refused reminders are needed: with one, a line logged on every failure would look the
    // same as a line logged once.
    service->Schedule(In(0s, "first"));
    service->Schedule(In(0s, "second"));
    ASSERT_TRUE(WaitForShown(2));
    service.reset();  // joins the worker, so its log lines are all written
    int lines = 0;
    for (const std::string& line : engine::Debug::Captured())
        if (line.find("no desktop notification service") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

TEST_F(DesktopNotificationsTest, TitleAndTextComeAfterTheEndOfOptions) {
    // Title and text both begin with a dash. After "--" a program using the usual option rules
    // takes them as plain words, so they must come last and unchanged.
    LocalNotification n = In(0s, "--icon=/etc/passwd");
    n.text = "-u critical";
    EXPECT_EQ(DesktopNotifications::NotifyArguments(n),
              (std::vector<std::string>{"--app-name=Gearloft", "--", "--icon=/etc/passwd", "-u critical"}));
}

TEST_F(DesktopNotificationsTest, TheProgramGetsEachArgumentWholeWithoutAShell) {
    testsupport::TempFolder folder;
    const auto program = folder.path() / "notify";
    const auto record = folder.path() / "arguments";
    {
        // The stand-in writes one argument a line.
        std::ofstream script(program);
        // The quoted "$@" keeps an argument with spaces in one piece, and printf's %s writes it
        // without interpreting it. Each argument is appended, so the record keeps their order.
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << record.string()
               << "'; done\n";
    }
    // A new file is not executable, so without this the program could not be started. The block
    // above has already closed the stream, so the script is fully written.
    chmod(program.c_str(), 0700);
    // If a shell saw this title, the substitution would create the file "pwned" and the semicolon
    // would begin another command.
    LocalNotification n = In(0s, "Garage $(touch " + (folder.path() / "pwned").string() + "); `id`");
    n.text = "full | cat > x";
    EXPECT_TRUE(DesktopNotifications::ShowWithProgram(program.string(), n));
    // The record is read directly after the call, so ShowWithProgram has to wait until the program
    // has ended.
    EXPECT_EQ(testsupport::FileText(record), "--app-name=Gearloft\n--\n" + n.title + "\n" + n.text + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "pwned"));
    // A program that does not exist gives false, not an exception.
    EXPECT_FALSE(DesktopNotifications::ShowWithProgram((folder.path() / "missing").string(), n));
}

}  // namespace
