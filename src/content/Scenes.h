#pragma once
// Registers the game's scenes with the scene manager.
#include <optional>

namespace content {

struct SceneOptions {
    // The consent answer of an unattended run; without one the first start asks the player.
    std::optional<bool> unattendedConsent;
    bool gallery = false;  // open the widget gallery instead of the game
};

void RegisterScenes(const SceneOptions& options);

}  // namespace content
