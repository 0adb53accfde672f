/*
 * Turns leaving the game and coming back into calls on the notification manager. Start brings the
 * manager up through a coroutine; after that a pause schedules the reminders, a resume cancels
 * them, and destruction schedules them again for a game that ends. The cap reminder needs the game
 * record, so its value is remembered in notedCap_ for the time when the record is gone.
 */
#include "services/LocalNotificationScript.h"

#include <cmath>

#include "core/GameData.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "core/StorageKeys.h"
#include "core/TextLookup.h"
#include "platform/clock/TimeSpan.h"
#include "platform/engine/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/MobileNotificationManager.h"

void LocalNotificationScript::Start() {
    StartCoroutine(StartRoutine());
}

engine::Routine LocalNotificationScript::StartRoutine() {
    co_await engine::WaitForSeconds{1};
    if (MobileNotificationManager* manager = Manager()) manager->Init();
    // Asks again each second until the manager reports itself available; where the platform has no
    // notifications, Init leaves the flag false and the polling goes on.
    while (true) {
        co_await engine::WaitForSeconds{1};
        if (!MobileNotificationManager::IsNotifiationManagerAvailable) continue;
        if (MobileNotificationManager* manager = Manager()) manager->ClearList();
        co_return;
    }
}

MobileNotificationManager* LocalNotificationScript::Manager() const {
    return MobileNotificationManager::Instance ? MobileNotificationManager::Instance
                                               : mobileNotificationManager;
}

bool LocalNotificationScript::NotificationsOn() {
    // A missing key reads as 0, so reminders are on until something else is stored.
    return platform::PlayerPrefs::GetInt(core::StorageKeys::NOTIFICATION, 0) == 0;
}

// NaN would slip through both range comparisons, hence the finiteness test; the upper bound is
// 3650 days, or 315,360,000 seconds.
std::optional<double> LocalNotificationScript::OfflineCapSeconds() {
    core::GameManager* game = core::GameManager::Instance;
    if (!game || !game->gameDatabase) return std::nullopt;
    double cap = game->gameDatabase->gameData.maxOfflineAllowedTimeInSecond;
    // A cap the notification service could not be given (none, negative, endless) sends nothing.
    if (!std::isfinite(cap) || cap <= 0 || cap > 3650.0 * 24 * 3600) return std::nullopt;
    return cap;
}

void LocalNotificationScript::ScheduleNotification() {
    MobileNotificationManager* manager = Manager();
    if (!manager) return;
    core::ITextLookup& texts = core::TextLookup::Current();
    NotificationData data{texts.GetText("Extra_t33"), texts.GetText("Extra_t35"), kIcon, kIcon, "", {}};
    // k starts at 1 because a delay of 0 would remind at once: the delays run 43,200 s, 86,400 s
    // and so on to 604,800 s, seven days.
    for (int k = 1; k <= kReminderCount; ++k) {
        data.timeSpan = platform::TimeSpan::FromSeconds(k * kReminderIntervalSeconds);
        manager->SetNotification(data);
    }
    // This one is independent of the series: a cap of 7,200 s reminds after two hours, ahead of
    // the first regular reminder.
    if (std::optional<double> cap = CapForSchedule()) {
        data.timeSpan = platform::TimeSpan::FromSeconds(*cap);
        manager->SetNotification(data);
    }
}

std::optional<double> LocalNotificationScript::CapForSchedule() {
    // While the game manager exists the note is overwritten, even by "no cap"; once it is gone the
    // last note stands.
    if (core::GameManager::Instance) notedCap_ = OfflineCapSeconds();
    return notedCap_;
}

void LocalNotificationScript::OnApplicationQuit() {
    // Called only for its side effect of filling notedCap_, which OnDestroy may need.
    CapForSchedule();
}

void LocalNotificationScript::OnApplicationPause(bool paused) {
    engine::Debug::Log(std::string("Notification Script Pause Status: ") + (paused ? "True" : "False"));
    MobileNotificationManager* manager = Manager();
    if (!manager) return;
    if (paused && NotificationsOn()) {
        ScheduleNotification();
        return;
    }
    // Reached on a resume, and also on a pause with reminders turned off, so reminders scheduled
    // earlier do not outlive the player's choice.
    manager->CancleNotificationAll();
}

void LocalNotificationScript::OnDestroy() {
    engine::Debug::LogError("On Destry Call");
    if (NotificationsOn()) ScheduleNotification();
}
