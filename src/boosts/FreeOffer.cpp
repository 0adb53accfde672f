#include "boosts/FreeOffer.h"

#include "core/Constants.h"
#include "platform/clock/Clock.h"
#include "platform/clock/DateTime.h"
#include "platform/engine/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace boosts {

bool FreeOffer::IsDue(const char* key) {
    // No date at all: the first start writes one in the past, so a missing one is due as well.
    if (!platform::PlayerPrefs::HasKey(key)) return true;
    const std::string stored = platform::PlayerPrefs::GetString(key, "");
    platform::DateTime dueAt;
    if (!platform::DateTime::TryParse(stored, dueAt)) {
        engine::Debug::LogWarning(std::string("The free-offer date under ") + key + " cannot be read ('" + stored +
                                  "'); the offer counts as due");
        return true;
    }
    return platform::Clock::UtcNow() > dueAt;
}

void FreeOffer::Renew(const char* key) {
    const platform::DateTime next =
        platform::Clock::UtcNow().AddSeconds(static_cast<double>(core::Constants::FREE_POWER_TIME_DURATION_SECONDS));
    platform::PlayerPrefs::SetString(key, next.ToString("U"));
}

}  // namespace boosts
