// The shipped part and upgrade content, and the messages a malformed content file gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "core/Coin.h"
#include "core/Constants.h"
#include "core/ContentError.h"
#include "core/ContentLoader.h"
#include "core/Decimal.h"
#include "core/ElementType.h"
#include "core/ServerConfig.h"
#include "core/TyreValidation.h"
#include "platform/storage/TempFolder.h"

namespace {

using core::BaseValidation;
using core::ContentError;
using core::ContentLoader;
using core::ElementType;
using MyCurrancy::Coin;
using Parts = std::vector<std::shared_ptr<BaseValidation>>;

// Checks the shipped part and upgrade catalogues against the rules the game depends on, then feeds
// hand-written JSON to the same loader to pin its error messages. The fixture loads the part file
// before each of its tests; the upgrade test passes those parts on to the upgrade loader, which
// resolves its chains against them. The loader tests need no shipped asset: they assemble small
// documents from string helpers and expect a ContentError whose text names the file, the entry and
// the fault. Parts are compared by enum value throughout, because a vehicle is a contiguous range
// of that enum.
const std::filesystem::path kAssets = GEARLOFT_ASSETS_DIR;

// Gives each test a freshly loaded catalogue, kept both in file order and indexed by type. The
// base SetUp runs first, and a load that throws fails the test before its body starts.
class ShippedContentTest : public testsupport::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        parts_ = ContentLoader::LoadParts(kAssets / ContentLoader::kPartsFile);
        // Assignment lets a later entry of the same type replace an earlier one without complaint,
        // so the map cannot reveal duplicates; the display order test compares the vector instead.
        for (const auto& part : parts_) byType_[part->elementType] = part.get();
    }
    // Uses at(), so asking for a type with no entry throws and fails the test rather than adding a
    // null pointer to the map.
    const BaseValidation& Part(ElementType type) { return *byType_.at(type); }
    // Walks the enum's integer values from the vehicle's first part to its last, both included.
    // This relies on the vehicle's parts having consecutive values in display order.
    static std::vector<ElementType> PartsOfVehicle(int vehicle) {
        std::vector<ElementType> types;
        for (int t = static_cast<int>(core::FirstPartOfVehicle(vehicle));
             t <= static_cast<int>(core::LastPartOfVehicle(vehicle)); ++t) {
            types.push_back(static_cast<ElementType>(t));
        }
        return types;
    }

    Parts parts_;
    // Non-owning pointers into parts_, valid only while that vector keeps its entries alive.
    std::map<ElementType, const BaseValidation*> byType_;
};

TEST_F(ShippedContentTest, EveryPartOfTheSixVehiclesIsDefinedOnceInDisplayOrder) {
    // The sum of the six vehicle ranges: 22 + 18 + 15 + 16 + 16 + 19 = 106.
    ASSERT_EQ(parts_.size(), 106u);
    std::vector<ElementType> expected;
    for (int v = 0; v < core::kVehicleCount; ++v) {
        for (ElementType type : PartsOfVehicle(v)) expected.push_back(type);
    }
    std::vector<ElementType> actual;
    for (const auto& part : parts_) actual.push_back(part->elementType);
    // Comparing whole sequences catches a missing, repeated or misplaced part in one check, since
    // any of these makes the vectors differ.
    EXPECT_EQ(actual, expected);
    for (const auto& part : parts_) {
        EXPECT_FALSE(part->elementnName().empty());
        EXPECT_GT(part->descriptionText.size(), 20u) << core::ToString(part->elementType);
        // Fatal, because the next line dereferences the sprite.
        ASSERT_TRUE(part->largeIconSprite);
        // The gear is the loader's fallback for picture names it has no glyph for, so finding it
        // here means a shipped name was not recognised.
        EXPECT_NE(part->largeIconSprite->name, "icon:gear") << "no picture for " << core::ToString(part->elementType);
        EXPECT_GE(part->cellmaxLimit(), 30) << "the first tutorial step needs a part that can hold 30 cells";
    }
}

