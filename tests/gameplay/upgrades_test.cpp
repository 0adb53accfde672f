// The upgrade list on the shipped content: which rows show, what a purchase does, the caps of the
// offline upgrades, the badge, and the row texts.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "../core/GameSceneFixture.h"
#include "content/UpgradePanel.h"
#include "content/Widgets.h"
#include "core/BaseUpgrade.h"
#include "core/RepeatableUpgradeData.h"
#include "gameplay/GamePlayView.h"
#include "gameplay/UpgradeScrollViewElementUsingADs.h"
#include "gameplay/UpgradeScrollViewElementUsingCell.h"
#include "gameplay/UpgradesScrollView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using core::ElementType;
using core::RepeatableUpgradeData;
using core::RepeatableUpgradeTypes;
using MyCurrancy::Coin;

// Drives the upgrade list through its rows, buttons and click handler, then checks the rows, game
// data and store that result. SetUp loads the shipped upgrades, builds the game around them and
// wires a view and its panel to the same database, so each test begins with default game data and
// no cells. Tests usually change database_ directly and then call a check or refresh on view_,
// because the rows and the badge follow those calls. The lookup helpers search the live lists on
// every call, since a purchase can move a row to its next level or remove it.
class UpgradePanelTest : public testsupport::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        // LoadUpgrades needs the parts, and Build then takes them by move, so the content has to
        // be loaded first and parts must not be read after Build.
        Parts parts = ShippedParts();
        core::UpgradeContent content = core::ContentLoader::LoadUpgrades(
            std::filesystem::path(GEARLOFT_ASSETS_DIR) / core::ContentLoader::kUpgradesFile, parts);
        upgrades_->SetAuthoredData(content.baseUpgrades, content.repeatableUpgrades);
        Build(std::move(parts));
        // Reset after Build, so whatever Build left in the game data or the cell total does not
        // reach the tests.
        database_->gameData = core::GameData();
        database_->totalUserCells = Coin();

        engine::GameObject* screen = engine::GameObject::CreateUI("GamePlayView", nullptr);
        view_ = screen->AddComponent<GamePlayView>();
        view_->gameManager = manager_;
        view_->gameDatabase = database_;
        // Points at the member inside the database, so a test can assign a whole new GameData
        // there and the view sees it without being wired again.
        view_->gameData = &database_->gameData;
        view_->prestigeData = &database_->prestigeData;
        view_->upgradeExclamationImage =
            content::MakeImage("upgradeExclamationImage", screen, {{0, 0}, {22, 22}}, nullptr);
        view_->sparkParticles = content::UIObject("sparkParticles", screen, {{0, 0}, {10, 10}});
        view_->sparkParticles->SetActive(false);
        engine::GameObject* area = content::UIObject("upgradeArea", screen, {{0, -45}, {720, 1030}});
        list_ = content::BuildUpgradePanel(view_, area);
        list_->gameObject()->SetActive(true);  // as the upgrade tab shows it
        // Comes last, once the view has its database, badge and list.
        view_->UpgradePanelInitialize();
    }

    // A video service that always has a video and grants the reward as soon as it is asked.
    void AttachInstantVideo() {
        // The reward runs inside the call that shows the video, so a test can check the result
        // straight after Press() without running a frame.
        list_->AttachUpgradeVideo([] { return true; },
                                  [this](std::function<void()> onRewarded) {
                                      ++videosShown_;
                                      onRewarded();
                                  });
    }

    // The list mixes chain rows with repeatable rows, so the mode is tested before the element
    // type. The row's upgradeData moves on to the next level after a purchase, and the type still
    // matches. Returns null once the chain is finished and its cell row is gone.
    UpgradeScrollViewElementUsingCell* CellRow(ElementType type) {
        for (auto* row : list_->listItemViewsForCell)
            if (row->upgradeData->baseUpgradeMode == core::BaseUpgradeMode::ONE_TIME &&
                row->upgradeData->elementType == type)
                return row;
        return nullptr;
    }
    // Matches on the element type alone, with no mode test as in CellRow. Returns null after the
    // chain's video has been taken.
    UpgradeScrollViewElementUsingADs* VideoRow(ElementType type) {
        for (auto* row : list_->listItemViewsForAds)
            if (row->upgradeData->elementType == type) return row;
        return nullptr;
    }
    // The cast tells repeatable rows from chain rows: it gives null for a chain level, and the
    // test of r keeps the type from being read through that null.
    UpgradeScrollViewElementUsingCell* RepeatRow(RepeatableUpgradeTypes type) {
        for (auto* row : list_->listItemViewsForCell)
            if (auto* r = dynamic_cast<RepeatableUpgradeData*>(row->upgradeData);
                r && r->repeatableUpgradeTypes == type)
                return row;
        return nullptr;
    }
    // Returns the live upgrade rather than a copy, so a test that sets its cost changes what the
    // view sees. Throws when the type is absent, which fails the test with a message instead of
    // handing back a null to dereference.
    RepeatableUpgradeData& Repeatable(RepeatableUpgradeTypes type) {
        for (auto& upgrade : upgrades_->repeatableUpgradeData->repeatableUpgrades)
            if (upgrade->repeatableUpgradeTypes == type) return *upgrade;
        throw std::runtime_error("no such repeatable upgrade");
    }
    // A chain is known by the type of its first level, so each chain must hold at least one level.
    core::BaseUpgrade& Chain(ElementType type) {
        for (auto& chain : upgrades_->upgradeData)
            if (chain->upgradeData.front()->elementType == type) return *chain;
        throw std::runtime_error("no such chain");
    }
    bool BadgeShown() const { return view_->upgradeExclamationImage->gameObject()->activeSelf(); }
    // Null counts as not shown, so false can mean a missing row as well as a hidden one. Only the
    // object's own flag is read, not those of its parents.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }

    GamePlayView* view_ = nullptr;
    UpgradesScrollView* list_ = nullptr;
    // Goes up when the list asks for a video, so it stays 0 when a press is refused before that
    // point.
    int videosShown_ = 0;
};

