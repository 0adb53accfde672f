// The save code a player pastes or loads from a file: any text must be refused cleanly or read as a
// whole, never half. What reads also writes back to a code that reads the same; and any store the
// game can hold comes back from its own code unchanged.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <variant>

#include "FuzzSupport.h"
#include "platform/storage/SaveCode.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// Floats compared by their bits, so that a stored NaN still counts as the same value.
bool SameValue(const platform::StoredValue& a, const platform::StoredValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* x = std::get_if<float>(&a)) {
        const float y = std::get<float>(b);
        return std::memcmp(x, &y, sizeof y) == 0;
    }
    return a == b;
}

bool SameEntries(const platform::StoreEntries& a, const platform::StoreEntries& b) {
    if (a.size() != b.size()) return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
        if (i->first != j->first || !SameValue(i->second, j->second)) return false;
    return true;
}

platform::StoreEntries RoundTrip(const platform::StoreEntries& entries) {
    auto decoded = platform::DecodeSaveCode(platform::EncodeSaveCode(entries));
    Check(std::holds_alternative<platform::StoreEntries>(decoded));
    return std::get<platform::StoreEntries>(decoded);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    if (input.ConsumeBool()) {
        // A pasted text.
        const std::string text = input.ConsumeRemainingBytesAsString();
        auto decoded = platform::DecodeSaveCode(text);
        if (const auto* entries = std::get_if<platform::StoreEntries>(&decoded)) {
            Check(entries->size() <= platform::SaveCodeLimits::kMaxEntries);
            Check(SameEntries(RoundTrip(*entries), *entries));
        } else {
            Check(platform::SaveCodeErrorKey(std::get<platform::SaveCodeError>(decoded)) != nullptr);
        }
        return 0;
    }
    // A store of any keys and values.
    platform::StoreEntries entries;
    while (input.remaining_bytes() > 0 && entries.size() < 64) {
        std::string key = input.ConsumeRandomLengthString(32);
        switch (input.ConsumeIntegralInRange(0, 2)) {
            case 0: entries[key] = input.ConsumeIntegral<int>(); break;
            case 1: entries[key] = input.ConsumeFloatingPoint<float>(); break;
            default: entries[key] = input.ConsumeRandomLengthString(256); break;
        }
    }
    Check(SameEntries(RoundTrip(entries), entries));
    return 0;
}
