// The game manager: production, balance checks, part rules on made-up and shipped parts, the
// prerequisite lines, upgrade effects, the offline check, saving when the game is left, the
// prestige clearing and the camera moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "core/BaseUpgrade.h"
#include "core/DataManager.h"
#include "core/ProductionRules.h"
#include "core/RepeatableUpgradeData.h"
#include "core/RepeatableUpgradeDataContainer.h"
#include "core/StorageKeys.h"
#include "core/UpgradeData.h"
#include "platform/tween/Tween.h"
#include "platform/world/Camera.h"

namespace {

using core::ElementStatus;
using core::ElementType;
using core::ProductionRules;
using core::RepeatableUpgradeData;
using core::RepeatableUpgradeTypes;
using MyCurrancy::Coin;
namespace keys = core::StorageKeys;

// Base of the other manager suites below. It builds no parts itself, so each test chooses its
// content by calling BuildTwoParts() or Build().
class GameManagerTest : public testsupport::GameSceneFixture {
protected:
    // The last number given for each part is its boost per cell, 2 for the tyres and 3 for the
    // chassis. The chassis needs 5 tyre cells before it opens.
    void BuildTwoParts() {
        Build({MakePart(ElementType::TIRES, 10, 10, 2),
               MakePart(ElementType::CHASSIS, 10, 10, 3, {{ElementType::TIRES, 5}})});
    }
    // Goes through AddCell() one cell at a time, so the part's cost moves along with its count. A
    // count of zero adds nothing.
    void Fill(ElementType type, int cells) {
        for (int i = 0; i < cells; ++i) manager_->AddCell(Body(type));
    }
};

TEST_F(GameManagerTest, ProductionIsEveryAddedCellTimesItsBoostPlusTheBaseTimesTheEarningMultiplier) {
    BuildTwoParts();
    manager_->CalCulateCellGenerationPerSecond();
    EXPECT_EQ(database_->cellPerSecond, Coin(core::Decimal::Parse("0.85")));

    Fill(ElementType::TIRES, 10);
    Fill(ElementType::CHASSIS, 5);
    // Ten tyre cells at 2 and five chassis cells at 3 give 20 + 15 + 1 = 36, and 36 x 0.85 = 30.6.
    // The text shown to the player is rounded to a whole number, while a share of the rate is
    // taken from the exact value: 30.6 x 0.2 = 6.12.
    manager_->CalCulateCellGenerationPerSecond();
    EXPECT_EQ(database_->cellPerSecond, Coin(core::Decimal::Parse("30.6")));
    EXPECT_EQ(database_->cellPerSecondInText, "31");
    EXPECT_EQ(manager_->GetUnitsVaue(0.2f), Coin(core::Decimal::Parse("6.12")));

    // A one-time upgrade of 0.25 multiplies the tyres' boost: (25 + 15 + 1) x 0.85.
    core::UpgradeData upgrade;
    upgrade.elementType = ElementType::TIRES;
    upgrade.upgradeValue = 0.25f;
    manager_->ReflectUpgradeIntoGame(upgrade);
    // The boost grows by the upgrade's share of itself: 2 x 1.25 = 2.50. The upgrade also saves it
    // under the part's own key, as the next line checks, without a separate save call.
    EXPECT_EQ(Part(ElementType::TIRES).cellsBoostPerUpgrade.ToString(), "2.50");
    EXPECT_EQ(store_.GetString("TIRES-cellsBoostPerUpgrade"), "2.50");
    manager_->CalCulateCellGenerationPerSecond();
    EXPECT_EQ(database_->cellPerSecond, Coin(core::Decimal::Parse("34.85")));

    // The remote production record changes the earning multiplier.
    core::Constants::GAMEUPDATE_DATA = core::GameUpdateData{1.5f, 0.1f, 0.2f};
    // The same 41 units are now multiplied by 1.5, giving 61.5. The multiplier is read at each
    // calculation, so no part has to be rebuilt when the record changes.
    manager_->CalCulateCellGenerationPerSecond();
    EXPECT_EQ(database_->cellPerSecond, Coin(core::Decimal::Parse("61.5")));
}

// A price above the balance leaves the balance untouched; it is neither partly paid nor driven
// below zero.
TEST_F(GameManagerTest, TheBalanceOnlyPaysWhatItCovers) {
    BuildTwoParts();
    database_->totalUserCells = Coin(100);
    manager_->SubtractFromTotalUserCoin(Coin(101));
    EXPECT_EQ(database_->totalUserCells, Coin(100));
    EXPECT_TRUE(manager_->IsHigherThenTotalCells(Coin(100))) << "a price equal to the balance is too high";
    EXPECT_FALSE(manager_->IsHigherThenTotalCells(Coin(99)));
    // Paying the exact balance is allowed and leaves 0, although IsHigherThenTotalCells() reports
    // that same price as too high. The two checks treat equality differently, so one cannot stand
    // in for the other.
    manager_->SubtractFromTotalUserCoin(Coin(100));
    EXPECT_EQ(database_->totalUserCells, Coin(0));
    database_->totalUserCells = Coin(100);
    // Activation accepts a balance equal to the price: 100 is enough and 99 is not.
    EXPECT_TRUE(manager_->IsEnoughCellsAvailableToActivate(Body(ElementType::TIRES)));  // price 100
    database_->totalUserCells = Coin(99);
    EXPECT_FALSE(manager_->IsEnoughCellsAvailableToActivate(Body(ElementType::TIRES)));
}

// For an unlocked part the amount is the smaller of the chosen multiplier and the room left: 3 of
// 10 cells at x100 gives 7, and a full part gives 0. The status can override this: a completed
// part gives its 10 cells even at x1, and a part that still has to be activated gives 1 even at
// x100.
TEST_F(GameManagerTest, ThePerTapAmountIsCappedByWhatThePartStillHolds) {
    BuildTwoParts();
    core::BaseValidation& tires = Part(ElementType::TIRES);
    struct Case {
        ElementStatus status;
        int cells;
        int mul;
        int expected;
    };
    const Case cases[] = {
        {ElementStatus::Unlocked, 3, 100, 7},  {ElementStatus::Unlocked, 3, 1, 1},
        {ElementStatus::Unlocked, 10, 10, 0},  {ElementStatus::Locked, 0, 100, 10},
        {ElementStatus::Completed, 10, 1, 10}, {ElementStatus::LockedAndNeedToActivate, 0, 100, 1},
    };
    for (const Case& c : cases) {
        // Count and status are set directly, so each pair can be tried without filling the part.
        // Both must be in place before UpdateCellMultiplier(), which works out the amount from
        // them.
        tires.currentTotalActiveCells = c.cells;
        tires.elementStatus(c.status);
        manager_->UpdateCellMultiplier(c.mul);
        EXPECT_EQ(Body(ElementType::TIRES).cellAddMultiplier, c.expected)
            << "status " << static_cast<int>(c.status) << ", " << c.cells << " cells, x" << c.mul;
    }
}

TEST_F(GameManagerTest, CellsFillAPartAlongItsCostCurveUntilItIsComplete) {
    BuildTwoParts();
    core::BodyPart& tires = Body(ElementType::TIRES);
    // Base cost 10, base factor 0.5, straight curve: 10, 15.5, 22.6, 32.88.
    const char* prices[] = {"10", "15.5", "22.6", "32.88"};
    // Each price is read before its cell is added, because AddCell() moves the part on to the next
    // price. The comparison is in exact decimals, so a rounding change in the curve shows up here.
    for (const char* price : prices) {
        EXPECT_EQ(tires.data->GetCurrentCost(), Coin(core::Decimal::Parse(price)));
        manager_->AddCell(tires);
    }
    // Four of ten cells are in, so the filled share is 0.4.
    EXPECT_FLOAT_EQ(manager_->CheckAverage(tires), 0.4f);
    EXPECT_FALSE(manager_->CheckIsCompleted(tires));
    Fill(ElementType::TIRES, 6);
    EXPECT_TRUE(manager_->CheckIsCompleted(tires));
    // CheckIsCompleted() only reports that the part is full; this call records it and saves the
    // part. The status is stored as its number, here 2, so reordering ElementStatus would change
    // the meaning of existing saves.
    manager_->MaskAsCompleted(tires);
    EXPECT_EQ(store_.GetInt("TIRES-elementStatus"), 2);
    EXPECT_EQ(store_.GetInt("TIRES-currentTotalActiveCells"), 10);
    // The answer is yes only when the part has the asked type and is completed. The next two lines
    // break one condition each: first the type, then the completion.
    EXPECT_TRUE(manager_->CheckElementPaintElement(tires, ElementType::TIRES));
    EXPECT_FALSE(manager_->CheckElementPaintElement(tires, ElementType::CHASSIS));
    EXPECT_FALSE(manager_->CheckElementPaintElement(Body(ElementType::CHASSIS), ElementType::CHASSIS));
}

// The shipped content: the sedan opens part by part as the prerequisites fill.
class ShippedPartsTest : public GameManagerTest {
protected:
    // The override replaces the base SetUp(), so the base must be called, and called first, to
    // have the fixture ready before the shipped parts are built in it.
    void SetUp() override {
        GameManagerTest::SetUp();
        Build(ShippedParts());
    }
};

TEST_F(ShippedPartsTest, TheSedanOpensPartByPartAsItsPrerequisitesFill) {
    EXPECT_TRUE(manager_->CheckElementUnlocked(Body(ElementType::TIRES)));
    EXPECT_TRUE(manager_->CheckElementUnlocked(Body(ElementType::TIRES_SPORTS)));
    EXPECT_FALSE(manager_->CheckElementUnlocked(Body(ElementType::POWER_DISTRIBUTION)));

    // The needed amount is taken from the content instead of being written here, so a change of
    // the number in the shipped data does not break the test.
    const auto& firstNeed = Part(ElementType::POWER_DISTRIBUTION).GetRequiredElementsToUnlock().front();
    // Stops the test if the first need is another part, because the steps below fill tyres.
    ASSERT_EQ(firstNeed.elementType, ElementType::TIRES);
    // One cell short of the need must leave the part locked, and the next single cell must open
    // it; this fixes the comparison as "at least". The brake system stays locked because its own
    // need is power cells.
    Fill(ElementType::TIRES, static_cast<int>(firstNeed.requiredValue) - 1);
    EXPECT_FALSE(manager_->CheckElementUnlocked(Body(ElementType::POWER_DISTRIBUTION)));
    Fill(ElementType::TIRES, 1);
    EXPECT_TRUE(manager_->CheckElementUnlocked(Body(ElementType::POWER_DISTRIBUTION)));
    EXPECT_FALSE(manager_->CheckElementUnlocked(Body(ElementType::BRAKE_SYSTEM)));

    // Filling the tyres completes them; paint waits for every other sedan part to be full.
    Fill(ElementType::TIRES, Body(ElementType::TIRES).GetRemainingMeshCells());
    EXPECT_TRUE(manager_->CheckIsCompleted(Body(ElementType::TIRES)));
    EXPECT_FALSE(manager_->CheckElementUnlocked(Body(ElementType::PAINT)));
    // Walks the types by number, so it relies on the sedan's parts standing together in the enum
    // from TIRES to GLASS, each with a shipped definition. Parts that are already full get zero
    // cells, and PAINT is left out because its opening is what is being tested.
    for (int t = static_cast<int>(ElementType::TIRES); t <= static_cast<int>(ElementType::GLASS); ++t) {
        const auto type = static_cast<ElementType>(t);
        if (type != ElementType::PAINT) Fill(type, Body(type).GetRemainingMeshCells());
    }
    EXPECT_TRUE(manager_->CheckElementUnlocked(Body(ElementType::PAINT)));
}

// The start-up check works in both directions: it reopens a completed part that is not full and
// locks an open part whose needs are not met. The power part shows that a status which fits its
// cells is left alone.
TEST_F(ShippedPartsTest, AtStartUnmetPartsLockAndUnfilledCompletedPartsReopen) {
    core::BaseValidation& tires = Part(ElementType::TIRES);
    core::BaseValidation& power = Part(ElementType::POWER_DISTRIBUTION);
    core::BaseValidation& brakes = Part(ElementType::BRAKE_SYSTEM);
    tires.currentTotalActiveCells = 12;
    tires.elementStatus(ElementStatus::Completed);  // stored as complete but not full
    power.elementStatus(ElementStatus::Unlocked);   // its 10 tyre cells are there
    brakes.elementStatus(ElementStatus::Unlocked);  // but not its power cells
    manager_->LockElementsIfNotValidate();
    EXPECT_EQ(tires.elementStatus(), ElementStatus::Unlocked);
    EXPECT_EQ(power.elementStatus(), ElementStatus::Unlocked);
    EXPECT_EQ(brakes.elementStatus(), ElementStatus::Locked);
    EXPECT_FALSE(store_.HasKey("BRAKE_SYSTEM-elementStatus")) << "statuses are not saved here";
}

// The text is the title followed by the needs, joined by " | ". A need is green once its cells are
// there and grey until then, each judged by itself, so one line can show both colours.
TEST_F(ShippedPartsTest, PrerequisiteLinesColourEachNeedByWhetherItIsMet) {
    EXPECT_EQ(manager_->GenerateRequiredText(Body(ElementType::POWER_DISTRIBUTION)),
              "Unlocks_at_title <color=#3E4142>10 Tires</color>");
    Fill(ElementType::TIRES, 10);
    EXPECT_EQ(manager_->GenerateRequiredText(Body(ElementType::POWER_DISTRIBUTION)),
              "Unlocks_at_title <color=green>10 Tires</color>");
    Fill(ElementType::ENGINE, 60);
    EXPECT_EQ(manager_->GenerateRequiredText(Body(ElementType::ENGINE_COOLER)),
              "Unlocks_at_title <color=#3E4142>30 Chassis</color> | <color=green>60 Engine</color>");
    EXPECT_EQ(manager_->GenerateRequiredText(Body(ElementType::CHASSIS_SPORTS)),
              "Unlocks_at_title <color=#3E4142>40 Battery</color> | <color=#3E4142>100 Suspensions</color>");
    // A paint part's needs are replaced by one fixed line saying that everything must be full, so
    // the player does not get a long list.
    EXPECT_EQ(manager_->GenerateRequiredText(Body(ElementType::PAINT_YACHT)), "Unlocks_at_all_max_title");

    // The version without an argument builds the lines for the parts and leaves each in its part's
    // requiredText.
    manager_->GenerateRequiredText();
    EXPECT_EQ(Body(ElementType::POWER_DISTRIBUTION).requiredText,
              "Unlocks_at_title <color=green>10 Tires</color>");
    EXPECT_EQ(Body(ElementType::TIRES).requiredText, "Unlocks_at_title ") << "no prerequisites, no needs";
}

// A language table stand-in: another language than English.
class GermanTexts final : public core::ITextLookup {
public:
    std::string GetText(const std::string& key) override {
        // Other keys come back unchanged, so a wrong key would appear as itself in the result.
        return key == "Unlocks_at_title" ? "Frei ab" : key;
    }
    // The brackets make it visible that a name went through the lookup and in which form it was
    // passed.
    std::string GetLocalizeElementName(const std::string& name) override { return "[" + name + "]"; }
    int currentLanguageID() override { return 7; }
};

TEST_F(ShippedPartsTest, OtherLanguagesTakeTheLocalizedPartNames) {
    // Only a pointer is installed, so this object has to outlive the calls that use it.
    GermanTexts german;
    core::TextLookup::Install(&german);
    // The lookup gets the upper-case name with the vehicle suffix removed, TIRES, and its answer
    // goes in as it is; the title-casing seen in the English lines is not applied.
    EXPECT_EQ(manager_->GenerateRequiredText(Body(ElementType::DISC_BRAKE_MOTORCYCLE)),
              "Frei ab <color=#3E4142>40 [TIRES]</color>");
}

// Only a vehicle ending is cut, and the remaining underscores become spaces. HOOD_BOOT has two
// words but no vehicle ending, so it keeps both.
TEST_F(GameManagerTest, PartNamesLoseTheirVehicleSuffix) {
    const std::pair<ElementType, const char*> cases[] = {
        {ElementType::TIRES_SPORTS, "TIRES"},
        {ElementType::FUEL_TANK_MOTORCYCLE, "FUEL TANK"},
        {ElementType::INSIDE_CABIN_AUTONOMOUS, "INSIDE CABIN"},
        {ElementType::MAIN_ROTOR_HELICOPTER, "MAIN ROTOR"},
        {ElementType::SKY_DECK_HELM_YACHT, "SKY DECK HELM"},
        {ElementType::HOOD_BOOT, "HOOD BOOT"},
    };
    for (const auto& [type, name] : cases) EXPECT_EQ(manager_->GetUPPERElementNameFromType(type), name);
    EXPECT_EQ(manager_->ToTitleCase("SKY DECK HELM"), "Sky Deck Helm");
    EXPECT_EQ(manager_->ToTitleCase("gps"), "Gps");
    // An apostrophe does not begin a new word, so the "s" after it stays small, while the rest of
    // SEAT is lowered.
    EXPECT_EQ(manager_->ToTitleCase("driver's SEAT"), "Driver's Seat");
}

class RepeatableUpgradeTest : public GameManagerTest {
protected:
    // Builds an upgrade in memory with just the members these tests need; the cost of 2500 matters
    // only where a test replaces it.
    static RepeatableUpgradeData Upgrade(RepeatableUpgradeTypes type, float value) {
        RepeatableUpgradeData upgrade;
        upgrade.repeatableUpgradeTypes = type;
        upgrade.upgradeValue = value;
        upgrade.cost = Coin(2500);
        return upgrade;
    }
};

// Both offline upgrades multiply the current value and stop at a limit. The time goes from 3600 to
// 3960 seconds with 0.1, and the share goes from 0.1 to 0.15 with 0.5.
TEST_F(RepeatableUpgradeTest, TheOfflineCapsStopExactlyAtTheirLimits) {
    BuildTwoParts();
    const RepeatableUpgradeData time =
        Upgrade(RepeatableUpgradeTypes::UPGRADE_ID_OFFLINE_CELL_PRODUCTION_TIME, 0.1f);
    manager_->ReflectUpgradeIntoGame(time);
    EXPECT_FLOAT_EQ(database_->gameData.maxOfflineAllowedTimeInSecond, 3960.0f);
    // From 3600 the 22nd step would pass 28800, so the later ones run against the limit. The
    // comparison is exact because the limit itself must be stored, not a value close to it.
    for (int i = 0; i < 40; ++i) manager_->ReflectUpgradeIntoGame(time);
    EXPECT_EQ(database_->gameData.maxOfflineAllowedTimeInSecond, 28800.0f);

    const RepeatableUpgradeData share =
        Upgrade(RepeatableUpgradeTypes::UPGRADE_ID_OFFLINE_CELL_PRODUCTION, 0.5f);
    manager_->ReflectUpgradeIntoGame(share);
    EXPECT_FLOAT_EQ(database_->gameData.maxOfflineEnergyUserCanGet(), 0.15f);
    for (int i = 0; i < 10; ++i) manager_->ReflectUpgradeIntoGame(share);
    EXPECT_EQ(database_->gameData.maxOfflineEnergyUserCanGet(), 0.8f);

    // The test makes no save call, so finding the limits in the stored record shows that applying
    // an upgrade saves it.
    const auto saved = platform::json::FromJson<core::GameData>(store_.GetString(keys::GAME_DATA));
    EXPECT_EQ(saved.maxOfflineAllowedTimeInSecond, 28800.0f);
    EXPECT_EQ(saved.maxOfflineEnergyUserCanGet(), 0.8f);
}

TEST_F(RepeatableUpgradeTest, FromTheThirdSparkPlugUpgradeOnTheOfferAlternates) {
    BuildTwoParts();
    core::GameData& gameData = database_->gameData;
    const RepeatableUpgradeData spark =
        Upgrade(RepeatableUpgradeTypes::UPGRADE_ID_CELL_PRODUCTION_ON_TAP, 0.1f);
    // The single offer stays for the first two upgrades, and from the third on the flag flips each
    // time: false, true, false.
    const bool expectedSingle[] = {true, true, false, true, false};
    for (int i = 0; i < 5; ++i) {
        manager_->ReflectUpgradeIntoGame(spark);
        EXPECT_EQ(gameData.sparkPlugUpateMax, i + 1);
        EXPECT_EQ(gameData.isSingleSparkPlug, expectedSingle[i]) << "after upgrade " << i + 1;
    }
    // This upgrade adds its value instead of multiplying: the constructor's 0.1 plus five times
    // 0.1 is 0.6. Five float additions may leave a rounding error, hence the tolerance.
    EXPECT_NEAR(gameData.cellProductionOnTapPercent, 0.6f, 1e-6f);
}

TEST_F(RepeatableUpgradeTest, TheCellRowOfAnUpgradeShowsItsNewPrice) {
    BuildTwoParts();
    RepeatableUpgradeData spark = Upgrade(RepeatableUpgradeTypes::UPGRADE_ID_CELL_PRODUCTION_ON_TAP, 0.1f);
    spark.cost = Coin(15555);
    int rowStandIn = 0;
    // The pointer serves as a token to compare and pass on. There is no real row behind it, so
    // nothing may read through it.
    auto* row = reinterpret_cast<UpgradeScrollViewElementUsingCell*>(&rowStandIn);  // identity only
    spark.upgradeScrollViewElementUsingCell = row;

    engine::Debug::BeginCapture();
    // With no hook set the upgrade must still go through, leaving a log line where the row text
    // would have been written.
    manager_->ReflectUpgradeIntoGame(spark);
    EXPECT_TRUE(engine::Debug::CapturedContains("no upgrade row text hook"));

    std::vector<std::pair<UpgradeScrollViewElementUsingCell*, std::string>> written;
    manager_->setUpgradeRowCostText = [&](UpgradeScrollViewElementUsingCell* r, const std::string& text) {
        written.emplace_back(r, text);
    };
    manager_->ReflectUpgradeIntoGame(spark);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].first, row);
    // 15555 is 15.555 thousand, shown with two decimals and rounded up.
    EXPECT_EQ(written[0].second, "15.56k");
}

