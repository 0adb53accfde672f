#pragma once
// How economy code reaches the localized texts without depending on the localization manager:
// the manager installs itself here when it is created. Until one is installed the texts are the
// keys themselves and names stay in English, so the economy works in tests and tools.
#include <string>

namespace core {

class ITextLookup {
public:
    virtual ~ITextLookup() = default;
    // The text of a language-table key in the current language (English fallback).
    virtual std::string GetText(const std::string& key) = 0;
    // The localized name of a part or vehicle ("FUEL TANK", "Fuel Tank"); unchanged in English.
    virtual std::string GetLocalizeElementName(const std::string& elementName) = 0;
    // The stored language id; 0 is English.
    virtual int currentLanguageID() = 0;
};

class TextLookup {
public:
    TextLookup() = delete;
    // The caller keeps ownership; nullptr goes back to the key lookup.
    static void Install(ITextLookup* lookup);
    static ITextLookup& Current();
    // The text of `key` with every "<value>" and "<VALUE>" replaced by `value`, then every
    // "<value2>" and "<VALUE2>" by `value2`; an empty `value` replaces nothing.
    static std::string GetText(const std::string& key, const std::string& value,
                               const std::string& value2 = "");
};

// The text of `key` in the game's language.
inline std::string Localized(const char* key) {
    return TextLookup::Current().GetText(key);
}

}  // namespace core
