// The time-travel screen on the real game scene: its offers and their prices, the free-once travel
// and its wait, the video that stands in for it, the diamond travels, and the payout sequence on
// the result screen (travelling, then the result; OK or the back key pays once).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/BootedGameScene.h"
#include "boosts/PopupView.h"
#include "boosts/TimeTravelStoreUI.h"
#include "boosts/TimeTravelView.h"
#include "boosts/TimeTraveledView.h"
#include "core/BodyPart.h"
#include "core/GameData.h"
#include "core/GameUpdateData.h"
#include "platform/clock/DateTime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "store/StoreView.h"

using MyCurrancy::Coin;
using UIScreenManager::UIManager;
using UIScreenManager::UIManagerExtension;
namespace keys = core::StorageKeys;

namespace {

class TimeTravelViewTest : public testsupport::BootedGameScene {
public:
    void SetUp() override {
        BootedGameScene::SetUp();
        Boot();
        travel_ = UIManager::GetScreen<TimeTravelView>();
        result_ = UIManager::GetScreen<TimeTraveledView>();
        popup_ = UIManager::GetScreen<PopupView>();
    }

    // The whole production is 500 cells a second: one cell of 499 on the tires, the base cell,
    // and an earning multiplier of 1.
    void ProduceFiveHundredASecond() {
        core::GameUpdateData data;
        data.EARNING_MULTIPLIER = 1.0f;
        core::Constants::GAMEUPDATE_DATA = data;
        core::BodyPart& tires = Db().GetBodyPart(core::ElementType::TIRES);
        tires.data->currentTotalActiveCells = 1;
        tires.data->cellsBoostPerUpgrade = core::Decimal(int64_t{499});
        core::GameManager::Instance->CalCulateCellGenerationPerSecond();
        ASSERT_EQ(Db().cellPerSecond, Coin(int64_t{500}));
    }
    void FreeTravelWaiting() {
        store.SetInt(keys::TUTORIAL_FREE_TIME_TRAVEL, 1);
        store.SetString(keys::FREE_TIME_TRAVEL_TIME, clock.UtcNow().AddSeconds(3600).ToString("U"));
    }
    void SetDiamonds(int diamonds) {
        Db().gameData.userDiamonds = diamonds;
        Db().SaveGameData();
    }
    int Diamonds() const { return Db().gameData.userDiamonds; }
    void Open() { TapAndSettle("timeTravelButtonView"); }
    ButtonInfo& Offer(size_t i) const { return travel_->timeTravelStoreUI->buttonInfos.at(i); }
    bool FreeShown() const { return travel_->freeButtonView->gameObject()->activeSelf(); }
    bool VideoShown() const { return travel_->timeTravelStoreUI->largeButton.button->gameObject()->activeSelf(); }
    bool MarkerShown() const { return travel_->freeNotificationImage->gameObject()->activeSelf(); }
    // Taps the diamond offer and lets its click through (no press effect on these).
    void BuyOffer(size_t i) {
        ASSERT_TRUE(driver->Tap("TimeTravelView/timeTravelOffer" + std::to_string(i) + "/button"));
        driver->Frames(1);
    }
    bool Travelling() const { return result_->IsScreenActive() && result_->timeTravelLoadingPopup->activeSelf(); }
    bool ShowingResult() const { return result_->IsScreenActive() && result_->timeTravelPopup->activeSelf(); }

