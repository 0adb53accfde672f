/*
 * Turns the JSON text of the part and upgrade files into definition objects, and stops at the
 * first fault with a ContentError that names the file and the entry. Parts are read one entry at a
 * time; only then are their prerequisites checked across the whole list, first that the targets
 * exist, then that they form no cycle. Loading parts from disk also demands an entry for every
 * part of the six vehicles. Upgrades are parsed against a finished part list, because a chain must
 * belong to a listed part and takes its icon from it by default.
 */
#include "core/ContentLoader.h"

#include <unordered_map>

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <exception>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "core/BrakingSystemValidation.h"
#include "core/CarValidation.h"
#include "core/ContentError.h"
#include "core/CurrancyConvertor.h"
#include "core/PDSValidation.h"
#include "core/TyreValidation.h"

namespace core {
namespace {

using Json = nlohmann::json;
using MyCurrancy::CurrancyDigits;

// Names one place in a content file for the messages.
class Where {
public:
    Where(std::string_view file, std::string entry) : file_(file), entry_(std::move(entry)) {}
    // Being noreturn, it can end functions such as PartType and MakeOfKind that have no value to
    // return after a failure. An empty entry means the problem concerns the file as a whole.
    [[noreturn]] void Fail(const std::string& problem) const {
        throw ContentError(entry_.empty() ? fmt::format("{}: {}", file_, problem)
                                          : fmt::format("{}, {}: {}", file_, entry_, problem));
    }
    // Extends the place by one level and leaves this one unchanged: "entry 3" with "curve key 1"
    // becomes "entry 3, curve key 1".
    Where Inner(const std::string& detail) const {
        return Where(file_, entry_.empty() ? detail : entry_ + ", " + detail);
    }

private:
    // A view, not a copy: the name given to a parser must outlive every Where made from it,
    // including the ones collected for the later cross-checks.
    std::string_view file_;
    std::string entry_;
};

Json ParseDocument(std::string_view text, const Where& where) {
    Json document;
    // The library's own exception is turned into a ContentError here, so a syntax error is
    // reported with the file name like any other content fault.
    try {
        document = Json::parse(text);
    } catch (const Json::exception& error) {
        where.Fail(fmt::format("not valid JSON ({})", error.what()));
    }
    if (!document.is_object()) where.Fail("the document must be a JSON object");
    return document;
}

// Refuses names outside the list, so that a misspelt optional member is reported instead of being
// treated as absent. Callers first make sure the value is an object; members that are missing are
// left to Required.
void CheckMembers(const Json& object, std::initializer_list<std::string_view> allowed, const Where& where) {
    for (const auto& [name, value] : object.items()) {
        bool known = false;
        for (std::string_view candidate : allowed) known = known || candidate == name;
        if (!known) where.Fail(fmt::format("unknown member \"{}\"", name));
    }
}

// The result refers into the parsed document, so it is valid only while that document lives. A
// member written as null counts as present and is refused later by the caller's type check.
const Json& Required(const Json& object, const char* name, const Where& where) {
    auto it = object.find(name);
    if (it == object.end()) where.Fail(fmt::format("\"{}\" is missing", name));
    return *it;
}

const Json& ArrayMember(const Json& object, const char* name, const Where& where) {
    const Json& value = Required(object, name, where);
    if (!value.is_array()) where.Fail(fmt::format("\"{}\" must be an array", name));
    return value;
}

std::string Text(const Json& object, const char* name, const Where& where) {
    const Json& value = Required(object, name, where);
    if (!value.is_string() || value.get<std::string>().empty()) {
        where.Fail(fmt::format("\"{}\" must be a non-empty text", name));
    }
    return value.get<std::string>();
}

// Accepts integers from min to max, both included. A number written with a fraction or exponent,
// such as 5.0, is stored by the library as floating point, matches neither branch and is refused.
int64_t WholeNumber(const Json& object, const char* name, int64_t min, int64_t max, const Where& where) {
    const Json& value = Required(object, name, where);
    bool fits = false;
    int64_t number = 0;
    // This test must come first, because is_number_integer is also true for unsigned values.
    if (value.is_number_unsigned()) {
        const uint64_t raw = value.get<uint64_t>();
        // Compared while still unsigned: a value above the int64_t range would turn negative in
        // the cast below and could then be misjudged. With max 2147483647, a raw 3000000000 leaves
        // fits false.
        fits = raw <= static_cast<uint64_t>(max);
        number = static_cast<int64_t>(raw);
    } else if (value.is_number_integer()) {
        number = value.get<int64_t>();
        fits = true;
    }
    // An upper bound equal to the type's own limit tells an author nothing, so the message then
    // gives only the minimum.
    if (!fits || number < min || number > max) {
        where.Fail(max == std::numeric_limits<int64_t>::max()
                       ? fmt::format("\"{}\" must be a whole number of at least {}", name, min)
                       : fmt::format("\"{}\" must be a whole number from {} to {}", name, min, max));
    }
    return number;
}

// Takes integers as well as fractions. The inclusive range is tested on the double, before the
// narrowing to float, so the stored value is the float nearest to an accepted number.
float Number(const Json& value, const char* name, double min, double max, const Where& where) {
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < min ||
        value.get<double>() > max) {
        where.Fail(fmt::format("\"{}\" must be a number from {} to {}", name, min, max));
    }
    return static_cast<float>(value.get<double>());
}

float NumberMember(const Json& object, const char* name, double min, double max, const Where& where) {
    return Number(Required(object, name, where), name, min, max, where);
}

ElementType PartType(const Json& value, const char* name, const Where& where) {
    if (value.is_string()) {
        // Knowing the name is not enough: the enumeration may hold values that belong to no
        // vehicle, and those give a negative index. The empty optional is tested first, so it is
        // never dereferenced.
        if (auto type = ElementTypeFromName(value.get<std::string>()); type && VehicleIndexOf(*type) >= 0) {
            return *type;
        }
    }
    where.Fail(
        fmt::format("\"{}\" must name a part of one of the six vehicles (got {})", name, value.dump()));
}

// Picks the concrete class from its exact, case-sensitive name. The object comes back with its
// default fields, which ReadPart then fills through the base type.
std::shared_ptr<BaseValidation> MakeOfKind(const std::string& kind, const Where& where) {
    if (kind == "BaseValidation") return std::make_shared<BaseValidation>();
    if (kind == "BrakingSystemValidation") return std::make_shared<BrakingSystemValidation>();
    if (kind == "CarValidation") return std::make_shared<CarValidation>();
    if (kind == "PDSValidation") return std::make_shared<PDSValidation>();
    if (kind == "TyreValidation") return std::make_shared<TyreValidation>();
    where.Fail(
        fmt::format("\"kind\" must be BaseValidation, BrakingSystemValidation, CarValidation, "
                    "PDSValidation or TyreValidation (got \"{}\")",
                    kind));
}

// Builds the curve key by key and requires strictly increasing times from 0 to 1. Times 0, 0.5,
// 0.5 fail at curve key 2, since a repeated time is refused like a decreasing one.
engine::AnimationCurve ReadCurve(const Json& keys, const Where& where) {
    if (!keys.is_array() || keys.empty())
        where.Fail("\"extraCostMultiplierCurve\" must be a non-empty array of keys");
    engine::AnimationCurve curve;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Where keyWhere = where.Inner(fmt::format("curve key {}", i));
        const Json& key = keys[i];
        if (!key.is_object()) keyWhere.Fail("a curve key must be an object {\"time\": t, \"value\": v}");
        CheckMembers(key, {"time", "value"}, keyWhere);
        const float time = NumberMember(key, "time", 0.0, 1.0, keyWhere);
        const float value = NumberMember(key, "value", 0.0, 10.0, keyWhere);
        // The comparison uses the narrowed floats, so two times that differ in the file but round
        // to the same float are refused too. The first key has no predecessor and skips the test.
        if (!curve.keys().empty() && time <= curve.keys().back().time) {
            keyWhere.Fail("curve keys must be in increasing time order");
        }
        curve.AddKey(time, value);
    }
    return curve;
}

