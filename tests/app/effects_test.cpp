/*
 * Checks the visual effects and small helpers of the app layer: press, shake, fade and flying
 * text, the input switch, number and text utilities, and the circular array. The effect tests use
 * an engine fixture and advance it by whole frames, looking at values before, during and after an
 * effect. The utility tests need no engine and use plain TEST.
 */
#include <gtest/gtest.h>

#include "app/CircularArray.h"
#include "app/EffectsUtil.h"
#include "app/EventSystemUtility.h"
#include "app/FadeScreen.h"
#include "app/GameUtility.h"
#include "app/UIEffects.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/ObjectPool.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class EffectsTest : public testsupport::EngineFixture {};

TEST_F(EffectsTest, PressEffectPeaksAtOnePointOneTimesAndEndsExactlyAtTheStartScale) {
    GameObject* button = GameObject::Create("button");
    // A start scale other than 1 shows that the effect multiplies the object's own scale: the peak
    // is 2 × 1.1 = 2.2, reached before any frame has run.
    button->transform().SetLocalScale({2, 2, 2});
    int done = 0;
    EffectsUtil::ButtonClickEffect(button, [&] { ++done; }, 0.2f);
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 2.2f);
    // Three frames are still inside the 0.2 s effect, eight in total are past it.
    Frames(3);
    EXPECT_EQ(done, 0) << "the action waits for the effect";
    Frames(5);
    EXPECT_EQ(done, 1);
    // Compared exactly, so a small error left over from the animation would fail here; over many
    // clicks it would make the button drift.
    EXPECT_EQ(button->transform().localScale(), (Vector3{2, 2, 2}));
}

// An empty component whose only job is to own the coroutine.
class Host : public Component {};

TEST_F(EffectsTest, ShakeSwingsWithinFifteenDegreesAndRestoresTheRotation) {
    GameObject* box = GameObject::Create("gift");
    box->transform().SetLocalEulerAngles({0, 30, 0});
    auto* host = box->AddComponent<Host>();
    bool done = false;
    float widest = 0;
    host->StartCoroutine(EffectsUtil::ShakeOjectEffect(&box->transform(), 0.1f, 0.5f, [&] { done = true; }));
    // The limit of 40 frames ends the test even if the callback never comes.
    for (int i = 0; i < 40 && !done; ++i) {
        Frames(1);
        float z = box->transform().localEulerAngles().z;
        // Angles may be reported from 0 to 360, so a swing to the other side is folded back: 350
        // becomes -10 and counts as 10 degrees.
        widest = std::max(widest, std::fabs(z > 180 ? z - 360 : z));
    }
    EXPECT_TRUE(done);
    EXPECT_LE(widest, 15.0f + 1e-4f);
    // The lower bound proves that the box moved at all; without it a shake that does nothing would
    // pass.
    EXPECT_GT(widest, 5.0f);
    EXPECT_EQ(box->transform().localEulerAngles(), (Vector3{0, 30, 0}));
}

TEST_F(EffectsTest, FadesRunPastTheEndsAndThenAct) {
    GameObject* canvas = GameObject::CreateUI("Canvas", nullptr);
    canvas->AddComponent<Canvas>();
    GameObject* fadeObject = GameObject::CreateUI("fade", canvas);
    auto* fade = fadeObject->AddComponent<FadeScreen>();
    fade->image = fadeObject->AddComponent<Image>();
    int shown = 0, hidden = 0;
    fade->DisplayFade(0.3f, [&] { ++shown; });
    EXPECT_FLOAT_EQ(fade->image->color.a, 0.0f);
    Frames(12);
    EXPECT_EQ(shown, 1);
    // The fade ends beyond full opacity at 1.1, and hiding ends at -0.1, not at 0. The callbacks
    // must each have come once by then.
    EXPECT_FLOAT_EQ(fade->image->color.a, 1.1f);
    fade->HideFade(0.3f, [&] { ++hidden; });
    Frames(12);
    EXPECT_EQ(hidden, 1);
    EXPECT_FLOAT_EQ(fade->image->color.a, -0.1f);
    fade->SetActiveFadeObject(false);
    EXPECT_FALSE(fadeObject->activeSelf());
}

