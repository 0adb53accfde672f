#pragma once
// Calls loopEvent after `delay` seconds and then again every `repeatRate` seconds of game time
// until destroyed. Each pause starts after the previous call returned, and even a pause of 0
// lasts until the next frame, so ticks never come faster than once a frame and missed time is
// not made up.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

class BaseBehaviour : public engine::Component {
public:
    float repeatRate = 0;
    float delay = 0;
    engine::Event<> loopEvent;

    void Start() override;
    void OnDestroy() override;
    virtual void Loop();
    bool wantsUpdate() const override { return false; }

private:
    engine::Routine LoopEnumarator();
    engine::RoutineId routine_ = 0;
};
