/*
 * Covers how screens are registered, found by their type, shown and hidden, and how a repeating
 * loop component keeps its rhythm. The screen tests put screens below a manager object and then go
 * through the static tables of UIManager, which outlive a single test and are therefore emptied
 * after it. The loop tests step the engine by frames and compare ticks with frame numbers.
 */
#include <gtest/gtest.h>

#include "app/BaseBehaviour.h"
#include "app/UIManager.h"
#include "app/UScreenBaseAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace UIScreenManager;

namespace {

class CountingScreen : public BaseScreen {
public:
    int prepareIn = 0, prepareOut = 0;
    void PrepareForInAnimation(const DataBundle*) override { ++prepareIn; }
    void PrepareForOutAnimation(const DataBundle*) override { ++prepareOut; }
};
class OtherScreen : public BaseScreen {};
// Not added to a scene by these tests, so that a lookup by this type has to fail.
class MissingScreen : public BaseScreen {};

class ScreenManagerTest : public testsupport::EngineFixture {
protected:
    template <class T>
    T* AddScreen(GameObject* root, const char* name) {
        GameObject* holder = GameObject::Create(name, root);
        auto* screen = holder->AddComponent<T>();
        // The content carries the animation component and starts inactive, so a test begins with
        // its screens hidden.
        screen->contextObject = GameObject::Create("Content", holder);
        screen->contextObject->template AddComponent<UScreenBaseAnimation>();
        screen->contextObject->SetActive(false);
        return screen;
    }
    void TearDown() override {
        // The tables are static: without this, entries for one test's screens would still be there
        // when the next test looks one up.
        UIManager::m_baseScreens.clear();
        UIManager::m_screenMapping.clear();
        EngineFixture::TearDown();
    }
};

// A prestige unloads the game scene with its screens; until the next scene starts, a lookup (the
// loading screen's, an ad's reward) finds nothing instead of a screen that was freed.
TEST_F(ScreenManagerTest, ScreensAreForgottenWhenTheManagerGoes) {
    GameObject* root = GameObject::Create("UIManager");
    root->AddComponent<UIManager>();
    AddScreen<CountingScreen>(root, "Counting");
    ASSERT_NE(UIManager::TryGetScreen<CountingScreen>(), nullptr);

    GameObject::DestroyImmediate(root);

    EXPECT_EQ(UIManager::Instance, nullptr);
    EXPECT_TRUE(UIManager::m_baseScreens.empty());
    EXPECT_EQ(UIManager::TryGetScreen<CountingScreen>(), nullptr);
    EXPECT_FALSE(UIManager::IsShown<CountingScreen>());
}

TEST_F(ScreenManagerTest, ScreensAreFoundByTypeAndShownAndHiddenThroughTheirPreparation) {
    GameObject* root = GameObject::Create("UIManager");
    root->AddComponent<UIManager>();
    auto* counting = AddScreen<CountingScreen>(root, "Counting");
    AddScreen<OtherScreen>(root, "Other");

    // Both screens were added after the manager component and no frame has run since, yet the
    // lookup must already find them.
    EXPECT_EQ(UIManager::GetScreen<CountingScreen>(), counting);
    EXPECT_EQ(UIManager::m_baseScreens.size(), 2u);
    EXPECT_THROW(UIManager::GetScreen<MissingScreen>(), KeyNotFoundException);

    UIManagerExtension::Display(counting);
    UIManagerExtension::Display(counting);  // again: prepared again, still shown
    EXPECT_EQ(counting->prepareIn, 2);
    EXPECT_TRUE(counting->IsScreenActive());

    UIManagerExtension::Hide(counting);
    EXPECT_FALSE(counting->IsScreenActive()) << "inactive at once, before any transition ends";
    UIManagerExtension::Hide(counting);
    EXPECT_EQ(counting->prepareOut, 2);
    EXPECT_FALSE(counting->IsScreenActive());
}

TEST_F(ScreenManagerTest, TwoScreensOfOneTypeAreADuplicateKey) {
    GameObject* root = GameObject::Create("UIManager");
    root->AddComponent<UIManager>();
    // The type is the key, so the different object names "A" and "B" do not keep the two apart.
    AddScreen<OtherScreen>(root, "A");
    AddScreen<OtherScreen>(root, "B");
    EXPECT_THROW(UIManager::Init(), ArgumentException);
}

class BaseBehaviourTest : public testsupport::EngineFixture {};

TEST_F(BaseBehaviourTest, FirstTickOneFrameAfterStartThenAboutEverySecond) {
    auto* loop = GameObject::Create("Loop")->AddComponent<BaseBehaviour>();
    loop->repeatRate = 1;
    std::vector<long> frames;
    loop->loopEvent.AddListener([&] { frames.push_back(Time::frameCount()); });
    Frames(1);  // Start runs here; the routine waits 0 s
    EXPECT_TRUE(frames.empty());
    Frames(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], 2);
    Frames(30);
    ASSERT_EQ(frames.size(), 2u);
    // Start ran in frame 1 and the first tick came in frame 2, so the second is due in frame 2 +
    // 30 = 32.
    EXPECT_EQ(frames[1], 32);  // one second (30 frames) after the first call

    GameObject::Destroy(loop->gameObject());
    // Long enough for three more ticks (frames 62, 92 and 122) if the loop outlived its object.
    Frames(100);
    EXPECT_EQ(frames.size(), 2u);
}

TEST_F(BaseBehaviourTest, AZeroRateTicksAtMostOnceAFrame) {
    auto* loop = GameObject::Create("Loop")->AddComponent<BaseBehaviour>();
    loop->repeatRate = 0;
    int ticks = 0;
    loop->loopEvent.AddListener([&] { ++ticks; });
    Frames(11);
    // The first of the 11 frames goes to Start; the other ten give one tick each, although a rate
    // of 0 asks for no wait.
    EXPECT_EQ(ticks, 10);
}

}  // namespace
