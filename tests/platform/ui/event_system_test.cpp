/*
 * Drives the interface input from fed touches to button clicks, list scrolling and tints, on the
 * canvas and event system of UiFixture. Touches are queued through Input and handled when a frame
 * runs, which Press, MoveTo, Lift and Tap do on their own, while tests with several fingers feed
 * them by hand. The second half checks EventSystem::Click, the direct way to press a button, which
 * must either deliver the click or explain in words why a tap could not get there.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"

namespace uitest {
namespace {

class EventSystemTest : public UiFixture {
protected:
    // Builds the draw list anew on each call, so a changed button state shows without running a
    // frame. A graphic that is not in the list gives the clear colour.
    Color TintOf(const Graphic* g) {
        for (const auto& item : BuildUIDrawList())
            if (item.graphic == g) return item.tint;
        return Color::clear();
    }
};

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOverTheSameButton) {
    int a = 0, b = 0;
    ButtonBox("A", canvas, {0, 0, 100, 100}, &a);
    ButtonBox("B", canvas, {200, 0, 100, 100}, &b);

    Tap({50, 50});
    EXPECT_EQ(a, 1);

    Press({50, 50});
    EXPECT_EQ(a, 1) << "nothing on the press itself";
    Lift({250, 50});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);

    // x = 150 lies in the gap between A, which ends at 100, and B, which begins at 200. A release
    // over A must not click without a press there.
    Press({150, 50});  // on nothing
    Lift({50, 50});
    EXPECT_EQ(a, 1);

    Press({50, 50});
    MoveTo({250, 50});
    MoveTo({60, 40});
    Lift({60, 40});
    EXPECT_EQ(a, 2) << "wandering off and back without a drag target still clicks";
}

TEST_F(EventSystemTest, PressedAndDisabledTintsReachTheDrawList) {
    int clicks = 0;
    Button* button = ButtonBox("A", canvas, {0, 0, 100, 100}, &clicks);
    // ButtonBox never sets targetGraphic; the button has to pick up the image on its own object.
    EXPECT_EQ(button->targetGraphic, button->GetComponent<Image>());
    EXPECT_EQ(TintOf(button->targetGraphic), button->colors.normalColor);
    Press({50, 50});
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(TintOf(button->targetGraphic), button->colors.pressedColor);
    Lift({50, 50});
    EXPECT_FALSE(button->IsPressed());

    button->interactable = false;
    EXPECT_EQ(TintOf(button->targetGraphic), button->colors.disabledColor);
    Tap({50, 50});
    EXPECT_EQ(clicks, 1) << "a button that is not interactable takes the tap and does nothing";
}

TEST_F(EventSystemTest, InputSwitchOffBlocksEverythingAndEndsPresses) {
    int clicks = 0;
    Button* button = ButtonBox("A", canvas, {0, 0, 100, 100}, &clicks);
    events->SetEnabled(false);
    Tap({50, 50});
    EXPECT_EQ(clicks, 0);

    events->SetEnabled(true);
    Press({50, 50});
    EXPECT_TRUE(button->IsPressed());
    events->SetEnabled(false);
    // Switching off ends the press at once: no frame runs between the call and this check.
    EXPECT_FALSE(button->IsPressed());
    events->SetEnabled(true);
    Lift({50, 50});
    EXPECT_EQ(clicks, 0) << "a press from before the switch went off never clicks";
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DraggingAScrollListCancelsTheClickOfTheRowUnderTheFinger) {
    GameObject* view = Box("List", canvas, {0, 0, 360, 400});
    view->AddComponent<Image>();
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    // The content is 1000 high in a view of 400, so y = -600 lines up the two upper edges and
    // shows the top of the list.
    GameObject* content = Box("Content", view, {0, -600, 360, 1000});
    scroll->content = content->rectTransform();
    scroll->horizontal = false;
    // With inertia the list could glide on after the finger lifts, and its end position would no
    // longer follow from the drag alone.
    scroll->inertia = false;
    int clicks = 0;
    ButtonBox("Row", content, {0, 700, 360, 100}, &clicks);  // shows at y 100 .. 200

    Press({100, 150});
    MoveTo({100, 156});  // below the threshold
    Lift({100, 156});
    EXPECT_EQ(clicks, 1);

    // Five steps of 10 units each, the first ending at y 160. Once the drag belongs to the list,
    // the row under the finger must lose its click.
    Drag({100, 150}, {100, 200});
    EXPECT_EQ(clicks, 1);
    // The drag starts where the finger passed the threshold (y 160), so the list moves by 40.
    EXPECT_FLOAT_EQ(content->rectTransform()->anchoredPosition.y, -560);
    EXPECT_EQ(events->draggedObject(0), nullptr);
}

TEST_F(EventSystemTest, TwoFingersPressTwoButtons) {
    int a = 0, b = 0;
    ButtonBox("A", canvas, {0, 0, 100, 100}, &a);
    ButtonBox("B", canvas, {200, 0, 100, 100}, &b);
    // Both touches begin in the same frame, so each finger needs a press of its own instead of one
    // shared by all.
    Input::FeedTouch(0, TouchPhase::Began, {50, 50});
    Input::FeedTouch(1, TouchPhase::Began, {250, 50});
    Frames(1);
    EXPECT_EQ(events->pressedObject(0), canvas->FindChild("A"));
    EXPECT_EQ(events->pressedObject(1), canvas->FindChild("B"));
    Input::FeedTouch(1, TouchPhase::Ended, {250, 50});
    Frames(1);
    Input::FeedTouch(0, TouchPhase::Ended, {50, 50});
    Frames(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST_F(EventSystemTest, ClickHandlersMayCloseTheirPopupAndSwitchInputOff) {
    GameObject* popup = Box("Popup", canvas, {0, 0, 720, 1280});
    popup->AddComponent<Image>();
    Button* close = ButtonBox("Close", popup, {0, 0, 100, 100});
    // The listener destroys the object that is being clicked and disables the event system in the
    // middle of delivering the event, so neither may be relied on once it returns.
    close->onClick.AddListener([&] {
        GameObject::Destroy(popup);
        events->SetEnabled(false);
    });
    Tap({50, 50});
    EXPECT_FALSE(GameObject::IsAlive(popup));
    EXPECT_FALSE(events->enabled());
}

TEST_F(EventSystemTest, ScrollWheelMovesTheListUnderTheMouse) {
    GameObject* view = Box("List", canvas, {0, 0, 360, 400});
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = Box("Content", view, {0, -600, 360, 1000});
    scroll->content = content->rectTransform();
    // The content can travel from -600 at the top of the list to 0 at the bottom, so a step
    // upwards from -600 is not held back by the clamp.
    scroll->movementType = MovementType::Clamped;
    Input::FeedMouseMove({100, 100});
    Input::FeedScroll({0, -1});  // towards the player: further down the list
    Frames(1);
    EXPECT_FLOAT_EQ(content->rectTransform()->anchoredPosition.y, -600 + scroll->scrollSensitivity);
}

// ---- the harness's Click ----

struct ClickCase {
    const char* name;
    std::function<void(GameObject* button, GameObject* panel, EventSystem* events)> arrange;
    const char* reason;  // empty: the click goes through
};
// Names the case in test output instead of dumping its bytes.
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class ClickTest : public UiFixture, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickTest, ReportsWhyATapCannotReachTheButton) {
    GameObject* panel = Box("Panel", canvas, {0, 0, 720, 1280});
    int clicks = 0;
    GameObject* button = ButtonBox("Buy", panel, {100, 100, 200, 100}, &clicks)->gameObject();
    GetParam().arrange(button, panel, events);
    // Starts with a text that no case expects, so the comparisons can pass only if Click has
    // written its own answer.
    std::string why = "unset";
    // The "gone" case has destroyed the button by now; a null pointer is passed in its place and
    // has to be reported, not followed.
    bool ok = events->Click(GameObject::IsAlive(button) ? button : nullptr, &why);
    if (std::string(GetParam().reason).empty()) {
        EXPECT_TRUE(ok) << why;
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(why, "");
    } else {
        EXPECT_FALSE(ok);
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(why, GetParam().reason);
    }
}

void Nothing(GameObject*, GameObject*, EventSystem*) {}

INSTANTIATE_TEST_SUITE_P(
    Reasons, ClickTest,
    ::testing::Values(
        ClickCase{"clear", Nothing, ""},
        ClickCase{"label on top",
                  [](GameObject* b, GameObject*, EventSystem*) {
                      // The label covers the button and is hit first, but as its child it must
                      // pass the click up to it.
                      UiFixture::ImageBox("Label", b, {0, 0, 200, 100});
                  },
                  ""},
        ClickCase{"inactive", [](GameObject* b, GameObject*, EventSystem*) { b->SetActive(false); },
                  "is inactive"},
        ClickCase{"parent inactive", [](GameObject*, GameObject* p, EventSystem*) { p->SetActive(false); },
                  "is hidden: Canvas/Panel is inactive"},
        ClickCase{
            "button disabled",
            [](GameObject* b, GameObject*, EventSystem*) { b->GetComponent<Button>()->SetEnabled(false); },
            "its button is disabled"},
        ClickCase{
            "not interactable",
            [](GameObject* b, GameObject*, EventSystem*) { b->GetComponent<Button>()->interactable = false; },
            "is not interactable"},
        ClickCase{"group off",
                  [](GameObject*, GameObject* p, EventSystem*) {
                      p->AddComponent<CanvasGroup>()->interactable = false;
                  },
                  "is not interactable (a canvas group above turns it off)"},
        ClickCase{"input off", [](GameObject*, GameObject*, EventSystem* e) { e->SetEnabled(false); },
                  "interface input is switched off"},
        ClickCase{"backdrop",
                  [](GameObject*, GameObject* p, EventSystem*) {
                      // A later sibling of the panel, so it lies on top. Its image is fully
                      // transparent and still has to block the touch, because the colour plays no
                      // part in that.
                      GameObject* popup = UiFixture::Box("Popup", p->parent(), {0, 0, 720, 1280});
                      popup->AddComponent<Image>()->color = Color::clear();
                  },
                  "covered by Canvas/Popup"},
        ClickCase{"clipped",
                  [](GameObject* b, GameObject* p, EventSystem*) {
                      p->AddComponent<RectMask2D>();
                      // Moves the button beyond the panel's width of 720, where the mask cuts it
                      // off. Its centre becomes 900 + 200 / 2 = 1000 and 100 + 100 / 2 = 150, the
                      // point quoted in the message.
                      b->rectTransform()->anchoredPosition = {900, 100};
                  },
                  "is not reached by a touch at its centre (1000, 150): nothing there takes touches"},
        ClickCase{"gone", [](GameObject* b, GameObject*, EventSystem*) { GameObject::DestroyImmediate(b); },
                  "is gone"}),
    [](const ::testing::TestParamInfo<ClickCase>& param) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "label on
        // top" becomes "label_on_top". Names must still differ after the replacement.
        std::string n = param.param.name;
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

TEST_F(EventSystemTest, ClickOnAnObjectWithoutAButton) {
    // The image makes the object touchable, so the missing button is the one thing left to report.
    GameObject* plain = ImageBox("Plain", canvas, {0, 0, 100, 100})->gameObject();
    std::string why;
    EXPECT_FALSE(events->Click(plain, &why));
    EXPECT_EQ(why, "has no button");
}

}  // namespace
}  // namespace uitest