// Two separate conditions are tested: a long enough absence, and offline earning being opened by a
// first tyre cell. The absence check takes no account of the cells.
TEST_F(GameManagerTest, OfflineEarningsNeedTheMinimumAbsenceAndATyreCell) {
    BuildTwoParts();
    EXPECT_FALSE(manager_->ShouldINeedToDisplayOfflineCellGeneration()) << "no stamp: no absence";
    database_->SetGameOfflineTime();
    clock_.Advance(59.9);
    EXPECT_FALSE(manager_->ShouldINeedToDisplayOfflineCellGeneration());
    // Brings the absence from 59.9 to 60 seconds, so the minimum itself already counts.
    clock_.Advance(0.1);
    EXPECT_TRUE(manager_->ShouldINeedToDisplayOfflineCellGeneration());
    // The stamp now lies in the future, which makes the absence negative; that must read as too
    // short and not as a long time away.
    clock_.Advance(-3600.0);  // the clock was set back
    EXPECT_FALSE(manager_->ShouldINeedToDisplayOfflineCellGeneration());

    EXPECT_FALSE(manager_->IsOfflineCellGenerationUnlocked());
    Fill(ElementType::TIRES, 1);
    EXPECT_TRUE(manager_->IsOfflineCellGenerationUnlocked());
}

