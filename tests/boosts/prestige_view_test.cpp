// The prestige question on the real game scene: its five lines and the OK rule, the command-bar
// button that opens it once the prestige time is reached, and the restart through the loading
// scene that keeps the diamonds and adds the gains (1.05, then 1.03 more, gives 1.08).
#include <gtest/gtest.h>

#include <string>

#include "../support/BootedGameScene.h"
#include "boosts/LoadingView.h"
#include "boosts/PopupView.h"
#include "boosts/PrestigeView.h"
#include "core/DataManager.h"
#include "core/PrestigeData.h"
#include "gameplay/GamePlayView.h"
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"

using UIScreenManager::UIManager;
using UIScreenManager::UIManagerExtension;
namespace keys = core::StorageKeys;

namespace {

// Stands in for the loading scene: it hands over to the game scene at once.
class LoadGameSceneAtStart : public engine::Component {
public:
    void Start() override { engine::SceneManager::LoadScene(1); }
    bool wantsUpdate() const override { return false; }
};

// Each test runs on a freshly booted game scene. Open writes the prestige state and shows the
// question, and ConfirmAndRestart takes it through OK to the rebuilt game.
class PrestigeViewTest : public testsupport::BootedGameScene {
protected:
    // Scene 0 has to be registered before Boot, because the restart goes through it. The base
    // SetUp comes first since it prepares what both steps build on.
    void SetUp() override {
        BootedGameScene::SetUp();
        engine::SceneManager::RegisterScene(0, "Loading", [](engine::Scene&) {
            engine::GameObject::Create("Loader")->AddComponent<LoadGameSceneAtStart>();
        });
        Boot();
    }

    static PrestigeView* Screen() { return UIManager::GetScreen<PrestigeView>(); }
    // Looks the data up on each call, so the checks after a restart read the current values and
    // not a reference kept from before it.
    static core::PrestigeData& Prestige() { return Db().prestigeData; }

    // The three values go in before Display, so the screen is shown with them already in place,
    // and one frame then runs before anything is read.
    void Open(float previous, float pending, int used) {
        Prestige().previousPrestigeValue = previous;
        Prestige().prestigeValue = pending;
        Prestige().numberOfTimesPrestigeUsed = used;
        UIManagerExtension::Display(Screen());
        driver->Frames(1);
    }

