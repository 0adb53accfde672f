#pragma once
// A running engine with one root canvas and an event system, plus small builders for boxes,
// images and buttons placed by their lower-left corner in canvas units.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

namespace uitest {

using namespace engine;

class UiFixture : public testsupport::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        Input::Reset();
        canvas = MakeCanvas("Canvas");
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Input::Reset();
    }

    // ---- builders (public: parameterised cases use them too) ----
    static GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject* o = GameObject::CreateUI(name, nullptr);
        o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        return o;
    }
    // An object whose rectangle is `r` in its parent's rectangle (lower-left corner based).
    static GameObject* Box(const std::string& name, GameObject* parent, Rect r) {
        GameObject* o = GameObject::CreateUI(name, parent);
        RectTransform* rt = o->rectTransform();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->anchoredPosition = {r.x, r.y};
        rt->sizeDelta = {r.width, r.height};
        return o;
    }
    static Image* ImageBox(const std::string& name, GameObject* parent, Rect r) {
        return Box(name, parent, r)->AddComponent<Image>();
    }
    static Button* ButtonBox(const std::string& name, GameObject* parent, Rect r, int* clicks = nullptr) {
        GameObject* o = Box(name, parent, r);
        o->AddComponent<Image>();
        auto* b = o->AddComponent<Button>();
        if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }

protected:
    void Press(Vector2 p, int finger = 0) {
        Input::FeedTouch(finger, TouchPhase::Began, p);
        Frames(1);
    }
    void MoveTo(Vector2 p, int finger = 0) {
        Input::FeedTouch(finger, TouchPhase::Moved, p);
        Frames(1);
    }
    void Lift(Vector2 p, int finger = 0) {
        Input::FeedTouch(finger, TouchPhase::Ended, p);
        Frames(1);
    }
    void Tap(Vector2 p) {
        Press(p);
        Lift(p);
    }
    // Press at `from`, move to `to` in `steps` frames, lift there.
    void Drag(Vector2 from, Vector2 to, int steps = 5) {
        Press(from);
        for (int i = 1; i <= steps; ++i) MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / steps));
        Lift(to);
    }

    GameObject* canvas = nullptr;
    EventSystem* events = nullptr;
};

}  // namespace uitest