// Checks only the form of each item; an empty list is fine. Whether the named part exists, and
// holds enough cells, can be judged only after all entries are read, because a prerequisite may
// stand later in the file than the part that needs it.
std::vector<RequiredElements> ReadPrerequisites(const Json& list, const Where& where) {
    if (!list.is_array()) where.Fail("\"requiredElementsToUnlock\" must be an array");
    std::vector<RequiredElements> prerequisites;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Where itemWhere = where.Inner(fmt::format("prerequisite {}", i));
        const Json& item = list[i];
        if (!item.is_object()) itemWhere.Fail("a prerequisite must be an object");
        CheckMembers(item, {"elementType", "requiredValue"}, itemWhere);
        RequiredElements required;
        required.elementType = PartType(Required(item, "elementType", itemWhere), "elementType", itemWhere);
        required.requiredValue =
            WholeNumber(item, "requiredValue", 1, std::numeric_limits<int64_t>::max(), itemWhere);
        prerequisites.push_back(required);
    }
    return prerequisites;
}

// Runs before the entry has been validated, so it must cope with any JSON value and never fail.
// The name is quoted as written, even if it is no known part, which helps to find the entry;
// without a text name only the index is given.
std::string EntryName(std::size_t index, const Json& entry) {
    auto it = entry.is_object() ? entry.find("elementType") : entry.end();
    if (entry.is_object() && it != entry.end() && it->is_string()) {
        return fmt::format("entry {} ({})", index, it->get<std::string>());
    }
    return fmt::format("entry {}", index);
}

