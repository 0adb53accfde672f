// The first-steps tips that follow the upgrades: a hand on the Nitro button, then on the Turbo
// button, each gone once its button was tapped; inside the screens a hand on the free offer until
// it was taken once. "Skip tips" ends them too.
#include <gtest/gtest.h>

#include "../support/BootedGameScene.h"
#include "gameplay/GameTutorials.h"
#include "platform/ui/Image.h"

namespace keys = core::StorageKeys;

namespace {

class BoostTipsTest : public testsupport::BootedGameScene {
protected:
    // The car, spark-plug and upgrade tips are behind the player.
    void FirstStepsDone() {
        for (const char* key : {keys::TUTORIAL_CAR, keys::TUTORIAL_SPARK_PLUG, keys::TUTORIAL_UPGRADE})
            store.SetInt(key, 1);
    }
    static bool HandShown(const char* name) { return ActiveObject(name); }
};

TEST_F(BoostTipsTest, NitroThenTurboEachTipEndsWithItsButton) {
    FirstStepsDone();
    Boot();
    EXPECT_EQ(TextOf("hintText"), "Tap Nitro for double speed. Your first boost is free.");
    EXPECT_TRUE(HandShown("speed2xHand"));
    EXPECT_FALSE(HandShown("timeTravelHand"));

    TapAndSettle("speed2XButtonView");
    EXPECT_EQ(store.GetInt(keys::TUTORIAL_2X_SPEED, 0), 1);
    EXPECT_FALSE(HandShown("speed2xHand"));
    EXPECT_TRUE(HandShown("timeTravelHand"));
    EXPECT_EQ(TextOf("hintText"), "Tap Turbo to collect minutes of production at once.");
    EXPECT_TRUE(ActiveObject("Speed2xView/content/speed2xCard/freeHandImage"));
    TapAndSettle("closePopupButtonView");

    TapAndSettle("timeTravelButtonView");
    EXPECT_EQ(store.GetInt(keys::TUTORIAL_TIME_TRAVEL, 0), 1);
    EXPECT_FALSE(HandShown("timeTravelHand"));
    EXPECT_FALSE(ActiveObject("hintBubble"));
    EXPECT_TRUE(ActiveObject("TimeTravelView/content/timeTravelCard/freeHandImage"));
}

TEST_F(BoostTipsTest, TheBoostTipsWaitForTheFirstStepsAndSkipEndsThemAll) {
    Boot();
    EXPECT_FALSE(HandShown("speed2xHand"));  // the first part's tip comes first
    EXPECT_FALSE(HandShown("timeTravelHand"));
    TapAndSettle("skipLabel");
    for (const char* key : {keys::TUTORIAL_2X_SPEED, keys::TUTORIAL_TIME_TRAVEL}) EXPECT_EQ(store.GetInt(key, 0), 1);
    EXPECT_FALSE(HandShown("speed2xHand"));
    EXPECT_FALSE(HandShown("timeTravelHand"));
    EXPECT_FALSE(ActiveObject("hintBubble"));
}

}  // namespace
