#pragma once
// A small working scene (a counter button, a label and a clock) on which the harness tests drive
// taps, expectations and waits without the weight of the game scene.
#include "platform/engine/Scene.h"

namespace content {

void BuildDemoScene(engine::Scene& scene);

}  // namespace content
