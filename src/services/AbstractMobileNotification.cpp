/*
 * Hands notification records to the platform's service and remembers the ids it returns. Update
 * polls the service and announces its readiness once through onInitialized. RegisterNotification
 * sets up the channel and a listener, which OnDestroy takes off again. The event name travels
 * inside the scheduled notification's intent and is read back by CheckThatAppOpenByNotification.
 */
#include "services/AbstractMobileNotification.h"

#include <algorithm>
#include <chrono>

#include "platform/clock/Clock.h"
#include "platform/engine/Log.h"
#include "platform/sdk/Services.h"

namespace {

// Takes the time from the game's Clock, in whole seconds, and converts it to the type the service
// schedules with.
platform::UtcTime GameUtcNow() {
    return platform::UtcTime(std::chrono::seconds(platform::Clock::UtcNow().UnixSeconds()));
}

}  // namespace

void AbstractMobileNotification::OnNotificationReceived(const platform::ReceivedNotification& received) {
    engine::Debug::Log("Notification received : " + std::to_string(received.id) + " " + received.title + " " +
                       received.text + " " + received.channelId);
}

void AbstractMobileNotification::OnAppFromByNotification(const std::string& eventName) {
    engine::Debug::Log("OnAppFromByNotification : " + eventName);
}

void DeviceMobileNotification::RegisterNotification() {
    platform::INotifications& service = platform::Services::Notifications();
    service.RegisterChannel(
        {kChannelId, kChannelName, kChannelDescription, platform::NotificationImportance::Default});
    // The channel is registered on every call, but the listener only once per service; a second
    // one would log each arrival twice. If the service has changed, the listener moves from the
    // old one to the new.
    if (registered_ != &service) {
        if (registered_) registered_->onNotificationReceived.RemoveListener(receivedHandle_);
        receivedHandle_ = service.onNotificationReceived.AddListener(
            [this](const platform::ReceivedNotification& received) { OnNotificationReceived(received); });
        registered_ = &service;
    }
}

void DeviceMobileNotification::Update() {
    if (isInitialized || !platform::Services::Get().notifications) return;
    if (!platform::Services::Notifications().IsInitialized()) return;
    // Set before the callback, so code run by onInitialized already sees the component as ready.
    isInitialized = true;
    if (onInitialized) onInitialized();
}

void DeviceMobileNotification::OnDestroy() {
    // The service may be gone already when the program ends.
    if (registered_ && platform::Services::Get().notifications == registered_)
        registered_->onNotificationReceived.RemoveListener(receivedHandle_);
    registered_ = nullptr;
}

void DeviceMobileNotification::CheckThatAppOpenByNotification() {
    std::optional<std::string> intent = platform::Services::Notifications().LastNotificationIntent();
    // Without an intent the app was not opened from a notification, and nothing is reported.
    if (!intent || intent->empty()) return;
    // The intent is "data:" and the event name.
    std::size_t colon = intent->find(':');
    // Cuts at the first colon only, so "data:a:b" gives "a:b" and an event name may contain
    // colons. An intent without a colon gives an empty name.
    OnAppFromByNotification(colon == std::string::npos ? "" : intent->substr(colon + 1));
}

void DeviceMobileNotification::CancelNotification(int id) {
    if (!platform::Services::Notifications().Cancel(id))
        engine::Debug::LogError("CancelNotification : the service could not cancel " + std::to_string(id));
    std::erase(notificationsIds, id);  // forgotten either way
}

void DeviceMobileNotification::CancelNotificationAll() {
    platform::Services::Notifications().CancelAll();
    notificationsIds.clear();
}

// The fire time is `now` plus the record's time span: 36,000,000,000 ticks are 3600 seconds, so
// one hour later. Taking `now` as a parameter keeps the conversion independent of the clock.
platform::LocalNotification DeviceMobileNotification::ToLocalNotification(const NotificationData& data,
                                                                          platform::UtcTime now) {
    platform::LocalNotification n;
    n.title = data.title;
    n.text = data.text;
    // The device shows its own artwork whatever the record names.
    n.smallIcon = kSmallIcon;
    n.largeIcon = kLargeIcon;
    n.bigTextStyle = true;
    n.intentData = "data:" + data.eventName;
    n.channelId = kChannelId;
    // TimeSpan ticks are 100 ns.
    n.fireTime =
        now + std::chrono::duration_cast<platform::UtcTime::duration>(
                  std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>(data.timeSpan.Ticks()));
    return n;
}

void DeviceMobileNotification::SetNotification(const NotificationData& data) {
    platform::INotifications& service = platform::Services::Notifications();
    int id = service.Schedule(ToLocalNotification(data, GameUtcNow()));
    // Kept so that the notification can be cancelled by id later.
    notificationsIds.push_back(id);
    engine::Debug::Log("notification status " + std::to_string(id) + " => " +
                       platform::ToString(service.Status(id)));
}