std::shared_ptr<BaseValidation> ReadPart(const Json& entry, const Where& where) {
    if (!entry.is_object()) where.Fail("a part must be a JSON object");
    CheckMembers(entry,
                 {"elementType", "kind", "elementnName", "descriptionText", "largeIconSprite", "cellMaxLimit",
                  "cost", "activatePrice", "defaultCellsBoostPerUpgrade", "baseCostMultiplier",
                  "extraCostMultiplierCurve", "requiredElementsToUnlock"},
                 where);
    // A part without "kind" is a plain BaseValidation, but a "kind" that is present must be a
    // non-empty text.
    const std::string kind = entry.contains("kind") ? Text(entry, "kind", where) : "BaseValidation";
    auto part = MakeOfKind(kind, where);
    part->elementType = PartType(Required(entry, "elementType", where), "elementType", where);
    part->descriptionText = Text(entry, "descriptionText", where);
    part->largeIconSprite = ContentLoader::IconSprite(Text(entry, "largeIconSprite", where));
    // Without this member the part keeps the curve its class starts with.
    if (entry.contains("extraCostMultiplierCurve")) {
        part->ExtraCostMultiplierCurve = ReadCurve(entry["extraCostMultiplierCurve"], where);
    }

    // The authored values are collected here and handed to the part in one call, after the last of
    // them has passed its check.
    BaseValidation::AuthoredData data;
    data.elementnName = Text(entry, "elementnName", where);
    constexpr int64_t kMaxCells = std::numeric_limits<int32_t>::max();  // cell counts are 32-bit
    constexpr int64_t kMaxLong = std::numeric_limits<int64_t>::max();
    data.cellMaxLimit = WholeNumber(entry, "cellMaxLimit", 1, kMaxCells, where);
    data.cost = WholeNumber(entry, "cost", 1, kMaxLong, where);
    // Zero is allowed for the activation price, whereas cost, cell limit and boost must be at
    // least 1.
    data.activatePrice = WholeNumber(entry, "activatePrice", 0, kMaxLong, where);
    data.defaultCellsBoostPerUpgrade = WholeNumber(entry, "defaultCellsBoostPerUpgrade", 1, kMaxLong, where);
    data.baseCostMultiplier = NumberMember(entry, "baseCostMultiplier", 0.0, 100.0, where);
    if (entry.contains("requiredElementsToUnlock")) {
        data.requiredElementsToUnlock = ReadPrerequisites(entry["requiredElementsToUnlock"], where);
    }
    part->SetAuthoredData(std::move(data));
    return part;
}