// Pausing and quitting both save, but only after isGameInitialized is set. While the game is still
// loading, the values in memory are not yet the player's, and saving them would overwrite real
// progress.
TEST_F(GameManagerTest, LeavingTheGameSavesTheBalancesRecordAndTimeOnceInitialised) {
    BuildTwoParts();
    database_->totalUserCells = Coin(4321);
    database_->lifetimeUserCells = Coin(9876);
    database_->gameData.userDiamonds = 55;

    engine_->SetApplicationPaused(true);  // during the loading steps
    engine_->SetApplicationPaused(false);
    EXPECT_FALSE(store_.HasKey(keys::USER_TOTAL_CELL));
    EXPECT_FALSE(store_.HasKey(keys::GAME_DATA));
    EXPECT_FALSE(store_.HasKey(keys::OFFLINE_GAME_TIME));

    manager_->isGameInitialized = true;
    engine_->SetApplicationPaused(true);
    EXPECT_EQ(store_.GetString(keys::USER_TOTAL_CELL), "4321");
    EXPECT_EQ(store_.GetString(keys::USER_LIFETIME_CELL), "9876");
    EXPECT_EQ(platform::json::FromJson<core::GameData>(store_.GetString(keys::GAME_DATA)).userDiamonds, 55);
    EXPECT_EQ(store_.GetString(keys::OFFLINE_GAME_TIME), "03/05/2026 14:07:09");

    database_->totalUserCells = Coin(5000);
    clock_.Advance(30.0);
    // Quitting saves again with the newer balance and a new stamp, 30 seconds after the first, so
    // what happened since the pause is not lost.
    engine_->Quit();
    EXPECT_EQ(store_.GetString(keys::USER_TOTAL_CELL), "5000");
    EXPECT_EQ(store_.GetString(keys::OFFLINE_GAME_TIME), "03/05/2026 14:07:39");
}

