#pragma once
// The runtime economy of the game scene: the part definitions and their runtime pairs, the upgrade
// lists, the balances, the production rate, the game record and the prestige record, with their
// load and save operations. Built by the boot sequence; lives until the scene is unloaded.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/CircularArray.h"
#include "core/BaseValidation.h"
#include "core/BodyPart.h"
#include "core/Coin.h"
#include "core/ElementType.h"
#include "core/GameData.h"
#include "core/PrestigeData.h"
#include "core/UpgradeDatabase.h"
#include "platform/clock/DateTime.h"
#include "platform/engine/Component.h"

namespace core {

class GameDatabase : public engine::Component {
public:
    // Where the facts text lives below the assets folder: one short fact a line.
    static constexpr const char* kFactsFile = "data/facts.txt";
    // The text of a facts file; ContentError when it cannot be read (it ships with the game).
    static std::string LoadFactsText(const std::filesystem::path& file);
    // The language-table key of the fact on line `index` (from 0) of the facts file: "Fact_t1", ...
    static std::string FactKey(std::size_t index);

    // What the editor (the scene content) assigns: the facts text, every part definition and the
    // upgrade database component.
    void SetAuthoredData(std::string factsData, std::vector<std::shared_ptr<BaseValidation>> parts,
                         UpgradeDatabase* upgrades);

    // Builds bodyParts and mapping from baseValidations (in order), initialises the upgrade lists
    // and the facts ring. Two definitions of one ElementType throw engine::ArgumentException and
    // leave the database as it was.
    void Init();

    // The runtime pair of a part; engine::KeyNotFoundException "Key not found : TIRES_SPORTS" for
    // a type without a definition.
    BodyPart& GetBodyPart(ElementType elementType) const;

    void SaveGameData();
    // The stored record, its spark-plug values brought into range. An absent one is replaced by
    // GameData::NewRecord() quietly; an unreadable one (another kind, not JSON) is logged and kept
    // aside first. The next save stores the new record.
    void LoadGameData();

    void SavePrestige();
    void DeletePrestige();
    // The stored record; when there is none (or it cannot be read: then it is kept aside first) a
    // new one is made and saved.
    void LoadPrestige();

    // "user_total_cell" and "user_lifetime_cell" as decimal text; DEFAULT_UNITS when absent or
    // unreadable (an unreadable value is kept aside, DataManager::GetDecimal); a negative one reads
    // as 0.
    void SaveUserTotalCells();
    void LoadUserTotalCells();
    void SaveUserLifeTimeCells();
    void LoadUserLifeTimeCells();

    // The time of leaving, local clock. Reading an absent (or unreadable) stamp gives now.
    void SetGameOfflineTime();
    platform::DateTime GetGameOfflineTime() const;

    bool wantsUpdate() const override { return false; }

    // --- fields, in the order of the scene asset ---
    std::string m_factsData;                                       // authored text, one fact a line
    std::vector<std::shared_ptr<BaseValidation>> baseValidations;  // authored, every part
    std::vector<std::shared_ptr<BodyPart>> bodyParts;              // built by Init, same order
    UpgradeDatabase* upgradeDatabase = nullptr;                    // the scene's upgrade lists, not owned
    CircularArray<std::string> factsAboutHumanBody{{}};            // the facts, cycled by the gameplay screen
    std::unordered_map<ElementType, std::shared_ptr<BodyPart>> mapping;  // built by Init
    MyCurrancy::Coin cellPerSecond;                                      // production per second
    std::string cellPerSecondInText;
    GameData gameData;
    MyCurrancy::Coin totalUserCells;     // the cell balance
    MyCurrancy::Coin lifetimeUserCells;  // all cells ever earned
    PrestigeData prestigeData;
};

}  // namespace core
