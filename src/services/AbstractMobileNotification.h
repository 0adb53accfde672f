#pragma once
// The game's side of the device's local notifications: one record per notification and the
// component that hands records to the platform's notification service. The scheduling logic
// (MobileNotificationManager, LocalNotificationScript) only sees this base.
#include <functional>
#include <string>
#include <vector>

#include "platform/clock/TimeSpan.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/sdk/Notifications.h"

struct NotificationData {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::string eventName;        // handed back when the player opens the game from the notification
    platform::TimeSpan timeSpan;  // from the moment it is scheduled
};

class AbstractMobileNotification : public engine::Component {
public:
    bool isInitialized = false;
    std::vector<int> notificationsIds;  // ids the service handed out, in scheduling order
    std::function<void()> onInitialized;

    virtual void RegisterNotification() = 0;
    virtual void CheckThatAppOpenByNotification() = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void CancelNotificationAll() = 0;
    virtual void SetNotification(const NotificationData& data) = 0;

    // A notification arrived while the game runs: only logged.
    void OnNotificationReceived(const platform::ReceivedNotification& received);
    // The player opened the game from a notification carrying `eventName`: only logged.
    void OnAppFromByNotification(const std::string& eventName);
};

// The one implementation: the platform's notification service (Services::Notifications()).
class DeviceMobileNotification : public AbstractMobileNotification {
public:
    static constexpr const char* kChannelId = "channel_id_001";
    static constexpr const char* kChannelName = "Default Channel";
    static constexpr const char* kChannelDescription = "Generic notifications";
    static constexpr const char* kSmallIcon = "notification_icon_small_head";
    static constexpr const char* kLargeIcon = "notification_icon_large_head";

    void RegisterNotification() override;
    void CheckThatAppOpenByNotification() override;
    void CancelNotification(int id) override;
    void CancelNotificationAll() override;
    void SetNotification(const NotificationData& data) override;

    // What SetNotification hands the service for `data`, scheduled at `now`.
    static platform::LocalNotification ToLocalNotification(const NotificationData& data,
                                                           platform::UtcTime now);

    // Watches the service until it reports itself ready.
    void Update() override;
    void OnDestroy() override;

private:
    platform::INotifications* registered_ = nullptr;
    engine::ListenerHandle receivedHandle_{};
};