TEST_F(GameManagerTest, ReturningAfterAnAbsenceAsksForTheOfflineScreen) {
    BuildTwoParts();
    int shown = 0;
    manager_->displayOfflineEnergyView = [&] { ++shown; };
    manager_->isGameInitialized = true;

    // Pausing writes the time of leaving, the clock then moves while the game is paused, and
    // resuming measures the difference. Moving the clock before the pause would give an absence of
    // zero.
    const auto awayFor = [&](double seconds) {
        engine_->SetApplicationPaused(true);
        clock_.Advance(seconds);
        engine_->SetApplicationPaused(false);
    };
    awayFor(600.0);
    EXPECT_EQ(shown, 0) << "offline earning opens with the first tyre cell";
    Fill(ElementType::TIRES, 1);
    awayFor(59.0);
    EXPECT_EQ(shown, 0) << "shorter than the minimum";
    awayFor(60.0);
    EXPECT_EQ(shown, 1);

    // Without a screen to call, the manager reports it in the log instead of calling an empty
    // hook.
    manager_->displayOfflineEnergyView = nullptr;
    engine::Debug::BeginCapture();
    awayFor(600.0);
    EXPECT_TRUE(engine::Debug::CapturedContains("no offline earnings screen is wired"));
}

TEST_F(GameManagerTest, DestroyingTheSceneSavesAndForgetsTheInstance) {
    BuildTwoParts();
    EXPECT_EQ(core::GameManager::Instance, manager_);
    manager_->isGameInitialized = true;
    database_->totalUserCells = Coin(777);
    engine::GameObject::Destroy(sceneObject_);
    // Runs a frame for the destruction to take effect. From here on manager_ must not be used; the
    // checks read the store and the static Instance, which has to be null so that later code does
    // not reach a destroyed manager.
    Frames(1);
    EXPECT_EQ(store_.GetString(keys::USER_TOTAL_CELL), "777");
    EXPECT_TRUE(store_.HasKey(keys::OFFLINE_GAME_TIME));
    EXPECT_EQ(core::GameManager::Instance, nullptr);
}

