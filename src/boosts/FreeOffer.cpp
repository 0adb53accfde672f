#include "boosts/FreeOffer.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/Constants.h"
#include "platform/clock/Clock.h"
#include "platform/clock/DateTime.h"
#include "platform/engine/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace boosts {

namespace {

// The screens ask every frame while an offer is not yet due; the stored text changes only when the
// offer is used, so its parse is kept with the text it came from.
struct ParsedDate {
    bool filled = false;
    std::string text;
    std::optional<platform::DateTime> moment;  // empty: the text cannot be read
};

const ParsedDate& Parsed(const char* key, const std::string& stored) {
    static std::map<std::string, ParsedDate, std::less<>> cache;
    ParsedDate& entry = cache[key];
    if (!entry.filled || entry.text != stored) {
        entry.filled = true;
        entry.text = stored;
        platform::DateTime moment;
        entry.moment = platform::DateTime::TryParse(stored, moment) ? std::optional(moment) : std::nullopt;
    }
    return entry;
}

}  // namespace

bool FreeOffer::IsDue(const char* key) {
    // No date at all: the first start writes one in the past, so a missing one is due as well.
    if (!platform::PlayerPrefs::HasKey(key)) return true;
    const std::string stored = platform::PlayerPrefs::GetString(key, "");
    const ParsedDate& dueAt = Parsed(key, stored);
    if (!dueAt.moment) {
        engine::Debug::LogWarning(std::string("The free-offer date under ") + key + " cannot be read ('" +
                                  stored + "'); the offer counts as due");
        return true;
    }
    return platform::Clock::UtcNow() > *dueAt.moment;
}

void FreeOffer::Renew(const char* key) {
    const platform::DateTime next = platform::Clock::UtcNow().AddSeconds(
        static_cast<double>(core::Constants::FREE_POWER_TIME_DURATION_SECONDS));
    platform::PlayerPrefs::SetString(key, next.ToString("U"));
}

}  // namespace boosts
