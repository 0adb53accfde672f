#include "core/GameDatabase.h"

#include <fmt/format.h>

#include <exception>

#include "core/Constants.h"
#include "core/ContentLoader.h"
#include "core/DataManager.h"
#include "core/StorageKeys.h"
#include "core/TextLookup.h"
#include "platform/clock/Clock.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Log.h"
#include "platform/json/JsonRecord.h"

namespace core {
namespace {

using MyCurrancy::Coin;

// The facts, one a line; empty lines are dropped, and so is the carriage return of a file saved
// with Windows line ends.
std::vector<std::string> SplitFacts(const std::string& text) {
    std::vector<std::string> facts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) facts.push_back(std::move(line));
        start = end + 1;
    }
    return facts;
}

// The facts in the player's language; a fact the table lacks stays as the file has it.
std::vector<std::string> LocalizedFacts(std::vector<std::string> facts) {
    for (std::size_t i = 0; i < facts.size(); ++i) {
        const std::string key = GameDatabase::FactKey(i);
        std::string text = TextLookup::Current().GetText(key);
        // Without a language manager the lookup answers the key itself.
        if (!text.empty() && text != key) facts[i] = std::move(text);
    }
    return facts;
}

// A balance is never below zero (a purchase needs the balance to cover it); a negative stored one
// is what a bad tuning record left behind, and starts again from zero.
Coin LoadBalance(const char* key) {
    const Decimal stored = DataManager::GetDecimal(key, Decimal(Constants::DEFAULT_UNITS));
    if (stored >= Decimal(0)) return Coin(stored);
    engine::Debug::LogWarning(
        fmt::format("The balance stored under \"{}\" is negative ({}); read as 0", key, stored.ToString()));
    return Coin(Decimal(0));
}

// An unreadable record is kept aside before the new one replaces it at the next save.
void KeepRecordAside(const char* key) {
    const std::string aside = DataManager::KeepAside(key);
    if (!aside.empty())
        engine::Debug::Log(
            fmt::format("The unreadable \"{}\" record is kept aside under \"{}\"", key, aside));
}

}  // namespace

std::string GameDatabase::FactKey(std::size_t index) {
    return "Fact_t" + std::to_string(index + 1);
}

std::string GameDatabase::LoadFactsText(const std::filesystem::path& file) {
    return ContentLoader::ReadShippedFile(file, "the facts text");
}

void GameDatabase::SetAuthoredData(std::string factsData, std::vector<std::shared_ptr<BaseValidation>> parts,
                                   UpgradeDatabase* upgrades) {
    m_factsData = std::move(factsData);
    baseValidations = std::move(parts);
    upgradeDatabase = upgrades;
}

void GameDatabase::Init() {
    std::unordered_map<ElementType, std::shared_ptr<BodyPart>> built;
    std::vector<std::shared_ptr<BodyPart>> inOrder;
    for (const auto& definition : baseValidations) {
        auto bodyPart = std::make_shared<BodyPart>(definition);
        if (!built.emplace(bodyPart->elementType, bodyPart).second) {
            throw engine::ArgumentException("An item with the same key has already been added. Key: " +
                                            ToString(bodyPart->elementType));
        }
        inOrder.push_back(std::move(bodyPart));
    }
    mapping = std::move(built);
    bodyParts = std::move(inOrder);

    if (upgradeDatabase) upgradeDatabase->Init();
    factsAboutHumanBody = CircularArray<std::string>(LocalizedFacts(SplitFacts(m_factsData)));
}

BodyPart& GameDatabase::GetBodyPart(ElementType elementType) const {
    auto it = mapping.find(elementType);
    if (it == mapping.end()) throw engine::KeyNotFoundException("Key not found : " + ToString(elementType));
    return *it->second;
}

void GameDatabase::SaveGameData() {
    DataManager::SetObject(StorageKeys::GAME_DATA, gameData);
}

void GameDatabase::LoadGameData() {
    // A fresh game has no record yet; that is not a failure.
    if (!DataManager::HasKey(StorageKeys::GAME_DATA)) {
        gameData = GameData::NewRecord();
        return;
    }
    // "##" is not JSON: a record of another kind takes the same road as a damaged one.
    const std::string text = DataManager::GetString(StorageKeys::GAME_DATA, "##");
    try {
        gameData = platform::json::FromJson<GameData>(text);
    } catch (const std::exception& error) {
        engine::Debug::Log(std::string("exception ") + error.what());
        KeepRecordAside(StorageKeys::GAME_DATA);
        gameData = GameData::NewRecord();
        return;
    }
    gameData.BringSparkPlugIntoRange();
}

void GameDatabase::SavePrestige() {
    DataManager::SetObject(StorageKeys::PRESTIGE, prestigeData);
}

void GameDatabase::DeletePrestige() {
    DataManager::DeleteKey(StorageKeys::PRESTIGE);
}

void GameDatabase::LoadPrestige() {
    std::optional<PrestigeData> stored;
    try {
        stored = DataManager::GetObject<PrestigeData>(StorageKeys::PRESTIGE);
    } catch (const std::exception& error) {
        // Unreadable: the multiplier it held is lost either way; start a readable record.
        engine::Debug::LogWarning(std::string("The prestige record cannot be read, starting a new one: ") +
                                  error.what());
        KeepRecordAside(StorageKeys::PRESTIGE);
    }
    if (stored) {
        prestigeData = *stored;
        return;
    }
    prestigeData = PrestigeData{};
    SavePrestige();
}

void GameDatabase::SaveUserTotalCells() {
    DataManager::SetDecimal(StorageKeys::USER_TOTAL_CELL, totalUserCells.Value());
}

void GameDatabase::LoadUserTotalCells() {
    totalUserCells = LoadBalance(StorageKeys::USER_TOTAL_CELL);
}

void GameDatabase::SaveUserLifeTimeCells() {
    DataManager::SetDecimal(StorageKeys::USER_LIFETIME_CELL, lifetimeUserCells.Value());
}

void GameDatabase::LoadUserLifeTimeCells() {
    lifetimeUserCells = LoadBalance(StorageKeys::USER_LIFETIME_CELL);
}

void GameDatabase::SetGameOfflineTime() {
    DataManager::SetDate(StorageKeys::OFFLINE_GAME_TIME, platform::Clock::LocalNow());
}

platform::DateTime GameDatabase::GetGameOfflineTime() const {
    return DataManager::GetDate(StorageKeys::OFFLINE_GAME_TIME);
}

}  // namespace core
