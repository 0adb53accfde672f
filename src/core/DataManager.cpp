#include "core/DataManager.h"

#include <fmt/format.h>
#include <charconv>

#include "platform/clock/Clock.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace core {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The integer style of the runtime: white space around, one optional leading sign, digits only.
std::optional<int64_t> ParseLong(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end) return std::nullopt;
    return value;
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
bool DataManager::GetBool(const std::string& key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void DataManager::SetDecimal(const std::string& key, Decimal value) {
    SetString(key, value.ToString());
}

Decimal DataManager::GetDecimal(const std::string& key, Decimal defaultValue) {
    const std::string text = GetString(key);
    if (text.empty()) return defaultValue;
    Decimal value;
    return Decimal::TryParse(text, value) ? value : defaultValue;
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

platform::DateTime DataManager::GetDate(const std::string& key) {
    return GetDate(key, platform::Clock::LocalNow());
}

platform::DateTime DataManager::GetDate(const std::string& key, const platform::DateTime& defaultValue) {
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
