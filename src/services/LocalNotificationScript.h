#pragma once
// Reminds the player to come back while the game is in the background: on leaving, fourteen
// reminders twelve hours apart (a week) and one more at the moment the offline earnings stop
// growing (the offline cap is full); all cancelled on coming back. The stored "Notification"
// key turns them off when it is anything but 0.
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

class MobileNotificationManager;

class LocalNotificationScript : public engine::Component {
public:
    static constexpr int kReminderCount = 14;
    static constexpr double kReminderIntervalSeconds = 43'200;  // twelve hours
    static constexpr const char* kIcon = "notification_icon";

    MobileNotificationManager* mobileNotificationManager = nullptr;

    void ScheduleNotification();
    // Seconds after leaving at which the offline earnings reach their cap; none when the game
    // record holds no usable cap.
    static std::optional<double> OfflineCapSeconds();

    void Start() override;
    void OnApplicationPause(bool paused) override;
    // The game record goes before this component at the end: its cap is noted while it is there.
    void OnApplicationQuit() override;
    void OnDestroy() override;
    bool wantsUpdate() const override { return false; }

private:
    engine::Routine StartRoutine();
    // The manager that lives for the run (a reloaded scene's own manager has removed itself).
    MobileNotificationManager* Manager() const;
    static bool NotificationsOn();
    // The record's cap, or the one noted last while the record was there.
    std::optional<double> CapForSchedule();
    std::optional<double> notedCap_;
};