// Checks every prerequisite against the complete list. The two vectors run in parallel: places[i]
// is the position in the file of parts[i], so a failure names the part that states the
// prerequisite, not the one it points to.
void CheckPrerequisiteTargets(const std::vector<std::shared_ptr<BaseValidation>>& parts,
                              const std::vector<Where>& places) {
    std::map<ElementType, const BaseValidation*> byType;
    for (const auto& part : parts) byType[part->elementType] = part.get();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const BaseValidation& part = *parts[i];
        for (const RequiredElements& required : part.GetRequiredElementsToUnlock()) {
            const std::string name = ToString(required.elementType);
            if (required.elementType == part.elementType) places[i].Fail("a part cannot require itself");
            auto it = byType.find(required.elementType);
            // This must precede the limit check below, which dereferences the entry found.
            if (it == byType.end())
                places[i].Fail(fmt::format("prerequisite {} has no entry in the file", name));
            if (VehicleIndexOf(required.elementType) != VehicleIndexOf(part.elementType)) {
                places[i].Fail(fmt::format("prerequisite {} belongs to another vehicle", name));
            }
            // Such a prerequisite could never be met: asking for 50 cells of a part whose limit is
            // 40 would keep the dependent part locked for good. Asking for exactly the limit is
            // accepted.
            if (required.requiredValue > it->second->cellmaxLimit()) {
                places[i].Fail(fmt::format("prerequisite {} asks for {} cells but that part holds only {}",
                                           name, required.requiredValue, it->second->cellmaxLimit()));
            }
        }
    }
}

// Depth-first search over the prerequisites; a part met again on the current path closes a cycle.
void CheckNoCycles(const std::vector<std::shared_ptr<BaseValidation>>& parts,
                   const std::vector<Where>& places) {
    std::map<ElementType, std::size_t> indexOf;
    for (std::size_t i = 0; i < parts.size(); ++i) indexOf[parts[i]->elementType] = i;
    // None is a part not yet reached, OnPath one whose prerequisites are still being followed, and
    // Done one whose prerequisites have all been followed without meeting a cycle.
    enum class Mark { None, OnPath, Done };
    std::vector<Mark> marks(parts.size(), Mark::None);
    // Held in a std::function so that the lambda can call itself by name. If A requires B and B
    // requires A, visit(A) marks A and enters B, which finds A still OnPath; the failure is
    // reported at B's place, the part that closes the loop.
    std::function<void(std::size_t)> visit = [&](std::size_t i) {
        marks[i] = Mark::OnPath;
        for (const RequiredElements& required : parts[i]->GetRequiredElementsToUnlock()) {
            // The lookup cannot miss, because CheckPrerequisiteTargets has already proved that
            // each target is in the list. Run without that check, at() would throw
            // std::out_of_range instead of a ContentError.
            const std::size_t next = indexOf.at(required.elementType);
            if (marks[next] == Mark::OnPath) {
                places[i].Fail(fmt::format("prerequisite {} closes a cycle: the parts can never unlock",
                                           ToString(required.elementType)));
            }
            if (marks[next] == Mark::None) visit(next);
        }
        // Leaving the path matters for shared prerequisites: when A requires B and C, and both
        // require D, the second arrival at D finds it Done and moves on. Still marked OnPath, it
        // would look like a cycle.
        marks[i] = Mark::Done;
    };
    // One start is not enough, since a search reaches only the parts its start depends on. The
    // marks carry over between starts, so each part is visited once.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (marks[i] == Mark::None) visit(i);
    }
}