TEST_F(EffectsTest, FlyingTextRisesFadesAndGoesBackToThePool) {
    GameObject* canvas = GameObject::CreateUI("Canvas", nullptr);
    canvas->AddComponent<Canvas>();
    auto* effects = canvas->AddComponent<UIEffects>();
    GameObject* templateObject = GameObject::CreateUI("costText", canvas);
    effects->buttonTextEffect = templateObject->AddComponent<Text>();
    // The template stays hidden and serves only as the source for the pool's copies.
    templateObject->SetActive(false);

    effects->DoCostTextEffectForButtonClick("+10", {360, 200, 0});
    ASSERT_EQ(ObjectPool::createdCount(*templateObject), 1);
    Frames(8);
    GameObject* flying = nullptr;
    // The copy hangs under the same canvas, so it is the text whose object is not the template.
    for (auto* label : canvas->GetComponentsInChildren<Text>())
        if (label->gameObject() != templateObject) flying = label->gameObject();
    ASSERT_NE(flying, nullptr);
    EXPECT_LT(flying->GetComponent<Text>()->color.a, 0.9f) << "the text fades as it rises";
    EXPECT_GT(flying->transform().position().y, 200.0f);
    Frames(12);
    // Created and available are both 1: the one copy has come home, and the next effect must take
    // it without raising the created count.
    EXPECT_EQ(ObjectPool::availableCount(*templateObject), 1) << "returned after the move";
    effects->DoCostTextEffectForButtonClick("+20", {100, 100, 0});
    EXPECT_EQ(ObjectPool::createdCount(*templateObject), 1) << "the returned copy is used again";
}

TEST_F(EffectsTest, InputSwitchTurnsTheEventSystemOffAndOn) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    EventSystemUtility::SetActiveInput(false);
    EXPECT_FALSE(EventSystemUtility::IsInputActive());
    EventSystemUtility::SetActiveInput(true);
    EXPECT_TRUE(EventSystemUtility::IsInputActive());
}

TEST(GameUtilityTest, NumbersAndTexts) {
    // Halfway is -0.01 + 1.02 × 0.5 = 0.5. At 1.2 the result runs past the end, -0.01 + 1.02 × 1.2
    // = 1.214, which a clamped version would cut to 1.01.
    EXPECT_FLOAT_EQ(GameUtility::LerpWithoutClamp(-0.01f, 1.01f, 0.5f), 0.5f);
    EXPECT_NEAR(GameUtility::LerpWithoutClamp(-0.01f, 1.01f, 1.2f), 1.214f, 1e-6);
    EXPECT_EQ(GameUtility::Lerp(100, 200, 0.25f), 125);
    EXPECT_EQ(GameUtility::RemoveSuffix("TIRES_SPORTS", "_SPORTS"), "TIRES");
    // Text without the suffix gives an empty string, not the text itself, so callers can tell that
    // nothing matched.
    EXPECT_EQ(GameUtility::RemoveSuffix("TIRES", "_SPORTS"), "");
    EXPECT_EQ(GameUtility::RemoveSuffix("", "_SPORTS"), "");
    EXPECT_EQ(GameUtility::RemoveSuffix("tires_sports", "_SPORTS", true), "tires");
    std::string v = "Engine_Bay", s = "_BAY";
    EXPECT_TRUE(GameUtility::EndsWithIgnoreCase(&v, &s));
    EXPECT_THROW(GameUtility::EndsWithIgnoreCase(nullptr, &s), ArgumentNullException);
    EXPECT_THROW(GameUtility::EndsWithIgnoreCase(&v, nullptr), ArgumentNullException);
    EXPECT_EQ(GameUtility::ToPercentage(12.345f), "12.35%");
    EXPECT_EQ(GameUtility::ToPercentage(7), "7%");
    // Excluding A to Y leaves Z alone. Fifty draws make it practically impossible to pass by luck.
    for (int i = 0; i < 50; ++i) {
        char c = GameUtility::RandomExcept("ABCDEFGHIJKLMNOPQRSTUVWXY");
        EXPECT_EQ(c, 'Z');
    }
    EXPECT_TRUE(GameUtility::RandomBools(100.0f));
    EXPECT_FALSE(GameUtility::RandomBools(-1.0f));
}

TEST(CircularArrayTest, WrapsBothWays) {
    CircularArray<std::string> facts({"first", "second", "third"});
    EXPECT_EQ(facts.Next(), "first");
    EXPECT_EQ(facts.Next(), "second");
    EXPECT_EQ(facts.Next(), "third");
    EXPECT_EQ(facts.Next(), "first");
    // The last Next wrapped round to the first item, so one step back wraps to the end again.
    EXPECT_EQ(facts.Previous(), "third");
    CircularArray<int> fresh({1, 2, 3});
    // Before any step there is no current item: Next starts with the first and Previous with the
    // last.
    EXPECT_EQ(fresh.Previous(), 3);
    CircularArray<int> empty({});
    EXPECT_THROW(empty.Next(), std::out_of_range);
}

}  // namespace
