#include "core/BaseValidation.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/BootFlags.h"
#include "core/DataManager.h"
#include "core/StorageKeys.h"
#include "core/TextLookup.h"
#include "platform/engine/Log.h"

namespace core {

using MyCurrancy::Coin;

std::string BaseValidation::LocalizedDescription() const {
    const std::string key = PartDescriptionKey(ToString(elementType));
    std::string text = TextLookup::Current().GetText(key);
    // Without a language manager the lookup answers the key itself.
    return text.empty() || text == key ? descriptionText : text;
}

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
    currentTotalActiveCells = StoredCellCount(
        DataManager::GetInt(StorageKeys::PartKey(prefix, StorageKeys::PART_CURRENT_TOTAL_ACTIVE_CELLS), 0));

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
    cellsBoostPerUpgrade =
        StoredBoost(DataManager::GetDecimal(boostKey, Decimal(m_defaultCellsBoostPerUpgrade)));
}

// A part holds 0 up to its capacity; a damaged count beyond that would produce cells never paid for.
int BaseValidation::StoredCellCount(int stored) const {
    const int64_t clamped = std::clamp<int64_t>(stored, 0, std::max<int64_t>(0, m_cellMaxLimit));
    if (clamped != stored)
        engine::Debug::LogWarning(fmt::format("{}: stored cell count {} is outside 0..{}; read as {}",
                                              StoragePrefix(), stored, m_cellMaxLimit, clamped));
    return static_cast<int>(clamped);
}

// A cell never produces less than nothing, and a full part's production fits the decimal: a stored
// boost outside that is damaged (no upgrade comes near it) and would stop every sum and display of
// the part's production, so it reads as the authored default.
Decimal BaseValidation::StoredBoost(Decimal stored) const {
    const uint128 cells = static_cast<uint128>(std::max<int64_t>(1, m_cellMaxLimit));
    const Decimal largest = Decimal::FromParts(Decimal::kMaxCoefficient / cells, 0, false);
    if (stored >= Decimal(0) && stored <= largest) return stored;
    engine::Debug::LogWarning(fmt::format("{}: stored boost {} is outside 0..{} (the most {} cells can produce); "
                                          "read as the default {}",
                                          StoragePrefix(), stored.ToString(), largest.ToString(), m_cellMaxLimit,
                                          m_defaultCellsBoostPerUpgrade));
    return Decimal(m_defaultCellsBoostPerUpgrade);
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
