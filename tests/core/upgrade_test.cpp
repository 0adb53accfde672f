// Upgrade prices, their keys, and what survives a restart (new objects over the same store).
#include <gtest/gtest.h>

#include <memory>

#include "CoreFixture.h"
#include "core/BaseUpgrade.h"
#include "core/Coin.h"
#include "core/CurrancyDigits.h"
#include "core/Decimal.h"
#include "core/RepeatableUpgradeData.h"
#include "core/RepeatableUpgradeDataContainer.h"
#include "core/UpgradeDatabase.h"

namespace {

using core::BaseUpgrade;
using core::Decimal;
using core::ElementType;
using core::RepeatableUpgradeData;
using core::RepeatableUpgradeDataContainer;
using core::RepeatableUpgradeTypes;
using core::UpgradeData;
using MyCurrancy::Coin;
using MyCurrancy::CurrancyDigits;

// What the content loader builds: a fresh set of objects each time, as after a restart.
struct Content {
    // Held by shared pointers, so a test changes the same objects the database was given.
    std::shared_ptr<BaseUpgrade> tires = std::make_shared<BaseUpgrade>();
    std::shared_ptr<RepeatableUpgradeDataContainer> repeatables =
        std::make_shared<RepeatableUpgradeDataContainer>();
    core::UpgradeDatabase database;