// The spellings accepted in the file, matched exactly and with case. The row count is part of the
// type: change it along with the rows, because a count that is too high leaves rows with an empty
// name and one that is too low does not compile.
constexpr std::array<std::pair<std::string_view, CurrancyDigits>, 12> kDigitNames = {{
    {"ONE", CurrancyDigits::ONE},
    {"TEN", CurrancyDigits::TEN},
    {"HUNDRED", CurrancyDigits::HUNDRED},
    {"THOUSAND", CurrancyDigits::THOUSAND},
    {"MILLION", CurrancyDigits::MILLION},
    {"BILLION", CurrancyDigits::BILLION},
    {"TRILLION", CurrancyDigits::TRILLION},
    {"QUADRILLION", CurrancyDigits::QUADRILLION},
    {"QUINTILLION", CurrancyDigits::QUINTILLION},
    {"SEXTILLION", CurrancyDigits::SEXTILLION},
    {"SEPTILLION", CurrancyDigits::SEPTILLION},
    {"OCTILLION", CurrancyDigits::OCTILLION},
}};

CurrancyDigits Digits(const Json& object, const Where& where) {
    const Json& value = Required(object, "currancyDigits", where);
    if (value.is_string()) {
        for (const auto& [name, digits] : kDigitNames) {
            if (value.get<std::string>() == name) return digits;
        }
    }
    where.Fail(
        fmt::format("\"currancyDigits\" must be one of ONE, TEN, HUNDRED, THOUSAND, MILLION ... OCTILLION "
                    "(got {})",
                    value.dump()));
}

// The fields one-time levels and repeatable upgrades share; the price is computed to prove it fits.
void ReadUpgradeFields(const Json& entry, UpgradeData& upgrade, const Where& where) {
    upgrade.description = Text(entry, "description", where);
    upgrade.upgradeValue = NumberMember(entry, "upgradeValue", 0.001, 100.0, where);
    upgrade.currancyDigits = Digits(entry, where);
    upgrade.currancyMultiplayer = NumberMember(entry, "currancyMultiplayer", 0.001, 1000000.0, where);
    // Optional at this point. A chain level arrives with its part's icon already set and keeps it
    // when the member is absent; ReadRepeatable insists on the member before calling.
    if (entry.contains("largeIconSprite")) {
        upgrade.largeIconSprite = ContentLoader::IconSprite(Text(entry, "largeIconSprite", where));
    }
    // A price too large for the decimal is caught while the entry is still known, so start-up
    // stops with its place instead of a bare arithmetic error. The computed price is kept as the
    // upgrade's cost.
    try {
        upgrade.cost =
            MyCurrancy::CurrancyConvertor::CurrancyFrom(upgrade.currancyDigits, upgrade.currancyMultiplayer);
    } catch (const std::exception& error) {
        where.Fail(fmt::format("the price does not fit the currency ({})", error.what()));
    }
}