TEST_F(ShippedContentTest, EachVehicleStartsFreeAndBuildsInOrderWithinItself) {
    for (int v = 0; v < core::kVehicleCount; ++v) {
        const std::vector<ElementType> types = PartsOfVehicle(v);
        // The first part must have no prerequisites, otherwise nothing in the vehicle could ever
        // be opened.
        EXPECT_TRUE(Part(types.front()).GetRequiredElementsToUnlock().empty())
            << core::ToString(types.front());
        // Every part is unlocked by parts shown before it, except paint, the finishing coat.
        for (std::size_t i = 1; i < types.size(); ++i) {
            // Starts from the second part, and each later one must have at least one prerequisite.
            // Prerequisites must stay in the same vehicle and ask for no more cells than the
            // required part can hold, or the unlock could never be met.
            const BaseValidation& part = Part(types[i]);
            ASSERT_FALSE(part.GetRequiredElementsToUnlock().empty()) << core::ToString(types[i]);
            for (const auto& required : part.GetRequiredElementsToUnlock()) {
                EXPECT_EQ(core::VehicleIndexOf(required.elementType), v) << core::ToString(types[i]);
                EXPECT_LE(required.requiredValue, Part(required.elementType).cellmaxLimit());
                if (!core::IsPaintPart(types[i])) {
                    // Enum order is display order, so a smaller value means the prerequisite is
                    // shown earlier. Paint is exempt because it also waits for parts that may come
                    // after it.
                    EXPECT_LT(required.elementType, types[i]);
                }
            }
        }
    }
}

TEST_F(ShippedContentTest, PaintOpensWhenTheRestOfItsVehicleIsFull) {
    for (int v = 0; v < core::kVehicleCount; ++v) {
        std::set<ElementType> expected;
        // Filled in by the loop below, which assumes one paint part per vehicle; with two, the
        // last would win and the first would go unchecked.
        ElementType paint{};
        for (ElementType type : PartsOfVehicle(v)) {
            if (core::IsPaintPart(type)) {
                paint = type;
            } else {
                expected.insert(type);
            }
        }
        std::set<ElementType> required;
        for (const auto& r : Part(paint).GetRequiredElementsToUnlock()) {
            // The required value must equal the part's full capacity, not merely fit in it: a part
            // that holds 30 cells must be asked for all 30.
            EXPECT_EQ(r.requiredValue, Part(r.elementType).cellmaxLimit()) << core::ToString(r.elementType);
            required.insert(r.elementType);
        }
        // Set equality fails both when paint forgets a part and when it requires one from
        // elsewhere.
        EXPECT_EQ(required, expected) << core::ToString(paint);
    }
}

TEST_F(ShippedContentTest, PrerequisitesFormNoCycle) {
    // Repeatedly unlock every part whose prerequisites are full; all must open.
    std::set<ElementType> open;
    bool progress = true;
    while (progress) {
        progress = false;
        for (const auto& part : parts_) {
            // Besides saving work, this skip protects the flag: inserting an open part again would
            // return false and overwrite the progress made earlier in the same pass.
            if (open.count(part->elementType)) continue;
            bool met = true;
            // Only the presence of the prerequisite counts here, not the number of cells it asks
            // for; the vehicle order test covers the amounts.
            for (const auto& r : part->GetRequiredElementsToUnlock()) met = met && open.count(r.elementType);
            if (met) progress = open.insert(part->elementType).second;
        }
    }
    // Passes stop once one opens nothing new. Parts on a cycle, and those that depend on them,
    // never open, so the set would stay smaller than the catalogue.
    EXPECT_EQ(open.size(), parts_.size());
}

TEST_F(ShippedContentTest, TheFirstTapOfANewGameIsAffordable) {
    // Installs a default server configuration before DEFAULT_UNITS is read below, so the result
    // doesn't depend on values another test may have set.
    core::Constants::SetData(core::ServerConfig{});
    // A new record starts at the x10 multiplier, and a tap needs a balance above its cost.
    Coin cost = Part(ElementType::TIRES).GetCurrentCost();
    // Scales the local copy in place; the loaded part keeps its price.
    cost.Multiplay(10);
    // The comparison is strict, so a starting balance exactly equal to ten times the tap cost
    // would fail.
    EXPECT_TRUE(Coin(int64_t{core::Constants::DEFAULT_UNITS}).CompareTo(cost) > 0) << cost.ToString();
}

