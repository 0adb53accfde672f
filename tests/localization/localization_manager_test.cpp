// The language table's rules, the lookups and their placeholders, the first-run choice of language
// and the switch of language.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ContentError.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationUIText.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/EnvGuard.h"

namespace {

using engine::SystemLanguage;

// Tests the manager without booting the game: each test writes a small table as a string, wakes a
// manager over it and reads results from the manager, the store or the labels.
class LocalizationTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The store must be in place before a manager wakes, since waking reads the language id
        // and, on a first run, writes it.
        platform::PlayerPrefs::Install(&store);
        // The system language is shared by the whole process and some tests change it, so TearDown
        // puts this value back.
        savedLanguage_ = engine::Application::systemLanguage();
    }
    void TearDown() override {
        EngineFixture::TearDown();  // destroys the manager while the store is installed
        engine::Application::SetSystemLanguage(savedLanguage_);
        platform::PlayerPrefs::Install(nullptr);
    }
    // A manager woken over `table`, as the game builds it: the table is in place before it wakes.
    LocalizationManager* Manager(const std::string& table) {
        engine::GameObject* object = engine::GameObject::Create("LocalizationManager");
        // While the object is inactive its components do not wake. On an active object
        // AddComponent would wake the manager before languageFile is set.
        object->SetActive(false);
        auto* manager = object->AddComponent<LocalizationManager>();
        manager->languageFile = table;
        object->SetActive(true);
        return manager;
    }
    // Stores the id first, so the manager wakes in that language instead of making the first-run
    // choice.
    LocalizationManager* ManagerIn(int languageId, const std::string& table) {
        store.SetInt(LocalizationManager::kCurrentLanguageKey, languageId);
        return Manager(table);
    }
    // Destroys at once rather than later, because a manager built while another is alive does not
    // take its place as Instance. Loops that build one manager per case depend on this.
    static void Destroy(LocalizationManager* manager) { engine::GameObject::DestroyImmediate(manager->gameObject()); }

    // googletest builds a new fixture for each test, so every test starts with an empty store.
    platform::MemoryKeyValueStore store;

private:
    SystemLanguage savedLanguage_ = SystemLanguage::English;
};

// ---------------------------------------------------------------- the table

struct TableCase {
    const char* what;
    std::string table;
    // Counts the texts of a line from 0, leaving out the key: in "k\ta\tb", id 0 reads "a" and id
    // 1 reads "b".
    int languageId;
    std::string key;
    std::string expected;
};

TEST_F(LocalizationTest, TheTableIsReadByItsLineAndFieldRules) {
    // Lines end at the line feed alone, which is why "b\r" keeps its carriage return. In "for each
    // language", the first "m" line has no text for language 1, so "third" is the first one found
    // there, while language 0 would keep "first". In "the first entry line sets the number",
    // "k\ta" allows one language, so id 1 is out of range and reads the English "c"; "d" is
    // dropped.
    const TableCase cases[] = {
        {"a header and one entry ending in a line feed: the second text", "Key\tEN\tXX\nk\ta\tb\n", 1, "k", "b"},
        {"the header line is never read", "k\tHEAD0\tHEAD1\nk\ta\tb", 0, "k", "a"},
        {"a carriage return stays in the last text of its line", "h\r\nk\ta\tb\r\nm\tc\td\r\n", 1, "k", "b\r"},
        {"and only there", "h\r\nk\ta\tb\r\nm\tc\td\r\n", 0, "m", "c"},
        {"a short line falls back to English", "h\nk\ta\tb\nshort\tonly English\n", 1, "short", "only English"},
        {"the first occurrence of a key wins", "h\nk\ta\tb\nk\tx\ty\n", 1, "k", "b"},
        {"for each language", "h\nk\ta\tb\nm\tfirst\nm\tsecond\tthird\n", 1, "m", "third"},
        {"a single-field line defines nothing", "h\nk\ta\tb\nlonely\n", 0, "lonely", ""},
        {"the first entry line sets the number of languages", "h\nk\ta\nm\tc\td\n", 1, "m", "c"},
        {"no quoting: quotes and tabs are taken as they stand", "h\nk\t\"a\tb\"\n", 1, "k", "b\""},
        {"rich text passes through", "h\nk\t<color=green>Maxed</color>\tx\n", 0, "k", "<color=green>Maxed</color>"},
        {"a stored id outside the languages reads English", "h\nk\ta\tb\n", 9, "k", "a"},
        {"a key missing everywhere is empty, never the key", "h\nk\ta\tb\n", 1, "missing", ""},
        {"a table of one line holds nothing", "k\ta\tb", 0, "k", ""},
    };
    for (const TableCase& c : cases) {
        LocalizationManager* manager = ManagerIn(c.languageId, c.table);
        EXPECT_EQ(manager->GetText(c.key), c.expected) << c.what;
        Destroy(manager);
    }
}

