// The result screen of time travel and cell packs: OK credits the pending payout once, with its
// particles and the collection sound; the payout is the one fixed when the offer was taken.
#include <gtest/gtest.h>

#include "../support/BootedGameScene.h"
#include "boosts/TimeTraveledView.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/world/AudioSource.h"
#include "services/SoundController.h"
#include "store/StoreView.h"

using MyCurrancy::Coin;
using UIScreenManager::UIManager;
using UIScreenManager::UIManagerExtension;

namespace {

class TimeTraveledViewTest : public testsupport::BootedGameScene {
protected:
    void SetUp() override {
        BootedGameScene::SetUp();
        Boot();
        store_ = UIManager::GetScreen<StoreView>();
        result_ = UIManager::GetScreen<TimeTraveledView>();
    }
    StoreView* store_ = nullptr;
    TimeTraveledView* result_ = nullptr;
};

TEST_F(TimeTraveledViewTest, OkPlaysTheBurstAndTheCollectionSoundAndPaysThePendingPayoutOnce) {
    const Coin before = Db().totalUserCells;
    store_->UnitsAllocation(Coin(int64_t{5000}));
    driver->Frames(1);
    ASSERT_TRUE(result_->IsScreenActive());
    auto* burst = result_->timeTravelParticles->GetComponent<engine::ParticleSystem>();
    const int bursts = burst->playCount();

    result_->OkButtonClicked();
    EXPECT_EQ(burst->playCount(), bursts + 1);
    EXPECT_EQ(Db().totalUserCells, before + Coin(int64_t{5000}));
    EXPECT_FALSE(result_->IsScreenActive());
    EXPECT_FALSE(SoundController::OfflineCollection->isPlaying());
    driver->Seconds(0.75);
    EXPECT_TRUE(SoundController::OfflineCollection->isPlaying());

    // Nothing is pending any more: a second OK plays its effects and pays nothing.
    result_->OkButtonClicked();
    EXPECT_EQ(burst->playCount(), bursts + 2);
    EXPECT_EQ(Db().totalUserCells, before + Coin(int64_t{5000}));
}

TEST_F(TimeTraveledViewTest, ThePayoutIsFixedWhenTheOfferIsTakenNotWhenOkIsPressed) {
    store_->TimeTravel(100);
    driver->Frames(1);
    const Coin offered = Db().cellPerSecond;
    Coin expected = offered;
    expected.Multiplay(100.0f);
    EXPECT_EQ(TextOf("cellText"), expected.ToStringInCurrancy());
    // Production grows while the result is open: ten cells more on the tires.
    core::BodyPart& tires = Db().GetBodyPart(core::ElementType::TIRES);
    for (int i = 0; i < 10; ++i) core::GameManager::Instance->AddCell(tires);
    core::GameManager::Instance->CalCulateCellGenerationPerSecond();
    ASSERT_NE(Db().cellPerSecond, offered);
    const Coin before = Db().totalUserCells;
    ASSERT_TRUE(driver->AdvanceUntil([this] { return result_->timeTravelPopup->activeSelf(); }, 3));
    const Coin earnedMeanwhile = Db().totalUserCells - before;  // the game kept producing underneath
    result_->OkButtonClicked();
    EXPECT_EQ(Db().totalUserCells - before - earnedMeanwhile, expected);
}

}  // namespace