// Reads the one-time levels of a single part, in file order. The caller passes the same chainParts
// set for each chain, which is how a second chain for a part is noticed.
std::shared_ptr<BaseUpgrade> ReadChain(const Json& entry, const Where& where,
                                       const std::map<ElementType, const BaseValidation*>& parts,
                                       std::set<ElementType>& chainParts) {
    if (!entry.is_object()) where.Fail("an upgrade chain must be a JSON object");
    CheckMembers(entry, {"elementType", "levels"}, where);
    const ElementType type = PartType(Required(entry, "elementType", where), "elementType", where);
    auto part = parts.find(type);
    if (part == parts.end()) where.Fail(fmt::format("{} has no entry in the part file", ToString(type)));
    // insert reports false in its second member when the part was already in the set, so one call
    // both tests and records it.
    if (!chainParts.insert(type).second)
        where.Fail(fmt::format("{} already has an upgrade chain", ToString(type)));

    const Json& levels = ArrayMember(entry, "levels", where);
    if (levels.empty() || levels.size() > 5) where.Fail("a chain has one to five levels");
    auto chain = std::make_shared<BaseUpgrade>();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Where levelWhere = where.Inner(fmt::format("level {}", i));
        const Json& level = levels[i];
        if (!level.is_object()) levelWhere.Fail("a level must be a JSON object");
        CheckMembers(
            level,
            {"description", "upgradeValue", "currancyDigits", "currancyMultiplayer", "largeIconSprite"},
            levelWhere);
        auto upgrade = std::make_shared<UpgradeData>();
        upgrade->baseUpgradeMode = BaseUpgradeMode::ONE_TIME;
        upgrade->elementType = type;
        // Set before ReadUpgradeFields, which replaces it only if the level names its own picture.
        // In the opposite order the part's icon would overwrite the level's choice.
        upgrade->largeIconSprite = part->second->largeIconSprite;
        ReadUpgradeFields(level, *upgrade, levelWhere);
        chain->upgradeData.push_back(std::move(upgrade));
    }
    return chain;
}

// Reads one upgrade that can be bought repeatedly. The seen set is shared by all entries of the
// list, so each upgrade type can appear only once.
std::shared_ptr<RepeatableUpgradeData> ReadRepeatable(const Json& entry, const Where& where,
                                                      std::set<RepeatableUpgradeTypes>& seen) {
    if (!entry.is_object()) where.Fail("a repeatable upgrade must be a JSON object");
    CheckMembers(entry,
                 {"repeatableUpgradeTypes", "description", "largeIconSprite", "upgradeValue",
                  "currancyDigits", "currancyMultiplayer", "upgradeCostValueIncrement"},
                 where);
    const Json& typeValue = Required(entry, "repeatableUpgradeTypes", where);
    auto type =
        typeValue.is_string() ? RepeatableUpgradeTypesFromName(typeValue.get<std::string>()) : std::nullopt;
    if (!type) {
        where.Fail(fmt::format(
            "\"repeatableUpgradeTypes\" must be UPGRADE_ID_OFFLINE_CELL_PRODUCTION, "
            "UPGRADE_ID_OFFLINE_CELL_PRODUCTION_TIME or UPGRADE_ID_CELL_PRODUCTION_ON_TAP (got {})",
            typeValue.dump()));
    }
    if (!seen.insert(*type).second) where.Fail(fmt::format("{} appears twice", ToString(*type)));
    auto upgrade = std::make_shared<RepeatableUpgradeData>();
    upgrade->baseUpgradeMode = BaseUpgradeMode::REPEAT;
    upgrade->repeatableUpgradeTypes = *type;
    // Unlike a chain level, a repeatable upgrade has no part whose icon could stand in, so the
    // member is compulsory here although ReadUpgradeFields treats it as optional.
    if (!entry.contains("largeIconSprite")) where.Fail("\"largeIconSprite\" is missing");
    ReadUpgradeFields(entry, *upgrade, where);
    upgrade->upgradeCostValueIncrement = NumberMember(entry, "upgradeCostValueIncrement", 0.0, 100.0, where);
    // Copied after ReadUpgradeFields has computed the cost; taken earlier, it would hold only the
    // default value.
    upgrade->initialCost = upgrade->cost;
    return upgrade;
}

// The counterpart of EntryName for repeatable upgrades, which are identified by their upgrade type
// instead of a part. It likewise accepts any JSON value, as it runs before validation.
std::string RepeatableEntryName(std::size_t index, const Json& entry) {
    auto it = entry.is_object() ? entry.find("repeatableUpgradeTypes") : entry.end();
    if (entry.is_object() && it != entry.end() && it->is_string()) {
        return fmt::format("repeatableUpgrades entry {} ({})", index, it->get<std::string>());
    }
    return fmt::format("repeatableUpgrades entry {}", index);
}

}  // namespace