TEST_F(LocalizationTest, TheLanguageCountComesFromTheFirstEntryLine) {
    EXPECT_EQ(LocalizationManager::ParseLanguageTable("h\nk\ta\tb\n").size(), 2u);
    // The first entry has one text, so there is one language, and the extra texts of the "m" line
    // do not add more.
    EXPECT_EQ(LocalizationManager::ParseLanguageTable("h\nk\ta\nm\tc\td\te\n").size(), 1u);
    // The number of languages comes from the first entry, so a table without entries gives an
    // empty list rather than empty languages.
    EXPECT_TRUE(LocalizationManager::ParseLanguageTable("only a header").empty());
    const auto crlf = LocalizationManager::ParseLanguageTable("h\r\nk\ta\tb\r\n");
    // An assertion, because the lines below index both languages.
    ASSERT_EQ(crlf.size(), 2u);
    EXPECT_EQ(crlf[0].KeyValues.at("k"), "a");
    EXPECT_EQ(crlf[1].KeyValues.at("k"), "b\r");
    EXPECT_EQ(crlf[0].KeyValues.count(""), 0u) << "the empty line after the last line feed defines nothing";
}

// ---------------------------------------------------------------- placeholders

enum class Form { Plain, OneValue, TwoValues, Replacement };

struct PlaceholderCase {
    const char* what;
    std::string text;  // the English text of "k"
    Form form;
    // Their meaning depends on the form: for the value forms they fill the first and second
    // placeholder, for Replacement they are the marker and the text put in its place. Plain uses
    // neither.
    std::string value, value2;
    std::string expected;
};

// Sends each case to the lookup its form names, so one table of cases can cover all four. The key
// is "k" throughout.
std::string LookUp(LocalizationManager& m, const PlaceholderCase& c) {
    switch (c.form) {
        case Form::Plain: return m.GetText("k");
        case Form::OneValue: return m.GetText("k", c.value);
        case Form::TwoValues: return m.GetText("k", c.value, c.value2);
        case Form::Replacement: return m.GetTextReplacement("k", c.value, c.value2);
    }
    // Not reached while the switch covers every Form; it gives the function a value on the
    // remaining path.
    return {};
}

TEST_F(LocalizationTest, PlaceholdersAreFilledInTheirOrder) {
    // The placeholders are filled one after another over the same text, first value before second.
    // With "<value2>" and "z", the text "<value>" becomes "<value2>" and the next step turns that
    // into "z". An empty first value stops the filling altogether, so even a given second value
    // "x" is not used.
    const PlaceholderCase cases[] = {
        {"both cases filled by the value", "<value> of <VALUE>", Form::OneValue, "3", "", "3 of 3"},
        {"the plain lookup keeps the placeholders", "<value> of <VALUE>", Form::Plain, "", "", "<value> of <VALUE>"},
        {"an empty value keeps them too", "<value> of <VALUE>", Form::OneValue, "", "", "<value> of <VALUE>"},
        {"two values, all four forms", "<value>/<VALUE>/<value2>/<VALUE2>", Form::TwoValues, "a", "b", "a/a/b/b"},
        {"an empty first value replaces nothing", "<value>/<value2>", Form::TwoValues, "", "x", "<value>/<value2>"},
        {"the one-value form leaves the second", "<value>/<value2>", Form::OneValue, "a", "", "a/<value2>"},
        {"a value holding a later placeholder is replaced again", "<value>", Form::TwoValues, "<value2>", "z", "z"},
        {"placeholders compare case by case", "<Value>", Form::OneValue, "3", "", "<Value>"},
        {"a replacement replaces every marker", "# of #", Form::Replacement, "#", "5", "5 of 5"},
        {"an empty marker replaces nothing", "# of #", Form::Replacement, "", "5", "# of #"},
    };
    for (const PlaceholderCase& c : cases) {
        LocalizationManager* manager = ManagerIn(0, "h\nk\t" + c.text + "\n");
        EXPECT_EQ(LookUp(*manager, c), c.expected) << c.what;
        Destroy(manager);
    }
}