// Short names for the repeatable upgrades: production per tap, offline time and offline share.
// They account for the 3 added to the chain count in the first test.
constexpr auto kSpark = RepeatableUpgradeTypes::UPGRADE_ID_CELL_PRODUCTION_ON_TAP;
constexpr auto kOfflineTime = RepeatableUpgradeTypes::UPGRADE_ID_OFFLINE_CELL_PRODUCTION_TIME;
constexpr auto kOfflineShare = RepeatableUpgradeTypes::UPGRADE_ID_OFFLINE_CELL_PRODUCTION;

TEST_F(UpgradePanelTest, BuildsOneCellRowPerRepeatableAndPerOpenChainAndOneVideoRowPerChain) {
    const size_t chains = upgrades_->upgradeData.size();
    EXPECT_EQ(list_->listItemViewsForCell.size(), 3 + chains);
    // The extra row is the video form of the spark plug; the two offline upgrades have none.
    EXPECT_EQ(list_->listItemViewsForAds.size(), 1 + chains);
    EXPECT_EQ(list_->costSparkPlugObject, RepeatRow(kSpark)->gameObject());
    EXPECT_EQ(Repeatable(kSpark).upgradeScrollViewElementUsingCell, RepeatRow(kSpark));
    // Video rows wait for a video service.
    for (auto* row : list_->listItemViewsForAds) EXPECT_FALSE(Shown(row));
    // The last level of a chain is worth the video percentage.
    EXPECT_FLOAT_EQ(Chain(ElementType::TIRES).upgradeData.back()->upgradeValue,
                    core::Constants::UPGRADE_PERCENTAGE_FOR_VIDEO_UPGRADE);
    // The video row is tied to the last level from the start, not to the next one to buy, so it
    // does not move as cells buy the earlier levels.
    EXPECT_EQ(VideoRow(ElementType::TIRES)->upgradeData, Chain(ElementType::TIRES).upgradeData.back().get());
}

