/*
 * Builds small widget trees under a canvas, drives them with simulated touches, frames and direct
 * calls, and compares the result with figures worked out from the layout. The slider and scroll
 * fixtures each have a builder that makes the widget and a listener that appends reported values
 * to a vector, so a test can check both the state and the notifications behind it. Steps within a
 * test build on each other: later expectations start from the value, position or play count that
 * earlier steps left. The last part copies a finished object and checks that the copy refers to
 * its own parts.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace uitest {
namespace {

class SliderTest : public UiFixture {
protected:
    // A 400 x 40 slider at (100, 500) built like an authored one: fill and handle areas that
    // stretch over it, a fill and a handle inside them.
    Slider* MakeSlider(float max = 10) {
        GameObject* root = Box("Slider", canvas, {100, 500, 400, 40});
        root->AddComponent<Image>();
        GameObject* fillArea = GameObject::CreateUI("Fill Area", root);
        fillArea->rectTransform()->Stretch();
        GameObject* fill = GameObject::CreateUI("Fill", fillArea);
        // With no size of its own, the fill is as wide as its anchors span, so the width follows
        // the value directly: a quarter of the 400 wide area is 100.
        fill->rectTransform()->sizeDelta = {0, 0};
        fill->AddComponent<Image>();
        GameObject* handleArea = GameObject::CreateUI("Handle Slide Area", root);
        handleArea->rectTransform()->Stretch();
        GameObject* handle = GameObject::CreateUI("Handle", handleArea);
        // The handle is 20 wide whatever the value. The off-centre grab below relies on this: at
        // value 5 its centre is 300 and it covers x 290 to 310.
        handle->rectTransform()->sizeDelta = {20, 0};
        handle->AddComponent<Image>();
        auto* s = root->AddComponent<Slider>();
        s->fillRect = fill->rectTransform();
        s->handleRect = handle->rectTransform();
        // The maximum is set before the listener is attached, so nothing from the setup can end up
        // in seen.
        s->SetMaxValue(max);
        s->onValueChanged.AddListener([this](float v) { seen.push_back(v); });
        return s;
    }
    std::vector<float> seen;
};

TEST_F(SliderTest, ValuesAreClampedRoundedAndReported) {
    Slider* s = MakeSlider();
    s->SetWholeNumbers(true);
    s->SetValue(3.6f);
    EXPECT_FLOAT_EQ(s->value(), 4);
    // The value is already 4, so this set must not add a second report.
    s->SetValue(4);
    s->SetValue(25);
    EXPECT_FLOAT_EQ(s->value(), 10);
    // The silent set leaves 7 in place without a report. Lowering the maximum to 5 then forces the
    // value down, and that change does notify, which is why seen goes from 10 straight to 5.
    s->SetValueWithoutNotify(7);
    s->SetMaxValue(5);
    EXPECT_FLOAT_EQ(s->value(), 5);
    EXPECT_EQ(seen, (std::vector<float>{4, 10, 5}));
    EXPECT_FLOAT_EQ(s->normalizedValue(), 1);
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
    Slider* s = MakeSlider();
    s->SetValue(2.5f);
    // 2.5 of 10 is a quarter: the fill ends at anchor 0.25, and the handle's centre lies at 100 +
    // 0.25 x 400 = 200.
    EXPECT_FLOAT_EQ(s->fillRect->anchorMax.x, 0.25f);
    EXPECT_FLOAT_EQ(s->fillRect->worldRect().width, 100);
    EXPECT_FLOAT_EQ(s->handleRect->worldRect().center().x, 200);

    // The direction is assigned as a plain field, so the visuals are refreshed explicitly. The
    // value is still 2.5, but the quarter is now measured from the right edge, from 0.75 to 1.
    s->direction = SliderDirection::RightToLeft;
    s->UpdateVisuals();
    EXPECT_FLOAT_EQ(s->fillRect->anchorMin.x, 0.75f);
    EXPECT_FLOAT_EQ(s->fillRect->anchorMax.x, 1);

    auto* filled = s->fillRect->gameObject()->GetComponent<Image>();
    filled->type = ImageType::Filled;
    s->SetValue(5);
    EXPECT_FLOAT_EQ(filled->fillAmount(), 0.5f) << "a filled image shows the value by its fill";
}

TEST_F(SliderTest, PressingAndDraggingSetTheValue) {
    Slider* s = MakeSlider();
    Press({200, 520});
    EXPECT_FLOAT_EQ(s->value(), 2.5f) << "the press jumps to the finger";
    // Four units of 400 are a hundredth of the track, which adds 0.1 on a range of 10.
    MoveTo({204, 520});  // no threshold for sliders
    EXPECT_NEAR(s->value(), 2.6f, 1e-4);
    // The finger is far past the right edge at 500; the drag goes on and the value stops at the
    // maximum.
    MoveTo({900, 520});
    EXPECT_FLOAT_EQ(s->value(), 10);
    Lift({900, 520});

    // Grabbing the handle off-centre does not make it jump.
    s->SetValue(5);
    // The press is 5 right of the handle's centre, and that offset is kept during the drag: the
    // finger at 345 puts the centre at 340, and (340 - 100) / 400 x 10 = 6.
    Press({305, 520});
    EXPECT_FLOAT_EQ(s->value(), 5);
    MoveTo({345, 520});
    EXPECT_NEAR(s->value(), 6, 1e-4);
    Lift({345, 520});

    s->interactable = false;
    // On an interactable slider this press would give 1.25, so a value that stays at 6 shows that
    // the touch was ignored.
    Press({150, 520});
    MoveTo({160, 520});
    Lift({160, 520});
    EXPECT_NEAR(s->value(), 6, 1e-4);
}

class ScrollRectTest : public UiFixture {
protected:
    // A 360 x 400 list at the bottom left whose 1000-high content starts at its top.
    ScrollRect* MakeList() {
        GameObject* view = Box("List", canvas, {0, 0, 360, 400});
        view->AddComponent<Image>();
        auto* scroll = view->AddComponent<ScrollRect>();
        // The content's top edge is at -600 + 1000 = 400, level with the top of the view. Its
        // offset therefore runs from -600 (top shown, normalized 1) to 0 (bottom shown, normalized
        // 0).
        content = Box("Content", view, {0, -600, 360, 1000});
        scroll->content = content->rectTransform();
        scroll->horizontal = false;
        scroll->onValueChanged.AddListener([this](Vector2 p) { reported.push_back(p.y); });
        return scroll;
    }
    float ContentY() const { return content->rectTransform()->anchoredPosition.y; }
    GameObject* content = nullptr;
    std::vector<float> reported;
};

TEST_F(ScrollRectTest, NormalizedPositionRunsFromBottomToTop) {
    ScrollRect* s = MakeList();
    EXPECT_FLOAT_EQ(s->verticalNormalizedPosition(), 1);
    s->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(ContentY(), 0);
    s->SetVerticalNormalizedPosition(0.5f);
    // Halfway through the 600 units of hidden height.
    EXPECT_FLOAT_EQ(ContentY(), -300);
    EXPECT_FLOAT_EQ(s->verticalNormalizedPosition(), 0.5f);
    // The report is looked for after a frame has run, and the list is then cleared so that the
    // idle frames below are judged on their own.
    Frames(1);
    ASSERT_FALSE(reported.empty()) << "moves by code are reported too";
    EXPECT_FLOAT_EQ(reported.back(), 0.5f);
    reported.clear();
    Frames(3);
    EXPECT_TRUE(reported.empty()) << "nothing moved, nothing reported";
}

TEST_F(ScrollRectTest, HorizontalStripOfCards) {
    GameObject* view = Box("Strip", canvas, {0, 0, 720, 400});
    auto* s = view->AddComponent<ScrollRect>();
    // Six cards of 360 make 2160, of which the view shows 720. The remaining 1440 are the scroll
    // range, so 0.5 gives -720 and 1 gives -1440.
    GameObject* strip = Box("Cards", view, {0, 0, 6 * 360, 400});
    s->content = strip->rectTransform();
    s->vertical = false;
    EXPECT_FLOAT_EQ(s->horizontalNormalizedPosition(), 0);
    s->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(strip->rectTransform()->anchoredPosition.x, -720);
    s->SetNormalizedPosition({1, 1});
    EXPECT_FLOAT_EQ(strip->rectTransform()->anchoredPosition.x, -1440);
    EXPECT_FLOAT_EQ(strip->rectTransform()->anchoredPosition.y, 0) << "the fixed axis stays";
}

TEST_F(ScrollRectTest, ElasticListSpringsBackAfterBeingPulledPastItsEnd) {
    ScrollRect* s = MakeList();
    // The list already rests at its top, so the whole 160 of finger travel is overshoot. A content
    // that followed the finger exactly would reach -760; the bound of -750 below requires it to
    // fall behind.
    Drag({100, 200}, {100, 40}, 4);  // pulls the top of the content down into the view
    EXPECT_LT(ContentY(), -600);
    EXPECT_GT(ContentY(), -600 - 150) << "rubber band: the content lags the finger";
    Frames(60);
    EXPECT_NEAR(ContentY(), -600, 0.5f);
    EXPECT_EQ(s->velocity(), Vector2{});
}

TEST_F(ScrollRectTest, InertiaKeepsAFlickedListMovingAndSlowsItDown) {
    ScrollRect* s = MakeList();
    // Starting from the middle leaves 300 units of room on both sides, so the movement after
    // release is inertia and not the spring at an end.
    s->SetVerticalNormalizedPosition(0.5f);
    Frames(1);
    Press({100, 100});
    for (int i = 1; i <= 4; ++i) MoveTo({100, 100 + 20.0f * i});  // 20 a frame
    Lift({100, 180});
    float atRelease = ContentY();
    EXPECT_GT(s->velocity().y, 0);
    Frames(1);
    EXPECT_GT(ContentY(), atRelease);
    float speed = s->velocity().y;
    Frames(10);
    EXPECT_LT(s->velocity().y, speed);
    // Long enough for the movement to die out; the velocity has to become exactly zero, not merely
    // small.
    Frames(300);
    EXPECT_EQ(s->velocity(), Vector2{});

    s->inertia = false;
    // From -300 a finger travel of 80 cannot carry the content past 0, so no spring acts either,
    // and with inertia off the position must stay where the finger left it.
    s->SetVerticalNormalizedPosition(0.5f);
    Drag({100, 100}, {100, 180}, 4);
    float stopped = ContentY();
    Frames(5);
    EXPECT_FLOAT_EQ(ContentY(), stopped);
}

TEST_F(ScrollRectTest, ClampedListNeverLeavesItsBounds) {
    ScrollRect* s = MakeList();
    s->movementType = MovementType::Clamped;
    // Pulling down from the top would take the content below -600, which the clamped mode refuses.
    // The same drag repeated in unrestricted mode does pass that limit, which shows that it was
    // strong enough to.
    Drag({100, 300}, {100, 50}, 5);
    EXPECT_FLOAT_EQ(ContentY(), -600);
    s->movementType = MovementType::Unrestricted;
    Drag({100, 300}, {100, 50}, 5);
    EXPECT_LT(ContentY(), -600);
}

class ToggleTest : public UiFixture {};

TEST_F(ToggleTest, TapFlipsTheToggleAndItsCheckMark) {
    GameObject* o = Box("Music", canvas, {0, 0, 100, 100});
    o->AddComponent<Image>();
    auto* check = ImageBox("Check", o, {20, 20, 60, 60});
    auto* toggle = o->AddComponent<Toggle>();
    toggle->graphic = check;
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    // The toggle starts on, so the first tap turns it off and hides the graphic. The tapped point
    // also lies inside the check mark's box, and the tap still has to reach the toggle on the
    // parent.
    Tap({50, 50});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->enabled());
    Tap({50, 50});
    EXPECT_TRUE(check->enabled());
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    std::string why;
    // Clicks through the event system by object instead of by position; a refusal puts its reason
    // in the failure message.
    EXPECT_TRUE(events->Click(o, &why)) << why;
    EXPECT_FALSE(toggle->isOn());
}

class ParticleTest : public UiFixture {};

TEST_F(ParticleTest, PlaysAreRecordedAndLastTheirDuration) {
    GameObject* o = Box("Sparks", canvas, {0, 0, 10, 10});
    auto* p = o->AddComponent<ParticleSystem>();
    EXPECT_EQ(p->playCount(), 1) << "plays when it wakes";
    EXPECT_TRUE(p->isPlaying());
    Frames(15);  // 0.5 s
    p->Play();
    EXPECT_EQ(p->playCount(), 2);
    EXPECT_NEAR(p->time(), 0.5f, 1e-3) << "already playing: not restarted";
    Frames(45);  // 2 s in all: past duration + lifetime
    EXPECT_FALSE(p->isPlaying());
    p->Play();
    EXPECT_TRUE(p->isPlaying());
    p->Stop();
    EXPECT_TRUE(p->isStopped());

    auto* child = Box("Smoke", o, {0, 0, 10, 10})->AddComponent<ParticleSystem>();
    child->playOnAwake = false;
    // Adding the component has already started the child, so clearing playOnAwake afterwards does
    // not silence it. It is stopped here so that the parent's Play is what sets it going.
    child->Stop();
    p->Play();
    EXPECT_TRUE(child->isPlaying()) << "Play reaches the effects below";

    GameObject* spawned = GameObject::Instantiate(*o, canvas);
    auto* copy = spawned->GetComponent<ParticleSystem>();
    EXPECT_TRUE(copy->isPlaying());
    // The original has counted four plays by now, one from waking and three from Play; the copy
    // reports just the one from its own waking.
    EXPECT_EQ(copy->playCount(), 1) << "a copy counts its own plays";
}

class CloneTest : public UiFixture {};

TEST_F(CloneTest, CopiesPointAtTheirOwnChildrenAndStartWithoutListeners) {
    GameObject* row = Box("Row", canvas, {0, 0, 360, 100});
    GameObject* art = Box("Art", row, {0, 0, 50, 50});
    auto* artImage = art->AddComponent<Image>();
    auto* button = row->AddComponent<Button>();
    // References that point inside the copied tree must be redirected to the matching object in
    // the copy. If they kept the original's pointers, pressing the copy would tint the original's
    // art and its slider would move the original's bar.
    button->targetGraphic = artImage;
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    GameObject* bar = Box("Bar", row, {0, 0, 100, 10});
    auto* slider = row->AddComponent<Slider>();
    slider->fillRect = bar->rectTransform();
    Text* label = Box("Label", row, {0, 0, 100, 50})->AddComponent<Text>();
    label->text = "<b>Tires</b>";

    GameObject* copy = GameObject::Instantiate(*row, canvas);
    auto* copiedButton = copy->GetComponent<Button>();
    EXPECT_EQ(copiedButton->targetGraphic, copy->FindChild("Art")->GetComponent<Image>());
    EXPECT_EQ(copy->GetComponent<Slider>()->fillRect, copy->FindChild("Bar")->rectTransform());
    EXPECT_EQ(copiedButton->onClick.listenerCount(), 0);
    EXPECT_EQ(copy->FindChild("Label")->GetComponent<Text>()->PlainText(), "Tires");
    // Pressing both buttons in turn shows that the listener stayed with the original and was not
    // merely missing from the count.
    copiedButton->Press();
    EXPECT_EQ(clicks, 0);
    button->Press();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace uitest
