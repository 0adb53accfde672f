#pragma once
// Local notifications on a desktop: what the game schedules is kept here and, when its moment
// comes while the program still runs (the window in the background or not), shown through the
// desktop's notification service. A worker thread waits for the next moment; the service is
// reached by `notify-send`, started with an argument vector (never through a shell). When no
// service answers, one log line says so and the game goes on. Nothing survives the process.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdk/Async.h"
#include "platform/sdk/Notifications.h"

namespace platform::desktop {

class DesktopNotifications : public INotifications {
public:
    // Shows one notification now; true when the desktop's service took it.
    using ShowFunction = std::function<bool(const LocalNotification& notification)>;
    using SteadyClock = std::chrono::steady_clock;

    static constexpr const char* kNotifyProgram = "notify-send";

    // The argument vector for `program` (without argv[0]): the title and the text come after "--",
    // so neither can pass for an option.
    static std::vector<std::string> NotifyArguments(const LocalNotification& notification);
    // Runs `program` (found on PATH) with NotifyArguments and waits for it; true when it exited with 0.
    static bool ShowWithProgram(const std::string& program, const LocalNotification& notification);

    // `gameNow` is the clock the fire times are written in (the game's UTC clock).
    explicit DesktopNotifications(UtcClock gameNow = SystemUtcNow, ShowFunction show = DefaultShow());
    ~DesktopNotifications() override;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    bool IsSupported() const override { return true; }
    bool IsInitialized() const override { return true; }
    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const LocalNotification& notification) override;
    NotificationStatus Status(int id) const override;
    bool Cancel(int id) override;
    void CancelAll() override;
    // A desktop notification cannot open the game.
    std::optional<std::string> LastNotificationIntent() const override { return std::nullopt; }

    // Shows every pending notification whose moment is at or before `now`; how many were due.
    // The worker calls it; a test may call it with its own moment.
    int DeliverDue(SteadyClock::time_point now);

private:
    static ShowFunction DefaultShow();
    struct Pending {
        LocalNotification notification;
        SteadyClock::time_point due;
    };
    void Run();
    void Show(int id, const LocalNotification& notification);

    UtcClock gameNow_;
    ShowFunction show_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::map<int, Pending> pending_;
    std::vector<int> delivered_;
    std::vector<std::string> channels_;
    int nextId_ = 1;
    bool stopping_ = false;
    bool reportedNoService_ = false;
    MainThreadPoster poster_;  // safe from the worker; drops what is left when this goes
    std::thread worker_;       // last: it starts when everything above is ready
};

}  // namespace platform::desktop
