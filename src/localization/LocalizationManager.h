#pragma once
// Every text the player reads comes from one tab-separated language table: a header line, then one
// line a key, the key followed by one text per language in id order (English, Traditional Chinese,
// Simplified Chinese, Japanese, Korean, Spanish (Spain), Russian, German, Spanish (Latin America)).
// The manager parses the table once, picks the player's language on the first run from the device
// language, keeps the choice in the store ("currentLanguageID") and answers every text lookup; it
// installs itself as the game's text lookup, so economy code reaches it through core::TextLookup.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/TextLookup.h"
#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

struct Language {
    std::unordered_map<std::string, std::string> KeyValues;
};

class LocalizationManager : public engine::Component, public core::ITextLookup {
public:
    static inline LocalizationManager* Instance = nullptr;

    static constexpr const char* kCurrentLanguageKey = "currentLanguageID";
    static constexpr int kLanguageCount = 9;
    enum LanguageId {
        English = 0, ChineseTraditional = 1, ChineseSimplified = 2, Japanese = 3, Korean = 4,
        SpanishSpain = 5, Russian = 6, German = 7, SpanishLatinAmerica = 8
    };

    using Refresh = engine::Event<>;

    // The language table's text, set before the component wakes.
    std::string languageFile;
    std::vector<Language> languages;
    Refresh RefreshAllText;

    // The table's languages: line feeds separate lines (a carriage return stays in the text), line 0
    // is a header, tabs separate fields verbatim, the first entry line's field count less one is the
    // number of languages, a shorter line defines only the languages it has, and the first
    // occurrence of a key wins.
    static std::vector<Language> ParseLanguageTable(std::string_view table);
    // The shipped table's stricter shape, checked once at start: every entry line carries a key and
    // a text for each of the nine languages, no key twice, line feeds only. A fault throws
    // core::ContentError naming `fileName` and the line (a build fault, so start-up stops).
    static void CheckShippedTable(std::string_view table, std::string_view fileName);
    // The title keys the part and vehicle names turn into in other languages than English.
    static std::vector<std::string> ElementTitleKeys();
    // The stored id a device language gives on the first run (Latin-American Spanish never).
    static int LanguageIdForSystemLanguage(engine::SystemLanguage language);
    // The language a language id's texts are written in (an id out of range reads English).
    static engine::SystemLanguage SystemLanguageOf(int id);
    // A space after the characters at indexes 5, 10, 15, ... (UTF-8 characters, not bytes), so a
    // label that wraps only at spaces can wrap text written without them.
    static std::string InsertSpacesInChinese(const std::string& value);

    std::string GetText(const std::string& key) override { return GetText(key, ""); }
    std::string GetText(const std::string& key, const std::string& value);
    std::string GetText(const std::string& key, const std::string& value, const std::string& value2);
    std::string GetTextReplacement(const std::string& key, const std::string& ToReplace,
                                   const std::string& ReplaceWith);
    std::string GetLocalizeElementName(const std::string& elementName) override;

    // The language screen's way: stores the id and restarts the game from the first scene.
    void SetLanguage(int id);
    // Stores the id and refreshes the labels, without a restart.
    void ChangeLanguage(int ID);
    void RefreshTexts() { RefreshAllText.Invoke(); }
    void DetectLanguageAndSetIt();

    int currentLanguageID() override;
    void currentLanguageID(int id);

    void Awake() override;
    void OnDestroy() override;
    bool wantsUpdate() const override { return false; }

private:
    static void ShowTextsIn(int id);
    // The text of the current language, else English, else nothing.
    const std::string* Lookup(const std::string& key);
};