TEST_F(LocalizationTest, TheTwoValueFormOfAnEnglishOnlyKeyFillsTheEnglishText) {
    // The line of "other" sets two languages, and "k" has only an English text. Language 1
    // therefore falls back to English first and the values are filled into that text afterwards.
    LocalizationManager* manager = ManagerIn(1, "h\nother\ta\tb\nk\t<value> every <value2> min\n");
    EXPECT_EQ(manager->GetText("k", "2", "5"), "2 every 5 min");
    EXPECT_EQ(manager->GetText("missing", "2", "5"), "") << "nothing to fill without a text";
}

// ---------------------------------------------------------------- part and vehicle names

TEST_F(LocalizationTest, PartNamesTakeTheirTitleKeyOutsideEnglish) {
    const std::string table = "h\nFuel_tank_title\tFuel Tank\t油箱\nFuselage_title\tFuselage\t機身\n"
                              "Maxed_title\tMaxed\t已滿級\nSedan_title_1\tSedan\t轎車\n";
    struct Case { int languageId; std::string name, expected; };
    // In English a name comes back unchanged, capitals included. In another language it is matched
    // to a title key by its exact spelling: "Fuel Tank" and "FUEL TANK" both reach
    // Fuel_tank_title, but "fuel tank" does not. For the fuselage, "FuseLage" and "FUSELAGE" match
    // while "Fuselage" does not, so a change of case in a part's name can lose its translation.
    const Case cases[] = {
        {0, "Fuel Tank", "Fuel Tank"},   {0, "FUEL TANK", "FUEL TANK"}, {1, "Fuel Tank", "油箱"},
        {1, "FUEL TANK", "油箱"},        {1, "FuseLage", "機身"},       {1, "FUSELAGE", "機身"},
        {1, "MAXED", "已滿級"},          {1, "Sedan", "轎車"},
        // Names the table does not accept keep their English form rather than an empty label.
        {1, "Fuselage", "Fuselage"},     {1, "Maxed", "Maxed"},         {1, "SEDAN", "SEDAN"},
        {1, "fuel tank", "fuel tank"},
    };
    for (const Case& c : cases) {
        LocalizationManager* manager = ManagerIn(c.languageId, table);
        EXPECT_EQ(manager->GetLocalizeElementName(c.name), c.expected) << c.name << " in language " << c.languageId;
        Destroy(manager);
    }
}

TEST_F(LocalizationTest, InsertSpacesInChineseBreaksAfterTheSixthThenEveryFifthCharacter) {
    // Twelve letters break after the 6th and the 11th, which leaves "l" alone. The next check has
    // the same breaks with characters of three bytes each, so characters are counted, not bytes.
    EXPECT_EQ(LocalizationManager::InsertSpacesInChinese("abcdefghijkl"), "abcdef ghijk l");
    EXPECT_EQ(LocalizationManager::InsertSpacesInChinese("一二三四五六七八九十百千"),
              "一二三四五六 七八九十百 千");
    EXPECT_EQ(LocalizationManager::InsertSpacesInChinese("abc"), "abc");
}

// ---------------------------------------------------------------- the first run

TEST_F(LocalizationTest, TheFirstRunTakesTheDeviceLanguage) {
    struct Case { SystemLanguage device; int expected; };
    // Chinese without a script, French and an unknown language have no id of their own and take
    // English, 0.
    const Case cases[] = {
        {SystemLanguage::English, 0},           {SystemLanguage::ChineseTraditional, 1},
        {SystemLanguage::ChineseSimplified, 2}, {SystemLanguage::Japanese, 3},
        {SystemLanguage::Korean, 4},            {SystemLanguage::Spanish, 5},
        {SystemLanguage::Russian, 6},           {SystemLanguage::German, 7},
        {SystemLanguage::Chinese, 0},           {SystemLanguage::French, 0},
        {SystemLanguage::Unknown, 0},
    };
    for (const Case& c : cases) {
        // Each manager stores the id it chose. Without this, the second case would find the first
        // one's id and never look at the device language.
        store.DeleteAll();
        engine::Application::SetSystemLanguage(c.device);
        LocalizationManager* manager = Manager("h\nk\ta\tb\n");
        // The default of -1 tells "nothing was stored" apart from English, which is 0.
        EXPECT_EQ(store.GetInt(LocalizationManager::kCurrentLanguageKey, -1), c.expected)
            << "device language " << static_cast<int>(c.device);
        Destroy(manager);
    }
}

