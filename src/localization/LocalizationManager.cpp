/*
 * Turns the language table into one key-to-text map per language and answers lookups from them,
 * with the first language as fallback. Awake claims the shared Instance, settles the language id,
 * parses the table, then installs the manager as the text lookup. The id lives in the data store,
 * not in a member, so each lookup reads it again and a change counts from the next lookup on.
 * Labels already on screen keep their old text until RefreshAllText is raised or the scene is
 * loaded again. CheckShippedTable is a separate, stricter pass that throws where the parser would
 * accept the input.
 */
#include "localization/LocalizationManager.h"

#include <array>
#include <initializer_list>
#include <unordered_set>

#include <fmt/format.h>

#include "app/BaseScreen.h"
#include "app/UIManager.h"
#include "boosts/LoadingView.h"
#include "core/ContentError.h"
#include "core/DataManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace {

// The search resumes behind the inserted value, so a value that contains the marker is not
// expanded again and the loop ends. An empty marker would match at the same spot forever, hence
// the early return.
void ReplaceAll(std::string& text, const std::string& marker, const std::string& value) {
    if (marker.empty()) return;
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
}

// Empty pieces are kept and the result has at least one piece: "a,,b" split at a comma gives "a",
// "" and "b", and empty text gives one empty piece. Callers rely on this when they read piece 0 or
// subtract one from the size. The pieces are views into the text, which has to outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// Names are compared exactly, case included, so the mixed-case and the capital spelling of a name
// are listed separately.
struct AcceptedNames {
    const char* key;
    std::initializer_list<const char*> names;
};

// The part and vehicle names the part lists, the upgrade rows and the unlock lines pass, and the
// title key each one shows in another language than English.
const std::array<AcceptedNames, 63> kElementNames = {{
    {"Battery_title", {"Battery", "BATTERY"}},
    {"Body_title", {"Body", "BODY"}},
    {"Brake_system_title", {"Brake System", "BRAKE SYSTEM"}},
    {"Bumpers_title", {"Bumpers", "BUMPERS"}},
    {"Cabin_title", {"Cabin", "CABIN"}},
    {"Cargo_door_title", {"Cargo Door", "CARGO DOOR"}},
    {"Chassis_title", {"Chassis", "CHASSIS"}},
    {"Console_title", {"Console", "CONSOLE"}},
    {"Dashboard_title", {"Dashboard", "DASHBOARD"}},
    {"Disc_brake_title", {"Disc Brake", "DISC BRAKE"}},
    {"Doors_title", {"Doors", "DOORS"}},
    {"Engine_bay_title", {"Engine Bay", "ENGINE BAY"}},
    {"Engine_cooler_title", {"Engine Cooler", "ENGINE COOLER"}},
    {"Engine_cover_title", {"Engine Cover", "ENGINE COVER"}},
    {"Engine_title", {"Engine", "ENGINE"}},
    {"Exhaust_system_title", {"Exhaust System", "EXHAUST SYSTEM"}},
    {"Flooring_title", {"Flooring", "FLOORING"}},
    {"Forward_Cabin_title", {"Forward Cabin", "FORWARD CABIN"}},
    {"Front_door_title", {"Front Door", "FRONT DOOR"}},
    {"Fuel_tank_title", {"Fuel Tank", "FUEL TANK"}},
    {"Fuselage_title", {"FuseLage", "FUSELAGE"}},
    {"GPS_title", {"Gps", "GPS"}},
    {"Galley_title", {"Galley", "GALLEY"}},
    {"Glass_title", {"Glass", "GLASS"}},
    {"Guest_Cabin_title", {"Guest Cabin", "GUEST CABIN"}},
    {"Hand_rail_title", {"Hand Rail", "HAND RAIL"}},
    {"Helicopter_title_1", {"Helicopter"}},
    {"Helm_title", {"Helm", "HELM"}},
    {"Hood_boot_title", {"Hood Boot", "HOOD BOOT"}},
    {"Inside_cabin_title", {"Inside Cabin", "INSIDE CABIN"}},
    {"Landing_gear_title", {"Landing Gear", "LANDING GEAR"}},
    {"Lazarette_title", {"Lazarette", "LAZARETTE"}},
    {"Lights_title", {"Lights", "LIGHTS"}},
    {"Lower_deck_title", {"Lower Deck", "LOWER DECK"}},
    {"Main_rotor_title", {"Main Rotor", "MAIN ROTOR"}},
    {"Maxed_title", {"MAXED"}},
    {"Mid_deck_title", {"Mid Deck", "MID DECK"}},
    {"Motorcycle_title_1", {"Motorcycle"}},
    {"Mudguard_title", {"Mudguard", "MUDGUARD"}},
    {"Outer_body_title", {"Outer Body", "OUTER BODY"}},
    {"Paints_title", {"Paint", "PAINT"}},
    {"Power_distribution_title", {"Power Distribution", "POWER DISTRIBUTION"}},
    {"Power_plant_title", {"Power Plant", "POWER PLANT"}},
    {"Propeller_title", {"Propeller", "PROPELLER"}},
    {"Radiator_title", {"Radiator", "RADIATOR"}},
    {"Robo_car_title_1", {"Robo Car"}},
    {"Saloon_title", {"Saloon", "SALOON"}},
    {"Seats_title", {"Seat", "SEAT", "Seats", "SEATS"}},
    {"Sedan_title_1", {"Sedan"}},
    {"Side_door_title", {"Side Door", "SIDE DOOR"}},
    {"Sky_deck_helm_title", {"Sky Deck Helm", "SKY DECK HELM"}},
    {"Sky_deck_saloon_title", {"Sky Deck Saloon", "SKY DECK SALOON"}},
    {"Sports_Car_title_1", {"Sports Car"}},
    {"Stairs_title", {"Stairs", "STAIRS"}},
    {"Steering_title", {"Steering", "STEERING"}},
    {"Suspensions_title", {"Suspension", "SUSPENSION", "Suspensions", "SUSPENSIONS"}},
    {"Tail_rotor_title", {"Tail Rotor", "TAIL ROTOR"}},
    {"Tail_title", {"Tail", "TAIL"}},
    {"Tires_title", {"Tires", "TIRES"}},
    {"Transmission_title", {"Transmission", "TRANSMISSION"}},
    {"Trunk_title", {"Trunk", "TRUNK"}},
    {"Unlocked_title", {"Unlocked"}},
    {"Yacht_title_1", {"Yacht"}},
}};