TEST_F(UpgradePanelTest, SparkPlugRowIsBoughtWithCellsUntilTheThirdPurchaseThenOfferedByVideo) {
    AttachInstantVideo();
    // Enough cells for all three purchases, so a price can't be what ends the offer for cells.
    database_->totalUserCells = Coin(int64_t{1'000'000'000});
    view_->RefreshUpgradeScrollViewUI();
    EXPECT_TRUE(list_->costSparkPlugObject->activeSelf());
    EXPECT_FALSE(list_->adSparkPlugObject->activeSelf());

    for (int i = 0; i < 3; ++i) RepeatRow(kSpark)->buttonView->Press();
    // The flag chooses the form of the offer: true for the cells row, false for the video row when
    // a video service is attached.
    EXPECT_FALSE(database_->gameData.isSingleSparkPlug);
    EXPECT_FALSE(list_->costSparkPlugObject->activeSelf());
    EXPECT_TRUE(list_->adSparkPlugObject->activeSelf());

    // Taking it by video flips the offer back, without paying.
    const Coin before = database_->totalUserCells;
    list_->adSparkPlugObject->GetComponent<UpgradeScrollViewElementUsingADs>()->buttonView->Press();
    EXPECT_EQ(videosShown_, 1);
    EXPECT_EQ(database_->totalUserCells, before);
    // Purchases of both forms are counted together: three with cells and one by video make 4.
    EXPECT_EQ(database_->gameData.sparkPlugUpateMax, 4);
    EXPECT_TRUE(list_->costSparkPlugObject->activeSelf());
    EXPECT_FALSE(list_->adSparkPlugObject->activeSelf());

    // Without a video service the video form stays out of sight.
    list_->DetachUpgradeVideo();
    // Puts the offer in its video form by hand, so the missing service is the only thing left that
    // can hide the row.
    database_->gameData.isSingleSparkPlug = false;
    view_->RefreshUpgradeScrollViewUI();
    EXPECT_FALSE(list_->adSparkPlugObject->activeSelf());
}

TEST_F(UpgradePanelTest, WithoutAVideoServiceTheSparkPlugStaysOnOfferForCellsPastTheThirdPurchase) {
    database_->totalUserCells = Coin(int64_t{1'000'000'000'000});
    view_->RefreshUpgradeScrollViewUI();
    for (int purchase = 1; purchase <= 6; ++purchase) {
        SCOPED_TRACE(purchase);
        ASSERT_TRUE(list_->costSparkPlugObject->activeSelf()) << "the cells row is gone";
        EXPECT_FALSE(list_->adSparkPlugObject->activeSelf());
        // Read again before every press, so each of the six purchases has to raise the share by
        // itself; a button that shows but does nothing would fail here.
        const float share = database_->gameData.cellProductionOnTapPercent;
        RepeatRow(kSpark)->buttonView->Press();
        EXPECT_GT(database_->gameData.cellProductionOnTapPercent, share);
    }
    EXPECT_TRUE(list_->costSparkPlugObject->activeSelf());

    // Once a video service is there, the offer takes the form its alternation has reached.
    AttachInstantVideo();
    // Set by hand so that the check does not depend on the value the six purchases left in the
    // flag.
    database_->gameData.isSingleSparkPlug = false;
    view_->RefreshUpgradeScrollViewUI();
    EXPECT_FALSE(list_->costSparkPlugObject->activeSelf());
    EXPECT_TRUE(list_->adSparkPlugObject->activeSelf());
}

TEST_F(UpgradePanelTest, VideoButtonDoesNothingWhenNoVideoIsReady) {
    // Only the readiness answer is false. The second callback would still count and grant at once,
    // so a video shown by mistake would be caught by both the counter and the level's flag.
    list_->AttachUpgradeVideo([] { return false; },
                              [this](std::function<void()> reward) {
                                  ++videosShown_;
                                  reward();
                              });
    core::BodyPart& tires = Body(ElementType::TIRES);
    // The tires need a cell, and the check after it, before their row shows; otherwise the press
    // would be tried on a hidden row.
    manager_->AddCell(tires);
    view_->CheckUpgradeAvailability();
    UpgradeScrollViewElementUsingADs* row = VideoRow(ElementType::TIRES);
    ASSERT_TRUE(Shown(row));
    row->buttonView->Press();
    EXPECT_EQ(videosShown_, 0);
    EXPECT_FALSE(Chain(ElementType::TIRES).upgradeData.back()->isUsedUsingAd);
    EXPECT_EQ(VideoRow(ElementType::TIRES), row);
}

TEST_F(UpgradePanelTest, PartRowIsHiddenUntilTheFirstCheckAfterItsFirstCell) {
    UpgradeScrollViewElementUsingCell* row = CellRow(ElementType::TIRES);
    ASSERT_NE(row, nullptr);
    view_->CheckUpgradeAvailability();
    EXPECT_FALSE(Shown(row));

    manager_->AddCell(Body(ElementType::TIRES));
    // Adding the cell does not touch the row by itself; the next availability check is what shows
    // it.
    EXPECT_FALSE(Shown(row));
    view_->CheckUpgradeAvailability();
    EXPECT_TRUE(Shown(row));
    EXPECT_FALSE(Shown(CellRow(ElementType::POWER_DISTRIBUTION)));
}

TEST_F(UpgradePanelTest, BuyingAChainLevelByLevelRemovesTheCellRowAtTheEndAndKeepsTheVideoRow) {
    AttachInstantVideo();
    core::BaseUpgrade& chain = Chain(ElementType::TIRES);
    core::BaseValidation& tires = Part(ElementType::TIRES);
    manager_->AddCell(Body(ElementType::TIRES));
    database_->totalUserCells = Coin(int64_t{1'000'000'000});
    view_->CheckUpgradeAvailability();
    UpgradeScrollViewElementUsingCell* row = CellRow(ElementType::TIRES);
    // Kept now because the last purchase removes the row, and after that only this pointer may be
    // handed to IsAlive; row itself must not be read again.
    engine::GameObject* rowObject = row->gameObject();
    const core::Decimal boostBefore = tires.cellsBoostPerUpgrade;

    row->buttonView->Press();
    EXPECT_TRUE(chain.upgradeData[0]->isUsed);
    EXPECT_EQ(CellRow(ElementType::TIRES), row);  // the same row goes on with the next level
    EXPECT_EQ(row->upgradeData, chain.upgradeData[1].get());
    // One of the five levels is bought, so the bar is at 1/5.
    EXPECT_FLOAT_EQ(row->upgradeLevel->fillAmount(), 1.0f / 5);
    EXPECT_GT(tires.cellsBoostPerUpgrade, boostBefore);
    // The store key is made of the part's type and the level's index, here 0 for the first level.
    EXPECT_EQ(store_.GetInt("Upgrade_TIRES_0_isUsed", 0), 1);

    // Starts at 1 because level 0 is already bought. The same row serves every level until the
    // last press removes it, which is also where the loop ends.
    for (size_t level = 1; level < chain.upgradeData.size(); ++level) row->buttonView->Press();
    EXPECT_TRUE(chain.IsAllCompleted());
    EXPECT_EQ(CellRow(ElementType::TIRES), nullptr);
    EXPECT_NE(VideoRow(ElementType::TIRES), nullptr);
    // Gives the removed row's object a frame to be destroyed before it is looked up.
    Frames(1);
    EXPECT_FALSE(engine::GameObject::IsAlive(rowObject));

    // The video still grants its level once, then its row goes too.
    UpgradeScrollViewElementUsingADs* video = VideoRow(ElementType::TIRES);
    // Measured again after the cell purchases, so only the gain from the video counts. The last
    // level has by now been bought with cells too; isUsed and isUsedUsingAd are separate, so it
    // can pay out once each way.
    const core::Decimal boostBeforeVideo = tires.cellsBoostPerUpgrade;
    video->buttonView->Press();
    EXPECT_TRUE(chain.upgradeData.back()->isUsedUsingAd);
    EXPECT_GT(tires.cellsBoostPerUpgrade, boostBeforeVideo);
    EXPECT_EQ(VideoRow(ElementType::TIRES), nullptr);
}

TEST_F(UpgradePanelTest, OfflineTimeBoughtToItsLimitShowsTheMaxedMark) {
    database_->totalUserCells = Coin(int64_t{1'000'000'000'000});
    UpgradeScrollViewElementUsingCell* row = RepeatRow(kOfflineTime);
    int purchases = 0;
    // Ends when the buy button disappears. The bound of 60 only stops an endless loop, and the
    // check below fails if it was reached.
    for (; purchases < 60 && Shown(row->buttonView); ++purchases) {
        view_->CheckUpgradeAvailability();
        row->buttonView->Press();
    }
    EXPECT_LT(purchases, 60);
    // The time must end on the limit itself, neither short of it nor past it.
    EXPECT_FLOAT_EQ(database_->gameData.maxOfflineAllowedTimeInSecond,
                    core::Constants::DEFAULT_MAX_OFFLINE_ALLOWED_TIME_IN_SECOND_LIMIT);
    EXPECT_TRUE(Shown(row->upgradeMaxedButton));
    EXPECT_FALSE(Shown(row->buttonView));
    // Every later refresh keeps it maxed.
    view_->RefreshUpgradeScrollViewUI();
    EXPECT_FALSE(Shown(row->buttonView));
    EXPECT_TRUE(Shown(row->upgradeMaxedButton));
    EXPECT_FALSE(Shown(RepeatRow(kOfflineShare)->upgradeMaxedButton));
}

TEST_F(UpgradePanelTest, RepeatablePurchaseChargesTheCostAppliesTheUpgradeAndShowsTheNextPrice) {
    RepeatableUpgradeData& spark = Repeatable(kSpark);
    // A copy, because the purchase raises spark.cost and the old price is needed for the
    // comparison below.
    const Coin cost = spark.cost;
    // Five cells more than the price: exactly 5 must remain, which proves the charge, and that is
    // too little for the next purchase, which turns the button grey.
    database_->totalUserCells = cost + Coin(5);
    view_->CheckUpgradeAvailability();
    UpgradeScrollViewElementUsingCell* row = RepeatRow(kSpark);
    row->buttonView->Press();

    EXPECT_EQ(database_->totalUserCells, Coin(5));
    // One purchase adds a step of 0.1 to the starting 0.1, which the description then shows as
    // 20%.
    EXPECT_FLOAT_EQ(database_->gameData.cellProductionOnTapPercent, 0.2f);
    EXPECT_EQ(database_->gameData.sparkPlugUpateMax, 1);
    EXPECT_GT(spark.cost.Value(), cost.Value());
    EXPECT_EQ(store_.GetString(spark.CostKey(), ""), spark.cost.ToString());
    EXPECT_EQ(row->buttionSmallTextView->text, spark.cost.ToStringInCurrancy());
    EXPECT_EQ(row->descriptionTextView->text, "Boosts_t20 20%");
    // The new price is out of reach: the button goes grey at once.
    EXPECT_FALSE(row->buttonView->interactable);
}

TEST_F(UpgradePanelTest, NotEnoughCellsChangesNothing) {
    manager_->AddCell(Body(ElementType::TIRES));
    RepeatableUpgradeData& spark = Repeatable(kSpark);
    core::UpgradeData& level = *Chain(ElementType::TIRES).upgradeData[0];
    const Coin sparkCost = spark.cost;
    const core::Decimal boost = Part(ElementType::TIRES).cellsBoostPerUpgrade;
    database_->totalUserCells = Coin(int64_t{100});
    // Guards the premise: if the shipped price fell to 100 or less, the test would stop here
    // instead of failing on a purchase that was allowed.
    ASSERT_LT(database_->totalUserCells.Value(), level.cost.Value());

    // Calls the click handler directly instead of pressing the buttons, so the handler's own price
    // check is tested whatever state the buttons are in.
    view_->OnUpgradeButtonClicked(RepeatRow(kSpark), &spark);
    view_->OnUpgradeButtonClicked(CellRow(ElementType::TIRES), &level);

    EXPECT_EQ(database_->totalUserCells, Coin(int64_t{100}));
    EXPECT_EQ(spark.cost, sparkCost);
    EXPECT_FLOAT_EQ(database_->gameData.cellProductionOnTapPercent, 0.1f);
    EXPECT_FALSE(level.isUsed);
    EXPECT_EQ(Part(ElementType::TIRES).cellsBoostPerUpgrade, boost);
    EXPECT_EQ(CellRow(ElementType::TIRES)->upgradeData, &level);
    // A refused purchase must not write to the store either, or a price that was never paid would
    // be saved.
    EXPECT_FALSE(store_.HasKey(spark.CostKey()));
}

TEST_F(UpgradePanelTest, BadgeShowsOnlyForAnAffordableVisibleInteractableRow) {
    core::UpgradeData& firstTires = *Chain(ElementType::TIRES).upgradeData[0];
    database_->totalUserCells = Coin(int64_t{0});
    view_->CheckUpgradeAvailability();
    EXPECT_FALSE(BadgeShown());

    // Only the tires level is affordable, and its row is hidden while the tires hold no cell.
    database_->totalUserCells = firstTires.cost;
    // The budget is exactly the first tires price. It has to be below the spark plug price, or
    // that visible row could light the badge and hide what is being tested.
    ASSERT_LT(database_->totalUserCells.Value(), Repeatable(kSpark).cost.Value());
    view_->CheckUpgradeAvailability();
    EXPECT_FALSE(BadgeShown());

    manager_->AddCell(Body(ElementType::TIRES));
    view_->CheckUpgradeAvailability();
    EXPECT_TRUE(BadgeShown());

    // A maxed row has no button to press, however cheap it is.
    database_->gameData.maxOfflineAllowedTimeInSecond =
        core::Constants::DEFAULT_MAX_OFFLINE_ALLOWED_TIME_IN_SECOND_LIMIT;
    // Switches the row to its maxed form before the price is lowered.
    view_->RefreshUpgradeScrollViewUI();
    // At a price of 1 against 5 cells this upgrade is affordable, so only its maxed state can keep
    // the badge off.
    Repeatable(kOfflineTime).cost = Coin(1);
    database_->totalUserCells = Coin(5);
    view_->CheckUpgradeAvailability();
    EXPECT_FALSE(BadgeShown());
}

// One row state and the exact texts it must give. Leaving part empty selects the repeatable row
// instead.
struct RowTextCase {
    const char* name;
    // Runs on fresh game data just before the row is refreshed. Changes made to the parts through
    // the database are not undone between cases.
    std::function<void(core::GameData&, core::GameDatabase&)> arrange;
    std::optional<ElementType> part;      // a part's row, or else the repeatable row below
    RepeatableUpgradeTypes repeatable{};  // when no part is given
    std::string description, progress, title;
};

TEST_F(UpgradePanelTest, RowTexts) {
    using core::GameData;
    using core::GameDatabase;
    // For cases that check the texts of the default state.
    auto nothing = [](GameData&, GameDatabase&) {};
    // Language labels appear as their keys here, such as Boosts_t17, so only the numbers are
    // worked out. 3600 s reads 01:00:00, and 3960 s is 360 s more, 01:06:00. The rounding cases
    // use 0.125 and 0.375, which a float holds exactly, so 12.5 and 37.5 are true halves: they go
    // to the even neighbours 12 and 38.
    const std::vector<RowTextCase> cases = {
        {"offline share",
         [](GameData& d, GameDatabase&) { d.maxOfflineEnergyUserCanGet(0.25f); },
         {},
         kOfflineShare,
         "Boosts_t16 25%",
         "10% Boosts_t3",
         "Boosts_offline_rate"},
        {"offline time", nothing, {}, kOfflineTime, "Boosts_t17 01:00:00", "10% Boosts_t3", "Boosts_offline_time"},
        {"offline time grown",
         [](GameData& d, GameDatabase&) { d.maxOfflineAllowedTimeInSecond = 3960; },
         {},
         kOfflineTime,
         "Boosts_t17 01:06:00",
         "10% Boosts_t3",
         "Boosts_offline_time"},
        {"spark plug", nothing, {}, kSpark, "Boosts_t20 10%", "10% Boosts_t3", "Boosts_t18"},
        {"spark plug, a half rounds down to even",
         [](GameData& d, GameDatabase&) { d.cellProductionOnTapPercent = 0.125f; },
         {},
         kSpark,
         "Boosts_t20 12%",
         "10% Boosts_t3",
         "Boosts_t18"},
        {"spark plug, a half rounds up to even",
         [](GameData& d, GameDatabase&) { d.cellProductionOnTapPercent = 0.375f; },
         {},
         kSpark,
         "Boosts_t20 38%",
         "10% Boosts_t3",
         "Boosts_t18"},
        {"sedan part: cells times production per cell",
         [](GameData&, GameDatabase& db) {
             // 3 cells at 4000 each make 12000, shown as 12k. The part keeps these values after
             // the case; the sports part that follows is a different one and still reads 0.
             core::BaseValidation& tires = *db.GetBodyPart(ElementType::TIRES).data;
             tires.currentTotalActiveCells = 3;
             tires.cellsBoostPerUpgrade = core::Decimal(4000);
         },
         ElementType::TIRES,
         {},
         "Boosts_t14 12k",
         "25% Boosts_t3",
         "TIRES"},
        {"sports part without cells",
         nothing,
         ElementType::TIRES_SPORTS,
         {},
         "Boosts_t14 0",
         "25% Boosts_t3",
         "TIRES"},
    };
    for (const RowTextCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case arranged; the view's pointer stays valid because the
        // object is assigned in place.
        database_->gameData = core::GameData();
        c.arrange(database_->gameData, *database_);
        UpgradeScrollViewElementView* row =
            c.part ? static_cast<UpgradeScrollViewElementView*>(CellRow(*c.part)) : RepeatRow(c.repeatable);
        ASSERT_NE(row, nullptr);
        // Fills the texts of this one row without an availability check, so a part row that is
        // still hidden for lack of cells can be read as well.
        view_->RefreshUpgradeItem(row);
        EXPECT_EQ(row->descriptionTextView->text, c.description);
        EXPECT_EQ(row->upgradePercentageText->text, c.progress);
        EXPECT_EQ(row->titleTextView->text, c.title);
    }

    // Part rows carry their vehicle's tag; repeatable rows carry none and no level bar.
    UpgradeScrollViewElementUsingCell* sports = CellRow(ElementType::TIRES_SPORTS);
    // Both tires rows are titled TIRES, so the object's name and the tag image are what tell the
    // vehicles apart.
    EXPECT_EQ(sports->gameObject()->name(), "TIRES_SPORTS");
    EXPECT_TRUE(Shown(sports->panelTagImage));
    EXPECT_EQ(sports->panelTagImage->sprite, sports->sportsCarTexture);
    EXPECT_EQ(CellRow(ElementType::TIRES)->panelTagImage->sprite, sports->sedanCarTexture);
    UpgradeScrollViewElementUsingCell* spark = RepeatRow(kSpark);
    EXPECT_EQ(spark->gameObject()->name(), "Repeatable Upgrade");
    EXPECT_FALSE(spark->panelTag->activeSelf());
    EXPECT_FALSE(spark->upgradeLevelPanel->activeSelf());
    EXPECT_EQ(spark->buttionSmallTextView->text, Repeatable(kSpark).cost.ToStringInCurrancy());
    // A video row's button carries a label where a cell row's button carries the price.
    EXPECT_EQ(VideoRow(ElementType::TIRES)->buttionSmallTextView->text, "Nitros_t3");
}

}  // namespace
