/*
 * Moves notifications between two maps keyed by id: Schedule puts one in the pending map, Deliver
 * moves it to the delivered map, and Cancel or CancelAll drops it from both. Status is simply
 * which map holds the id. Deliver, the test's own step, leaves no line in the call log.
 */
#include "platform/headless/RecordingNotifications.h"

#include <fmt/format.h>

namespace platform::headless {

void RecordingNotifications::RegisterChannel(const NotificationChannel& channel) {
    log_.Add("RegisterChannel", {channel.id});
    // Registering a known id again replaces that channel in place, so the list keeps one entry per
    // id.
    for (auto& known : channels_) {
        if (known.id == channel.id) {
            known = channel;
            return;
        }
    }
    channels_.push_back(channel);
}

int RecordingNotifications::Schedule(const LocalNotification& notification) {
    int id = nextId_++;
    log_.Add("Schedule", {fmt::format("{}", id), notification.title, FormatUtcIso(notification.fireTime)});
    pending_[id] = notification;
    return id;
}

NotificationStatus RecordingNotifications::Status(int id) const {
    if (pending_.count(id)) return NotificationStatus::Scheduled;
    if (delivered_.count(id)) return NotificationStatus::Delivered;
    return NotificationStatus::Unknown;
}

bool RecordingNotifications::Cancel(int id) {
    log_.Add("Cancel", {fmt::format("{}", id)});
    delivered_.erase(id);
    // A delivered notification is forgotten too, but gives false: the result tells whether a
    // pending one was stopped.
    return pending_.erase(id) > 0;
}

void RecordingNotifications::CancelAll() {
    log_.Add("CancelAll");
    pending_.clear();
    delivered_.clear();
}

bool RecordingNotifications::Deliver(int id) {
    auto it = pending_.find(id);
    if (it == pending_.end()) return false;
    ReceivedNotification received{id, it->second.title, it->second.text, it->second.channelId};
    delivered_[id] = it->second;
    pending_.erase(it);
    // Posted after the maps have changed, so a handler that asks Status no longer finds this id
    // Scheduled.
    poster_.Post([this, received] { onNotificationReceived.Invoke(received); });
    return true;
}

std::vector<LocalNotification> RecordingNotifications::pending() const {
    std::vector<LocalNotification> list;
    for (const auto& [id, n] : pending_) list.push_back(n);
    return list;
}

std::vector<int> RecordingNotifications::pendingIds() const {
    std::vector<int> ids;
    for (const auto& [id, n] : pending_) ids.push_back(id);
    return ids;
}

}  // namespace platform::headless