const std::unordered_map<std::string_view, std::string_view>& KeyOfElementName() {
    // Built on the first call and kept for the rest of the run. The views in it point at the
    // string literals of the table above, so they stay valid without copies. If two entries listed
    // the same name, emplace would keep the earlier one.
    static const auto table = [] {
        std::unordered_map<std::string_view, std::string_view> keys;
        for (const AcceptedNames& entry : kElementNames)
            for (const char* name : entry.names) keys.emplace(name, entry.key);
        return keys;
    }();
    return table;
}

}  // namespace

// ---------------------------------------------------------------- the table

std::vector<Language> LocalizationManager::ParseLanguageTable(std::string_view table) {
    const std::vector<std::string_view> lines = Split(table, '\n');
    if (lines.size() < 2) return {};
    // The first field is the key, so a first entry line with ten fields gives nine languages.
    // Split returns at least one piece, so the subtraction cannot wrap below zero.
    const size_t count = Split(lines[1], '\t').size() - 1;
    std::vector<Language> parsed(count);
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> fields = Split(lines[i], '\t');
        const std::string key(fields[0]);
        // Two limits apply: texts beyond the language count are dropped, and a shorter line stops
        // early. With nine languages, a line of a key and three texts fills languages 0 to 2, and
        // the other six fall back to language 0 when looked up.
        for (size_t j = 0; j < count && j + 1 < fields.size(); ++j)
            parsed[j].KeyValues.emplace(key, std::string(fields[j + 1]));  // the first occurrence stays
    }
    return parsed;
}

std::vector<std::string> LocalizationManager::ElementTitleKeys() {
    std::vector<std::string> keys;
    for (const AcceptedNames& entry : kElementNames) keys.emplace_back(entry.key);
    return keys;
}