TEST_F(ShippedContentTest, FillingEveryPartKeepsPricesFarInsideTheCurrency) {
    // The dearest cell of the whole catalogue, walked with the game's own cost rule.
    const Coin ceiling(core::Decimal::Parse("1000000000000000000"));  // 10^18, nine digits below the limit
    for (const auto& definition : parts_) {
        // Works on a copy, because Init and the growing cell count would otherwise change the
        // definitions the fixture holds.
        BaseValidation part = *definition;
        part.Init();
        Coin previous = part.GetCurrentCost();
        for (int cell = 0; cell < part.cellmaxLimit(); ++cell) {
            // The count goes up before the price is recalculated. With a limit of 10 the loop
            // recalculates ten times, the last time with all 10 cells active, and that price is
            // what remains in previous.
            part.currentTotalActiveCells += 1;
            part.CalculateNextCost();
            // Prices may stay level from cell to cell but must never drop. The check is fatal, so
            // the walk ends at the first drop instead of repeating the failure for later cells.
            ASSERT_TRUE(part.GetCurrentCost() >= previous) << core::ToString(part.elementType);
            previous = part.GetCurrentCost();
        }
        EXPECT_TRUE(previous <= ceiling)
            << core::ToString(part.elementType) << " ends at " << previous.ToString();
        // The last cell costs more than the first, but not absurdly more.
        Coin growth(part.cost());
        // Bounds the final price by 50 times the base cost, so a part that starts at 10 may end at
        // 500 at most.
        growth.Multiplay(50);
        EXPECT_TRUE(previous <= growth) << core::ToString(part.elementType);
    }
    // Arithmetic trouble may be logged rather than thrown, so the captured log is searched once
    // every part has been walked.
    EXPECT_FALSE(engine::Debug::CapturedContains("Error: "));
}

TEST_F(ShippedContentTest, UpgradesImproveMostPartsAndTheThreeRepeatables) {
    // The parts are passed in because each chain must refer to a part that has an entry.
    const core::UpgradeContent upgrades =
        ContentLoader::LoadUpgrades(kAssets / ContentLoader::kUpgradesFile, parts_);
    std::set<ElementType> improved;
    for (const auto& chain : upgrades.baseUpgrades) {
        // Must be fatal: front() below is undefined on an empty vector.
        ASSERT_FALSE(chain->upgradeData.empty());
        EXPECT_LE(chain->upgradeData.size(), 5u);
        // The first level sets the type for the chain, and every level is then compared with it.
        const ElementType type = chain->upgradeData.front()->elementType;
        improved.insert(type);
        for (std::size_t i = 0; i < chain->upgradeData.size(); ++i) {
            const core::UpgradeData& level = *chain->upgradeData[i];
            EXPECT_EQ(level.elementType, type);
            EXPECT_EQ(level.baseUpgradeMode, core::BaseUpgradeMode::ONE_TIME);
            EXPECT_TRUE(level.largeIconSprite);
            // The check above is not fatal, so this guard keeps a missing sprite from being
            // dereferenced.
            if (level.largeIconSprite) {
                EXPECT_NE(level.largeIconSprite->name, "icon:gear");
            }
            if (i > 0) {
                // Equal prices for neighbouring levels are accepted; only a cheaper later level
                // fails.
                EXPECT_TRUE(chain->upgradeData[i - 1]->cost <= level.cost) << core::ToString(type);
            }
        }
    }
    // Together with the paint check below this is exact: of 106 parts six are paint, so 100
    // distinct improved parts leave none out.
    EXPECT_GE(improved.size(), 100u);  // every part but the six paints
    for (ElementType type : improved) EXPECT_FALSE(core::IsPaintPart(type));

    ASSERT_TRUE(upgrades.repeatableUpgrades);
    std::set<core::RepeatableUpgradeTypes> types;
    for (const auto& upgrade : upgrades.repeatableUpgrades->repeatableUpgrades) {
        // A set, so two upgrades of the same kind count once and the final size of 3 demands three
        // different kinds.
        types.insert(upgrade->repeatableUpgradeTypes);
        EXPECT_EQ(upgrade->baseUpgradeMode, core::BaseUpgradeMode::REPEAT);
        EXPECT_GT(upgrade->upgradeCostValueIncrement, 0.0f);
        // Freshly loaded, the remembered starting price and the current one must agree.
        EXPECT_EQ(upgrade->initialCost, upgrade->cost);
    }
    EXPECT_EQ(types.size(), 3u);
}

// --- malformed files ---

