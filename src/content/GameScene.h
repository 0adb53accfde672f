#pragma once
// The game scene: the gameplay screen and everything around it, built from the shipped content.
namespace engine {
class Scene;
}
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

}  // namespace content