void LocalizationManager::CheckShippedTable(std::string_view table, std::string_view fileName) {
    const std::vector<std::string_view> lines = Split(table, '\n');
    // Takes the zero-based index and reports it one higher, as an editor counts lines. It throws,
    // so the checks below can assume that the earlier ones held.
    auto fail = [&](size_t line, std::string_view key, const std::string& problem) {
        throw core::ContentError(fmt::format("{}, line {}{}: {}", fileName, line + 1,
                                             key.empty() ? "" : fmt::format(" ({})", key), problem));
    };
    if (lines.size() < 2) fail(0, "", "the table needs a header line and at least one entry");
    std::unordered_set<std::string_view> seen;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;  // a blank line, or the end of the last line
        const std::vector<std::string_view> fields = Split(lines[i], '\t');
        const std::string_view key = fields[0];
        // Tested before the field checks because a carriage return would otherwise pass as part of
        // the last text. A line holding nothing but a carriage return is not empty, so it is
        // reported here too.
        if (lines[i].find('\r') != std::string_view::npos)
            fail(i, key, "carriage return in the line (save the table with line feeds only)");
        if (key.empty()) fail(i, key, "the line has no key");
        if (fields.size() != kLanguageCount + 1)
            fail(i, key, fmt::format("{} texts, {} expected", fields.size() - 1, kLanguageCount));
        for (size_t j = 1; j < fields.size(); ++j)
            if (fields[j].empty()) fail(i, key, fmt::format("the text of language {} is empty", j - 1));
        // The set holds views into the table text, which stays alive for the whole call.
        if (!seen.insert(key).second) fail(i, key, "the key is defined twice");
    }
}

// ---------------------------------------------------------------- lookups

const std::string* LocalizationManager::Lookup(const std::string& key) {
    // The id may be -1 while nothing is stored, or lie beyond the parsed languages; both cases
    // skip to the fallback instead of indexing the vector. The returned pointer refers to a string
    // inside the map, so it is good only until languages is assigned again, and the callers copy
    // the text before they change it.
    const int id = currentLanguageID();
    if (id >= 0 && static_cast<size_t>(id) < languages.size()) {
        auto it = languages[id].KeyValues.find(key);
        if (it != languages[id].KeyValues.end()) return &it->second;
    }
    if (languages.empty()) return nullptr;
    auto it = languages[0].KeyValues.find(key);
    return it == languages[0].KeyValues.end() ? nullptr : &it->second;
}

std::string LocalizationManager::GetText(const std::string& key, const std::string& value) {
    const std::string* found = Lookup(key);
    if (!found) return {};
    std::string text = *found;
    // With no value the placeholders stay in the text, which is also what the one-argument
    // overload returns.
    if (value.empty()) return text;
    ReplaceAll(text, "<value>", value);
    ReplaceAll(text, "<VALUE>", value);
    return text;
}

std::string LocalizationManager::GetText(const std::string& key, const std::string& value, const std::string& value2) {
    std::string text = GetText(key, value);
    if (value.empty()) return text;
    // The first pass cannot touch these markers, since "<value>" with its closing bracket does not
    // match inside "<value2>".
    ReplaceAll(text, "<value2>", value2);
    ReplaceAll(text, "<VALUE2>", value2);
    return text;
}

std::string LocalizationManager::GetTextReplacement(const std::string& key, const std::string& ToReplace,
                                                    const std::string& ReplaceWith) {
    // Starts from the raw text instead of GetText. An empty ReplaceWith is applied here as well
    // and simply removes the marker.
    const std::string* found = Lookup(key);
    if (!found) return {};
    std::string text = *found;
    ReplaceAll(text, ToReplace, ReplaceWith);
    return text;
}

std::string LocalizationManager::GetLocalizeElementName(const std::string& elementName) {
    // English returns the caller's spelling as it is, capitals included. In the other languages
    // both spellings lead to the same key and so to the same text.
    if (currentLanguageID() == English) return elementName;
    auto it = KeyOfElementName().find(elementName);
    // A name the table does not know keeps its English form rather than leaving the label empty.
    if (it == KeyOfElementName().end()) return elementName;
    return GetText(std::string(it->second));
}

std::string LocalizationManager::InsertSpacesInChinese(const std::string& value) {
    std::string spaced;
    size_t index = 0;
    // Each round copies one character: its first byte and the continuation bytes (binary 10xxxxxx)
    // after it, so a space never lands inside a character. The first group has six characters and
    // the later ones five: "abcdefghijkl" becomes "abcdef ghijk l".
    for (size_t at = 0; at < value.size(); ++index) {
        size_t length = 1;
        while (at + length < value.size() && (static_cast<unsigned char>(value[at + length]) & 0xC0) == 0x80) ++length;
        spaced.append(value, at, length);
        at += length;
        if (index > 0 && index % 5 == 0) spaced += ' ';
    }
    return spaced;
}

