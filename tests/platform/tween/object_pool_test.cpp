/*
 * Exercises the object pool through its whole cycle: Get clones a template or reuses a returned
 * copy, places it under a parent and activates it, and Return deactivates the copy and queues it
 * for its template. The tests follow object identity together with the created and available
 * counts, and cover copies lost with their scene, tweens still running on a returned copy, and
 * objects that came from elsewhere.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/tween/ObjectPool.h"
#include "platform/tween/Tween.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Counts : public Cloneable<Counts> {
public:
    // Goes up once per activation, so a fresh copy reads 1 after Get and a reused one reads 2.
    int enables = 0;
    void OnEnable() override { ++enables; }
};

class ObjectPoolTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The pool is reached through static calls, so its contents could carry over from one test
        // to the next unless they are cleared here and in TearDown.
        ObjectPool::Clear();
        effects = GameObject::Create("Effects");
        original = GameObject::Create("FlyingIcon");
        Counts* counts = original->AddComponent<Counts>();
        original->SetActive(false);  // templates usually sit hidden in the scene
        counts->enables = 0;         // copies count their own
    }
    void TearDown() override {
        // Comes before the base teardown, so the pool lets go of its copies while the fixture's
        // engine is still there.
        ObjectPool::Clear();
        EngineFixture::TearDown();
    }
    GameObject* effects = nullptr;
    GameObject* original = nullptr;
};

TEST_F(ObjectPoolTest, ReturnedCopiesAreReusedBeforeNewOnesAreMade) {
    GameObject* a = ObjectPool::Get(*original, effects);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(a->parent(), effects);
    EXPECT_EQ(a->name(), "FlyingIcon");
    ASSERT_NE(a->GetComponent<Counts>(), nullptr);
    EXPECT_EQ(a->GetComponent<Counts>()->enables, 1);

    ObjectPool::Return(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(ObjectPool::availableCount(*original), 1u);
    ObjectPool::Return(a);  // a second return does not queue it twice
    EXPECT_EQ(ObjectPool::availableCount(*original), 1u);

    GameObject* again = ObjectPool::Get(*original, effects);
    EXPECT_EQ(again, a);
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_EQ(again->GetComponent<Counts>()->enables, 2);
    // The queue is empty again because the one returned copy is in use, so this call has to create
    // the second.
    GameObject* second = ObjectPool::Get(*original, effects);
    EXPECT_NE(second, a);
    EXPECT_EQ(ObjectPool::createdCount(*original), 2u);
    EXPECT_EQ(ObjectPool::availableCount(*original), 0u);
}

TEST_F(ObjectPoolTest, AReusedCopyMovesToTheNewParent) {
    GameObject* other = GameObject::Create("OtherCanvas");
    GameObject* a = ObjectPool::Get(*original, effects);
    ObjectPool::Return(a);
    GameObject* b = ObjectPool::Get(*original, other);
    EXPECT_EQ(b, a);
    EXPECT_EQ(b->parent(), other);
    // A reused copy is moved, not duplicated: the old parent must be left without children.
    EXPECT_EQ(effects->childCount(), 0);
}

TEST_F(ObjectPoolTest, CopiesThatDiedWithTheirSceneAreNotHandedOut) {
    SceneManager::RegisterScene(0, "Game", [](Scene&) { GameObject::Create("Effects"); });
    SceneManager::LoadSceneNow(0);
    GameObject* templateInPersistent = GameObject::Create("Template");
    // The template has to survive the reload, since the counts are looked up by it; its copy sits
    // under a scene object and does not survive.
    GameObject::DontDestroyOnLoad(templateInPersistent);
    GameObject* sceneParent = GameObject::Find("Effects");
    ASSERT_NE(sceneParent, nullptr);
    GameObject* copy = ObjectPool::Get(*templateInPersistent, sceneParent);
    ObjectPool::Return(copy);
    EXPECT_EQ(ObjectPool::availableCount(*templateInPersistent), 1u);

    SceneManager::LoadScene(0);  // the copy goes with the old scene
    Frames(1);
    EXPECT_EQ(ObjectPool::availableCount(*templateInPersistent), 0u);
    GameObject* fresh = ObjectPool::Get(*templateInPersistent, GameObject::Find("Effects"));
    ASSERT_TRUE(GameObject::IsAlive(fresh));
    EXPECT_TRUE(fresh->activeInHierarchy());
    // The created count includes the copy that died: one before the reload and one after it.
    EXPECT_EQ(ObjectPool::createdCount(*templateInPersistent), 2u);
}

TEST_F(ObjectPoolTest, AReturnedCopyStopsAnimating) {
    GameObject* icon = ObjectPool::Get(*original, effects);
    int done = 0;
    // The move ends after 15 frames and returns the icon from inside its own completion callback.
    Tween::MoveLocalY(icon, 1.0f, 0.5f).setOnComplete([&] { ObjectPool::Return(icon); });
    Tween::Alpha(icon, 0.0f, 2.0f).setOnComplete([&] { ++done; });  // outlives the move
    Frames(20);
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_FALSE(Tween::IsTweening(icon));
    // 80 frames in total, well past the 60 that the alpha tween would have needed, so a tween that
    // had survived the return would have completed by now.
    Frames(60);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(ObjectPool::Get(*original, effects), icon);
}

TEST_F(ObjectPoolTest, AnObjectThePoolDidNotMakeIsOnlyDeactivated) {
    GameObject* stranger = GameObject::Create("Stranger");
    ObjectPool::Return(stranger);
    EXPECT_FALSE(stranger->activeSelf());
    EXPECT_TRUE(Debug::CapturedContains("was not made by the pool"));
    GameObject* copy = ObjectPool::Get(*original, effects);
    EXPECT_NE(copy, stranger);
    ObjectPool::Return(nullptr);  // nothing
}

}  // namespace
