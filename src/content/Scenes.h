#pragma once
// Registers the game's scenes with the scene manager.
namespace content {

struct SceneOptions {
    bool consent = false;  // the first-run consent answer for unattended runs
    bool gallery = false;  // open the widget gallery instead of the game
};

void RegisterScenes(const SceneOptions& options);

}  // namespace content