    TimeTravelView* travel_ = nullptr;
    TimeTraveledView* result_ = nullptr;
    PopupView* popup_ = nullptr;
};

TEST_F(TimeTravelViewTest, TheTurboButtonOpensTheScreenAndCompletesItsTip) {
    ASSERT_TRUE(ActiveObject("timeTravelButtonView"));
    Open();
    EXPECT_TRUE(travel_->IsScreenActive());
    EXPECT_EQ(store.GetInt(keys::TUTORIAL_TIME_TRAVEL, -1), 1);
    driver->PressEscape();
    driver->Seconds(0.3);
    EXPECT_FALSE(travel_->IsScreenActive());
    EXPECT_FALSE(popup_->IsScreenActive());  // the gameplay screen's leave question stays away
}

// One button per configured offer, each with the seconds, cells and price of its own index.
TEST_F(TimeTravelViewTest, EveryDiamondOfferShowsItsOwnEntryAtFiveHundredCellsASecond) {
    ProduceFiveHundredASecond();
    Open();
    struct Case {
        const char* seconds;
        const char* cells;
        const char* price;
    };
    const std::vector<Case> cases = {
        {"+ 1,000 secs", "500k cells", "15"}, {"+ 5,000 secs", "2.5M cells", "50"}, {"+ 12k secs", "6M cells", "80"}};
    ASSERT_EQ(travel_->timeTravelStoreUI->buttonInfos.size(), core::Constants::TIME_TRAVEL_VALUE.size());
    ASSERT_EQ(cases.size(), core::Constants::TIME_TRAVEL_DIAMOND_PRICE.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Offer(i).Text->text, cases[i].seconds);
        EXPECT_EQ(Offer(i).unitsInfoText->text, cases[i].cells);
        EXPECT_EQ(Offer(i).priceText->text, cases[i].price);
    }
    EXPECT_EQ(travel_->freeButtonpriceText->text, "Get 75k cells");
    EXPECT_EQ(travel_->timeTravelStoreUI->largeButton.priceText->text, "Get 75k cells");
}

TEST_F(TimeTravelViewTest, TheThousandSecondTravelPaysFiveHundredThousandOnOkAndASecondOkNothing) {
    ProduceFiveHundredASecond();
    SetDiamonds(20);
    Open();
    BuyOffer(0);
    EXPECT_EQ(Diamonds(), 5);  // spent and saved before the cells come
    EXPECT_FALSE(travel_->IsScreenActive());
    ASSERT_TRUE(Travelling());
    EXPECT_EQ(TextOf("cellText"), "500k");
    EXPECT_EQ(TextOf("timeTravelTimeText"), "You travelled 1000 seconds ahead");
    ASSERT_TRUE(driver->AdvanceUntil([this] { return ShowingResult(); }, 3));
    EXPECT_FALSE(result_->timeTravelLoadingPopup->activeSelf());

    // The payout was fixed when the travel was taken; OK adds exactly it (the per-second step
    // keeps producing underneath, so the comparison is made within one frame).
    const Coin before = Db().totalUserCells;
    const Coin lifetimeBefore = Db().lifetimeUserCells;
    result_->OkButtonClicked();
    EXPECT_EQ(Db().totalUserCells - before, Coin(int64_t{500000}));
    EXPECT_EQ(Db().lifetimeUserCells - lifetimeBefore, Coin(int64_t{500000}));
    EXPECT_FALSE(result_->IsScreenActive());
    result_->OkButtonClicked();
    EXPECT_EQ(Db().totalUserCells - before, Coin(int64_t{500000}));
}

TEST_F(TimeTravelViewTest, TheBackKeyDuringTheTravelPaysAtOnce) {
    ProduceFiveHundredASecond();
    SetDiamonds(15);
    Open();
    BuyOffer(0);
    driver->Frames(1);
    ASSERT_TRUE(Travelling());
    const Coin before = Db().totalUserCells;
    driver->PressEscape();
    EXPECT_EQ(Db().totalUserCells - before, Coin(int64_t{500000}));
    EXPECT_FALSE(result_->IsScreenActive());
    EXPECT_FALSE(static_cast<bool>(result_->onPopupClosed));
    EXPECT_FALSE(travel_->IsScreenActive());
    // The late switch to the result panel changes nothing on the closed screen.
    driver->Seconds(2.5);
    EXPECT_FALSE(result_->IsScreenActive());
    EXPECT_EQ(Diamonds(), 0);
}

