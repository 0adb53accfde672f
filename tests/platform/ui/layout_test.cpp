/*
 * Checks where UI rectangles end up, first inside the canvas and then in a window of another
 * shape. Anchors, pivot, offsets and parent transforms are set on objects, and the rectangle they
 * report is compared with hand-worked numbers and with the entry in the draw list, since both must
 * agree. The viewport tests need no scene: they cover the scale and offset that fit the canvas
 * into a window, and the taller canvas used on tall screens. The canvas height is shared static
 * state, so a test that changes it must put it back.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/DrawList.h"

namespace uitest {
namespace {

class LayoutTest : public UiFixture {};

void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    // Compares field by field, so a failure names the wrong edge along with the case. The
    // tolerance absorbs float rounding from scaling and rotation.
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3) << what;
}

// Returns a pointer into the caller's vector, so the vector must be kept in a variable and left
// unchanged while the item is in use. Null means the object has no entry.
const UIDrawItem* ItemFor(const std::vector<UIDrawItem>& items, const GameObject* o) {
    for (const auto& item : items)
        if (item.object == o) return &item;
    return nullptr;
}

TEST_F(LayoutTest, RootCanvasIsTheReferenceRectangleEvenAfterBeingMoved) {
    ExpectRect(canvas->rectTransform()->worldRect(), {0, 0, 720, 1280}, "canvas");
    canvas->rectTransform()->anchoredPosition = {50, 80};
    canvas->rectTransform()->sizeDelta = {10, 10};
    // Building the draw list is the step that puts the root canvas back to its reference
    // rectangle, so it has to come before the second check.
    BuildUIDrawList();
    ExpectRect(canvas->rectTransform()->worldRect(), {0, 0, 720, 1280}, "canvas after a draw list");
}

struct AnchorCase {
    const char* name;
    // Anchors are fractions of the parent. The size is the span between the anchors plus
    // sizeDelta, which is why stretched cases use negative values.
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // in canvas units
};

TEST_F(LayoutTest, AnchorsAndPivotPlaceRectanglesInTheCanvas) {
    // Top-right corner: the anchor (720, 1280) plus (-10, -30) puts the pivot at (710, 1250); the
    // pivot is the upper right corner, so subtracting 100 x 50 gives (610, 1200). Left column: the
    // height is 1280 - 200 = 1080.
    const AnchorCase cases[] = {
        {"stretch with 20 margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {20, 20, 680, 1240}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -30}, {100, 50}, {610, 1200, 100, 50}},
        {"centre, offset",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 100},
         {200, 80},
         {260, 700, 200, 80}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 120}, {0, 0, 720, 120}},
        {"left column, pivot low", {0, 0}, {0, 1}, {0, 0}, {15, 0}, {90, -200}, {15, 0, 90, 1080}},
    };
    for (const auto& c : cases) {
        GameObject* o = GameObject::CreateUI(c.name, canvas);
        // Gives the object something to draw, so that it gets an entry in the draw list.
        o->AddComponent<Image>();
        RectTransform* rt = o->rectTransform();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.anchoredPosition;
        rt->sizeDelta = c.sizeDelta;
        // Checked before the draw list is built, so the rectangle must already be right without
        // that pass.
        ExpectRect(rt->worldRect(), c.expected, c.name);
        auto items = BuildUIDrawList();
        const UIDrawItem* item = ItemFor(items, o);
        ASSERT_NE(item, nullptr) << c.name;
        ExpectRect(item->worldRect, c.expected, std::string(c.name) + " (draw list)");
    }
}

TEST_F(LayoutTest, NestedScaledAndRotatedObjectsAgreeWithTheirTransforms) {
    GameObject* panel = GameObject::CreateUI("Panel", canvas);
    panel->rectTransform()->sizeDelta = {400, 600};  // centred
    panel->transform().SetLocalScale({0.5f, 0.5f, 1});
    GameObject* inner = GameObject::CreateUI("Inner", panel);
    inner->rectTransform()->Stretch();
    inner->rectTransform()->sizeDelta = {-20, -20};
    GameObject* corner = GameObject::CreateUI("Corner", inner);
    RectTransform* c = corner->rectTransform();
    c->anchorMin = c->anchorMax = {1, 1};
    c->pivot = {1, 1};
    c->anchoredPosition = {-5, -5};
    c->sizeDelta = {50, 50};
    for (GameObject* o : {panel, inner, corner}) o->AddComponent<Image>();

    // Panel centred at (360, 640), half size: inner spans 190 x 290, corner 25 x 25 in from its top right.
    ExpectRect(inner->rectTransform()->worldRect(), {265, 495, 190, 290}, "inner");
    // Inner's top right is (455, 785). The offset of -5 is halved by the panel's scale, giving
    // (452.5, 782.5), and a size of 25 leads to (427.5, 757.5).
    ExpectRect(c->worldRect(), {427.5f, 757.5f, 25, 25}, "corner");

    // With rotation there are no fixed numbers to compare; what matters is that the draw list and
    // the transforms give the same rectangle.
    panel->transform().SetLocalEulerAngles({0, 0, 30});
    auto items = BuildUIDrawList();
    for (GameObject* o : {panel, inner, corner}) {
        const UIDrawItem* item = ItemFor(items, o);
        ASSERT_NE(item, nullptr);
        ExpectRect(item->worldRect, o->rectTransform()->worldRect(), o->name() + " rotated");
    }
}

TEST(CanvasViewportTest, FitsTheReferenceCanvasIntoWindowsOfOtherShapes) {
    CanvasViewport same = CanvasViewport::Fit(1440, 2560);
    EXPECT_FLOAT_EQ(same.scale, 2);
    EXPECT_FLOAT_EQ(same.offset.x, 0);

    // The smaller ratio decides: 1280 / 1280 = 1 against 1000 / 720, about 1.39. The spare width
    // of 280 is split into bars of 140.
    CanvasViewport wide = CanvasViewport::Fit(1000, 1280);  // bars left and right
    EXPECT_FLOAT_EQ(wide.scale, 1);
    EXPECT_FLOAT_EQ(wide.offset.x, 140);
    EXPECT_FLOAT_EQ(wide.offset.y, 0);
    Vector2 topLeftOfCanvas = wide.WindowToCanvas({140, 0}, 1280);  // window y points down
    EXPECT_FLOAT_EQ(topLeftOfCanvas.x, 0);
    EXPECT_FLOAT_EQ(topLeftOfCanvas.y, 1280);
    // Adds the left bar, 360 + 140 = 500, and flips y, where the middle stays at 640.
    Vector2 back = wide.CanvasToWindow({360, 640}, 1280);
    EXPECT_FLOAT_EQ(back.x, 500);
    EXPECT_FLOAT_EQ(back.y, 640);

    CanvasViewport tall = CanvasViewport::Fit(360, 1280);  // bars above and below
    EXPECT_FLOAT_EQ(tall.scale, 0.5f);
    // The canvas is drawn 1280 x 0.5 = 640 high, which leaves 320 above and below.
    EXPECT_FLOAT_EQ(tall.offset.y, 320);
}

// A window taller than 9:16 is filled: the canvas grows to its shape (720 units wide), so the
// fit has no bars; a wider window keeps the 1280-unit canvas and its side bars.
TEST(CanvasViewportTest, ATallWindowIsFilledByATallerCanvas) {
    EXPECT_FLOAT_EQ(Canvas::HeightFilling(720, 1560), 1560);   // 19.5:9
    // The height is 720 x 2400 / 1080 = 1600. For 1000 x 1280 the same sum gives 921.6, which is
    // raised to 1280, and an empty window also falls back to 1280.
    EXPECT_FLOAT_EQ(Canvas::HeightFilling(1080, 2400), 1600);  // 20:9
    EXPECT_FLOAT_EQ(Canvas::HeightFilling(1440, 2560), 1280);
    EXPECT_FLOAT_EQ(Canvas::HeightFilling(1000, 1280), 1280);
    EXPECT_FLOAT_EQ(Canvas::HeightFilling(0, 0), 1280);

    // 360 x 780 asks for a canvas 1560 high, and at scale 0.5 that fills the 780 exactly. The
    // height must be set before Fit, which works from the current reference height.
    Canvas::SetReferenceHeight(Canvas::HeightFilling(360, 780));
    CanvasViewport fit = CanvasViewport::Fit(360, 780);
    EXPECT_FLOAT_EQ(fit.scale, 0.5f);
    EXPECT_FLOAT_EQ(fit.offset.x, 0);
    EXPECT_FLOAT_EQ(fit.offset.y, 0);
    EXPECT_FLOAT_EQ(fit.WindowToCanvas({0, 0}, 780).y, 1560) << "the window's top is the canvas's top";
    // Being too small, 900 is raised to the design height. This also undoes the 1560 set above,
    // which tests that expect a 1280 canvas rely on.
    Canvas::SetReferenceHeight(900);  // never shorter than the design canvas
    EXPECT_FLOAT_EQ(Canvas::referenceHeight(), Canvas::kReferenceHeight);
}

}  // namespace
}  // namespace uitest
