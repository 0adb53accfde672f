/*
 * Checks how scenes are built, swapped and woken. Each test registers a builder, or a list of
 * build stages, under an index and then loads it at once, at the end of the frame or step by step
 * over several frames. Objects created inside a builder belong to the scene being loaded and wake
 * after it is built; those marked with DontDestroyOnLoad move to the persistent scene and survive
 * the swap.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Tells a missed Awake (0) from a repeated one (2 or more).
class Counter : public Component {
public:
    int awakes = 0;
    void Awake() override { ++awakes; }
};

// Keeps its object across scene loads as soon as it wakes, as a manager of the whole game does.
class KeptOnWake : public Component {
public:
    void Awake() override { GameObject::DontDestroyOnLoad(gameObject()); }
};

class SceneTest : public testsupport::EngineFixture {};

TEST_F(SceneTest, AnObjectKeptFromItsAwakeDoesNotStopTheNextRootsWaking) {
    std::vector<Counter*> counters;
    SceneManager::RegisterScene(1, "Game", [&](Scene&) {
        // Created first on purpose: its Awake takes it out of the scene while the roots are being
        // woken, and A and B behind it must still get their turn.
        GameObject::Create("Manager")->AddComponent<KeptOnWake>();
        for (const char* name : {"A", "B"})
            counters.push_back(GameObject::Create(name)->AddComponent<Counter>());
    });
    SceneManager::LoadSceneNow(1);
    ASSERT_EQ(counters.size(), 2u);
    for (Counter* counter : counters) EXPECT_EQ(counter->awakes, 1) << counter->gameObject()->name();
    EXPECT_EQ(GameObject::Find("Manager")->scene(), SceneManager::persistentScene());
}

TEST_F(SceneTest, LoadSceneSwapsAtTheEndOfTheFrameAndKeepsDontDestroyOnLoadObjects) {
    SceneManager::RegisterScene(0, "Loading", [](Scene&) { GameObject::Create("LoadingRoot"); });
    SceneManager::RegisterScene(1, "Game", [](Scene&) { GameObject::Create("GameRoot"); });
    SceneManager::LoadSceneNow(0);
    GameObject* keeper = GameObject::Create("Keeper");
    // Moves the object out of the active scene, so the swap below leaves it alone; the same
    // pointer is found again afterwards.
    GameObject::DontDestroyOnLoad(keeper);
    ASSERT_NE(GameObject::Find("LoadingRoot"), nullptr);

    SceneManager::LoadScene(1);
    EXPECT_NE(GameObject::Find("LoadingRoot"), nullptr) << "still there until the frame ends";
    Frames(1);
    EXPECT_EQ(GameObject::Find("LoadingRoot"), nullptr);
    EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1);
}

TEST_F(SceneTest, AsyncLoadBuildsAStageAFrameAndWakesObjectsOnlyWhenActivated) {
    Counter* counter = nullptr;
    SceneManager::RegisterScene(
        1, "Game",
        std::vector<SceneStage>{[&](Scene&) { counter = GameObject::Create("A")->AddComponent<Counter>(); },
                                [](Scene&) { GameObject::Create("B"); }});
    auto op = SceneManager::LoadSceneAsync(1);
    // Set before any frame runs, so the load stops once its stages are built and waits for
    // permission.
    op->allowSceneActivation = false;
    int completed = 0;
    op->completed.AddListener([&] { ++completed; });
    // Runs the first of two stages. Building fills progress up to 0.9, so half of it gives 0.45,
    // and the counter exists without having woken.
    Frames(1);
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->awakes, 0);
    EXPECT_NEAR(op->progress(), 0.45f, 1e-6);
    // More frames than there are stages left: progress stays at 0.9 for as long as activation is
    // held back.
    Frames(3);
    EXPECT_NEAR(op->progress(), 0.9f, 1e-6);
    EXPECT_FALSE(op->isDone());
    op->allowSceneActivation = true;
    // One frame is enough to activate: it wakes the objects, brings progress to 1 and fires the
    // completed event once.
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(counter->awakes, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_NE(GameObject::Find("B"), nullptr);
}

TEST_F(SceneTest, AFailingBuildStageIsLoggedAndTheSceneStillLoads) {
    // Throws after creating an object, to show that what a stage built before failing is kept.
    SceneManager::RegisterScene(2, "Broken", [](Scene&) {
        GameObject::Create("Before");
        throw std::runtime_error("asset missing");
    });
    // The exception is caught inside the load and logged, so it does not reach the caller.
    SceneManager::LoadSceneNow(2);
    EXPECT_NE(GameObject::Find("Before"), nullptr);
    EXPECT_TRUE(Debug::CapturedContains("asset missing"));
}

}  // namespace
