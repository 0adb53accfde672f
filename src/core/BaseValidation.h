#pragma once
// One buildable part: its authored definition (size in cells, prices, cost growth, production per
// cell, prerequisites) and its runtime state (cells added, cost accumulated, production per cell
// after upgrades, status), which it keeps in the store under keys made from its ElementType name.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Coin.h"
#include "core/Decimal.h"
#include "core/ElementStatus.h"
#include "core/ElementType.h"
#include "core/IValidation.h"
#include "core/RequiredElements.h"
#include "platform/ui/Sprite.h"
#include "platform/world/AnimationCurve.h"

namespace core {

// The language-table key of a part's description, from its element type ("TIRES_desc").
inline std::string PartDescriptionKey(std::string_view elementType) {
    return std::string(elementType) + "_desc";
}

class BaseValidation : public IValidation {
public:
    // What the editor (the content loader) fills in for the private authored fields.
    struct AuthoredData {
        std::string elementnName;
        int64_t cellMaxLimit = 0;
        int64_t cost = 0;
        int64_t activatePrice = 0;
        int64_t defaultCellsBoostPerUpgrade = 0;
        float baseCostMultiplier = 0.0f;
        std::vector<RequiredElements> requiredElementsToUnlock;
    };

    BaseValidation() = default;
    ~BaseValidation() override = default;

    // Sets the private authored fields; the production per cell starts at the authored default.
    void SetAuthoredData(AuthoredData data);

    // --- runtime state, saved ---
    int currentTotalActiveCells = 0;    // 0 .. cellmaxLimit()
    MyCurrancy::Coin currentCostAdded;  // cost accumulated on top of the base cost
    Decimal cellsBoostPerUpgrade;       // cells per second each added cell produces

    // --- public authored fields ---
    ElementType elementType = ElementType::STOMACH;
    std::string descriptionText;  // the English text of the part's file
    // The description in the player's language (the part's file's text when the table has none).
    std::string LocalizedDescription() const;
    engine::SpritePtr largeIconSprite;
    // Maps the filled fraction (0..1) to the extra cost factor; clamped outside its keys.
    engine::AnimationCurve ExtraCostMultiplierCurve = engine::AnimationCurve::Identity();

    // --- accessors ---
    ElementStatus elementStatus() const { return m_elementStatus; }
    void elementStatus(ElementStatus status) { m_elementStatus = status; }
    const std::string& elementnName() const { return m_elementnName; }
    int64_t cellmaxLimit() const { return m_cellMaxLimit; }
    int64_t cost() const { return m_cost; }
    int64_t activatePrice() const { return m_activatePrice; }
    int64_t defaultCellsBoostPerUpgrade() const { return m_defaultCellsBoostPerUpgrade; }
    float baseCostMultiplier() const { return m_baseCostMultiplier; }
    float extraCostMultiplier() const { return m_extraCostMultiplier; }
    const std::vector<RequiredElements>& GetRequiredElementsToUnlock() const {
        return m_requiredElementsToUnlock;
    }

    // Forgets the cells and the accumulated cost (before LoadData, when a panel is set up).
    void Init();
    // No part judges the player: always false.
    bool IsValid(const PlayerData& playerData) override;

    // The price of the next cell: the base cost plus the accumulated cost.
    MyCurrancy::Coin GetCurrentCost() const;
    // Advances the accumulated cost after a cell was added (the cell count already includes it):
    // B = accumulated + cost x baseCostMultiplier, then accumulated = B + B x curve(filled fraction).
    void CalculateNextCost();
    // Evaluates the cost curve at the filled fraction into extraCostMultiplier(); a failure is
    // logged and the previous value kept.
    void GetExtraCostMultiplier();

    void SaveData() override;
    // The stored state; a cell count outside 0..cellmaxLimit() is clamped, and a boost that is
    // negative or would overflow the decimal for a full part reads as the default (each logged).
    void LoadData() override;
    void ClearAllData();

    // The storage prefix: the ElementType name ("TIRES_SPORTS").
    std::string StoragePrefix() const { return ToString(elementType); }

private:
    // The stored cell count within 0..cellmaxLimit(), logged when it was outside.
    int StoredCellCount(int stored) const;
    // The stored production per cell when it lies within 0 and the largest whose full part fits the
    // decimal; otherwise the authored default (logged).
    Decimal StoredBoost(Decimal stored) const;
    void MigrateFloatBoost(const std::string& key);

    ElementStatus m_elementStatus = ElementStatus::Locked;
    std::string m_elementnName;
    int64_t m_cellMaxLimit = 0;
    int64_t m_cost = 0;
    int64_t m_activatePrice = 0;
    int64_t m_defaultCellsBoostPerUpgrade = 0;
    float m_baseCostMultiplier = 0.0f;
    float m_extraCostMultiplier = 0.0f;
    std::vector<RequiredElements> m_requiredElementsToUnlock;
};

}  // namespace core
