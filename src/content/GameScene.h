#pragma once
// The game scene: the gameplay screen and everything around it, built from the shipped content.
#include <vector>

#include "platform/engine/Scene.h"

namespace core {
class GameManager;
class GameDatabase;
}  // namespace core
class GamePlayView;
class GameStartFromHere;

namespace content {

struct GameSceneObjects {
    GamePlayView* view = nullptr;
    GameStartFromHere* start = nullptr;
    core::GameManager* manager = nullptr;
    core::GameDatabase* database = nullptr;
};

GameSceneObjects BuildGameScene(engine::Scene& scene);

// The game scene's build in steps short enough for one frame each while the loading screen
// shows: first the vehicles' designs and camera angles, one vehicle a step, then the scene.
std::vector<engine::SceneStage> GameSceneStages();

}  // namespace content
