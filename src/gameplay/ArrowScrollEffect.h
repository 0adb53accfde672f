#pragma once
// A pointing arrow that bobs up and down to draw the eye; started, stopped and hidden by the
// tutorials.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

class ArrowScrollEffect : public engine::Component {
public:
    float distance = 18;    // canvas units of the bob
    float period = 0.45f;   // seconds one way

    void Play();
    void StopAndHide();
    bool playing() const { return tween_ != 0; }

    bool wantsUpdate() const override { return false; }
    void OnDestroy() override { Stop(); }

private:
    void Stop();
    engine::TweenId tween_ = 0;
    engine::Vector2 rest_{};
};