TEST_F(LocalizationTest, AStoredChoiceOutlivesAChangeOfTheDeviceLanguage) {
    engine::Application::SetSystemLanguage(SystemLanguage::Korean);
    // The first run stores Korean, 4, and the manager is gone before the next one wakes.
    Destroy(Manager("h\nk\ta\tb\n"));
    EXPECT_EQ(store.GetInt(LocalizationManager::kCurrentLanguageKey, -1), 4);
    engine::Application::SetSystemLanguage(SystemLanguage::German);
    // Finds the stored 4 and keeps it; a fresh choice for the German device would have stored 7.
    Manager("h\nk\ta\tb\n");
    EXPECT_EQ(store.GetInt(LocalizationManager::kCurrentLanguageKey, -1), 4);
}

TEST_F(LocalizationTest, TheDesktopLocaleNamesTheFirstRunLanguage) {
    struct Case { const char* locale; int expected; };
    // For Chinese the region decides: TW and HK give 1, CN and SG give 2. For Spanish it does not,
    // so es_MX gives 5 just as es_ES does. An encoding such as ".UTF-8" changes nothing, and
    // locales without a matching language give 0.
    const Case cases[] = {
        {"ja_JP.UTF-8", 3}, {"zh_TW", 1},    {"zh_TW.UTF-8", 1}, {"zh_HK", 1},       {"zh_CN", 2},
        {"zh_SG", 2},       {"es_ES", 5},    {"es_MX", 5},       {"ko_KR.UTF-8", 4}, {"ru_RU", 6},
        {"de_AT", 7},       {"en_GB", 0},    {"fr_FR", 0},       {"C", 0},           {"POSIX", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalizationManager::LanguageIdForSystemLanguage(engine::Application::LanguageFromLocale(c.locale)),
                  c.expected)
            << c.locale;
}

TEST(DesktopLocale, LcAllThenLcMessagesThenLang) {
    struct Case { std::optional<std::string> all, messages, lang; std::string expected; };
    // An empty variable counts as not set: with LC_ALL and LC_MESSAGES both "", the answer comes
    // from LANG. With none of the three the result is an empty string.
    const Case cases[] = {
        {"ko_KR.UTF-8", "ja_JP.UTF-8", "de_DE.UTF-8", "ko_KR.UTF-8"},
        {std::nullopt, "ja_JP.UTF-8", "de_DE.UTF-8", "ja_JP.UTF-8"},
        {"", "", "zh_TW", "zh_TW"},
        {std::nullopt, std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        // Built inside the loop, so each case has its own settings of the three variables.
        testsupport::EnvGuard env({{"LC_ALL", c.all}, {"LC_MESSAGES", c.messages}, {"LANG", c.lang}});
        EXPECT_EQ(platform::desktop::LocaleFromEnvironment(), c.expected);
    }
}

// ---------------------------------------------------------------- changing the language

TEST_F(LocalizationTest, ChangeLanguageTakesEffectAtTheNextLookupAndRefreshesTheLabels) {
    LocalizationManager* manager = ManagerIn(0, "h\nk\ta\tb\n");
    std::vector<std::string> seen;
    // The listener looks the text up during the event itself. Seeing "b" shows that the new
    // language is in force before the labels are told, and a list of exactly one entry shows that
    // the event fires once.
    manager->RefreshAllText.AddListener([&] { seen.push_back(manager->GetText("k")); });
    manager->ChangeLanguage(1);
    EXPECT_EQ(store.GetInt(LocalizationManager::kCurrentLanguageKey, -1), 1);
    EXPECT_EQ(seen, std::vector<std::string>{"b"});
    EXPECT_TRUE(!engine::SceneManager::loadPending()) << "no restart";
}

TEST_F(LocalizationTest, SetLanguageWithTheCurrentIdNeitherReloadsNorStoresAgain) {
    // No game is booted here, so the first scene is registered by hand to give the restart
    // something to load.
    engine::SceneManager::RegisterScene(0, "Loading", [](engine::Scene&) {});
    // Ids 3 and 5 lie beyond the two texts of this table. That affects lookups only; the switch
    // compares and stores the ids as they are.
    LocalizationManager* manager = ManagerIn(3, "h\nk\ta\tb\n");
    manager->SetLanguage(3);
    EXPECT_FALSE(engine::SceneManager::loadPending());
    manager->SetLanguage(5);
    EXPECT_EQ(store.GetInt(LocalizationManager::kCurrentLanguageKey, -1), 5);
    EXPECT_TRUE(engine::SceneManager::loadPending()) << "another language restarts from the first scene";
}

TEST_F(LocalizationTest, TheRendererIsToldTheLanguageOfTheTexts) {
    LocalizationManager* manager = ManagerIn(LocalizationManager::ChineseTraditional, "h\nk\ta\tb\n");
    EXPECT_EQ(engine::Application::textLanguage(), SystemLanguage::ChineseTraditional);
    manager->ChangeLanguage(LocalizationManager::Japanese);
    EXPECT_EQ(engine::Application::textLanguage(), SystemLanguage::Japanese);
    // Two language ids share one system language here, so the id cannot be worked out from
    // textLanguage.
    manager->ChangeLanguage(LocalizationManager::SpanishLatinAmerica);
    EXPECT_EQ(engine::Application::textLanguage(), SystemLanguage::Spanish);
    Destroy(manager);
    EXPECT_EQ(engine::Application::textLanguage(), SystemLanguage::Unknown) << "back to the system language's faces";
}

TEST_F(LocalizationTest, AManagerBuiltAgainLeavesTheFirstInCharge) {
    LocalizationManager* first = ManagerIn(1, "h\nk\ta\tb\n");
    // Built while the first is still alive and over other texts, so the lookup below tells them
    // apart: "b" comes from the first table, "y" would come from this one.
    Manager("h\nk\tx\ty\n");
    EXPECT_EQ(LocalizationManager::Instance, first);
    // Instance and TextLookup::Current are two ways to reach a manager, and both must stay with
    // the first.
    EXPECT_EQ(&core::TextLookup::Current(), first);
    EXPECT_EQ(core::TextLookup::Current().GetText("k"), "b");
}

// ---------------------------------------------------------------- static labels

TEST_F(LocalizationTest, LabelsFillThemselvesByTheirFlagsAndFollowARefreshWhileEnabled) {
    LocalizationManager* manager = ManagerIn(0, "h\nvalue\tgot <value> cells\tbekam <value>\nword\tgarage\tгараж\n");
    engine::GameObject* root = engine::GameObject::CreateUI("root", nullptr);
    struct Case {
        const char* authored;
        const char* key;
        bool replacement, valueReplace, upper;
        // Serves two flags: with replacement it is the piece of the authored text to replace, with
        // valueReplace it is the value that fills the placeholder.
        const char* marker;
        const char* english;
        const char* afterRefresh;  // in language 1
    };
    // Capitals are applied after the value is filled in, giving "GOT 3 CELLS". A replacement works
    // on the label's present text: the first refresh turns "#G#" into "garage", so the second
    // finds no marker and the label stays English in language 1.
    const Case cases[] = {
        {"", "value", false, true, false, "3", "got 3 cells", "bekam 3"},
        {"", "value", false, true, true, "3", "GOT 3 CELLS", "BEKAM 3"},
        {"Your #G# is full", "word", true, false, false, "#G#", "Your garage is full", "Your garage is full"},
        {"", "word", false, false, true, "", "GARAGE", "ГАРАЖ"},
        {"", "missing", false, false, false, "", "", ""},
        {"kept", "word", true, false, false, "", "kept", "kept"},  // no marker: nothing to replace
    };
    std::vector<engine::Text*> texts;
    for (const Case& c : cases) {
        engine::GameObject* object = engine::GameObject::CreateUI(c.key, root);
        auto* text = object->AddComponent<engine::Text>();
        text->text = c.authored;
        auto* label = object->AddComponent<LocalizationUIText>();
        label->key = c.key;
        label->IsReplacementText = c.replacement;
        label->IsValueReplace = c.valueReplace;
        label->IsUpper = c.upper;
        label->TextToReplace = c.marker;
        // Called by hand once the key and flags are set, since they do not have their values yet
        // when AddComponent returns.
        label->RefreshText();
        EXPECT_EQ(text->text, c.english) << c.key << " " << c.authored;
        // Kept in the order of the cases, because the loop after the switch pairs both lists by
        // index.
        texts.push_back(text);
    }
    engine::GameObject* asleep = engine::GameObject::CreateUI("asleep", root);
    auto* asleepText = asleep->AddComponent<engine::Text>();
    auto* asleepLabel = asleep->AddComponent<LocalizationUIText>();
    asleepLabel->key = "word";
    // Fills the label in English while it is still enabled, so that the "garage" found after the
    // switch shows the refresh passed it by.
    asleepLabel->RefreshText();
    asleep->SetActive(false);

    manager->ChangeLanguage(1);
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i]->text, cases[i].afterRefresh) << i;
    EXPECT_EQ(asleepText->text, "garage") << "a disabled label misses the refresh";
    engine::GameObject::DestroyImmediate(root);
    manager->ChangeLanguage(0);  // no listener of a destroyed label is left behind
}