    // Confirms and waits for the game scene built again behind the loading screen.
    void ConfirmAndRestart() {
        // Kept only to be compared by address with the component found after the restart; it is
        // not dereferenced again.
        GameStartFromHere* before = harness::Driver::Find("GameScene")->GetComponent<GameStartFromHere>();
        ASSERT_TRUE(Screen()->okButton->interactable);
        ASSERT_TRUE(driver->Tap("okButton"));
        ASSERT_TRUE(driver->AdvanceUntil(
            [before] {
                // Three stages have to pass: no GameScene object while scenes change, the old
                // component still in place just after the tap, and a new one that has not finished
                // starting. Without the comparison with the old pointer, the wait could end at
                // once on the game that is about to go.
                engine::GameObject* game = harness::Driver::Find("GameScene");
                auto* start = game ? game->GetComponent<GameStartFromHere>() : nullptr;
                return start && start != before && start->finished();
            },
            10))
            << "the game did not start again";
    }
};

TEST_F(PrestigeViewTest, TheFiveLinesAndWhetherOkCanBePressed) {
    // The multiplier after prestige is previous + pending - 1, so 1.05 and 1.03 give 1.08. A
    // pending value of 1 adds nothing, and OK is then off.
    struct Case {
        const char* name;
        float previous;
        float pending;
        int used;
        int timeLimit;
        const char* line0;
        const char* line1;
        const char* line2;
        const char* line3;
        const char* line4;
        bool ok;
    };
    const Case cases[] = {
        {"first prestige", 1.0f, 1.05f, 0, 180, "1x", "Prestiges taken so far: 0",
         "Your next multiplier grows by 0.01 every 3 minutes of play.", "Multiplier after prestige: 1.05x",
         "Multiplier earned in this build: 1.05x\nCells, parts and upgrades start over; your diamonds stay.",
         true},
        {"the gains add", 1.05f, 1.03f, 1, 180, "1.05x", "Prestiges taken so far: 1",
         "Your next multiplier grows by 0.01 every 3 minutes of play.", "Multiplier after prestige: 1.08x",
         "Multiplier earned in this build: 1.03x\nCells, parts and upgrades start over; your diamonds stay.",
         true},
        {"nothing earned yet", 1.08f, 1.0f, 2, 150, "1.08x", "Prestiges taken so far: 2",
         "Your next multiplier grows by 0.01 every 2 minutes of play.", "Multiplier after prestige: 1.08x",
         "Multiplier earned in this build: 1x\nCells, parts and upgrades start over; your diamonds stay.",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::Constants::PRESTIGE_TIME_LIMIT = c.timeLimit;
        Open(c.previous, c.pending, c.used);
        EXPECT_EQ(TextOf("line0Text"), c.line0);
        EXPECT_EQ(TextOf("line1Text"), c.line1);
        EXPECT_EQ(TextOf("line2Text"), c.line2);
        EXPECT_EQ(TextOf("line3Text"), c.line3);
        EXPECT_EQ(TextOf("line4Text"), c.line4);
        EXPECT_EQ(Screen()->okButton->interactable, c.ok);
        if (!c.ok) {
            ASSERT_TRUE(driver->Tap("okButton").ok == false)
                << "a button that cannot be pressed took the tap";
            EXPECT_TRUE(Screen()->IsScreenActive());
        }
        TapAndSettle("closeButton");
        EXPECT_FALSE(Screen()->IsScreenActive());
    }
}

TEST_F(PrestigeViewTest, TheBackKeyClosesTheQuestionAndChangesNothing) {
    // A pending 1.2 would allow OK, so the unchanged values below show that the back key does not
    // count as a confirmation.
    Open(1.0f, 1.2f, 0);
    driver->PressEscape();
    driver->Seconds(0.3);
    EXPECT_FALSE(Screen()->IsScreenActive());
    EXPECT_FLOAT_EQ(Prestige().previousPrestigeValue, 1.0f);
    EXPECT_FLOAT_EQ(Prestige().prestigeValue, 1.2f);
    EXPECT_FALSE(UIManager::GetScreen<PopupView>()->IsScreenActive()) << "the back key also asked to quit";
}

TEST_F(PrestigeViewTest, TheCommandBarButtonShowsOnceThePrestigeTimeIsReachedAndOpensTheQuestion) {
    // Three seconds short of the limit: after 1.5 seconds the button must still be hidden, and
    // after 3 more the limit has been passed by about 1.5.
    Prestige().prestigeTime = static_cast<float>(core::Constants::PRESTIGE_TIME_LIMIT) - 3;
    driver->Seconds(1.5);
    EXPECT_FALSE(ActiveObject("prestigeButtonView"));
    driver->Seconds(3);
    ASSERT_TRUE(ActiveObject("prestigeButtonView"));
    EXPECT_TRUE(ActiveObject("prestige_2X_Image"));
    TapAndSettle("prestigeButtonView");
    EXPECT_TRUE(Screen()->IsScreenActive());
}

TEST_F(PrestigeViewTest, PrestigeRestartsKeepingTheDiamondsAndTheGainsAdd) {
    struct Step {
        float pending;
        float previousAfter;
        int diamonds;
    };
    int taken = 0;
    // The second round starts from the multiplier the first one left, 1.05 + 1.03 - 1 = 1.08. The
    // diamond counts differ so that a balance left from round one cannot pass in round two.
    for (const Step step : {Step{1.05f, 1.05f, 37}, Step{1.03f, 1.08f, 12}}) {
        SCOPED_TRACE(step.previousAfter);
        // Presses the tires button before the prestige, so the zero active cells expected
        // afterwards are checked on a part that was used in this round.
        TapAndSettle("TIRES/buttonView");
        Db().gameData.userDiamonds = step.diamonds;
        Open(Prestige().previousPrestigeValue, step.pending, taken);
        // A new capture for each round makes the attribution event come from this confirmation and
        // not from the one before.
        engine::Debug::EndCapture();
        engine::Debug::BeginCapture();
        ConfirmAndRestart();
        taken += 1;
        EXPECT_TRUE(engine::Debug::CapturedContains("Attribution event: prestige.Xtimes"));
        // A tolerance is used because the sum is made in floats, and 1.05 + 1.03 - 1 need not land
        // exactly on 1.08f.
        EXPECT_NEAR(Prestige().previousPrestigeValue, step.previousAfter, 1e-5);
        // Back at 1, the value that adds nothing, so the same gain cannot be taken twice.
        EXPECT_FLOAT_EQ(Prestige().prestigeValue, 1.0f);
        EXPECT_EQ(Prestige().numberOfTimesPrestigeUsed, taken);
        EXPECT_EQ(Db().gameData.userDiamonds, step.diamonds);
        EXPECT_EQ(Db().GetBodyPart(core::ElementType::TIRES).data->currentTotalActiveCells, 0);
        EXPECT_FALSE(UIManager::GetScreen<LoadingView>()->IsScreenActive());
        // This flag is static and so outlives the scene change; it has to be down again once the
        // new game has started.
        EXPECT_FALSE(core::PrestigeData::IsPrestigeUsed);
        // The next play-through produces with the new multiplier.
        driver->Frames(1);
        // The coin scale is twice the multiplier here: 2.10 after the first round and 2.16 after
        // the second.
        EXPECT_NEAR(GamePlayView::Instance->TIME_SCALE_FOR_COIN, step.previousAfter * 2, 1e-4);
    }
}

}  // namespace
