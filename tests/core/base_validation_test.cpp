// A part's price growth, its keys in the store and the statuses it loads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "core/BaseValidation.h"
#include "core/BodyPart.h"
#include "core/BootFlags.h"
#include "core/Coin.h"
#include "core/Decimal.h"
#include "platform/engine/Log.h"

namespace {

using core::BaseValidation;
using core::Decimal;
using core::ElementStatus;
using core::ElementType;
using MyCurrancy::Coin;

// Drives one part at a time through its life: authored values go in through MakePart, AddCell
// raises the count and the price, and SaveData and LoadData carry the progress through the store.
// A test either saves from one part and loads into another, or plants raw keys first and looks at
// what LoadData makes of them. Besides the store, loading depends on the global
// BootFlags::localVersionUpdate, which has to be set before LoadData runs. Authored values are not
// saved, so a loading part needs the same ones to arrive at the same price.
class BaseValidationTest : public testsupport::CoreFixture {
protected:
    // The cost curve is left at the part's own default; tests that need another one replace it
    // afterwards. The authored name is the same for each part made here, so it cannot tell two
    // parts apart.
    static std::shared_ptr<BaseValidation> MakePart(ElementType type, int64_t cells, int64_t cost, float base,
                                                    int64_t boost = 1) {
        auto part = std::make_shared<BaseValidation>();
        part->elementType = type;
        // Designated initialisers must follow the order in which AuthoredData declares its
        // members.
        part->SetAuthoredData({.elementnName = "Part",
                               .cellMaxLimit = cells,
                               .cost = cost,
                               .activatePrice = 5 * cost,
                               .defaultCellsBoostPerUpgrade = boost,
                               .baseCostMultiplier = base,
                               .requiredElementsToUnlock = {}});
        return part;
    }
    // What the game manager does for one added cell.
    static void AddCell(BaseValidation& part) {
        // The count goes up first because the price step reads the filled fraction from it: the
        // first of ten cells is priced with 1/10, not 0/10.
        part.currentTotalActiveCells += 1;
        part.CalculateNextCost();
    }
};

TEST_F(BaseValidationTest, PricesFollowTheCostCurve) {
    auto part = MakePart(ElementType::TIRES, 10, 10, 0.5f);
    std::vector<Coin> prices{part->GetCurrentCost()};
    for (int i = 0; i < 3; ++i) {
        AddCell(*part);
        prices.push_back(part->GetCurrentCost());
    }
    // Each step adds the base share, 10 x 0.5 = 5, to the earlier additions and multiplies the sum
    // by 1 plus the filled fraction: 5 x 1.1 = 5.5, then (5.5 + 5) x 1.2 = 12.6, then (12.6 + 5) x
    // 1.3 = 22.88. The authored cost of 10 is added on top, which gives 15.5, 22.6 and 32.88.
    const std::vector<Coin> expected{Coin(Decimal::Parse("10")), Coin(Decimal::Parse("15.5")),
                                     Coin(Decimal::Parse("22.6")), Coin(Decimal::Parse("32.88"))};
    EXPECT_EQ(prices, expected);
    // Only the additions are held here; the authored cost stays outside, so 32.88 - 10 remains.
    EXPECT_EQ(part->currentCostAdded, Coin(Decimal::Parse("22.88")));
    EXPECT_FLOAT_EQ(part->extraCostMultiplier(), 0.3f);
}

TEST_F(BaseValidationTest, AFlatCurveGrowsThePriceByTheBaseShareOnly) {
    auto part = MakePart(ElementType::TIRES, 100, 8, 0.25f);
    // A curve that is 0 from end to end makes the factor 1, so the additions no longer compound
    // and the price rises by 8 x 0.25 = 2 for each cell.
    part->ExtraCostMultiplierCurve = engine::AnimationCurve::Linear(0, 0, 1, 0);
    for (int i = 0; i < 4; ++i) AddCell(*part);
    EXPECT_EQ(part->GetCurrentCost(), Coin(int64_t{16}));  // 8 + 4 x 2
}

TEST_F(BaseValidationTest, TheCurveIsClampedBeyondItsKeys) {
    auto part = MakePart(ElementType::TIRES, 4, 100, 0.0f);
    part->ExtraCostMultiplierCurve = engine::AnimationCurve({{0.25f, 0.5f}, {0.5f, 1.0f}});
    part->currentTotalActiveCells = 4;  // filled fraction 1, beyond the last key
    // This call evaluates the curve for the current count and stores the result, which
    // extraCostMultiplier() then reads. Changing the count alone would leave the old value there.
    part->GetExtraCostMultiplier();
    EXPECT_FLOAT_EQ(part->extraCostMultiplier(), 1.0f);
    // Fraction 0 lies before the first key at 0.25, so that key's value of 0.5 holds.
    part->currentTotalActiveCells = 0;
    part->GetExtraCostMultiplier();
    EXPECT_FLOAT_EQ(part->extraCostMultiplier(), 0.5f);
}

TEST_F(BaseValidationTest, AFailingCurveIsLoggedAndTheCellStillCounts) {
    // A part without size gives a filled fraction that is not a number.
    auto part = MakePart(ElementType::TIRES, 0, 10, 0.5f);
    // Zero cells over a limit of zero is 0/0, which is not a number. AddCell would make it 1/0, an
    // infinity, and so a different case.
    part->currentTotalActiveCells = 0;
    part->CalculateNextCost();
    EXPECT_TRUE(engine::Debug::CapturedContains("Error: "));
    EXPECT_FLOAT_EQ(part->extraCostMultiplier(), 0.0f);    // the previous value
    EXPECT_EQ(part->GetCurrentCost(), Coin(int64_t{15}));  // the base share was still added
}

TEST_F(BaseValidationTest, InitForgetsCellsAndCostButNotStatusOrBoost) {
    auto part = MakePart(ElementType::TIRES, 10, 10, 0.5f, 3);
    AddCell(*part);
    part->elementStatus(ElementStatus::Unlocked);
    // The boost differs from the authored 3, so an Init that put the default back would show.
    part->cellsBoostPerUpgrade = Decimal(6);
    part->Init();
    EXPECT_EQ(part->currentTotalActiveCells, 0);
    EXPECT_EQ(part->currentCostAdded, Coin());
    EXPECT_EQ(part->elementStatus(), ElementStatus::Unlocked);
    EXPECT_EQ(part->cellsBoostPerUpgrade, Decimal(6));
    EXPECT_FALSE(part->IsValid({}));
}

TEST_F(BaseValidationTest, SaveWritesTheFourKeysUnderThePartName) {
    // The keys are built from the element type, not from the authored name. Changing the text of a
    // type would therefore cut players off from their saved progress.
    auto part = MakePart(ElementType::TIRES_SPORTS, 10, 10, 0.5f, 4);
    AddCell(*part);
    AddCell(*part);
    part->elementStatus(ElementStatus::Unlocked);
    part->cellsBoostPerUpgrade = Decimal::Parse("6.50");
    part->SaveData();
    EXPECT_EQ(store().GetInt("TIRES_SPORTS-currentTotalActiveCells", -1), 2);
    // Two cells give (5 x 1.1 + 5) x 1.2 = 12.6. The cost is stored as text with its full scale,
    // where a float would lose digits.
    EXPECT_EQ(store().GetString("TIRES_SPORTS-currentCostAdded"), "12.600");  // every digit kept
    EXPECT_EQ(store().GetInt("TIRES_SPORTS-elementStatus", -1), 1);
    EXPECT_EQ(store().GetString("TIRES_SPORTS-cellsBoostPerUpgrade"), "6.50");
    // Exactly four entries: the extra cost multiplier is not among the saved values.
    EXPECT_EQ(store().Entries().size(), 4u);
}

TEST_F(BaseValidationTest, LoadRestoresWhatWasSaved) {
    auto saved = MakePart(ElementType::ENGINE, 50, 100, 0.1f, 2);
    for (int i = 0; i < 7; ++i) AddCell(*saved);
    saved->elementStatus(ElementStatus::Unlocked);
    saved->cellsBoostPerUpgrade = Decimal::Parse("2.5");
    saved->SaveData();

    auto loaded = MakePart(ElementType::ENGINE, 50, 100, 0.1f, 2);
    loaded->Init();
    loaded->LoadData();
    EXPECT_EQ(loaded->currentTotalActiveCells, 7);
    // The texts are compared because == would not notice a lost trailing zero.
    EXPECT_EQ(loaded->currentCostAdded.ToString(), saved->currentCostAdded.ToString());
    EXPECT_EQ(loaded->GetCurrentCost(), saved->GetCurrentCost());
    EXPECT_EQ(loaded->elementStatus(), ElementStatus::Unlocked);
    EXPECT_EQ(loaded->cellsBoostPerUpgrade.ToString(), "2.5");
}

TEST_F(BaseValidationTest, ClearedPartLoadsLockedEmptyWithTheDefaultBoost) {
    auto part = MakePart(ElementType::DOORS, 10, 10, 0.5f, 3);
    AddCell(*part);
    part->elementStatus(ElementStatus::Completed);
    part->cellsBoostPerUpgrade = Decimal(12);
    part->SaveData();
    // A key of another owner, to show that clearing goes by the part's own keys and does not empty
    // the store.
    store().SetInt("OTHER-key", 1);

    part->ClearAllData();
    EXPECT_EQ(store().Entries().size(), 1u);  // only the part's own keys went
    // Loading from absent keys has to overwrite what the part held, here one cell and a boost of
    // 12, rather than keep it.
    part->LoadData();
    EXPECT_EQ(part->currentTotalActiveCells, 0);
    EXPECT_EQ(part->currentCostAdded, Coin());
    EXPECT_EQ(part->elementStatus(), ElementStatus::Locked);
    EXPECT_EQ(part->cellsBoostPerUpgrade, Decimal(3));
}

TEST_F(BaseValidationTest, LoadedStatusIsTheStoredOneOrLocked) {
    // The status numbers are part of the save format, so existing enumerators must keep their
    // values. A number outside 0 to 3 is read as Locked, and the cell count beside it is still
    // loaded.
    const struct {
        bool stored;
        int value;
        ElementStatus expected;
    } cases[] = {
        {false, 0, ElementStatus::Locked},
        {true, 0, ElementStatus::Locked},
        {true, 1, ElementStatus::Unlocked},
        {true, 2, ElementStatus::Completed},  // even with fewer cells: the game start corrects that
        {true, 3, ElementStatus::LockedAndNeedToActivate},
        {true, 7, ElementStatus::Locked},  // no version writes it: start again from the prerequisites
        {true, -1, ElementStatus::Locked},
    };
    for (const auto& c : cases) {
        // Without this the row that stores no status could read one left by another row.
        store().DeleteAll();
        if (c.stored) store().SetInt("GLASS-elementStatus", c.value);
        store().SetInt("GLASS-currentTotalActiveCells", 3);
        auto part = MakePart(ElementType::GLASS, 10, 10, 0.5f);
        // Starting from Unlocked makes a Locked result proof that LoadData set it.
        part->elementStatus(ElementStatus::Unlocked);
        part->LoadData();
        EXPECT_EQ(part->elementStatus(), c.expected) << c.value;
        EXPECT_EQ(part->currentTotalActiveCells, 3);
    }
}

// The two values fall back differently. The added cost becomes zero, so the price starts again at
// the authored cost, while the boost returns to the authored 9, since a boost of 0 would leave the
// part producing nothing.
TEST_F(BaseValidationTest, UnreadableStoredCostGivesZero) {
    store().SetString("SEATS-currentCostAdded", "not a number");
    store().SetString("SEATS-cellsBoostPerUpgrade", "");
    auto part = MakePart(ElementType::SEATS, 10, 10, 0.5f, 9);
    part->LoadData();
    EXPECT_EQ(part->currentCostAdded, Coin());
    EXPECT_EQ(part->cellsBoostPerUpgrade, Decimal(9));
}

TEST_F(BaseValidationTest, AVersionChangeRewritesAFloatBoostAsDecimalText) {
    core::BootFlags::localVersionUpdate = true;
    // Widened to double, 3.3f is about 3.29999995, so the conversion has to go by the float's
    // short decimal form to arrive at 3.3. The text replaces the float under the same key.
    store().SetFloat("TRUNK-cellsBoostPerUpgrade", 3.3f);
    auto part = MakePart(ElementType::TRUNK, 10, 10, 0.5f, 2);
    part->LoadData();
    EXPECT_EQ(store().GetString("TRUNK-cellsBoostPerUpgrade"), "3.3");
    EXPECT_EQ(part->cellsBoostPerUpgrade.ToString(), "3.3");
}

// The conversion must leave text alone, so that loading again with the flag still set does no harm
// to the exact digits.
TEST_F(BaseValidationTest, AVersionChangeKeepsABoostAlreadyStoredAsText) {
    core::BootFlags::localVersionUpdate = true;
    store().SetString("TRUNK-cellsBoostPerUpgrade", "15.625");
    auto part = MakePart(ElementType::TRUNK, 10, 10, 0.5f, 2);
    part->LoadData();
    EXPECT_EQ(part->cellsBoostPerUpgrade.ToString(), "15.625");
    EXPECT_EQ(store().GetString("TRUNK-cellsBoostPerUpgrade"), "15.625");
}

TEST_F(BaseValidationTest, AVersionChangeWithoutStoredBoostGivesTheDefault) {
    core::BootFlags::localVersionUpdate = true;
    auto part = MakePart(ElementType::TRUNK, 10, 10, 0.5f, 2);
    part->LoadData();
    EXPECT_EQ(part->cellsBoostPerUpgrade, Decimal(2));
}

// The float stays in the store untouched, so a later load with the flag set can still convert it.
TEST_F(BaseValidationTest, WithoutAVersionChangeAFloatBoostIsNotRead) {
    store().SetFloat("TRUNK-cellsBoostPerUpgrade", 3.3f);
    auto part = MakePart(ElementType::TRUNK, 10, 10, 0.5f, 2);
    part->LoadData();
    EXPECT_EQ(part->cellsBoostPerUpgrade, Decimal(2));
    EXPECT_FLOAT_EQ(store().GetFloat("TRUNK-cellsBoostPerUpgrade", 0), 3.3f);
}

TEST_F(BaseValidationTest, ABodyPartCountsTheMissingCells) {
    auto part = MakePart(ElementType::CHASSIS, 10, 10, 0.5f);
    // The body shares the part instead of copying its numbers: the count changes after
    // construction and the remainder follows, 10 - 3 = 7.
    core::BodyPart body(part);
    EXPECT_EQ(body.elementType, ElementType::CHASSIS);
    EXPECT_EQ(body.GetRemainingMeshCells(), 10);
    part->currentTotalActiveCells = 3;
    EXPECT_EQ(body.GetRemainingMeshCells(), 7);
}

TEST_F(BaseValidationTest, AStoredCellCountOrBoostOutsideThePartsRangeIsClampedOnLoad) {
    // A part of 60 cells whose authored boost is 4.
    const Decimal largestBoost = Decimal::Parse("1320469375237738959892399172");  // (2^96 - 1) / 60
    struct Case {
        const char* name;
        int cells;
        std::string boost;  // empty: none stored
        int cellsRead;
        Decimal boostRead;
        // True where a stored value had to be replaced. A boost that is simply absent gets the
        // default without a message.
        bool logged;
    };
    // Cell counts move to the nearer end of 0 to 60, but an unusable boost goes back to the
    // authored 4 instead of the limit. The boost is judged against a full part, not the stored
    // count: 5 cells with one over the limit would multiply without overflow, yet the part could
    // not be filled later.
    const Case cases[] = {
        {"in range", 30, "6.5", 30, Decimal::Parse("6.5"), false},
        {"full", 60, "", 60, Decimal(4), false},
        {"the largest int", 2147483647, "", 60, Decimal(4), true},
        {"one over", 61, "", 60, Decimal(4), true},
        {"negative cells", -5, "", 0, Decimal(4), true},
        {"the smallest int", -2147483647 - 1, "", 0, Decimal(4), true},
        {"boost at the decimal maximum", 5, Decimal::MaxValue().ToString(), 5, Decimal(4), true},
        {"one over the largest boost that fits", 5, "1320469375237738959892399173", 5, Decimal(4), true},
        {"the largest boost that fits", 60, largestBoost.ToString(), 60, largestBoost, false},
        {"negative boost", 5, "-3", 5, Decimal(4), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().DeleteAll();
        store().SetInt("GLASS-currentTotalActiveCells", c.cells);
        if (!c.boost.empty()) store().SetString("GLASS-cellsBoostPerUpgrade", c.boost);
        auto part = MakePart(ElementType::GLASS, 60, 10, 0.5f, 4);
        // Each row needs a new capture, because a quiet row comes after logged ones and would
        // otherwise find their message.
        engine::Debug::BeginCapture();
        part->LoadData();
        EXPECT_EQ(part->currentTotalActiveCells, c.cellsRead);
        EXPECT_EQ(part->cellsBoostPerUpgrade, c.boostRead);
        EXPECT_EQ(engine::Debug::CapturedContains("GLASS: stored"), c.logged);
        // The part's whole production is a number the game can add up and show.
        EXPECT_NO_THROW((void)(Decimal(part->currentTotalActiveCells) * part->cellsBoostPerUpgrade));
    }
}

}  // namespace
