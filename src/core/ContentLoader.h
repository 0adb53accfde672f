#pragma once
// Reads the authored part and upgrade definitions (assets/data/parts.json and upgrades.json) once
// at start. Anything malformed throws ContentError with one line naming the file and the entry:
//   "data/parts.json, entry 3 (BRAKE_SYSTEM): \"cost\" must be a whole number of at least 1"
//
// parts.json: {"parts": [ { "elementType": "TIRES", "kind": "TyreValidation", "elementnName": "Tires",
//   "descriptionText": "...", "largeIconSprite": "icon_tire", "cellMaxLimit": 40, "cost": 8,
//   "activatePrice": 80, "defaultCellsBoostPerUpgrade": 1, "baseCostMultiplier": 0.05,
//   "extraCostMultiplierCurve": [{"time": 0, "value": 0}, {"time": 1, "value": 0.03}],
//   "requiredElementsToUnlock": [{"elementType": "TIRES", "requiredValue": 10}] }, ... ]}
// "kind" (default "BaseValidation"), "extraCostMultiplierCurve" (default the identity line) and
// "requiredElementsToUnlock" (default none) may be left out; other members are required and
// unknown members are errors. Prerequisites must name parts of the same vehicle in the file, ask
// for no more cells than that part holds, and form no cycle.
//
// upgrades.json: {"upgradeChains": [ {"elementType": "TIRES", "levels": [ {"description": "...",
//   "upgradeValue": 0.5, "currancyDigits": "THOUSAND", "currancyMultiplayer": 2.5}, ... ]}, ... ],
//  "repeatableUpgrades": [ {"repeatableUpgradeTypes": "UPGRADE_ID_CELL_PRODUCTION_ON_TAP",
//   "description": "...", "largeIconSprite": "icon_spark_plug", "upgradeValue": 0.1,
//   "currancyDigits": "THOUSAND", "currancyMultiplayer": 5, "upgradeCostValueIncrement": 0.6}, ... ]}
// A chain has one to five levels of one part (a level may name its own "largeIconSprite"; by default
// it shows the part's icon); each part has at most one chain and each repeatable type appears once.
// Prices are "currancyDigits" (ONE .. OCTILLION) times "currancyMultiplayer" (0.001 .. 1,000,000; whole
// numbers are exact). Repeatable upgrades name no part, so their two flag keys use the first
// enumeration name ("Upgrade_STOMACH_0_isUsed"), which no chain can use.
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "core/BaseUpgrade.h"
#include "core/BaseValidation.h"
#include "core/RepeatableUpgradeDataContainer.h"

namespace core {

struct UpgradeContent {
    std::vector<std::shared_ptr<BaseUpgrade>> baseUpgrades;
    std::shared_ptr<RepeatableUpgradeDataContainer> repeatableUpgrades;
};

class ContentLoader {
public:
    ContentLoader() = delete;

    // Where the two files live below the assets folder.
    static constexpr std::string_view kPartsFile = "data/parts.json";
    static constexpr std::string_view kUpgradesFile = "data/upgrades.json";

    // Every part of the file, in file order. The file must define every part the six vehicles use.
    static std::vector<std::shared_ptr<BaseValidation>> LoadParts(const std::filesystem::path& file);
    // The same checks on a text, except completeness (tests and tools give a few parts). `fileName`
    // is used in messages.
    static std::vector<std::shared_ptr<BaseValidation>> ParseParts(std::string_view text,
                                                                   std::string_view fileName);

    // The upgrade lists; every chain must belong to one of `parts`.
    static UpgradeContent LoadUpgrades(const std::filesystem::path& file,
                                       const std::vector<std::shared_ptr<BaseValidation>>& parts);
    static UpgradeContent ParseUpgrades(std::string_view text, std::string_view fileName,
                                        const std::vector<std::shared_ptr<BaseValidation>>& parts);

    // The whole text of a shipped file; a file that cannot be read stops start-up with one message
    // naming it and, when given, what it holds ("the facts text").
    static std::string ReadShippedFile(const std::filesystem::path& file, std::string_view what = {});

    // The sprite an authored icon name stands for (content draws it by name).
    static engine::SpritePtr IconSprite(std::string_view name);
};

}  // namespace core
