/*
 * Passes reads and writes to platform::PlayerPrefs and turns decimals, longs and dates into text
 * on the way in and back on the way out. The class holds no values of its own, so two calls share
 * state only through the store and its key names. Number and date reads parse the text and fall
 * back to the caller's default. A decimal that fails to parse is first classified by Stored and
 * copied by KeepAside, because the caller's next write to that key would replace it. No setter
 * here flushes, so a caller that needs the data on disk calls Save afterwards.
 */
#include "core/DataManager.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "platform/clock/Clock.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace core {
namespace {

// Plain comparisons keep the result independent of the C locale and well defined for negative char
// values, which std::isspace is not.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The result is a view into the caller's buffer and must not outlive it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The integer style of the runtime: white space around, one optional leading sign, digits only.
std::optional<int64_t> ParseLong(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts a leading minus but no plus, so the plus is removed by hand. The
    // check for a following minus is needed because "+-5" would otherwise read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    // A number beyond int64_t sets error, while trailing characters leave ptr short of end: "12a"
    // stops at the 'a' and is refused whole, not read as 12.
    if (error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Stored texts in log lines are cut to this many characters.
constexpr std::size_t kMaxLoggedText = 64;

std::string ForLog(const std::string& text) {
    return text.size() <= kMaxLoggedText ? text : text.substr(0, kMaxLoggedText) + "...";
}

// The aside copies of one key: "<key>.unreadable", then ".2" up to ".9".
constexpr int kAsideCopies = 9;

// For the key "gold", copy 1 is "gold.unreadable" and copy 2 is "gold.unreadable.2"; the first has
// no number.
std::string AsideKey(const std::string& key, int copy) {
    const std::string first = DataManager::UnreadableKey(key);
    return copy == 1 ? first : first + "." + std::to_string(copy);
}

}  // namespace

int DataManager::GetInt(const std::string& key, int defaultValue) {
    return platform::PlayerPrefs::GetInt(key, defaultValue);
}
void DataManager::SetInt(const std::string& key, int value) {
    platform::PlayerPrefs::SetInt(key, value);
}

float DataManager::GetFloat(const std::string& key, float defaultValue) {
    return platform::PlayerPrefs::GetFloat(key, defaultValue);
}
void DataManager::SetFloat(const std::string& key, float value) {
    platform::PlayerPrefs::SetFloat(key, value);
}

std::string DataManager::GetString(const std::string& key, const std::string& defaultValue) {
    return platform::PlayerPrefs::GetString(key, defaultValue);
}
std::string DataManager::GetString(const std::string& key) {
    return GetString(key, std::string());
}
void DataManager::SetString(const std::string& key, const std::string& value) {
    platform::PlayerPrefs::SetString(key, value);
}

void DataManager::SetBool(const std::string& key, bool flag) {
    SetInt(key, flag ? 1 : 0);
}
// The default goes through the same comparison with 1, so an absent key gives back exactly the
// flag passed in.
bool DataManager::GetBool(const std::string& key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void DataManager::SetDecimal(const std::string& key, Decimal value) {
    SetString(key, value.ToString());
}

Decimal DataManager::GetDecimal(const std::string& key, Decimal defaultValue) {
    const std::string text = GetString(key);
    Decimal value;
    if (!text.empty() && Decimal::TryParse(text, value, /*allowExponent=*/true)) return value;
    // An empty text can mean an absent key, a stored empty text or a value of another kind. Stored
    // separates them: the first two give the default silently, the last is kept aside and logged.
    const std::optional<StoredEntry> stored = Stored(key);
    if (!stored || (stored->kind == "text" && stored->text.empty())) return defaultValue;
    const std::string aside = KeepAside(key);
    engine::Debug::LogError(fmt::format(
        "The {} stored under \"{}\" cannot be read as a decimal (\"{}\"); {}, {} is used instead",
        stored->kind, key, ForLog(stored->text),
        aside.empty() ? std::string("only this line keeps it") : "kept aside under \"" + aside + "\"",
        defaultValue.ToString()));
    return defaultValue;
}

std::string DataManager::UnreadableKey(const std::string& key) {
    return key + ".unreadable";
}

std::string DataManager::KeepAside(const std::string& key) {
    const std::optional<StoredEntry> stored = Stored(key);
    if (!stored || (stored->kind == "text" && stored->text.empty())) return {};  // nothing to keep
    for (int copy = 1; copy <= kAsideCopies; ++copy) {
        const std::string aside = AsideKey(key, copy);
        if (!HasKey(aside)) {
            SetString(aside, stored->text);
            return aside;
        }
        // An equal copy ends the search, so reading the same damaged value at each start uses one
        // slot, not a new one every time.
        if (GetString(aside) == stored->text) return aside;  // kept already, at an earlier start
    }
    return {};
}

std::optional<DataManager::StoredEntry> DataManager::Stored(const std::string& key) {
    if (!HasKey(key)) return std::nullopt;
    // The store answers the caller's default for another kind, so two defaults tell the kind.
    if (const int value = GetInt(key, 0); value == GetInt(key, 1))
        return StoredEntry{"int", std::to_string(value)};
    const float a = GetFloat(key, 0.0f);
    const float b = GetFloat(key, 1.0f);
    // NaN never equals itself, so a stored NaN needs its own test or it would be taken for text.
    if (a == b || (std::isnan(a) && std::isnan(b))) return StoredEntry{"float", fmt::format("{}", a)};
    return StoredEntry{"text", GetString(key)};
}

void DataManager::SetLong(const std::string& key, int64_t value) {
    SetString(key, std::to_string(value));
}

int64_t DataManager::GetLong(const std::string& key, int64_t defaultValue) {
    return ParseLong(GetString(key)).value_or(defaultValue);
}

void DataManager::SetDate(const std::string& key, const platform::DateTime& dateTime) {
    SetString(key, DateTimeToString(dateTime));
}

// The clock is read on each call and nothing is stored, so repeated reads of an absent key give
// advancing times.
platform::DateTime DataManager::GetDate(const std::string& key) {
    return GetDate(key, platform::Clock::LocalNow());
}

platform::DateTime DataManager::GetDate(const std::string& key, const platform::DateTime& defaultValue) {
    // Checked first so that an absent key, normal on a first start, causes no warning; a present
    // but empty text does.
    if (!HasKey(key)) return defaultValue;
    const std::string text = GetString(key);
    platform::DateTime value;
    if (platform::DateTime::TryParseExact(text, DATE_PATTERN, value)) return value;
    engine::Debug::LogWarning(
        fmt::format("The date stored under \"{}\" is not readable (\"{}\"); using the default", key, text));
    return defaultValue;
}

bool DataManager::HasKey(const std::string& key) {
    return platform::PlayerPrefs::HasKey(key);
}
void DataManager::DeleteKey(const std::string& key) {
    platform::PlayerPrefs::DeleteKey(key);
}
void DataManager::DeleteAllData() {
    platform::PlayerPrefs::DeleteAll();
}
void DataManager::Save() {
    platform::PlayerPrefs::Save();
}

std::string DataManager::DateTimeToString(const platform::DateTime& dateTime) {
    return dateTime.ToString(DATE_PATTERN);
}

platform::DateTime DataManager::StringToDateTime(std::string_view text) {
    return platform::DateTime::ParseExact(text, DATE_PATTERN);
}

}  // namespace core
