/*
 * Keeps scheduled notifications in memory and hands each to a show function when its moment comes.
 * Schedule stores an entry and wakes the worker thread; Run sleeps until the earliest due time,
 * then DeliverDue moves the due entries out and passes them to Show. A successful show is posted
 * on as a received-notification event. The maps, lists and flags are shared by callers and worker
 * under one mutex, which is let go while a notification is being shown.
 */
#include "platform/desktop/DesktopNotifications.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "platform/engine/Log.h"

// POSIX leaves this declaration to the program; it is passed on so that the child gets the same
// environment.
extern char** environ;

namespace platform::desktop {

std::vector<std::string> DesktopNotifications::NotifyArguments(const LocalNotification& notification) {
    return {"--app-name=Gearloft", "--", notification.title, notification.text};
}

bool DesktopNotifications::ShowWithProgram(const std::string& program,
                                           const LocalNotification& notification) {
    std::vector<std::string> owned{program};
    for (auto& argument : NotifyArguments(notification)) owned.push_back(std::move(argument));
    // The pointers are taken only once owned is complete: a later push_back could move the strings
    // and leave them dangling.
    std::vector<char*> argv;
    for (auto& argument : owned) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // A nonzero result means no child was started, so there is nothing to wait for.
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    // A signal can interrupt the wait; it is then repeated, as the child still has to be
    // collected.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    // A child ended by a signal counts as a failure, just like a nonzero exit code.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

DesktopNotifications::ShowFunction DesktopNotifications::DefaultShow() {
    return
        [](const LocalNotification& notification) { return ShowWithProgram(kNotifyProgram, notification); };
}

DesktopNotifications::DesktopNotifications(UtcClock gameNow, ShowFunction show)
    : gameNow_(std::move(gameNow)), show_(std::move(show)) {
    worker_ = std::thread([this] { Run(); });
}

DesktopNotifications::~DesktopNotifications() {
    {
        // Set under the lock, so the worker cannot miss it between testing the flag and going to
        // sleep. The join then waits for any batch being shown.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    // The desktop has no channels; they are remembered so a repeated registration stays one.
    std::lock_guard lock(mutex_);
    for (const auto& known : channels_)
        if (known == channel.id) return;
    channels_.push_back(channel.id);
}

int DesktopNotifications::Schedule(const LocalNotification& notification) {
    // The fire time is written in the game's clock; the wait runs on the steady clock, so a change
    // of the wall clock neither hurries nor delays it.
    auto delay = std::chrono::duration_cast<SteadyClock::duration>(notification.fireTime - gameNow_());
    int id = 0;
    {
        std::lock_guard lock(mutex_);
        id = nextId_++;
        // A fire time already past gives a negative delay, raised to zero: five seconds late
        // becomes due at once.
        pending_[id] =
            Pending{notification, SteadyClock::now() + std::max(delay, SteadyClock::duration::zero())};
    }
    wake_.notify_all();
    return id;
}

NotificationStatus DesktopNotifications::Status(int id) const {
    std::lock_guard lock(mutex_);
    if (pending_.count(id)) return NotificationStatus::Scheduled;
    for (int shown : delivered_)
        if (shown == id) return NotificationStatus::Delivered;
    return NotificationStatus::Unknown;
}

// True only while the notification was still pending. A delivered one is forgotten too, but gives
// false, and Status then answers Unknown.
bool DesktopNotifications::Cancel(int id) {
    std::lock_guard lock(mutex_);
    std::erase(delivered_, id);
    return pending_.erase(id) > 0;
}

void DesktopNotifications::CancelAll() {
    std::lock_guard lock(mutex_);
    pending_.clear();
    delivered_.clear();
}

int DesktopNotifications::DeliverDue(SteadyClock::time_point now) {
    std::vector<std::pair<int, LocalNotification>> due;
    {
        std::lock_guard lock(mutex_);
        for (auto it = pending_.begin(); it != pending_.end();) {
            if (it->second.due > now) {
                ++it;
                continue;
            }
            due.emplace_back(it->first, std::move(it->second.notification));
            // Leaves pending_ and enters delivered_ under one lock, so Status finds the id in one
            // or the other.
            delivered_.push_back(it->first);
            it = pending_.erase(it);
        }
    }
    // Shown outside the lock: the service may take a while, and the game may cancel meanwhile.
    for (const auto& [id, notification] : due) Show(id, notification);
    // Counts what was due, including notifications the service did not take.
    return static_cast<int>(due.size());
}

void DesktopNotifications::Show(int id, const LocalNotification& notification) {
    if (!show_ || !show_(notification)) {
        std::lock_guard lock(mutex_);
        if (!reportedNoService_) {
            reportedNoService_ = true;
            engine::Debug::LogWarning(fmt::format(
                "notifications: no desktop notification service answered ({}); reminders are not shown",
                kNotifyProgram));
        }
        return;
    }
    ReceivedNotification received{id, notification.title, notification.text, notification.channelId};
    // While the game runs this reaches it at its next frame; while it is in the background the
    // call waits in the queue.
    poster_.Post([this, received] { onNotificationReceived.Invoke(received); });
}

void DesktopNotifications::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (pending_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto next = SteadyClock::time_point::max();
        for (const auto& [id, pending] : pending_) next = std::min(next, pending.due);
        if (SteadyClock::now() < next) {
            // Wakes early when something is scheduled, perhaps for a sooner moment; the loop then
            // works out the earliest time again. A cancelled entry merely causes one idle wake-up.
            wake_.wait_until(lock, next);
            continue;
        }
        // DeliverDue takes the same non-recursive mutex, so holding it here would deadlock.
        lock.unlock();
        DeliverDue(SteadyClock::now());
        lock.lock();
    }
}

}  // namespace platform::desktop