TEST_F(TimeTravelViewTest, FourteenDiamondsForAPriceOfFifteenOpenTheShortagePopup) {
    SetDiamonds(14);
    Open();
    BuyOffer(0);
    EXPECT_EQ(Diamonds(), 14);
    EXPECT_FALSE(result_->IsScreenActive());
    EXPECT_TRUE(travel_->IsScreenActive());
    ASSERT_TRUE(popup_->IsScreenActive());
    EXPECT_TRUE(popup_->diamondPopup->activeSelf());
    EXPECT_EQ(popup_->store_view_location, "turbo_boost");
}

// The free travel is offered once whatever the date, then again six hours later; meanwhile the
// video of the same 150 seconds stands in its place, and the marker on the button follows the
// clock while the screen is closed.
TEST_F(TimeTravelViewTest, TheFreeTravelCycleFollowsTheClock) {
    store.SetString(keys::FREE_TIME_TRAVEL_TIME, clock.UtcNow().AddSeconds(3600).ToString("U"));
    Open();
    EXPECT_TRUE(FreeShown());
    EXPECT_FALSE(VideoShown());
    EXPECT_TRUE(ActiveObject("TimeTravelView/content/timeTravelCard/freeHandImage"));

    const Coin offered = core::GameManager::Instance->GetUnitsVaue(150);
    TapAndSettle("freeButtonView");
    ASSERT_TRUE(Travelling());
    EXPECT_EQ(TextOf("cellText"), offered.ToStringInCurrancy());
    EXPECT_EQ(TextOf("timeTravelTimeText"), "You travelled 150 seconds ahead");
    EXPECT_EQ(store.GetInt(keys::TUTORIAL_FREE_TIME_TRAVEL, 0), 1);
    platform::DateTime next;
    ASSERT_TRUE(platform::DateTime::TryParse(store.GetString(keys::FREE_TIME_TRAVEL_TIME, ""), next));
    EXPECT_NEAR((next - clock.UtcNow()).TotalSeconds(), 21600.0, 1.0);
    EXPECT_FALSE(MarkerShown());
    const Coin before = Db().totalUserCells;
    result_->OkButtonClicked();
    EXPECT_EQ(Db().totalUserCells - before, offered);

    Open();
    EXPECT_FALSE(FreeShown());
    EXPECT_TRUE(VideoShown());
    EXPECT_FALSE(ActiveObject("TimeTravelView/content/timeTravelCard/freeHandImage"));
    UIManagerExtension::Hide(travel_);
    clock.Advance(21600 + 1);
    driver->Frames(1);
    EXPECT_TRUE(MarkerShown());
    EXPECT_TRUE(ActiveObject("timeTravelButtonView/freeNotificationImage"));
    Open();
    EXPECT_TRUE(FreeShown());
    EXPECT_FALSE(VideoShown());
}

TEST_F(TimeTravelViewTest, TheVideoClosesTheScreenAndTravelsOneHundredFiftySeconds) {
    FreeTravelWaiting();
    Open();
    ASSERT_TRUE(VideoShown());
    const Coin offered = core::GameManager::Instance->GetUnitsVaue(150);
    TapAndSettle("TimeTravelView/largeButton");
    ASSERT_TRUE(ads->CompleteVideo());
    driver->Frames(2);
    EXPECT_TRUE(engine::Debug::CapturedContains("Reward routed to time travel"));
    ASSERT_TRUE(Travelling());
    EXPECT_EQ(TextOf("cellText"), offered.ToStringInCurrancy());
    driver->Seconds(0.3);
    EXPECT_FALSE(travel_->IsScreenActive());
    std::vector<std::string> placements;
    for (const auto& e : platform::headless::Installed().appEvents->EventsNamed("ad_rewarded_shown"))
        placements.push_back(e.Parameter("placement"));
    EXPECT_EQ(placements, std::vector<std::string>({"turboboost"}));
    ASSERT_TRUE(driver->AdvanceUntil([this] { return ShowingResult(); }, 3));
    const Coin before = Db().totalUserCells;
    result_->OkButtonClicked();
    EXPECT_EQ(Db().totalUserCells - before, offered);
}

}  // namespace
