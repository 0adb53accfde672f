#pragma once
// Local notifications: a channel, notifications scheduled for a moment, cancelling, and the
// intent of the notification the player opened the application from.
#include <optional>
#include <string>

#include "platform/engine/Event.h"
#include "platform/sdk/Async.h"

namespace platform {

enum class NotificationImportance { Low, Default, High };
enum class NotificationStatus { Unknown, Scheduled, Delivered };

const char* ToString(NotificationStatus status);

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    bool bigTextStyle = false;
    std::string intentData;  // handed back when the player opens the application from it
    std::string channelId;
    UtcTime fireTime{};
};

// A notification that arrived while the game was running.
struct ReceivedNotification {
    int id = 0;
    std::string title;
    std::string text;
    std::string channelId;
};

class INotifications {
public:
    virtual ~INotifications() = default;

    virtual bool IsSupported() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // The service's id for the scheduled notification.
    virtual int Schedule(const LocalNotification& notification) = 0;
    virtual NotificationStatus Status(int id) const = 0;
    // False when the service reported an error (the notification is forgotten anyway).
    virtual bool Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    // The intent data of the notification the application was opened from, if it was.
    virtual std::optional<std::string> LastNotificationIntent() const = 0;

    engine::Event<const ReceivedNotification&> onNotificationReceived;
};

}  // namespace platform
