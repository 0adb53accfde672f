/*
 * Answers text lookups from a fixed in-memory table of English strings. GetText searches the table
 * that Table builds on first use, and Shared provides one instance for the whole program. The
 * instance holds no data of its own, so lookups depend on nothing but the key.
 */
#include "localization/EnglishTexts.h"

#include <string_view>
#include <unordered_map>

namespace {

// Keys and texts are views of string literals, which live as long as the program, so the table
// copies no characters. An entry built from a temporary string would be left dangling. When a key
// is listed twice, only one of its entries is kept.
const std::unordered_map<std::string_view, std::string_view>& Table() {
    static const std::unordered_map<std::string_view, std::string_view> table = {
        {"Speedometer_t7", "sec"},
        {"Maxed_title", "Maxed"},
        {"Unlocks_at_title", "Unlocks at"},
        {"Unlocks_at_all_max_title", "Unlocks when every other part is maxed"},
        // A general title: the popups leave it out, the reminders show it.
        {"Extra_t33", "Your garage is waiting"},
        {"Extra_t26", "Your progress is saved. Do you want to quit the game?"},
        {"Extra_t35", "Your mechanics kept building while you were away. Come back and collect your cells!"},
        {"Extra_t20", "No internet connection. Please check your network and try again."},
        {"Share_t1", "I am building cars, bikes, boats and helicopters in Gearloft. Come and build with me!"},
        {"Share_t2", "Share Gearloft"},
        {"Share_copied", "The invitation is on your clipboard: paste it wherever you want to share it."},
        {"Boosts_t3", "boost"},
        {"Boosts_t14", "Production:"},
        {"Boosts_t15", "Offline Earnings"},
        {"Boosts_t16", "Share of production earned offline:"},
        {"Boosts_t17", "Longest time away that pays:"},
        {"Boosts_t18", "Spark Plug"},
        {"Boosts_t20", "Seconds of production per tap:"},
        {"Nitros_t1", "Each boost adds <value> seconds of double speed"},
        {"Nitros_t3", "Watch"},
        {"Nitros_title", "Nitros"},
        {"Daily_reward_t1", "Today"},
        {"Daily_reward_t3", "secs"},
        {"Daily_reward_t4", "spins"},
        {"Daily_reward_t5", "diamonds"},
        {"Daily_reward_t9", "Day"},
        {"Store_t9", "secs"},
        {"Store_t10", "diamonds"},
        {"Store_t11", "cells"},
        {"Store_t12", "Get"},
        {"Store_t16", "have been added to your balance."},
        {"Store_t18", "No video is ready right now. Please try again in a moment."},
        {"You_got", "You got"},
        {"Turbo Boost_t3", "You travelled <value> seconds ahead"},
        {"Prestige_t2", "Prestiges taken so far: <value>"},
        {"Prestige_t3_1", "Multiplier earned in this build: <value>x"},
        {"Prestige_t3_2", "Cells, parts and upgrades start over; your diamonds stay."},
        {"Prestige_t4", "Multiplier after prestige: <value>x"},
        {"Prestige_t5", "Your next multiplier grows by <value> every <value2> minutes of play."},
    };
    return table;
}

}  // namespace

// The instance is created on the first call and lives until the program ends, so callers may keep
// the reference.
EnglishTexts& EnglishTexts::Shared() {
    static EnglishTexts texts;
    return texts;
}

// Matching is exact, including case: "Maxed_title" gives "Maxed", while an unlisted key comes back
// unchanged and shows up on the label as it is. Markers such as <value> are returned as written,
// so filling them in is left to the caller.
std::string EnglishTexts::GetText(const std::string& key) {
    auto it = Table().find(key);
    return it == Table().end() ? key : std::string(it->second);
}