std::string PartJson(const std::string& type, const std::string& extra = "",
                     const std::string& requires_ = "[]") {
    // Builds a complete, valid entry so that a test can introduce a single fault. The extra text
    // is pasted after the prerequisites and must bring its own leading comma; requires_ must be a
    // whole JSON array. Nothing is escaped, so the arguments have to be valid inside JSON already,
    // unless breaking it is the point.
    return R"({"elementType": ")" + type +
           R"(", "elementnName": "Name", "descriptionText": "Text", "largeIconSprite": "icon", "cellMaxLimit": 10,
              "cost": 10, "activatePrice": 100, "defaultCellsBoostPerUpgrade": 1, "baseCostMultiplier": 0.5,
              "requiredElementsToUnlock": )" +
           requires_ + extra + "}";
}

std::string Document(const std::vector<std::string>& parts) {
    std::string text = R"({"parts": [)";
    // The comma goes before every entry but the first, so an empty list gives a valid empty array.
    for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? "," : "") + parts[i];
    return text + "]}";
}

// Two entries cover both shapes: TIRES with the optional kind and curve, CHASSIS with neither but
// with a prerequisite. ParseParts accepts such a partial catalogue, which lets these tests stay
// small.
TEST(ContentLoader, APartFileReadsItsDefinitions) {
    const Parts parts = ContentLoader::ParseParts(
        Document({PartJson("TIRES", R"(, "kind": "TyreValidation",
                   "extraCostMultiplierCurve": [{"time": 0, "value": 0}, {"time": 1, "value": 1}])"),
                  PartJson("CHASSIS", "", R"([{"elementType": "TIRES", "requiredValue": 5}])")}),
        "test.json");
    ASSERT_EQ(parts.size(), 2u);
    // The "kind" member selects the derived class, which only a dynamic_cast on the base pointer
    // can show.
    EXPECT_NE(dynamic_cast<const core::TyreValidation*>(parts[0].get()), nullptr);
    EXPECT_EQ(parts[0]->cellmaxLimit(), 10);
    // A picture name without a glyph of its own falls back to the gear; authored ones have theirs.
    EXPECT_EQ(parts[0]->largeIconSprite->name, "icon:gear");
    EXPECT_EQ(ContentLoader::IconSprite("icon_tire")->name, "icon:life-ring");
    EXPECT_EQ(parts[0]->cellsBoostPerUpgrade, core::Decimal(1));
    // Keys (0, 0) and (1, 1) must give the same curve as Identity.
    EXPECT_EQ(parts[0]->ExtraCostMultiplierCurve, engine::AnimationCurve::Identity());
    ASSERT_EQ(parts[1]->GetRequiredElementsToUnlock().size(), 1u);
    EXPECT_EQ(parts[1]->GetRequiredElementsToUnlock()[0].requiredValue, 5);
}

