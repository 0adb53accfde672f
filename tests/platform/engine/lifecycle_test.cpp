/*
 * Drives the engine frame by frame and checks which component callbacks run, in what order and how
 * often, along with cloning, lookup by name and transform maths. Recorder components append the
 * name of each callback to the vector behind g_calls, which the fixture points at its own list for
 * the length of a test. The tests build objects, advance time with Tick or Frames, then compare
 * that list with the expected one, clearing it between steps so that each check sees just the
 * latest calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Where the Recorders write. While it is null their notes are dropped; while it is set, the vector
// must outlive every callback that can still come.
std::vector<std::string>* g_calls = nullptr;

// Turns callbacks into text, so that a whole sequence can be compared in one expectation.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // The tag tells objects apart: tag "c" gives "c.Awake", an empty tag plain "Awake".
    void Note(const std::string& what) {
        if (g_calls) g_calls->push_back(tag_.empty() ? what : tag_ + "." + what);
    }
    std::string tag_;
};

// Counts before it throws, so the counter shows how often the engine called it even though each
// call fails.
class Thrower : public Component {
public:
    int updates = 0;
    void Update() override {
        ++updates;
        throw std::runtime_error("boom in update");
    }
};

class Counter : public Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

// Owns the call list and ties g_calls to it. The list is a member, so it is still alive while
// TearDown runs.
class LifecycleTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_calls = &calls;
    }
    // The base goes first, so a callback raised during its clean-up still finds a live list; only
    // then is the pointer cleared.
    void TearDown() override {
        EngineFixture::TearDown();
        g_calls = nullptr;
    }
    std::vector<std::string> calls;
};

TEST_F(LifecycleTest, CallsComeInTheDocumentedOrder) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>("");
    // On an active object, AddComponent runs both callbacks before it returns. Start is left for
    // the next tick.
    EXPECT_EQ(calls, (std::vector<std::string>{"Awake", "OnEnable"}));
    calls.clear();

    engine().Tick(0.02);  // exactly one fixed step
    EXPECT_EQ(calls, (std::vector<std::string>{"Start", "FixedUpdate", "Update", "LateUpdate"}));
    calls.clear();

    engine().SetApplicationPaused(true);
    engine().SetApplicationPaused(false);
    engine().Quit();
    // Pause and quit reach the components inside these calls, without a tick.
    EXPECT_EQ(calls, (std::vector<std::string>{"Pause(true)", "Pause(false)", "Quit"}));
    calls.clear();

    GameObject::Destroy(go);
    EXPECT_TRUE(calls.empty()) << "destruction waits for the end of the frame";
    // Too short for a fixed step, so FixedUpdate is missing from the list below. The doomed object
    // still gets its last Update and LateUpdate before it is taken down.
    engine().Tick(0.001);
    EXPECT_EQ(calls, (std::vector<std::string>{"Update", "LateUpdate", "OnDisable", "OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectsWaitForActivationAndGetNoUpdate) {
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    // The child's own flag is on; only the parent holds it back. That is enough to put off even
    // Awake until the parent is activated.
    GameObject* child = GameObject::Create("Child", parent);
    child->AddComponent<Recorder>("c");
    Frames(2);
    EXPECT_TRUE(calls.empty());

    parent->SetActive(true);
    // Both calls come from within SetActive. Start is absent because no frame has run since.
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    calls.clear();
    parent->SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable"}));
    // Switching the parent off changes the child's effective state and leaves its own flag alone.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
}

TEST_F(LifecycleTest, StartRunsOnceWhenTheComponentFirstRunsEnabledOnAnActiveObject) {
    GameObject* go = GameObject::Create("A");
    go->SetActive(false);
    go->AddComponent<Recorder>("");
    Frames(2);
    // Awake and OnEnable run here, so what stays open is only Start, which needs a frame with the
    // object active.
    go->SetActive(true);
    go->SetActive(false);  // disabled again before the frame: no Start yet
    Frames(1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Start"), 0);
    go->SetActive(true);
    Frames(3);
    go->SetActive(false);
    go->SetActive(true);
    Frames(1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Start"), 1);
    // Three frames before the off-and-on switch and one after it make 4 updates. Start keeps its
    // count of 1, as enabling again does not repeat it.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Update"), 4);
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateButStaysAwake) {
    GameObject* go = GameObject::Create("A");
    auto* counter = go->AddComponent<Counter>();
    // This switches off the one component while its object stays active.
    counter->SetEnabled(false);
    Frames(3);
    EXPECT_EQ(counter->updates, 0);
    counter->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(counter->updates, 2);
}

TEST_F(LifecycleTest, AnExceptionBecomesOneLogLineAndTheFrameGoesOn) {
    GameObject* go = GameObject::Create("A");
    auto* thrower = go->AddComponent<Thrower>();
    // The counter sits on another object, so its reaching 3 shows that a throw ends just the
    // failing call and not the frame.
    auto* counter = GameObject::Create("B")->AddComponent<Counter>();
    Frames(3);
    EXPECT_EQ(thrower->updates, 3);
    EXPECT_EQ(counter->updates, 3);
    int lines = 0;
    for (const auto& l : Debug::Captured())
        if (l.find("boom in update") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 3);  // one per failing call
}

TEST_F(LifecycleTest, DestroyingParentAndChildInOneFrameIsSafe) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent);
    child->AddComponent<Recorder>("c");
    // The child is doomed three times over: through its parent and by two direct calls. It must
    // still be taken down once.
    GameObject::Destroy(parent);
    GameObject::Destroy(child);
    GameObject::Destroy(child);
    // Taken after the Destroy calls but before the frame ends, so both objects still count as
    // live.
    size_t before = GameObject::liveObjectCount();
    Frames(1);
    EXPECT_EQ(GameObject::liveObjectCount(), before - 2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "c.OnDestroy"), 1);
}

TEST_F(LifecycleTest, FrameOrderOfSystemsAndComponents) {
    std::vector<std::string> order;
    // Components and systems write into one list here, so their relative order can be compared.
    g_calls = &order;
    GameObject::Create("A")->AddComponent<Recorder>("");
    // Drops the Awake and OnEnable that AddComponent has just noted.
    order.clear();
    // Listed out of frame order on purpose: the outcome must follow the phase, not the order of
    // registration. The system of the Update phase is named for running after the components'
    // Update.
    const std::pair<FramePhase, const char*> phases[] = {
        {FramePhase::Input, "input"},     {FramePhase::Tweens, "tweens"},  {FramePhase::EndOfFrame, "commit"},
        {FramePhase::Render, "render"},   {FramePhase::Routines, "timed"}, {FramePhase::Update, "after-update"}};
    // The name is copied into each lambda, because the loop variable is gone by the time the
    // system runs; the list is shared by reference.
    for (auto [phase, name] : phases) engine().AddSystem(phase, name, [&order, n = name] { order.push_back(n); });
    engine().Tick(0.02);
    // Must happen before the local list goes out of scope, or a callback during TearDown would
    // write into a dead vector.
    g_calls = &calls;
    EXPECT_EQ(order, (std::vector<std::string>{"input", "Start", "FixedUpdate", "Update", "after-update", "timed",
                                               "tweens", "LateUpdate", "commit", "render"}));
}

TEST_F(LifecycleTest, FixedStepsFollowGameTime) {
    GameObject::Create("A")->AddComponent<Recorder>("");
    calls.clear();
    engine().Tick(0.05);  // two whole steps, 0.01 carried over
    engine().Tick(0.01);  // the carried part completes a third
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "FixedUpdate"), 3);
}

// Holds a reference to another object. After a clone, RemapReferences swaps it for the copy's
// counterpart; without that step the copy would go on pointing into the original tree.
class Holder : public Cloneable<Holder> {
public:
    GameObject* target = nullptr;
    void RemapReferences(const CloneMap& map) override { target = map.Remap(target); }
};

TEST_F(LifecycleTest, InstantiateCopiesTheTreeAndPointsCopiesAtTheirOwnChildren) {
    GameObject* original = GameObject::Create("Card");
    GameObject* button = GameObject::Create("buttonView", original);
    GameObject* hidden = GameObject::Create("badge", original);
    hidden->SetActive(false);
    original->AddComponent<Holder>()->target = button;
    original->transform().SetLocalScale({2, 2, 2});

    GameObject* copy = GameObject::Instantiate(*original);
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->childCount(), 2);
    // The copied Holder must point at the button inside the copy, not at the one the original
    // holds.
    EXPECT_EQ(copy->GetComponent<Holder>()->target, copy->FindChild("buttonView"));
    EXPECT_FALSE(copy->FindChild("badge")->activeSelf());
    EXPECT_EQ(copy->transform().localScale(), (Vector3{2, 2, 2}));
}

// A row of many objects, each holding one of the others (or one outside the row): every copy
// holds the copy of what its original held, and what lies outside stays as it was.
TEST_F(LifecycleTest, InstantiatePointsEveryCopiedReferenceAtItsOwnCounterpart) {
    GameObject* outside = GameObject::Create("Elsewhere");
    GameObject* row = GameObject::Create("Row");
    std::vector<GameObject*> originals{row};
    // Builds a tree with up to three children a node: o0 to o2 hang under the row, o3 to o5 under
    // o0, and so on, 41 objects with the row.
    for (int i = 0; i < 40; ++i)
        originals.push_back(GameObject::Create("o" + std::to_string(i), originals[static_cast<size_t>(i / 3)]));
    for (size_t i = 0; i < originals.size(); ++i) {
        // Every seventh object, starting with the row, holds the outsider. The rest are spread
        // over the tree: index 1 holds 22, index 12 points back to 4, and index 33 holds itself
        // (33 * 17 + 5 = 566, which leaves 33 modulo 41).
        GameObject* held = i % 7 == 0 ? outside : originals[(i * 17 + 5) % originals.size()];
        originals[i]->AddComponent<Holder>()->target = held;
    }

    GameObject* copy = GameObject::Instantiate(*row);
    std::vector<GameObject*> copies{copy};
    // The names o0 to o39 are unique, so a search by name pairs each copy with its original. The
    // row's copy is already in place, hence the start at 1.
    for (size_t i = 1; i < originals.size(); ++i) copies.push_back(copy->FindDescendant(originals[i]->name()));
    for (size_t i = 0; i < originals.size(); ++i) {
        ASSERT_NE(copies[i], nullptr) << originals[i]->name();
        GameObject* held = originals[i]->GetComponent<Holder>()->target;
        // Both vectors use the same order, so the position of the held original is also the
        // position of its expected copy.
        GameObject* expected = held == outside ? outside : copies[static_cast<size_t>(
                                                     std::find(originals.begin(), originals.end(), held) - originals.begin())];
        EXPECT_EQ(copies[i]->GetComponent<Holder>()->target, expected) << originals[i]->name();
    }
}

TEST_F(LifecycleTest, FindByNameAndPath) {
    GameObject* a = GameObject::Create("A");
    GameObject* mid = GameObject::Create("Mid", a);
    GameObject* b = GameObject::Create("B", mid);
    EXPECT_EQ(GameObject::Find("B"), b);
    // A path given to Find may skip levels: B sits under Mid, not directly under A. FindChild is
    // strict, as the next two checks show.
    EXPECT_EQ(GameObject::Find("A/B"), b);
    EXPECT_EQ(a->FindChild("Mid/B"), b);
    EXPECT_EQ(a->FindChild("B"), nullptr);
    mid->SetActive(false);
    // Find passes over objects that are inactive through a parent, while FindDescendant still
    // reaches them.
    EXPECT_EQ(GameObject::Find("A/B"), nullptr);
    EXPECT_EQ(a->FindDescendant("B"), b);
}

TEST_F(LifecycleTest, WorldTransformsComposeThroughParents) {
    GameObject* parent = GameObject::Create("P");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("C", parent);
    child->transform().SetLocalPosition({1, 0, 0});
    // Scale comes first, then rotation, then position: (1,0,0) grows to (2,0,0), turns to (0,0,-2)
    // and moves to (10,0,-2).
    Vector3 p = child->transform().position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.z, -2, 1e-4);  // +90 about y turns +x into -z
    // Takes a world position, so the parent's offset, turn and scale must be undone to find the
    // local one.
    child->transform().SetPosition({0, 0, 0});
    EXPECT_NEAR(child->transform().position().x, 0, 1e-4);
    EXPECT_NEAR(child->transform().position().z, 0, 1e-4);
}

TEST_F(LifecycleTest, RectTransformLayoutFollowsAnchorsAndPivot) {
    GameObject* root = GameObject::CreateUI("Canvas", nullptr);
    auto* rt = root->rectTransform();
    rt->pivot = {0, 0};
    rt->sizeDelta = {720, 1280};
    GameObject* bar = GameObject::CreateUI("TopBar", root);
    auto* b = bar->rectTransform();
    // Anchored to both top corners, the bar takes its width from the parent: 720 - 40 = 680. The
    // middle pivot lies at 360, so the left edge is 360 - 340 = 20, and the top pivot puts the
    // bottom at 1280 - 100 = 1180.
    b->anchorMin = {0, 1};
    b->anchorMax = {1, 1};
    b->pivot = {0.5f, 1};
    b->sizeDelta = {-40, 100};  // 20 units in from each side, 100 high, hanging from the top
    Rect r = b->worldRect();
    EXPECT_FLOAT_EQ(r.x, 20);
    EXPECT_FLOAT_EQ(r.width, 680);
    EXPECT_FLOAT_EQ(r.y, 1180);
    EXPECT_FLOAT_EQ(r.height, 100);
    // Moving through the local position must carry over to the anchored one, which started at 0.
    b->SetLocalPosition(b->localPosition() + Vector3{0, -50, 0});
    EXPECT_FLOAT_EQ(b->anchoredPosition.y, -50);
}

}  // namespace