// Writes one of each kind of saved key first, so that the clearing has something to remove: part,
// one-time upgrade, repeatable upgrade, record, balances and time of leaving.
TEST_F(GameManagerTest, PrestigeClearingKeepsOnlyThePrestigeRecord) {
    auto tiresChain = std::make_shared<core::BaseUpgrade>();
    auto level = std::make_shared<core::UpgradeData>();
    level->elementType = ElementType::TIRES;
    tiresChain->upgradeData.push_back(level);
    auto repeatables = std::make_shared<core::RepeatableUpgradeDataContainer>();
    auto spark = std::make_shared<RepeatableUpgradeData>();
    spark->repeatableUpgradeTypes = RepeatableUpgradeTypes::UPGRADE_ID_CELL_PRODUCTION_ON_TAP;
    repeatables->repeatableUpgrades.push_back(spark);
    upgrades_->SetAuthoredData({tiresChain}, repeatables);
    BuildTwoParts();

    Fill(ElementType::TIRES, 3);
    Part(ElementType::TIRES).SaveData();
    level->isUsed = true;
    level->SaveData();
    spark->SaveData();
    database_->SaveGameData();
    database_->SaveUserTotalCells();
    database_->SaveUserLifeTimeCells();
    database_->SetGameOfflineTime();
    // Loading is enough to create the prestige key, because a missing prestige record is saved at
    // once.
    database_->LoadPrestige();
    store_.SetInt(keys::TUTORIAL_CAR, 1);

    manager_->ClearGameDataForPrestige();
    // Part keys start with the type's name, and one-time upgrade keys hold the type and the
    // level's place in its chain. A new saved member needs to be cleared as well, or its old value
    // would come back after a prestige.
    for (const char* key :
         {keys::GAME_DATA, keys::USER_TOTAL_CELL, keys::USER_LIFETIME_CELL, keys::OFFLINE_GAME_TIME,
          "TIRES-currentTotalActiveCells", "TIRES-currentCostAdded", "TIRES-elementStatus",
          "TIRES-cellsBoostPerUpgrade", "Upgrade_TIRES_0_isUsed", "Upgrade_TIRES_0_isUsedUsingAd",
          "Upgrade_CostUPGRADE_ID_CELL_PRODUCTION_ON_TAP"}) {
        EXPECT_FALSE(store_.HasKey(key)) << key;
    }
    EXPECT_TRUE(store_.HasKey(keys::PRESTIGE));
    EXPECT_TRUE(store_.HasKey(keys::TUTORIAL_CAR)) << "settings and tutorials are not game keys";

    // The full clearing goes one step further than the prestige one and removes the prestige
    // record too.
    manager_->ClearGameData();
    EXPECT_FALSE(store_.HasKey(keys::PRESTIGE));
}