TEST(LocalizedLabelText, LineBreaksAfterEveryFourthSpaceAndCapitalsBeyondAscii) {
    // The space stays and the line feed follows it. Ten letters have nine spaces, so breaks come
    // after the 4th and the 8th; two spaces give none.
    EXPECT_EQ(LocalizationUIText::InsertNewLines("a b c d e f g h i j"), "a b c d \ne f g h \ni j");
    EXPECT_EQ(LocalizationUIText::InsertNewLines("a b c"), "a b c");
    // The "ß" is left as it is instead of becoming "SS", while "ö" and "ñ" get their capitals.
    EXPECT_EQ(LocalizationUIText::ToUpper("größe ñandú"), "GRÖßE ÑANDÚ");
    EXPECT_EQ(LocalizationUIText::ToUpper("ёлка и щука"), "ЁЛКА И ЩУКА");
    EXPECT_EQ(LocalizationUIText::ToUpper("日本語 x"), "日本語 X");
    // 0xC3 opens a two-byte UTF-8 character whose second byte is absent here. The lone byte is
    // passed on unchanged and the letter before it still becomes a capital.
    EXPECT_EQ(LocalizationUIText::ToUpper(std::string("a\xC3")), std::string("A\xC3")) << "a cut character stays";
}

// ---------------------------------------------------------------- the shipped table's shape