// Each row pairs a document with a fragment of the message it must cause. Entry numbers count from
// zero, so a fault in the second part is reported as entry 1. The prerequisite rows hold valid
// JSON and fail on relations between entries: with a capacity of 10, asking TIRES for 11 cells is
// refused. The cycle row checks only the words "closes a cycle", leaving open which of the three
// parts is named.
TEST(ContentLoader, AMalformedPartFileNamesTheFileTheEntryAndTheFault) {
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"{\"parts\": [", "bad.json: not valid JSON"},
        {"[]", "bad.json: the document must be a JSON object"},
        {R"({"part": []})", "bad.json: unknown member \"part\""},
        {Document({PartJson("TIRES"), PartJson("TYRES")}),
         "bad.json, entry 1 (TYRES): \"elementType\" must name a part"},
        {Document({PartJson("STOMACH")}),
         "entry 0 (STOMACH): \"elementType\" must name a part of one of the six"},
        {Document({PartJson("TIRES", R"(, "colour": "red")")}), "entry 0 (TIRES): unknown member \"colour\""},
        {Document({PartJson("TIRES", R"(, "kind": "WheelValidation")")}),
         "entry 0 (TIRES): \"kind\" must be"},
        {Document({R"({"elementType": "TIRES"})"}), "entry 0 (TIRES): \"descriptionText\" is missing"},
        {Document({PartJson("TIRES"), PartJson("TIRES")}), "entry 1 (TIRES): this part already has an entry"},
        {Document({PartJson("TIRES", "", R"([{"elementType": "ENGINE", "requiredValue": 5}])")}),
         "entry 0 (TIRES): prerequisite ENGINE has no entry in the file"},
        {Document({PartJson("TIRES"),
                   PartJson("TIRES_SPORTS", "", R"([{"elementType": "TIRES", "requiredValue": 5}])")}),
         "entry 1 (TIRES_SPORTS): prerequisite TIRES belongs to another vehicle"},
        {Document({PartJson("TIRES"),
                   PartJson("ENGINE", "", R"([{"elementType": "TIRES", "requiredValue": 11}])")}),
         "entry 1 (ENGINE): prerequisite TIRES asks for 11 cells but that part holds only 10"},
        {Document({PartJson("TIRES", "", R"([{"elementType": "TIRES", "requiredValue": 1}])")}),
         "entry 0 (TIRES): a part cannot require itself"},
        {Document({PartJson("TIRES", "", R"([{"elementType": "ENGINE", "requiredValue": 1}])"),
                   PartJson("ENGINE", "", R"([{"elementType": "CHASSIS", "requiredValue": 1}])"),
                   PartJson("CHASSIS", "", R"([{"elementType": "TIRES", "requiredValue": 1}])")}),
         "closes a cycle"},
        {Document({PartJson("TIRES", "", R"([{"elementType": "TIRES", "requiredValue": 0}])")}),
         "entry 0 (TIRES), prerequisite 0: \"requiredValue\" must be a whole number of at least 1"},
        {Document(
             {R"({"elementType": "TIRES", "elementnName": "N", "descriptionText": "T", "largeIconSprite": "i",
                      "cellMaxLimit": 10, "cost": 0, "activatePrice": 0, "defaultCellsBoostPerUpgrade": 1,
                      "baseCostMultiplier": 0.5})"}),
         "entry 0 (TIRES): \"cost\" must be a whole number of at least 1"},
        {Document(
             {R"({"elementType": "TIRES", "elementnName": "N", "descriptionText": "T", "largeIconSprite": "i",
                      "cellMaxLimit": 2.5, "cost": 1, "activatePrice": 0, "defaultCellsBoostPerUpgrade": 1,
                      "baseCostMultiplier": 0.5})"}),
         "entry 0 (TIRES): \"cellMaxLimit\" must be a whole number from 1 to 2147483647"},
        {Document({PartJson(
             "TIRES",
             R"(, "extraCostMultiplierCurve": [{"time": 1, "value": 0}, {"time": 0.5, "value": 1}])")}),
         "entry 0 (TIRES), curve key 1: curve keys must be in increasing time order"},
        {Document({PartJson("TIRES", R"(, "extraCostMultiplierCurve": [])")}),
         "entry 0 (TIRES): \"extraCostMultiplierCurve\" must be a non-empty array"},
    };
    for (const auto& c : cases) {
        try {
            ContentLoader::ParseParts(c.text, "bad.json");
            // Reached only if parsing did not throw. An exception of another type is not caught
            // here and fails the whole test, so the error type is checked as well.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ContentError& error) {
            // A substring search lets the table give only the telling part of each message.
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos)
                << "message: " << error.what() << "\nexpected: " << c.expected;
        }
    }
}

// Shows the difference between the two entry points: the document with TIRES alone would pass
// ParseParts, but LoadParts also demands an entry for every vehicle part.
TEST(ContentLoader, AShippedFileMustDefineEveryPartAndBeReadable) {
    testsupport::TempFolder folder;
    const auto file = folder.path() / "parts.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadParts opens it.
    std::ofstream(file) << Document({PartJson("TIRES")});
    try {
        ContentLoader::LoadParts(file);
        ADD_FAILURE() << "an incomplete catalogue was accepted";
    } catch (const ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("parts.json: no entry for POWER_DISTRIBUTION"),
                  std::string::npos)
            << error.what();
    }
    try {
        // The folder exists but the file does not, so this covers the read failure separately from
        // bad content.
        ContentLoader::LoadParts(folder.path() / "missing.json");
        ADD_FAILURE() << "a missing file was accepted";
    } catch (const ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("missing.json: cannot be read"), std::string::npos)
            << error.what();
    }
}

