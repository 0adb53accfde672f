// The shipped language table against the code: every key the game looks up has a text in all nine
// languages, and no translation drops a placeholder of the English text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/LocalizationSetup.h"
#include "core/BaseValidation.h"
#include "core/GameDatabase.h"
#include "localization/LocalizationManager.h"

namespace {

namespace fs = std::filesystem;

// Checks the shipped language table against the places its keys and texts come from: string
// literals in the sources, the part list and the facts file. Each test reads the table afresh
// through ShippedTable and parses it into one Language per index, so the tests share no state and
// can run in any order. Index 0 is the English text, which the other languages and the data files
// are compared with. ReadFile gives an empty string for a file it cannot open, so a missing file
// shows up in a later check or parse and not in the read itself.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string ShippedTable() { return ReadFile(fs::path(GEARLOFT_ASSETS_DIR) / content::kLanguageTableFile); }

// The keys the sources name: the first text argument of a lookup, the key of a static label
// (TextKey{"Hud_t1"}), and every literal written as a key of the table ("Store_t11",
// "Prestige_t3_1", "Engine_title", "Sedan_title_1"), which catches keys kept in tables of the code;
// then the title keys of the part and vehicle names.
std::set<std::string> KeysTheCodeLooksUp() {
    // The raw strings use the delimiter "re" because the patterns contain a parenthesis followed
    // by a quote, which would end a plain raw string early. Only a literal written directly after
    // the opening parenthesis is caught; a key put together at run time is not.
    const std::regex lookup(R"re((?:GetText|Localized|LocalizedWithValue|GetTextReplacement)\(\s*"([^"]+)")re");
    const std::regex labelKey(R"re(TextKey\s*\{\s*"([^"]+)")re");
    // The closing quote is part of the pattern, so the whole literal must have the shape of a key:
    // "Prestige_t3_1" matches, while "Hud_total" does not, as digits must follow the "_t".
    const std::regex keyShaped(R"re("([A-Z][A-Za-z_ ]*_(?:t\d+(?:_\d+)?|title(?:_\d+)?))")re");
    std::set<std::string> keys;
    // The sources are expected beside the assets directory. The assets path must not end in a
    // separator, or parent_path would only strip that separator and "src" would be sought inside
    // the assets.
    const fs::path sources = fs::path(GEARLOFT_ASSETS_DIR).parent_path() / "src";
    // A missing directory makes the iterator throw, so the calling test fails instead of going on
    // with an empty set.
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            // All three patterns need a quote, so lines without one skip the costly regex
            // searches.
            if (line.find('"') == std::string::npos) continue;
            // One literal can match two patterns: TextKey{"Hud_t1"} fits both labelKey and
            // keyShaped. The set keeps a single copy, so a missing text is not reported twice for
            // it.
            for (const std::regex* pattern : {&lookup, &labelKey, &keyShaped})
                for (std::sregex_iterator it(line.begin(), line.end(), *pattern), end; it != end; ++it)
                    keys.insert((*it)[1].str());
        }
    }
    for (const std::string& key : LocalizationManager::ElementTitleKeys()) keys.insert(key);
    return keys;
}

TEST(ShippedLanguageTable, HasTheShapeOfNineLanguages) {
    const std::string table = ShippedTable();
    // Must come first and stop the test: an unreadable file arrives here as empty text, and
    // parsing that would hide the real cause.
    ASSERT_FALSE(table.empty()) << "the shipped table cannot be read";
    EXPECT_NO_THROW(LocalizationManager::CheckShippedTable(table, content::kLanguageTableFile));
    EXPECT_EQ(LocalizationManager::ParseLanguageTable(table).size(),
              static_cast<size_t>(LocalizationManager::kLanguageCount));
}

TEST(ShippedLanguageTable, EveryKeyTheCodeLooksUpHasATextInEveryLanguage) {
    const std::vector<Language> languages = LocalizationManager::ParseLanguageTable(ShippedTable());
    // Stops on a wrong count, because the loop below runs to languages.size() and a table short of
    // a language would otherwise pass unnoticed.
    ASSERT_EQ(languages.size(), static_cast<size_t>(LocalizationManager::kLanguageCount));
    const std::set<std::string> keys = KeysTheCodeLooksUp();
    // A scan that matched nothing would make the loop below pass without checking anything, so a
    // minimum number of keys is demanded.
    EXPECT_GT(keys.size(), 190u) << "the scan of the sources found too few keys to be working";
    for (const std::string& key : keys)
        for (size_t id = 0; id < languages.size(); ++id) {
            // Uses find because the languages are const and operator[] would need to insert. The
            // end test comes before the dereference, and a key with an empty text counts as
            // missing.
            auto it = languages[id].KeyValues.find(key);
            EXPECT_TRUE(it != languages[id].KeyValues.end() && !it->second.empty())
                << "\"" << key << "\" has no text in language " << id;
        }
}

TEST(ShippedLanguageTable, EveryPartHasItsDescriptionInEveryLanguage) {
    const std::vector<Language> languages = LocalizationManager::ParseLanguageTable(ShippedTable());
    ASSERT_EQ(languages.size(), static_cast<size_t>(LocalizationManager::kLanguageCount));
    // The "parts" value is stored in its own object, so it outlives the parsed document. If the
    // member were absent, operator[] would yield null with size 0, and the size check below would
    // stop the test.
    const nlohmann::json parts =
        nlohmann::json::parse(ReadFile(fs::path(GEARLOFT_ASSETS_DIR) / "data" / "parts.json"))["parts"];
    ASSERT_GT(parts.size(), 100u);
    for (const nlohmann::json& part : parts) {
        const std::string key = core::PartDescriptionKey(part["elementType"].get<std::string>());
        for (size_t id = 0; id < languages.size(); ++id) {
            auto it = languages[id].KeyValues.find(key);
            EXPECT_TRUE(it != languages[id].KeyValues.end() && !it->second.empty())
                << "\"" << key << "\" has no text in language " << id;
        }
        // A missing English text has already been reported by the loop at id 0; the guard only
        // keeps the comparison from dereferencing the end iterator.
        auto english = languages[0].KeyValues.find(key);
        if (english != languages[0].KeyValues.end()) {
            EXPECT_EQ(english->second, part["descriptionText"].get<std::string>())
                << "the English description of " << key << " differs from the part's file";
        }
    }
}

TEST(ShippedLanguageTable, EveryFactHasItsTextInEveryLanguage) {
    const std::vector<Language> languages = LocalizationManager::ParseLanguageTable(ShippedTable());
    ASSERT_EQ(languages.size(), static_cast<size_t>(LocalizationManager::kLanguageCount));
    std::istringstream facts(ReadFile(fs::path(GEARLOFT_ASSETS_DIR) / core::GameDatabase::kFactsFile));
    size_t index = 0;
    // ReadFile opens in binary mode, so a carriage return before the line feed stays in the line
    // and takes part in the comparison with the English text.
    for (std::string line; std::getline(facts, line);) {
        // Blank lines do not use up an index: the lines "A", "", "B" get FactKey(0) for A and
        // FactKey(1) for B. Inserting a fact in the middle therefore shifts the keys of those
        // after it.
        if (line.empty()) continue;
        const std::string key = core::GameDatabase::FactKey(index++);
        for (size_t id = 0; id < languages.size(); ++id) {
            auto it = languages[id].KeyValues.find(key);
            EXPECT_TRUE(it != languages[id].KeyValues.end() && !it->second.empty())
                << "\"" << key << "\" has no text in language " << id;
        }
        auto english = languages[0].KeyValues.find(key);
        if (english != languages[0].KeyValues.end()) {
            EXPECT_EQ(english->second, line) << "the English text of " << key << " differs from the facts file";
        }
    }
    EXPECT_GT(index, 80u);
}

TEST(ShippedLanguageTable, NoTranslationDropsAPlaceholderOfTheEnglishText) {
    const std::vector<Language> languages = LocalizationManager::ParseLanguageTable(ShippedTable());
    ASSERT_FALSE(languages.empty());
    for (const auto& [key, english] : languages[0].KeyValues)
        for (const char* placeholder : {"<value>", "<VALUE>", "<value2>", "<VALUE2>"}) {
            // The search is case-sensitive and includes the closing bracket, so "<value>" is not
            // found inside "<value2>" and each of the four forms is checked by itself.
            if (english.find(placeholder) == std::string::npos) continue;
            for (size_t id = 1; id < languages.size(); ++id) {
                auto it = languages[id].KeyValues.find(key);
                // A key missing from a translation becomes empty text, which fails the check as
                // well. Only presence counts: a placeholder used twice in English may appear once
                // in the translation.
                const std::string text = it == languages[id].KeyValues.end() ? "" : it->second;
                EXPECT_NE(text.find(placeholder), std::string::npos)
                    << "\"" << key << "\" in language " << id << " lost " << placeholder << ": " << text;
            }
        }
}

}  // namespace
