/*
 * Builds overlapping UI rectangles and checks which object a touch at a given point lands on. Most
 * tests query the topmost hit, change one property such as activity, clipping, sorting or
 * rotation, and query the same scene again, so the order of the steps matters. Two tests also send
 * taps, to show that a click follows the hit result. Within one canvas the hierarchy decides who
 * is on top; between canvases the sorting layer comes first, then the order, then which was
 * enabled later.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"

namespace uitest {
namespace {

class HitTest : public UiFixture {
protected:
    GameObject* Top(Vector2 p) { return events->RaycastTop(p); }
};

TEST_F(HitTest, LaterSiblingsAndChildrenAreOnTop) {
    Image* back = ImageBox("Back", canvas, {0, 0, 400, 400});
    Image* front = ImageBox("Front", canvas, {100, 100, 100, 100});
    // Placed relative to Back, which starts at the canvas origin, so it spans 300 to 350 on both
    // axes and stays clear of Front (100 to 200).
    Image* child = ImageBox("Child", back->gameObject(), {300, 300, 50, 50});
    EXPECT_EQ(Top({150, 150}), front->gameObject());
    EXPECT_EQ(Top({320, 320}), child->gameObject());
    EXPECT_EQ(Top({50, 50}), back->gameObject());
    EXPECT_EQ(Top({600, 600}), nullptr);

    auto hits = events->RaycastAll({150, 150});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject, front->gameObject());
    EXPECT_EQ(hits[1].gameObject, back->gameObject());
    // RaycastAll lists the topmost hit first, and a larger depth means nearer the top.
    EXPECT_GT(hits[0].depth, hits[1].depth);

    front->gameObject()->SetAsFirstSibling();  // now drawn before Back
    EXPECT_EQ(Top({150, 150}), back->gameObject());
}

TEST_F(HitTest, InactiveDisabledAndNonTargetsAreIgnored) {
    ImageBox("Back", canvas, {0, 0, 400, 400});
    Image* front = ImageBox("Front", canvas, {0, 0, 400, 400});
    GameObject* back = canvas->FindChild("Back");

    front->gameObject()->SetActive(false);
    EXPECT_EQ(Top({10, 10}), back);
    front->gameObject()->SetActive(true);
    // Front is active again here, so only the disabled component can explain the fall-through to
    // Back.
    front->SetEnabled(false);
    EXPECT_EQ(Top({10, 10}), back);
    front->SetEnabled(true);
    front->raycastTarget = false;
    EXPECT_EQ(Top({10, 10}), back);
    front->raycastTarget = true;
    front->color.a = 0;  // invisible still blocks
    EXPECT_EQ(Top({10, 10}), front->gameObject());
    // The group sits on Front itself, whose Image is still an enabled raycast target; the group
    // alone takes it out of the hit test.
    front->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(Top({10, 10}), back);
}

TEST_F(HitTest, PopupBackdropBlocksTheButtonUnderIt) {
    int clicks = 0;
    Button* play = ButtonBox("Play", canvas, {300, 600, 120, 60}, &clicks);
    GameObject* popup = GameObject::CreateUI("Popup", canvas);
    popup->rectTransform()->Stretch();
    Image* backdrop = popup->AddComponent<Image>();
    backdrop->color = Color::black().WithAlpha(0.6f);
    ImageBox("Window", popup, {100, 300, 520, 600});

    // The point lies inside Play (300 to 420 by 600 to 660), the stretched backdrop and Window
    // (100 to 620 by 300 to 900). Window is the last one drawn, so it wins.
    EXPECT_EQ(Top({360, 630}), canvas->FindChild("Popup/Window"));
    Tap({360, 630});
    EXPECT_EQ(clicks, 0);
    popup->SetActive(false);
    Tap({360, 630});
    EXPECT_EQ(clicks, 1);
    (void)play;
}

TEST_F(HitTest, MasksClipWhatLiesBelowThem) {
    GameObject* viewport = Box("Viewport", canvas, {100, 100, 200, 200});
    viewport->AddComponent<RectMask2D>();
    // In canvas units the row spans x 50 to 450 and y 150 to 200, while the viewport shows only x
    // 100 to 300.
    Image* row = ImageBox("Row", viewport, {-50, 50, 400, 50});  // sticks out on both sides
    EXPECT_EQ(Top({150, 170}), row->gameObject());
    EXPECT_EQ(Top({60, 170}), nullptr);   // left of the viewport
    EXPECT_EQ(Top({320, 170}), nullptr);  // right of it

    // Inner spans x 50 to 150 on the canvas, so x = 60 is inside it but clipped, and x = 110 is
    // inside both it and the viewport.
    Image* nested = ImageBox("Inner", row->gameObject(), {0, 0, 100, 50});
    EXPECT_EQ(Top({60, 170}), nullptr) << "clipping reaches grandchildren";
    EXPECT_EQ(Top({110, 170}), nested->gameObject());

    viewport->GetComponent<RectMask2D>()->SetEnabled(false);
    EXPECT_EQ(Top({320, 170}), row->gameObject());

    // A Mask whose own graphic is hidden still takes touches.
    viewport->AddComponent<Mask>()->showMaskGraphic = false;
    // With RectMask2D disabled, clipping now comes from the Mask, which uses this graphic on the
    // same object. At (280, 120) the touch is below Row, so the mask's own object is what gets
    // hit.
    Image* maskImage = viewport->AddComponent<Image>();
    EXPECT_EQ(Top({320, 170}), nullptr);
    EXPECT_EQ(Top({280, 120}), viewport);
    auto items = BuildUIDrawList();
    for (const auto& item : items)
        if (item.graphic == maskImage) {
            EXPECT_FALSE(item.visible);
        }
}

TEST_F(HitTest, SortingOrderOfCanvasesWinsOverHierarchy) {
    GameObject* overlay = MakeCanvas("Overlay", 5);
    Image* onOverlay = ImageBox("Badge", overlay, {0, 0, 100, 100});
    GameObject* late = MakeCanvas("Late", 0);  // created last but sorted below the overlay
    ImageBox("Cover", late, {0, 0, 100, 100});
    ImageBox("Base", canvas, {0, 0, 100, 100});
    EXPECT_EQ(Top({50, 50}), onOverlay->gameObject());

    overlay->GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(Top({50, 50}), late->FindChild("Cover")) << "equal orders: the canvas enabled later is on top";

    overlay->GetComponent<Canvas>()->sortingLayerName = "UI";  // a higher layer beats any order
    EXPECT_EQ(Top({50, 50}), onOverlay->gameObject());
}

TEST_F(HitTest, NestedCanvasSortsOnItsOwnOnlyWithOverrideSorting) {
    GameObject* store = GameObject::CreateUI("Store", canvas);
    store->rectTransform()->Stretch();
    Canvas* storeCanvas = store->AddComponent<Canvas>();
    ImageBox("Pack", store, {0, 0, 100, 100});
    GameObject* offline = MakeCanvas("OfflineScreen", 0);
    ImageBox("Panel", offline, {0, 0, 100, 100});

    // Without overrideSorting the nested canvas sorts along with its parent, so OfflineScreen,
    // made later with an equal order, covers it.
    EXPECT_EQ(Top({50, 50}), offline->FindChild("Panel"));
    storeCanvas->overrideSorting = true;
    storeCanvas->sortingLayerName = "UI";
    storeCanvas->sortingOrder = 1;
    EXPECT_EQ(Top({50, 50}), store->FindChild("Pack"));
    storeCanvas->SetEnabled(false);
    EXPECT_EQ(Top({50, 50}), offline->FindChild("Panel")) << "a switched-off canvas shows nothing";
}

TEST_F(HitTest, RotatedAndCollapsedObjects) {
    GameObject* pointer = Box("Pointer", canvas, {300, 600, 200, 20});
    pointer->rectTransform()->pivot = {0, 0.5f};  // turns about its left end at (300, 600)
    pointer->AddComponent<Image>();
    pointer->transform().SetLocalEulerAngles({0, 0, 90});  // straight up
    // After the quarter turn the bar spans x 290 to 310 and y 600 to 800. The point (400, 600) was
    // on the bar before the turn and is off it now.
    EXPECT_EQ(Top({300, 700}), pointer);
    EXPECT_EQ(Top({400, 600}), nullptr);
    pointer->transform().SetLocalEulerAngles({0, 0, 45});
    EXPECT_EQ(Top({370, 670}), pointer);
    // From the pivot the point is (120, 10) away: about 92 along the bar but 78 to its side, where
    // the bar reaches only 10.
    EXPECT_EQ(Top({420, 610}), nullptr) << "inside the box around the turned bar, outside the bar";

    Image* popup = ImageBox("Popup", canvas, {0, 0, 100, 100});
    popup->transform()->SetLocalScale({0, 0, 1});  // about to grow in
    // A zero scale leaves no area and cannot be inverted, so even the corner where the square
    // collapses must give no hit.
    EXPECT_EQ(Top({0, 0}), nullptr);
}

TEST_F(HitTest, TextOverAButtonStillClicksTheButton) {
    int clicks = 0;
    Button* b = ButtonBox("Buy", canvas, {100, 100, 200, 80}, &clicks);
    GameObject* label = Box("Label", b->gameObject(), {0, 0, 200, 80});
    label->AddComponent<Text>()->text = "Buy";
    // The label covers the whole button and is the topmost hit, so the click has to travel from
    // the label up to its parent Button.
    EXPECT_EQ(Top({150, 140}), label);
    Tap({150, 140});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(events->IsPointerOverUI({150, 140}));
    EXPECT_FALSE(events->IsPointerOverUI({600, 1000}));
}

}  // namespace
}  // namespace uitest