TEST_F(GameManagerTest, CameraAnglesTweenTheRigCameraOntoTheirExactValues) {
    BuildTwoParts();
    core::CameraAngleDataContainter angles;
    // An entry with default values in first place. The expected results are those of the second
    // entry, so picking the wrong index would be noticed.
    angles.cameraAngles.push_back({});
    angles.cameraAngles.push_back({1.0f, 2.5f, -12.0f, 15.0f, 200.0f, 0.0f, 24.0f, 0.5f, 300.0f});

    engine::Debug::BeginCapture();
    // Without a camera hook the call only logs; the same call is repeated below once the hook is
    // set.
    manager_->SetDefaultCameraAngle(angles);
    EXPECT_TRUE(engine::Debug::CapturedContains("no pinch-zoom camera is wired"));

    engine::GameObject* rig = engine::GameObject::Create("MainCamera");
    auto* camera = rig->AddComponent<engine::Camera>();
    camera->rect = engine::Rect{0.0f, 0.3f, 1.0f, 1.0f};
    manager_->pinchZoomMainCamera = [camera] { return camera; };
    manager_->SetDefaultCameraAngle(angles);
    // Part of the way through, the view must lie strictly between 0.3 and 0, which shows that it
    // glides and does not jump.
    Frames(12);  // 0.4 s: under way
    EXPECT_GT(camera->rect.y, 0.0f);
    EXPECT_LT(camera->rect.y, 0.3f);
    Frames(20);
    // The comparisons are exact: the tween has to end on the given values themselves and not on
    // the last step close to them.
    EXPECT_EQ(camera->rect.y, 0.0f);
    EXPECT_EQ(camera->fieldOfView, 24.0f);
    EXPECT_EQ(camera->nearClipPlane, 0.5f);
    EXPECT_EQ(camera->farClipPlane, 300.0f);
    EXPECT_EQ(rig->transform().localPosition(), (engine::Vector3{1.0f, 2.5f, -12.0f}));
    EXPECT_EQ(rig->transform().localEulerAngles(), (engine::Vector3{15.0f, 200.0f, 0.0f}));
}

