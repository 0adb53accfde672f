/*
 * Turns the record of tunables into JSON and back, checking each number on the way in. FromJson
 * starts from a record that holds the shipped values and lets Fields hand each field to
 * CheckedReader, which overwrites it only with a number that InRange accepts. InRange and the
 * warning text both take their limits from kRanges, so the test and the log cannot disagree.
 */
#include "core/GameUpdateData.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "platform/engine/Log.h"
#include "platform/json/JsonRecord.h"

namespace core {
namespace {

using platform::json::Node;
using platform::json::Reader;

// Every range is open below and closed above: (above, atMost].
struct TuningRange {
    std::string_view key;
    float above;
    float atMost;
};

// The keys must match those passed by Fields. A tunable without a row here fails InRange, so its
// served value is refused and logged.
constexpr TuningRange kRanges[] = {
    {"EARNING_MULTIPLIER", 0.0f, GameUpdateData::kMaxEarningMultiplier},
    {"SPARK_PLUG_UPDATE_INCREMENT", 0.0f, GameUpdateData::kMaxSparkPlugUpdateIncrement},
    {"SPARK_PLUG_DEFAULT_PERCENT", 0.0f, GameUpdateData::kMaxSparkPlugDefaultPercent},
};

const TuningRange* RangeOf(std::string_view key) {
    for (const TuningRange& range : kRanges)
        if (range.key == key) return &range;
    return nullptr;
}

// A served value as the log shows it: its JSON text (a text in quotes), cut short.
std::string Shown(const std::string& text) {
    constexpr std::size_t kMaxShown = 40;
    return text.size() <= kMaxShown ? text : text.substr(0, kMaxShown) + "...";
}

// Reads each tunable from the served object; the field keeps its shipped value unless the member
// is a number in range.
struct CheckedReader {
    const Node* root;
    const std::map<std::string, std::string>& served;

    void operator()(std::string_view key, float& value) const {
        const Node* member = Reader::Member(root, key);
        if (!member) return;
        float read = 0.0f;
        const bool isNumber = Reader::Get(member, read);
        if (isNumber && GameUpdateData::InRange(key, read)) {
            value = read;
            return;
        }
        const TuningRange* range = RangeOf(key);
        // A JSON text is put in quotes so that the log tells it from a number; other values come
        // from the member texts in `served`.
        std::string text;
        if (Reader::Get(member, text)) {
            text = "\"" + text + "\"";
        } else if (const auto it = served.find(std::string(key)); it != served.end()) {
            text = it->second;
        }
        const std::string shown = Shown(text);
        // `value` has not been assigned on this path, so the message prints the shipped number.
        engine::Debug::LogWarning(fmt::format(
            "{}: {} = {} is {}; the shipped {} stays in force", GameUpdateData::KEY, key, shown,
            !isNumber ? std::string("not a number a float can hold")
            : range   ? fmt::format("outside ({}, {}]", range->above, range->atMost)
                      : std::string("a tunable without a range"),
            value));
    }
};

}  // namespace

bool GameUpdateData::InRange(std::string_view key, float value) {
    const TuningRange* range = RangeOf(key);
    // With (0, 100], 100 passes while 0 and 100.5 fail. An unknown key gives false.
    return range && std::isfinite(value) && value > range->above && value <= range->atMost;
}

std::string GameUpdateData::ToJson() const {
    return platform::json::ToJson(*this);
}

GameUpdateData GameUpdateData::FromJson(const std::string& text) {
    const Reader reader(text);
    const std::map<std::string, std::string> served = platform::json::ReadStringMembers(text);
    GameUpdateData record;
    // `checked` only refers to `served`, so the map must outlive the Fields call.
    CheckedReader checked{reader.Root(), served};
    record.Fields(checked);
    return record;
}

}  // namespace core