// Maps an authored picture name to a glyph of the icon font: "icon_door" gives a 128 by 128 sprite
// named "icon:sign-in". A name that is not in the table is no content error; it gets the gear
// glyph. The table is built on the first call and may hold views because they point at string
// literals.
engine::SpritePtr ContentLoader::IconSprite(std::string_view name) {
    // The authored part pictures are drawn from the icon font.
    static const std::unordered_map<std::string_view, std::string_view> kGlyphs = {
        {"icon_tire", "life-ring"},     {"icon_power", "plug"},
        {"icon_brake", "stop-circle"},  {"icon_paint", "tint"},
        {"icon_glass", "window"},       {"icon_door", "sign-in"},
        {"icon_cabin", "bed"},          {"icon_seat", "user"},
        {"icon_light", "lightbulb"},    {"icon_suspension", "arrows-v"},
        {"icon_hood", "square-o"},      {"icon_chassis", "cube"},
        {"icon_body", "car"},           {"icon_trunk", "archive"},
        {"icon_steering", "compass"},   {"icon_dashboard", "tachometer"},
        {"icon_bumper", "shield"},      {"icon_saloon", "cutlery"},
        {"icon_rotor", "refresh"},      {"icon_helm", "compass"},
        {"icon_fuel", "fire"},          {"icon_exhaust", "industry"},
        {"icon_engine", "cog"},         {"icon_deck", "ship"},
        {"icon_battery", "battery"},    {"icon_turbine", "spinner"},
        {"icon_transmission", "cogs"},  {"icon_tail", "plane"},
        {"icon_stairs", "level-up"},    {"icon_rail", "bars"},
        {"icon_radiator", "snowflake"}, {"icon_propeller", "sun"},
        {"icon_mudguard", "umbrella"},  {"icon_landing_gear", "arrow-down"},
        {"icon_hull", "anchor"},        {"icon_gps", "map-marker"},
        {"icon_galley", "cutlery"},     {"icon_fuselage", "fighter-jet"},
        {"icon_floor", "square"},       {"icon_engine_bay", "wrench"},
        {"icon_console", "tachometer"}, {"icon_cooler", "snowflake"},
        {"icon_offline_share", "moon"}, {"icon_offline_time", "hourglass"},
        {"icon_spark_plug", "bolt"},
    };
    auto it = kGlyphs.find(name);
    std::string glyph = it == kGlyphs.end() ? std::string("gear") : std::string(it->second);
    return engine::Sprite::Create("icon:" + glyph, engine::Vector2{128.0f, 128.0f});
}

// Accepts any subset of the parts, as long as the prerequisites stay within it; the demand for a
// complete set is made by LoadParts. The file name is used only in messages.
std::vector<std::shared_ptr<BaseValidation>> ContentLoader::ParseParts(std::string_view text,
                                                                       std::string_view fileName) {
    const Where fileWhere(fileName, "");
    const Json document = ParseDocument(text, fileWhere);
    CheckMembers(document, {"parts"}, fileWhere);
    const Json& entries = ArrayMember(document, "parts", fileWhere);

    std::vector<std::shared_ptr<BaseValidation>> parts;
    // Grows in step with parts, so that one index serves both in the cross-checks below.
    std::vector<Where> places;
    std::set<ElementType> seen;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Where where(fileName, EntryName(i, entries[i]));
        auto part = ReadPart(entries[i], where);
        // Refused here because the cross-checks index the parts by type, and a second entry would
        // silently replace the first in those maps.
        if (!seen.insert(part->elementType).second) where.Fail("this part already has an entry");
        parts.push_back(std::move(part));
        places.push_back(where);
    }
    // The order is fixed: the cycle search looks up each target without testing that it exists.
    CheckPrerequisiteTargets(parts, places);
    CheckNoCycles(parts, places);
    return parts;
}

