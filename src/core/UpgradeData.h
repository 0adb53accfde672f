#pragma once
// One upgrade level as authored in an upgrade list, with its runtime state. A one-time level
// multiplies its part's production per cell by (upgradeValue + 1) once bought.
#include <memory>
#include <string>

#include "core/BaseUpgradeMode.h"
#include "core/Coin.h"
#include "core/CurrancyDigits.h"
#include "core/ElementType.h"
#include "platform/ui/Sprite.h"

// The upgrade panel's row types (declared by the gameplay screen).
class UpgradeScrollViewElementUsingCell;
class UpgradeScrollViewElementUsingADs;

namespace core {

class BaseValidation;
class BaseUpgrade;

class UpgradeData {
public:
    UpgradeData() = default;
    virtual ~UpgradeData() = default;
    UpgradeData(const UpgradeData&) = default;
    UpgradeData& operator=(const UpgradeData&) = default;

    // --- authored ---
    std::string description;  // turned to lower case when its list is initialised
    BaseUpgradeMode baseUpgradeMode = BaseUpgradeMode::ONE_TIME;
    ElementType elementType = ElementType::STOMACH;
    engine::SpritePtr largeIconSprite;
    float upgradeValue = 0.0f;
    MyCurrancy::CurrancyDigits currancyDigits = MyCurrancy::CurrancyDigits::ONE;
    float currancyMultiplayer = 0.0f;

    // --- set at load / runtime ---
    int upgradeIndexForElement = 0;            // position in its list
    MyCurrancy::Coin cost;                     // the current price
    bool isUsed = false;                       // bought with cells (saved)
    std::shared_ptr<BaseValidation> baseData;  // the part, filled by the upgrade panel
    BaseUpgrade* baseUpgrade = nullptr;        // the owning list
    bool isUsedUsingAd = false;                // taken by watching a video (saved)
    UpgradeScrollViewElementUsingCell* upgradeScrollViewElementUsingCell = nullptr;  // not owned
    UpgradeScrollViewElementUsingADs* upgradeScrollViewElementUsingADs = nullptr;    // not owned

    // cost = CurrancyFrom(currancyDigits, currancyMultiplayer).
    virtual void CalculateCost();
    // Writes isUsed and isUsedUsingAd.
    virtual void SaveData();
    // Reads them, with the current values as defaults.
    virtual void LoadData();
    // Deletes the two flags.
    virtual void ClearAllData();

    // "Upgrade_<part>_<index>_isUsed" and "Upgrade_<part>_<index>_isUsedUsingAd".
    std::string IsUsedKey() const;
    std::string IsUsedUsingAdKey() const;
};

}  // namespace core
