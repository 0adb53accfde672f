#pragma once
// Scene 0: the loading screen with its progress bar, the first-run consent panel and the
// remote-configuration sequence that then loads the game scene.
#include "platform/engine/Scene.h"

namespace content {

void BuildLoadingScene(engine::Scene& scene);

}  // namespace content