std::string ContentLoader::ReadShippedFile(const std::filesystem::path& file, std::string_view what) {
    // Opened in binary mode so that the bytes arrive as stored, without line-end translation on
    // platforms that do it.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ContentError(what.empty() ? fmt::format("{}: cannot be read", file.string())
                                        : fmt::format("{}: {} cannot be read", file.string(), what));
    }
    // An empty file is not an error at this stage: it gives an empty string, which ParseDocument
    // then refuses as invalid JSON.
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::shared_ptr<BaseValidation>> ContentLoader::LoadParts(const std::filesystem::path& file) {
    // Kept in a local variable because the parser holds only views of it, and the messages below
    // use it again.
    const std::string name = file.string();
    auto parts = ParseParts(ReadShippedFile(file), name);
    std::set<ElementType> present;
    for (const auto& part : parts) present.insert(part->elementType);
    for (int vehicle = 0; vehicle < kVehicleCount; ++vehicle) {
        // Steps through the enumeration by adding one to the integer value, which relies on the
        // parts of one vehicle having consecutive values. A new part placed inside such a range
        // therefore also needs an entry in the file.
        for (auto type = FirstPartOfVehicle(vehicle); type <= LastPartOfVehicle(vehicle);
             type = static_cast<ElementType>(static_cast<int>(type) + 1)) {
            if (!present.count(type)) {
                throw ContentError(fmt::format(
                    "{}: no entry for {} (every part of the six vehicles needs one)", name, ToString(type)));
            }
        }
    }
    return parts;
}

// Both lists must be present, though either may be empty. The parts are only read here, to
// validate the chains and supply their icons.
UpgradeContent ContentLoader::ParseUpgrades(std::string_view text, std::string_view fileName,
                                            const std::vector<std::shared_ptr<BaseValidation>>& parts) {
    const Where fileWhere(fileName, "");
    const Json document = ParseDocument(text, fileWhere);
    CheckMembers(document, {"upgradeChains", "repeatableUpgrades"}, fileWhere);

    // Plain pointers suffice, because the caller's list keeps the parts alive throughout the call
    // and the map does not outlive it.
    std::map<ElementType, const BaseValidation*> partsByType;
    for (const auto& part : parts) partsByType[part->elementType] = part.get();

    UpgradeContent content;
    std::set<ElementType> chainParts;
    const Json& chains = ArrayMember(document, "upgradeChains", fileWhere);
    for (std::size_t i = 0; i < chains.size(); ++i) {
        // The prefix tells the two lists apart in messages, as both count from zero:
        // "upgradeChains entry 0" against "repeatableUpgrades entry 0".
        const Where where(fileName, "upgradeChains " + EntryName(i, chains[i]));
        content.baseUpgrades.push_back(ReadChain(chains[i], where, partsByType, chainParts));
    }

    // Created before the list is read, so the container exists even when there are no repeatable
    // upgrades.
    content.repeatableUpgrades = std::make_shared<RepeatableUpgradeDataContainer>();
    std::set<RepeatableUpgradeTypes> seen;
    const Json& repeatables = ArrayMember(document, "repeatableUpgrades", fileWhere);
    for (std::size_t i = 0; i < repeatables.size(); ++i) {
        const Where where(fileName, RepeatableEntryName(i, repeatables[i]));
        content.repeatableUpgrades->repeatableUpgrades.push_back(ReadRepeatable(repeatables[i], where, seen));
    }
    return content;
}

UpgradeContent ContentLoader::LoadUpgrades(const std::filesystem::path& file,
                                           const std::vector<std::shared_ptr<BaseValidation>>& parts) {
    // Both temporary strings last until the whole return expression is finished, so the views
    // taken by the parser stay valid while it runs.
    return ParseUpgrades(ReadShippedFile(file), file.string(), parts);
}

}  // namespace core
