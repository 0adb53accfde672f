#pragma once
// A notification service that keeps what is scheduled instead of showing it. The test can mark
// the application as opened from a notification and deliver a notification while the game runs.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/CallLog.h"
#include "platform/sdk/Async.h"
#include "platform/sdk/Notifications.h"

namespace platform::headless {

class RecordingNotifications : public INotifications {
public:
    bool IsSupported() const override { return true; }
    bool IsInitialized() const override { return initialized_; }
    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const LocalNotification& notification) override;
    NotificationStatus Status(int id) const override;
    bool Cancel(int id) override;
    void CancelAll() override;
    std::optional<std::string> LastNotificationIntent() const override { return openedIntent_; }

    // --- driven by the test ---
    void SetInitialized(bool initialized) { initialized_ = initialized; }
    void SetOpenedFromIntent(std::optional<std::string> intentData) { openedIntent_ = std::move(intentData); }
    // The pending notification fires while the game runs: onNotificationReceived on the main
    // thread. False when no such notification is pending.
    bool Deliver(int id);

    // Pending notifications, in the order they were scheduled.
    std::vector<LocalNotification> pending() const;
    std::vector<int> pendingIds() const;
    const std::vector<NotificationChannel>& channels() const { return channels_; }
    const CallLog& log() const { return log_; }

private:
    bool initialized_ = true;
    std::optional<std::string> openedIntent_;
    std::vector<NotificationChannel> channels_;
    std::map<int, LocalNotification> pending_;  // ids rise, so the map keeps scheduling order
    std::map<int, LocalNotification> delivered_;
    int nextId_ = 1;
    CallLog log_;
    MainThreadPoster poster_;
};

}  // namespace platform::headless