TEST(ShippedTableShape, AMalformedTableNamesItsFileAndLine) {
    const std::string header = "Key\tEN\tZH-T\tZH-S\tJA\tKO\tES\tRU\tDE\tLA\n";
    const std::string good = "k\t1\t2\t3\t4\t5\t6\t7\t8\t9\n";
    struct Case { std::string table, message; };
    const Case cases[] = {
        {header + good + "m\t1\t2\n", "t.tsv, line 3 (m): 2 texts, 9 expected"},
        {header + good + good, "t.tsv, line 3 (k): the key is defined twice"},
        {header + "k\t1\t2\t3\t4\t5\t6\t7\t8\t9\r\n", "t.tsv, line 2 (k): carriage return in the line"},
        {header + "k\t1\t\t3\t4\t5\t6\t7\t8\t9\n", "t.tsv, line 2 (k): the text of language 1 is empty"},
        {header + "\t1\t2\t3\t4\t5\t6\t7\t8\t9\n", "t.tsv, line 2: the line has no key"},
        {"only a header", "t.tsv, line 1: the table needs a header line and at least one entry"},
    };
    for (const Case& c : cases) {
        try {
            LocalizationManager::CheckShippedTable(c.table, "t.tsv");
            // Reached only if nothing was thrown; the message names the case that got through.
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const core::ContentError& error) {
            // Compares only as many characters as the case gives, so the real message may go on
            // after them.
            EXPECT_EQ(std::string(error.what()).substr(0, c.message.size()), c.message);
        }
    }
    EXPECT_NO_THROW(LocalizationManager::CheckShippedTable(header + good + "\n" + "m\t1\t2\t3\t4\t5\t6\t7\t8\t9\n", "t.tsv"))
        << "blank lines are allowed";
}

}  // namespace
