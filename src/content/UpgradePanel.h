#pragma once
// The upgrade list of the gameplay screen: a vertical scrolling list with its two row templates
// (bought with cells, taken by video), built inside the given area.
namespace engine {
class GameObject;
}
class GamePlayView;
class UpgradesScrollView;

namespace content {

// Builds the list to fill `area` (a 720 x 1030 interface rectangle), sets view->upgradesScrollView
// and returns it. The list starts hidden; the panel switch shows it.
UpgradesScrollView* BuildUpgradePanel(GamePlayView* view, engine::GameObject* area);

}  // namespace content
