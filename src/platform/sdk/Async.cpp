/*
 * Splits the time into whole seconds, which give the calendar fields in UTC, and the milliseconds
 * left over.
 */
#include "platform/sdk/Async.h"

#include <ctime>

#include <fmt/format.h>

namespace platform {

std::string FormatUtcIso(UtcTime time) {
    using namespace std::chrono;
    // floor rounds down where duration_cast rounds towards zero: 250 ms before 1970 becomes second
    // -1 plus 750 ms, so the remainder is not negative.
    auto seconds = floor<std::chrono::seconds>(time);
    auto millis = duration_cast<milliseconds>(time - seconds).count();
    std::time_t whole = system_clock::to_time_t(seconds);
    std::tm utc{};
    gmtime_r(&whole, &utc);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1,
                       utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
}

}  // namespace platform