TEST(ContentLoader, AMalformedUpgradeFileNamesTheFileTheEntryAndTheFault) {
    // Only TIRES and ENGINE are defined, which is what makes the GLASS chain below an error.
    const Parts parts =
        ContentLoader::ParseParts(Document({PartJson("TIRES"), PartJson("ENGINE")}), "p.json");
    // The price is the multiplier times the named magnitude: 2 and THOUSAND give 2000. No picture
    // is named, so the level has to take its part's.
    const std::string level =
        R"({"description": "d", "upgradeValue": 0.5, "currancyDigits": "THOUSAND", "currancyMultiplayer": 2})";
    const std::string repeat =
        R"({"repeatableUpgradeTypes": "UPGRADE_ID_CELL_PRODUCTION_ON_TAP", "description": "d", "largeIconSprite": "i",
            "upgradeValue": 0.1, "currancyDigits": "THOUSAND", "currancyMultiplayer": 1, "upgradeCostValueIncrement": 0.5})";
    // Repeats one level text the given number of times, so a chain that is too long needs only a
    // larger count.
    auto chain = [&](const std::string& type, int levels, const std::string& lv) {
        std::string text = R"({"elementType": ")" + type + R"(", "levels": [)";
        for (int i = 0; i < levels; ++i) text += (i ? "," : "") + lv;
        return text + "]}";
    };
    // Both arguments are comma-separated JSON objects without brackets; an empty string gives an
    // empty array.
    auto file = [&](const std::string& chains, const std::string& repeats) {
        return R"({"upgradeChains": [)" + chains + R"(], "repeatableUpgrades": [)" + repeats + "]}";
    };

    // The same building blocks must load cleanly first, otherwise the failures below could come
    // from the helpers rather than from the fault under test.
    const core::UpgradeContent good =
        ContentLoader::ParseUpgrades(file(chain("TIRES", 2, level), repeat), "u.json", parts);
    ASSERT_EQ(good.baseUpgrades.size(), 1u);
    EXPECT_EQ(good.baseUpgrades[0]->upgradeData[1]->cost, Coin(int64_t{2000}));
    // Compares the sprites themselves, not their names: the level holds the very sprite of its
    // part.
    EXPECT_EQ(good.baseUpgrades[0]->upgradeData[0]->largeIconSprite, parts[0]->largeIconSprite);
    EXPECT_EQ(good.repeatableUpgrades->repeatableUpgrades[0]->initialCost, Coin(int64_t{1000}));

    // The two price rows differ in kind: NONILLION is not a known magnitude name, while OCTILLION
    // is known but 900 of them exceed the currency. The six-level row sits just above the limit of
    // five. The NITRO row lacks the other members too, yet the unknown type is what gets reported.
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {file(chain("GLASS", 1, level), ""),
         "u.json, upgradeChains entry 0 (GLASS): GLASS has no entry in the part file"},
        {file(chain("TIRES", 1, level) + "," + chain("TIRES", 1, level), ""),
         "upgradeChains entry 1 (TIRES): TIRES already has an upgrade chain"},
        {file(chain("TIRES", 6, level), ""), "upgradeChains entry 0 (TIRES): a chain has one to five levels"},
        {file(
             chain(
                 "TIRES", 1,
                 R"({"description": "d", "upgradeValue": 0.5, "currancyDigits": "NONILLION", "currancyMultiplayer": 2})"),
             ""),
         "upgradeChains entry 0 (TIRES), level 0: \"currancyDigits\" must be one of"},
        {file(
             chain(
                 "ENGINE", 1,
                 R"({"description": "d", "upgradeValue": 0.5, "currancyDigits": "OCTILLION", "currancyMultiplayer": 900})"),
             ""),
         "upgradeChains entry 0 (ENGINE), level 0: the price does not fit the currency"},
        {file("", repeat + "," + repeat),
         "repeatableUpgrades entry 1 (UPGRADE_ID_CELL_PRODUCTION_ON_TAP): UPGRADE_ID_CELL_PRODUCTION_ON_TAP "
         "appears twice"},
        {file("", R"({"repeatableUpgradeTypes": "UPGRADE_ID_NITRO"})"),
         "repeatableUpgrades entry 0 (UPGRADE_ID_NITRO): \"repeatableUpgradeTypes\" must be"},
        {R"({"upgradeChains": []})", "u.json: \"repeatableUpgrades\" is missing"},
    };
    for (const auto& c : cases) {
        try {
            // The part list stays the same for every row, so only the upgrade text can cause the
            // error.
            ContentLoader::ParseUpgrades(c.text, "u.json", parts);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos)
                << "message: " << error.what() << "\nexpected: " << c.expected;
        }
    }
}

}  // namespace