// ---------------------------------------------------------------- the language

int LocalizationManager::currentLanguageID() {
    return core::DataManager::GetInt(kCurrentLanguageKey, -1);
}

void LocalizationManager::currentLanguageID(int id) {
    // The id is stored without a range check; Lookup and SystemLanguageOf treat an unknown one as
    // English. No refresh is raised here, so callers reload the scene or call RefreshTexts.
    core::DataManager::SetInt(kCurrentLanguageKey, id);
    ShowTextsIn(id);
}

engine::SystemLanguage LocalizationManager::SystemLanguageOf(int id) {
    using engine::SystemLanguage;
    // Indexed by language id, so the order must match LanguageId. Both Spanish ids, 5 and 8, give
    // the same system language.
    static constexpr SystemLanguage kById[kLanguageCount] = {
        SystemLanguage::English, SystemLanguage::ChineseTraditional, SystemLanguage::ChineseSimplified,
        SystemLanguage::Japanese, SystemLanguage::Korean, SystemLanguage::Spanish,
        SystemLanguage::Russian, SystemLanguage::German, SystemLanguage::Spanish};
    return id >= 0 && id < kLanguageCount ? kById[id] : SystemLanguage::English;
}

void LocalizationManager::ShowTextsIn(int id) {
    // The renderer draws Han characters in the face of the language the texts are in.
    engine::Application::SetTextLanguage(SystemLanguageOf(id));
}

int LocalizationManager::LanguageIdForSystemLanguage(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    switch (language) {
        case SystemLanguage::ChineseTraditional: return ChineseTraditional;
        case SystemLanguage::ChineseSimplified: return ChineseSimplified;
        case SystemLanguage::Japanese: return Japanese;
        case SystemLanguage::Korean: return Korean;
        case SystemLanguage::Spanish: return SpanishSpain;
        case SystemLanguage::Russian: return Russian;
        case SystemLanguage::German: return German;
        default: return English;  // plain "Chinese" without a script too
    }
}

void LocalizationManager::DetectLanguageAndSetIt() {
    // The -1 means that nothing is stored yet. A language given on the command line is stored
    // under the same key before this runs, so it counts as a choice already made.
    if (currentLanguageID() != -1) return;  // a stored choice outlives any change of the device
    currentLanguageID(LanguageIdForSystemLanguage(engine::Application::systemLanguage()));
}

void LocalizationManager::SetLanguage(int id) {
    // Choosing the current language again must not throw the player back to the first scene.
    if (id == currentLanguageID()) return;
    currentLanguageID(id);
    // The loading view is shown only if that screen exists; the scene is loaded either way.
    if (auto* loading = UIScreenManager::UIManager::TryGetScreen<LoadingView>())
        UIScreenManager::UIManagerExtension::Display(loading);
    engine::SceneManager::LoadScene(0);
}

void LocalizationManager::ChangeLanguage(int ID) {
    currentLanguageID(ID);
    RefreshTexts();
}

// ---------------------------------------------------------------- lifecycle

void LocalizationManager::Awake() {
    // The first manager serves the whole run; one built again with the first scene stands aside.
    if (Instance && Instance != this) return;
    // Set before the rest so that OnDestroy can tell the serving manager from a later one, whose
    // destruction must leave the shared state alone.
    Instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    DetectLanguageAndSetIt();
    languages = ParseLanguageTable(languageFile);
    // Needed although the setter does the same: with a stored language DetectLanguageAndSetIt
    // returns early and the renderer has not been told yet.
    ShowTextsIn(currentLanguageID());
    core::TextLookup::Install(this);
}

void LocalizationManager::OnDestroy() {
    if (Instance != this) return;
    Instance = nullptr;
    engine::Application::SetTextLanguage(engine::SystemLanguage::Unknown);
    // Withdraws the lookup only while it is still this manager, so one installed later by someone
    // else stays in place.
    if (&core::TextLookup::Current() == this) core::TextLookup::Install(nullptr);
}
