// The date readers: the store's "MM/dd/yyyy HH:mm:ss" stamps (the time of leaving, the day of the
// daily bonus), the lenient reader of the free-offer and daily-reward times, the strict ISO form
// of --clock and the log, and a pattern that is itself fuzzed. A stamp that reads must read back the
// same from the text it is written as.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "core/DataManager.h"
#include "platform/clock/Clock.h"
#include "platform/clock/DateTime.h"
#include "platform/engine/Exceptions.h"

namespace {

using engine::FormatException;
using platform::DateTime;

void Check(bool condition) {
    if (!condition) std::abort();
}

void StoreStamp(const std::string& text) {
    DateTime read;
    const bool ok = DateTime::TryParseExact(text, core::DataManager::DATE_PATTERN, read);
    bool threw = false;
    try {
        (void)core::DataManager::StringToDateTime(text);
    } catch (const FormatException&) {
        threw = true;
    }
    Check(ok != threw);
    if (!ok) return;
    const std::string written = core::DataManager::DateTimeToString(read);
    DateTime again;
    Check(DateTime::TryParseExact(written, core::DataManager::DATE_PATTERN, again));
    Check(again.Ticks() == read.Ticks());
}

void Lenient(const std::string& text) {
    DateTime read;
    if (!DateTime::TryParse(text, read)) return;
    // The universal full form is what the offers store; it must read again.
    const std::string universal = read.ToString("U");
    DateTime again;
    Check(DateTime::TryParse(universal, again));
    Check(again.ToString("U") == universal);
}

void Iso(const std::string& text) {
    fuzzsupport::Expecting<FormatException>([&] {
        const DateTime read = DateTime::FromIso(text, platform::DateTimeKind::Utc);
        Check(DateTime::FromIso(read.ToIso(), platform::DateTimeKind::Utc).Ticks() == read.Ticks());
    });
}

void Pattern(const std::string& text, const std::string& pattern) {
    DateTime read;
    (void)DateTime::TryParseExact(text, pattern, read);
    fuzzsupport::Expecting<FormatException>([&] { (void)DateTime::ParseExact(text, pattern); });
    fuzzsupport::Expecting<FormatException>([&] { (void)platform::Clock::LocalNow().ToString(pattern); });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::QuietLog();
    // Missing date parts come from the local clock: a fixed one keeps every run the same.
    static platform::FakeClock clock(DateTime(2026, 3, 14, 15, 9, 26, platform::DateTimeKind::Utc));
    platform::Clock::Install(&clock);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const int reader = input.ConsumeIntegralInRange(0, 3);
    const std::string text = input.ConsumeRandomLengthString(96);
    switch (reader) {
        case 0: StoreStamp(text); break;
        case 1: Lenient(text); break;
        case 2: Iso(text); break;
        default: Pattern(text, input.ConsumeRemainingBytesAsString()); break;
    }
    return 0;
}
