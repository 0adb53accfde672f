#pragma once
// A small working scene (a counter button, a label and a clock) that the program opens until the
// game's own scenes exist. Automation scripts and the smoke tests drive it.
#include "platform/engine/Scene.h"

namespace content {

void BuildDemoScene(engine::Scene& scene);

}  // namespace content