    // Constructing a Content is the whole restart: when it returns, levels are numbered and priced
    // and saved state has been read from the store. Anything a test wants loaded must be in the
    // store before this runs.
    Content() {
        // A price is the multiplier times its unit, so 1.5 thousand becomes 1500 and 12.5 thousand
        // 12500. All three are exact in a float, which lets the tests compare whole coins.
        const float prices[] = {1.5f, 4.0f, 12.5f};
        for (float price : prices) {
            auto level = std::make_shared<UpgradeData>();
            level->description = "Tires Grip UP";
            level->elementType = ElementType::TIRES;
            level->upgradeValue = 0.5f;
            level->currancyDigits = CurrancyDigits::THOUSAND;
            level->currancyMultiplayer = price;
            tires->upgradeData.push_back(level);
        }
        // The order matters: spark() takes entry 0 and offlineTime() entry 1.
        repeatables->repeatableUpgrades.push_back(
            Repeatable(RepeatableUpgradeTypes::UPGRADE_ID_CELL_PRODUCTION_ON_TAP));
        repeatables->repeatableUpgrades.push_back(
            Repeatable(RepeatableUpgradeTypes::UPGRADE_ID_OFFLINE_CELL_PRODUCTION_TIME));
        // Handed over only once both lists are filled, since Init works on what they hold.
        database.SetAuthoredData({tires}, repeatables);
        database.Init();
    }
    // Starts at 1.0 thousand, so 1000, and the increment of 0.5 makes each next price 1.5 times
    // the last.
    static std::shared_ptr<RepeatableUpgradeData> Repeatable(RepeatableUpgradeTypes type) {
        auto upgrade = std::make_shared<RepeatableUpgradeData>();
        upgrade->baseUpgradeMode = core::BaseUpgradeMode::REPEAT;
        upgrade->repeatableUpgradeTypes = type;
        upgrade->currancyDigits = CurrancyDigits::THOUSAND;
        upgrade->currancyMultiplayer = 1.0f;
        upgrade->upgradeCostValueIncrement = 0.5f;
        upgrade->upgradeValue = 0.1f;
        return upgrade;
    }
    RepeatableUpgradeData& spark() { return *repeatables->repeatableUpgrades[0]; }
    RepeatableUpgradeData& offlineTime() { return *repeatables->repeatableUpgrades[1]; }
};

// Every Content in a test works over the fixture's one store, which is how state passes from one
// to the next. Tests expecting authored prices rely on that store starting without saved upgrades.
class UpgradeTest : public testsupport::CoreFixture {};

TEST_F(UpgradeTest, InitNumbersTheLevelsPricesThemAndLinksThemToTheirList) {
    Content content;
    ASSERT_EQ(content.database.upgradeData.size(), 1u);
    // Pointer equality: the database must hold the authored objects themselves, not copies.
    EXPECT_EQ(content.database.upgradeData[0], content.tires);
    EXPECT_EQ(content.database.repeatableUpgradeData, content.repeatables);
    for (int i = 0; i < 3; ++i) {
        const UpgradeData& level = *content.tires->upgradeData[i];
        EXPECT_EQ(level.upgradeIndexForElement, i);
        EXPECT_EQ(level.baseUpgrade, content.tires.get());
        EXPECT_EQ(level.description, "tires grip up");
        EXPECT_FALSE(level.isUsed);
    }
    EXPECT_EQ(content.tires->upgradeData[0]->cost, Coin(int64_t{1500}));
    EXPECT_EQ(content.tires->upgradeData[2]->cost, Coin(int64_t{12500}));
    EXPECT_EQ(content.tires->GetNextUpgrade(), content.tires->upgradeData[0]);
}

TEST_F(UpgradeTest, BoughtLevelsSurviveARestart) {
    {
        // The inner scope destroys these objects before the restart, so the new ones can get the
        // flags only from the store.
        Content content;
        auto first = content.tires->GetNextUpgrade();
        first->isUsed = true;
        first->SaveData();
        auto second = content.tires->upgradeData[1];
        second->isUsedUsingAd = true;
        second->SaveData();
    }
    // The default of -1 tells a missing key from a stored 0; the next line thus proves that a
    // false flag is written too.
    EXPECT_EQ(store().GetInt("Upgrade_TIRES_0_isUsed", -1), 1);
    EXPECT_EQ(store().GetInt("Upgrade_TIRES_0_isUsedUsingAd", -1), 0);
    EXPECT_EQ(store().GetInt("Upgrade_TIRES_1_isUsedUsingAd", -1), 1);

    Content restarted;
    EXPECT_TRUE(restarted.tires->upgradeData[0]->isUsed);
    EXPECT_FALSE(restarted.tires->upgradeData[1]->isUsed);
    EXPECT_TRUE(restarted.tires->upgradeData[1]->isUsedUsingAd);
    // Level 1 was used through an ad only, which does not count as bought, so it is still the next
    // upgrade.
    EXPECT_EQ(restarted.tires->GetNextUpgrade(), restarted.tires->upgradeData[1]);
}

TEST_F(UpgradeTest, AFullyBoughtChainHasNoNextLevel) {
    Content content;
    EXPECT_FALSE(content.tires->IsAllCompleted());
    for (const auto& level : content.tires->upgradeData) level->isUsed = true;
    EXPECT_TRUE(content.tires->IsAllCompleted());
    // Callers must expect null at the end of a chain.
    EXPECT_EQ(content.tires->GetNextUpgrade(), nullptr);
    // A list without levels counts as completed.
    EXPECT_TRUE(BaseUpgrade{}.IsAllCompleted());
}

TEST_F(UpgradeTest, RepeatablePricesGrowAndSurviveARestart) {
    {
        Content content;
        EXPECT_EQ(content.spark().cost, Coin(int64_t{1000}));
        EXPECT_EQ(content.spark().initialCost, Coin(int64_t{1000}));
        // Growth compounds on the current price: 1000 * 1.5 = 1500, then 1500 * 1.5 = 2250. Adding
        // half of the initial price each time would give 2000.
        content.spark().CalculateNextCost();
        content.spark().SaveData();
        EXPECT_EQ(content.spark().cost, Coin(int64_t{1500}));
        content.spark().CalculateNextCost();
        content.spark().SaveData();
        EXPECT_EQ(content.spark().cost, Coin(int64_t{2250}));
    }
    // The price is stored as text under "Upgrade_Cost" joined directly to the type's name. Parsing
    // it first keeps the check independent of how the number is written.
    EXPECT_EQ(Decimal::Parse(store().GetString("Upgrade_CostUPGRADE_ID_CELL_PRODUCTION_ON_TAP")),
              Decimal(2250));

    Content restarted;
    EXPECT_EQ(restarted.spark().cost, Coin(int64_t{2250}));
    // The initial price comes from the authored data again and is not replaced by the saved one.
    EXPECT_EQ(restarted.spark().initialCost, Coin(int64_t{1000}));
    EXPECT_FALSE(restarted.spark().isUsed);
    EXPECT_EQ(restarted.offlineTime().cost, Coin(int64_t{1000}));  // its own key, never bought
    restarted.spark().CalculateCost();  // the panel recomputes before each purchase
    // Recomputing must leave a grown price alone: neither back to 1000 nor on to 3375.
    EXPECT_EQ(restarted.spark().cost, Coin(int64_t{2250}));
}

TEST_F(UpgradeTest, ClearingEverythingStartsAgainFromTheAuthoredPrices) {
    {
        Content content;
        content.tires->upgradeData[0]->isUsed = true;
        content.tires->upgradeData[0]->SaveData();
        content.spark().CalculateNextCost();
        content.spark().SaveData();
        content.tires->ClearAllData();
        content.repeatables->ClearAllData();
    }
    // Clearing removes the keys instead of writing zeros, so the next start finds nothing to load.
    EXPECT_FALSE(store().HasKey("Upgrade_TIRES_0_isUsed"));
    EXPECT_FALSE(store().HasKey("Upgrade_CostUPGRADE_ID_CELL_PRODUCTION_ON_TAP"));

    Content restarted;
    for (const auto& level : restarted.tires->upgradeData) EXPECT_FALSE(level->isUsed);
    EXPECT_EQ(restarted.spark().cost, Coin(int64_t{1000}));
}

TEST_F(UpgradeTest, UnreadableRepeatablePriceFallsBackToTheInitialPrice) {
    // The last two characters are letters O, not zeros. The text must be refused as a whole,
    // without taking the digits before them as a price, and it is stored first because Content
    // reads it while being built.
    store().SetString("Upgrade_CostUPGRADE_ID_CELL_PRODUCTION_ON_TAP", "1,5OO");
    Content content;
    EXPECT_EQ(content.spark().cost, Coin(int64_t{1000}));
}

TEST_F(UpgradeTest, TheGrowthFactorIsTakenWithSevenDigits) {
    Content content;
    // With the full float the price would be 1000 * 1.10000002384 = 1100.00002384; seven digits
    // make the factor 1.100000 and the price exactly 1100.
    content.spark().upgradeCostValueIncrement = 0.1f;  // 1.1f is 1.10000002384...
    content.spark().CalculateNextCost();
    EXPECT_EQ(content.spark().cost, Coin(int64_t{1100}));
}

}  // namespace