// The prestige value, counted as at least 1, is multiplied by the permanent factor 2, and a
// running timer adds 2 more. Prestige 3 with the timer on gives 3 x 2 + 2 = 8, not 12. Half a
// second left on the timer counts in full, and prestige 0.5 still gives 2.
TEST(ProductionRulesTest, ThePerSecondFactorAddsDoubleSpeedToThePrestigeGain) {
    struct Case {
        float prestige;
        float timer2x;
        float factor;
    };
    const Case cases[] = {{1.0f, 0.0f, 2.0f}, {1.0f, 10.0f, 4.0f}, {3.0f, 0.0f, 6.0f},
                          {3.0f, 0.5f, 8.0f}, {0.5f, 0.0f, 2.0f},  {0.5f, 5.0f, 4.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ProductionRules::TimeScaleForCoin(c.prestige, c.timer2x, 2), c.factor)
            << c.prestige << " " << c.timer2x;
    }
}

// Each call adds one second. Going from 178 to 179 changes nothing, reaching 180 adds 0.01, and
// 180 more calls reach 360 for the next 0.01. The gain is added, not compounded, so the result is
// 1.02.
TEST(ProductionRulesTest, PrestigeGrowsAtEachWholeMultipleOfItsPeriod) {
    core::PrestigeData prestige;
    prestige.prestigeTime = 178.0f;
    ProductionRules::AdvancePrestigeTime(prestige);
    EXPECT_FLOAT_EQ(prestige.prestigeValue, 1.0f);
    ProductionRules::AdvancePrestigeTime(prestige);
    EXPECT_FLOAT_EQ(prestige.prestigeTime, 180.0f);
    EXPECT_FLOAT_EQ(prestige.prestigeValue, 1.01f);
    for (int i = 0; i < 180; ++i) ProductionRules::AdvancePrestigeTime(prestige);
    EXPECT_FLOAT_EQ(prestige.prestigeValue, 1.02f);
}

