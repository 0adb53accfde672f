#include "core/BaseValidation.h"

#include <fmt/format.h>

#include <exception>

#include "core/BootFlags.h"
#include "core/DataManager.h"
#include "core/StorageKeys.h"
#include "platform/engine/Log.h"

namespace core {

using MyCurrancy::Coin;

void BaseValidation::SetAuthoredData(AuthoredData data) {
    m_elementnName = std::move(data.elementnName);
    m_cellMaxLimit = data.cellMaxLimit;
    m_cost = data.cost;
    m_activatePrice = data.activatePrice;
    m_defaultCellsBoostPerUpgrade = data.defaultCellsBoostPerUpgrade;
    m_baseCostMultiplier = data.baseCostMultiplier;
    m_requiredElementsToUnlock = std::move(data.requiredElementsToUnlock);
    cellsBoostPerUpgrade = Decimal(m_defaultCellsBoostPerUpgrade);
}

void BaseValidation::Init() {
    currentTotalActiveCells = 0;
    currentCostAdded = Coin();
}

bool BaseValidation::IsValid(const PlayerData&) {
    return false;
}

Coin BaseValidation::GetCurrentCost() const {
    return currentCostAdded + Coin(m_cost);
}

void BaseValidation::GetExtraCostMultiplier() {
    const float filled = static_cast<float>(currentTotalActiveCells) / static_cast<float>(m_cellMaxLimit);
    try {
        m_extraCostMultiplier = ExtraCostMultiplierCurve.Evaluate(filled);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("Error: ") + error.what());
    }
}

void BaseValidation::CalculateNextCost() {
    GetExtraCostMultiplier();
    Coin step(m_cost);
    step.Multiplay(m_baseCostMultiplier);
    Coin base = currentCostAdded + step;
    Coin extra = base;
    extra.Multiplay(m_extraCostMultiplier);
    currentCostAdded = base + extra;
}

void BaseValidation::SaveData() {
    const std::string prefix = StoragePrefix();
    DataManager::SetInt(StorageKeys::PartKey(prefix, StorageKeys::PART_CURRENT_TOTAL_ACTIVE_CELLS),
                        currentTotalActiveCells);
    DataManager::SetDecimal(StorageKeys::PartKey(prefix, StorageKeys::PART_CURRENT_COST_ADDED),
                            currentCostAdded.Value());
    DataManager::SetInt(StorageKeys::PartKey(prefix, StorageKeys::PART_ELEMENT_STATUS),
                        static_cast<int>(m_elementStatus));
    DataManager::SetDecimal(StorageKeys::PartKey(prefix, StorageKeys::PART_CELLS_BOOST_PER_UPGRADE),
                            cellsBoostPerUpgrade);
}

void BaseValidation::LoadData() {
    const std::string prefix = StoragePrefix();
    currentTotalActiveCells =
        DataManager::GetInt(StorageKeys::PartKey(prefix, StorageKeys::PART_CURRENT_TOTAL_ACTIVE_CELLS), 0);

    const int storedStatus =
        DataManager::GetInt(StorageKeys::PartKey(prefix, StorageKeys::PART_ELEMENT_STATUS), 0);
    if (auto status = ElementStatusFromValue(storedStatus)) {
        m_elementStatus = *status;
    } else {
        // A status no version of the game writes: start over from the prerequisites.
        engine::Debug::LogWarning(
            fmt::format("{}: stored status {} is unknown, read as Locked", prefix, storedStatus));
        m_elementStatus = ElementStatus::Locked;
    }

    currentCostAdded = Coin(DataManager::GetDecimal(
        StorageKeys::PartKey(prefix, StorageKeys::PART_CURRENT_COST_ADDED), Decimal()));

    const std::string boostKey = StorageKeys::PartKey(prefix, StorageKeys::PART_CELLS_BOOST_PER_UPGRADE);
    if (BootFlags::localVersionUpdate) MigrateFloatBoost(boostKey);
    cellsBoostPerUpgrade = DataManager::GetDecimal(boostKey, Decimal(m_defaultCellsBoostPerUpgrade));
}

// Earlier data versions kept the production per cell as a float; rewrite it as decimal text.
// A value that already is decimal text is left alone: reading it as a float would give the
// default and throw the player's upgrades away.
void BaseValidation::MigrateFloatBoost(const std::string& key) {
    if (!DataManager::GetString(key).empty()) return;
    const float stored = DataManager::GetFloat(key, static_cast<float>(m_defaultCellsBoostPerUpgrade));
    try {
        DataManager::SetDecimal(key, Decimal::FromFloat(stored));
    } catch (const std::exception& error) {
        engine::Debug::LogError(
            fmt::format("{}: stored float boost {} cannot be kept: {}", key, stored, error.what()));
    }
}

void BaseValidation::ClearAllData() {
    const std::string prefix = StoragePrefix();
    DataManager::DeleteKey(StorageKeys::PartKey(prefix, StorageKeys::PART_CURRENT_TOTAL_ACTIVE_CELLS));
    DataManager::DeleteKey(StorageKeys::PartKey(prefix, StorageKeys::PART_CURRENT_COST_ADDED));
    DataManager::DeleteKey(StorageKeys::PartKey(prefix, StorageKeys::PART_ELEMENT_STATUS));
    DataManager::DeleteKey(StorageKeys::PartKey(prefix, StorageKeys::PART_CELLS_BOOST_PER_UPGRADE));
}

}  // namespace core
