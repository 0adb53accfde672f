// World rectangles and matrices come from each transform's cache: whatever is changed (a parent's
// offset, size, anchors, scale or rotation, the parent itself), the next ask must give what a walk
// from the root gives, also within the same frame and whatever was asked in between.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "UiFixture.h"

namespace uitest {
namespace {

class WorldCacheTest : public UiFixture {};

// The tolerance of a thousandth absorbs float rounding from rotations and chained matrices; the
// text names the step of the test that failed.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3) << what;
}

// The uncached layout, worked out from the root on every call from the public values alone.
Rect ReferenceRect(const Transform& t);
// A missing parent, or one without a RectTransform, counts as an empty rectangle at the origin, so
// anchors then contribute nothing. This also ends the mutual recursion with ReferenceRect.
Rect ReferenceParentRect(const Transform& t) {
    const Transform* p = t.parent();
    return p && p->gameObject()->rectTransform() ? ReferenceRect(*p) : Rect{};
}
// Gives the rectangle in the object's own space, where the pivot is the origin; position, rotation
// and scale come in later through ReferenceMatrix.
Rect ReferenceRect(const Transform& t) {
    const RectTransform* rt = t.gameObject()->rectTransform();
    if (!rt) return {};
    const Rect P = ReferenceParentRect(t);
    // The size is the anchors' share of the parent plus sizeDelta. Anchors 0 to 1 in a 400 wide
    // parent with a sizeDelta of -20 give 380, and a pivot of 0.5 then puts the left edge at -190.
    const float w = (rt->anchorMax.x - rt->anchorMin.x) * P.width + rt->sizeDelta.x;
    const float h = (rt->anchorMax.y - rt->anchorMin.y) * P.height + rt->sizeDelta.y;
    return {-rt->pivot.x * w, -rt->pivot.y * h, w, h};
}
// Gives the local-to-world matrix by multiplying local matrices up to the root. For a UI object
// the stored local position is replaced by one derived from the anchors, since it depends on the
// parent's current size.
Matrix4x4 ReferenceMatrix(const Transform& t) {
    Vector3 local = t.localPosition();
    if (const RectTransform* rt = t.gameObject()->rectTransform()) {
        const Rect P = ReferenceParentRect(t);
        const Vector2 aMin{P.x + rt->anchorMin.x * P.width, P.y + rt->anchorMin.y * P.height};
        const Vector2 aMax{P.x + rt->anchorMax.x * P.width, P.y + rt->anchorMax.y * P.height};
        // The pivot picks a point between the two anchor corners and anchoredPosition shifts it.
        // For the stretched object of 380 in a 400 parent this is 200, and 200 - 190 puts its left
        // edge at 10.
        local = {aMin.x + (aMax.x - aMin.x) * rt->pivot.x + rt->anchoredPosition.x,
                 aMin.y + (aMax.y - aMin.y) * rt->pivot.y + rt->anchoredPosition.y, rt->localZ};
    }
    const Matrix4x4 m = Matrix4x4::TRS(local, t.localRotation(), t.localScale());
    // The parent's matrix stands on the left, so a point goes through the child's own transform
    // first and the root's last.
    return t.parent() ? ReferenceMatrix(*t.parent()) * m : m;
}
// Returns the upright box around the four transformed corners. Taking minima and maxima is needed
// because a rotation, or a negative size from crossed anchors, changes which corner is leftmost or
// lowest.
Rect ReferenceWorldRect(const Transform& t) {
    const Rect r = ReferenceRect(t);
    const Matrix4x4 m = ReferenceMatrix(t);
    const Vector3 c[4] = {m.MultiplyPoint({r.xMin(), r.yMin(), 0}), m.MultiplyPoint({r.xMin(), r.yMax(), 0}),
                          m.MultiplyPoint({r.xMax(), r.yMax(), 0}), m.MultiplyPoint({r.xMax(), r.yMin(), 0})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector3& v : c) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

TEST_F(WorldCacheTest, MovingAGrandparentMovesTheChildWithinTheSameFrame) {
    // Box places the lower left corner relative to that of the parent, so offsets simply add up:
    // 100 + 10 + 5 = 115 and 200 + 20 + 5 = 225.
    GameObject* panel = Box("Panel", canvas, {100, 200, 400, 400});
    GameObject* row = Box("Row", panel, {10, 20, 300, 50});
    GameObject* label = Box("Label", row, {5, 5, 100, 20});
    // Asking here fills the cache. Without it the later asks would compute everything for the
    // first time, and a change that failed to reach the label would go unnoticed.
    ExpectRect(label->rectTransform()->worldRect(), {115, 225, 100, 20}, "before");
    panel->rectTransform()->anchoredPosition = {150, 260};
    ExpectRect(label->rectTransform()->worldRect(), {165, 285, 100, 20}, "after the panel moved");
    EXPECT_FLOAT_EQ(label->transform().position().x, 165);
    // Another way of moving the panel than anchoredPosition, which has to mark the descendants as
    // well.
    panel->rectTransform()->SetLocalPosition({0, 0, 0});
    ExpectRect(label->rectTransform()->worldRect(), {15, 25, 100, 20}, "after the panel's local position was set");
}

TEST_F(WorldCacheTest, ResizingAParentResizesAndMovesStretchedAndAnchoredChildren) {
    GameObject* panel = Box("Panel", canvas, {0, 0, 400, 400});
    GameObject* fill = GameObject::CreateUI("Fill", panel);
    fill->rectTransform()->Stretch();
    fill->rectTransform()->sizeDelta = {-20, -20};
    GameObject* corner = Box("Corner", fill, {0, 0, 10, 10});
    // With both anchors at the fill's top right corner, the box moves when the fill is resized
    // although none of its own values change: 10 + 380 = 390 before, 10 + 580 = 590 after.
    corner->rectTransform()->anchorMin = corner->rectTransform()->anchorMax = {1, 1};
    ExpectRect(fill->rectTransform()->worldRect(), {10, 10, 380, 380}, "fill before");
    ExpectRect(corner->rectTransform()->worldRect(), {390, 390, 10, 10}, "corner before");
    panel->rectTransform()->sizeDelta = {600, 200};
    ExpectRect(fill->rectTransform()->worldRect(), {10, 10, 580, 180}, "fill after");
    ExpectRect(corner->rectTransform()->worldRect(), {590, 190, 10, 10}, "corner after");
    // Sets the width alone: the fill shrinks to 80, so the corner goes to 10 + 80 = 90 while its y
    // stays at 190.
    panel->rectTransform()->SetSizeWithCurrentAnchors(true, 100);
    ExpectRect(corner->rectTransform()->worldRect(), {90, 190, 10, 10}, "corner after a width set");
}

TEST_F(WorldCacheTest, ScaleRotationAndNewParentsReachTheChild) {
    GameObject* a = Box("A", canvas, {100, 100, 200, 200});
    GameObject* b = Box("B", canvas, {400, 600, 200, 200});
    GameObject* child = Box("Child", a, {0, 0, 50, 50});
    ExpectRect(child->rectTransform()->worldRect(), {100, 100, 50, 50}, "under A");
    a->transform().SetLocalScale({2, 2, 1});
    ExpectRect(child->rectTransform()->worldRect(), {100, 100, 100, 100}, "A scaled");
    // The turn is about A's lower left corner at (100, 100). The child's scaled 100 x 100 area
    // swings to the left of it, so its box starts at x 0.
    a->transform().SetLocalEulerAngles({0, 0, 90});
    ExpectRect(child->rectTransform()->worldRect(), {0, 100, 100, 100}, "A turned a quarter");
    // The child keeps its local values, not its place in the world: it lands on B's corner at its
    // plain size, free of A's scale and turn.
    child->SetParent(b);
    ExpectRect(child->rectTransform()->worldRect(), {400, 600, 50, 50}, "moved under B");
    b->rectTransform()->anchoredPosition = {0, 0};
    ExpectRect(child->rectTransform()->worldRect(), {0, 0, 50, 50}, "B moved");
    child->SetParent(nullptr);
    EXPECT_EQ(child->rectTransform()->parentRect(), Rect{});
}

// A parent asked for between two of its own changes is clean again while its children are still
// marked: the second change must still reach the grandchild.
TEST_F(WorldCacheTest, AChangeReachesChildrenThatWereNotAskedForSinceTheLastOne) {
    GameObject* a = Box("A", canvas, {100, 100, 400, 400});
    GameObject* b = Box("B", a, {10, 10, 200, 200});
    GameObject* c = Box("C", b, {1, 1, 50, 50});
    ExpectRect(c->rectTransform()->worldRect(), {111, 111, 50, 50}, "at first");
    a->rectTransform()->anchoredPosition = {200, 100};
    ExpectRect(a->rectTransform()->worldRect(), {200, 100, 400, 400}, "A alone asked");
    a->rectTransform()->anchoredPosition = {300, 100};
    ExpectRect(c->rectTransform()->worldRect(), {311, 111, 50, 50}, "after the second move");
    // C hangs on B's lower left corner, so shrinking B must leave C where it was, and a change in
    // a child must not alter the parent's answer.
    b->rectTransform()->sizeDelta = {100, 100};
    ExpectRect(a->rectTransform()->worldRect(), {300, 100, 400, 400}, "A unchanged by its child");
    ExpectRect(c->rectTransform()->worldRect(), {311, 111, 50, 50}, "C keeps its place");
    b->rectTransform()->anchoredPosition = {20, 20};
    ExpectRect(c->rectTransform()->worldRect(), {321, 121, 50, 50}, "after B moved");
}

TEST_F(WorldCacheTest, ACopyOfAnObjectTakesTheOriginalsLayout) {
    GameObject* panel = Box("Panel", canvas, {100, 100, 200, 200});
    GameObject* original = Box("Row", panel, {10, 10, 50, 50});
    ExpectRect(original->rectTransform()->worldRect(), {110, 110, 50, 50}, "original");
    // The original is not asked again after this move, so it is copied while its last computed
    // rectangle is out of date. The copy must show 100 + 30 and 100 + 40, not the earlier 110.
    original->rectTransform()->anchoredPosition = {30, 40};
    GameObject* copy = GameObject::Instantiate(*original, panel);
    ExpectRect(copy->rectTransform()->worldRect(), {130, 140, 50, 50}, "copy");
}

// Random edits anywhere in a random tree, each followed by asking some objects: every answer is
// the uncached walk's, bit for bit apart from rounding the same way.
TEST_F(WorldCacheTest, RandomEditsAlwaysGiveTheUncachedLayout) {
    // A fixed seed makes each run perform the same edits, so a failing step number can be
    // reproduced. Adding or removing a draw changes everything after it.
    std::mt19937 random(20);
    std::vector<GameObject*> objects{canvas};
    for (int i = 0; i < 60; ++i) {
        // A parent is picked from the objects made so far, which gives a tree of mixed depth
        // without cycles.
        GameObject* parent = objects[random() % objects.size()];
        objects.push_back(Box("Box" + std::to_string(i), parent, {5.0f * (i % 7), 3.0f * (i % 5), 80, 60}));
    }
    // Quarters from -25 to 24.75, which floats hold exactly. The cast to int comes before the
    // subtraction because the generator's result is unsigned and would wrap around below zero.
    auto value = [&] { return static_cast<float>(static_cast<int>(random() % 200) - 100) / 4.0f; };
    auto share = [&] { return static_cast<float>(random() % 5) / 4.0f; };
    for (int step = 0; step < 400; ++step) {
        // Index 0 is the canvas; it is skipped here so that it is never edited, though it can
        // still become a parent below.
        GameObject* o = objects[1 + random() % (objects.size() - 1)];
        RectTransform* rt = o->rectTransform();
        switch (random() % 8) {
            case 0: rt->anchoredPosition = {value(), value()}; break;
            case 1: rt->sizeDelta = {value() + 50, value() + 50}; break;
            // The two anchors are drawn independently, so the minimum may exceed the maximum.
            // Sizes can then turn negative, and the cached layout has to agree with the reference
            // there too.
            case 2: rt->anchorMin = {share(), share()}; break;
            case 3: rt->anchorMax = {share(), share()}; break;
            case 4: rt->pivot = {share(), share()}; break;
            case 5: o->transform().SetLocalScale({1 + share(), 1 + share(), 1}); break;
            case 6: o->transform().SetLocalEulerAngles({0, 0, value()}); break;
            default: {
                GameObject* newParent = objects[random() % objects.size()];
                // Moving an object under itself or one of its descendants would close a loop, and
                // the walk to the root would never end.
                if (newParent != o && !newParent->IsDescendantOf(o)) o->SetParent(newParent);
            }
        }
        // A frame runs on only 8 of the 400 steps, so nearly all edits are read back within the
        // frame that made them.
        if (step % 50 == 49) Frames(1);
        // Asking five objects a step leaves others unread over several edits, which produces the
        // mixture of current and outdated caches that this test is after.
        for (int ask = 0; ask < 5; ++ask) {
            GameObject* asked = objects[1 + random() % (objects.size() - 1)];
            const Rect expected = ReferenceWorldRect(asked->transform());
            const Rect actual = asked->rectTransform()->worldRect();
            // This comparison accepts four units in the last place, far less than ExpectRect, so
            // reordering the arithmetic in either layout can make it fail. It stops at the first
            // mismatch, as later steps would repeat the same error.
            ASSERT_FLOAT_EQ(actual.x, expected.x) << asked->Path() << " at step " << step;
            ASSERT_FLOAT_EQ(actual.y, expected.y) << asked->Path() << " at step " << step;
            ASSERT_FLOAT_EQ(actual.width, expected.width) << asked->Path() << " at step " << step;
            ASSERT_FLOAT_EQ(actual.height, expected.height) << asked->Path() << " at step " << step;
        }
    }
}

// The same rules for plain objects without a RectTransform, where the local position is used as
// stored.
TEST_F(WorldCacheTest, AWorldObjectFollowsItsTurnedParent) {
    GameObject* stage = GameObject::Create("Stage");
    GameObject* wheel = GameObject::Create("Wheel", stage);
    wheel->transform().SetLocalPosition({1, 0, 0});
    EXPECT_NEAR(wheel->transform().position().x, 1, 1e-5);
    stage->transform().SetLocalEulerAngles({0, 90, 0});
    const Vector3 turned = wheel->transform().position();
    EXPECT_NEAR(turned.x, 0, 1e-5);
    // The absolute value leaves open which way a positive turn about y goes; only the distance
    // from the axis is checked.
    EXPECT_NEAR(std::fabs(turned.z), 1, 1e-5);
    stage->transform().SetLocalPosition({0, 5, 0});
    EXPECT_NEAR(wheel->transform().position().y, 5, 1e-5);
    EXPECT_NEAR(wheel->transform().localToWorldMatrix().MultiplyPoint({0, 0, 0}).y, 5, 1e-5);
}

}  // namespace
}  // namespace uitest