// Sixty seconds x 0.1 x 12.5 = 75. Of 100000 seconds only the allowed 28800 count: 28800 x 0.8 x
// 12.5 = 288000. A negative absence pays nothing and does not take cells away.
TEST(ProductionRulesTest, OfflinePayoutIsTheCreditableSecondsTimesShareTimesProduction) {
    const Coin perSecond(core::Decimal::Parse("12.5"));
    EXPECT_EQ(ProductionRules::OfflineCells(60, 3600.0f, 0.1f, perSecond), Coin(75));
    EXPECT_EQ(ProductionRules::OfflineCells(100000, 28800.0f, 0.8f, perSecond), Coin(288000)) << "capped";
    EXPECT_EQ(ProductionRules::OfflineCells(-500, 3600.0f, 0.5f, perSecond), Coin(0)) << "clock set back";
    EXPECT_EQ(ProductionRules::OfflineCells(3600, 3600.9f, 1.0f, Coin()), Coin(0));
    // Fractions are cut towards zero, so -1.5 becomes -1 and not -2.
    EXPECT_EQ(ProductionRules::ElapsedWholeSeconds(59.99), 59);
    EXPECT_EQ(ProductionRules::ElapsedWholeSeconds(-1.5), -1);
}

// The overflow is provoked at three places: in one part's product, in the sum of two products that
// each fit, and in the final multiplication. In each the rate must stay at the maximum without an
// exception, because the calculation is repeated every second.
TEST_F(GameManagerTest, AProductionBeyondTheDecimalIsHeldAtTheMaximumAndLoggedOnce) {
    const core::Decimal max = core::Decimal::MaxValue();
    struct Case {
        const char* name;
        core::Decimal tiresBoost;
        core::Decimal chassisBoost;
        float earningMultiplier;  // installed as it stands, past the checks of a served record
    };
    const Case cases[] = {
        {"one part's boost at the decimal maximum", max, 3, 0.85f},
        {"two parts that each fit but not together", max / 10, max / 10, 0.85f},
        {"a multiplier that takes the sum beyond", max / 20, 3, 1e30f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Building again gives each case empty parts; cells left from an earlier case would change
        // the sum checked at the end.
        BuildTwoParts();
        Fill(ElementType::TIRES, 10);
        Fill(ElementType::CHASSIS, 6);
        Part(ElementType::TIRES).cellsBoostPerUpgrade = c.tiresBoost;
        Part(ElementType::CHASSIS).cellsBoostPerUpgrade = c.chassisBoost;
        core::Constants::GAMEUPDATE_DATA = core::GameUpdateData{c.earningMultiplier, 0.1f, 0.2f};
        // Starts the captured lines afresh, so the count below covers this case only.
        engine::Debug::BeginCapture();
        for (int second = 0; second < 3; ++second)
            ASSERT_NO_THROW(manager_->CalCulateCellGenerationPerSecond());
        EXPECT_EQ(database_->cellPerSecond, Coin(max));
        EXPECT_FALSE(database_->cellPerSecondInText.empty());
        int overflowLines = 0;
        for (const std::string& line : engine::Debug::Captured())
            if (line.find("production per second overflows") != std::string::npos) ++overflowLines;
        EXPECT_EQ(overflowLines, 1) << "logged once, not every second";

        // Once the rate fits again it is computed as usual, and a later overflow is logged anew.
        Part(ElementType::TIRES).cellsBoostPerUpgrade = 2;
        Part(ElementType::CHASSIS).cellsBoostPerUpgrade = 3;
        // Removing the record brings the multiplier back to 0.85, so the rate is (10 x 2 + 6 x 3 +
        // 1) x 0.85 = 33.15. This successful calculation also rearms the log line that the next
        // case expects once more.
        core::Constants::GAMEUPDATE_DATA.reset();
        manager_->CalCulateCellGenerationPerSecond();
        EXPECT_EQ(database_->cellPerSecond, Coin(core::Decimal::Parse("33.15")));
    }
}

}  // namespace
