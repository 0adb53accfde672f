/*
 * Names a notification status as text; a value outside the enumerators reads the same as Unknown.
 */
#include "platform/sdk/Notifications.h"

namespace platform {

const char* ToString(NotificationStatus status) {
    switch (status) {
        case NotificationStatus::Unknown:
            return "Unknown";
        case NotificationStatus::Scheduled:
            return "Scheduled";
        case NotificationStatus::Delivered:
            return "Delivered";
    }
    return "Unknown";
}

}  // namespace platform
