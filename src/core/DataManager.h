#pragma once
// The game's typed view of the key-value store. The store keeps only ints, floats and texts;
// decimals, longs, dates and whole records are kept as text, booleans as ints (1 and 0).
// Every read of a missing or unreadable value gives the caller's default, so no stored value can
// stop the game.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Decimal.h"
#include "platform/clock/DateTime.h"
#include "platform/json/JsonRecord.h"

namespace core {

class DataManager {
public:
    DataManager() = delete;

    // The separator no stored value uses.
    static constexpr char SPLIT_CHAR = '#';
    static inline const std::string SPLIT_STRING = "#";
    // The stored date pattern: local clock, invariant culture, no zone mark.
    static constexpr std::string_view DATE_PATTERN = "MM/dd/yyyy HH:mm:ss";

    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    // The empty text when absent.
    static std::string GetString(const std::string& key);
    static void SetString(const std::string& key, const std::string& value);

    static void SetBool(const std::string& key, bool flag);
    // True exactly when the stored int is 1 (a stored 2 reads false).
    static bool GetBool(const std::string& key, bool defaultValue);

    // Every stored digit, '.' as the separator ("1234.50" keeps its scale).
    static void SetDecimal(const std::string& key, Decimal value);
    // Empty or absent text gives the default. The exponent form of an in-range number reads too
    // ("1.5E+12"). A value that cannot be read (not a number, beyond the decimal, another kind) is
    // kept aside (KeepAside) and logged, and the default is given.
    static Decimal GetDecimal(const std::string& key, Decimal defaultValue);

    // The key under which an unreadable value of `key` is kept aside as text: "<key>.unreadable".
    static std::string UnreadableKey(const std::string& key);
    // Keeps the value stored under `key` (any kind, as text) aside before a default replaces it, so
    // the player's value is never lost to a save. The first copy is never overwritten: a later,
    // different one goes to "<key>.unreadable.2" up to ".9"; beyond those only the log keeps it.
    // Answers the key it was kept under, or the empty text when it was not kept (an absent key or an
    // empty text has nothing to keep).
    static std::string KeepAside(const std::string& key);
    // The value stored under `key` as text, whatever its kind, and the kind ("int", "float",
    // "text"); nullopt when the key is absent.
    struct StoredEntry {
        std::string kind;
        std::string text;
    };
    static std::optional<StoredEntry> Stored(const std::string& key);

    static void SetLong(const std::string& key, int64_t value);
    // Optional white space and sign around decimal digits; anything else gives the default.
    static int64_t GetLong(const std::string& key, int64_t defaultValue);

    static void SetDate(const std::string& key, const platform::DateTime& dateTime);
    // The stored date; the current local time when the key is absent. A stored text that is not a
    // date is logged and read as absent: a damaged timestamp must never stop the boot.
    static platform::DateTime GetDate(const std::string& key);
    // The same with the default for an absent or unreadable key.
    static platform::DateTime GetDate(const std::string& key, const platform::DateTime& defaultValue);

    // The record as JSON (fields in declared order).
    template <class T>
    static void SetObject(const std::string& key, const T& record) {
        SetString(key, platform::json::ToJson(record));
    }
    // No record (nullopt) for an empty or absent text; otherwise the record read from the JSON
    // (fields the text lacks keep the record's defaults). Text that is not a JSON object throws
    // engine::FormatException, so the caller decides how to replace a damaged record.
    template <class T>
    static std::optional<T> GetObject(const std::string& key) {
        const std::string text = GetString(key);
        if (text.empty()) return std::nullopt;
        return platform::json::FromJson<T>(text);
    }

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Clears the whole store.
    static void DeleteAllData();
    // Flushes the store to disk.
    static void Save();

    // "MM/dd/yyyy HH:mm:ss": 03/05/2026 14:07:09.
    static std::string DateTimeToString(const platform::DateTime& dateTime);
    // Exact reading of that pattern; engine::FormatException for any other text.
    static platform::DateTime StringToDateTime(std::string_view text);
};

}  // namespace core
