/*
 * Passes on the consent answer and installs the house ads in both modes, then registers either the
 * gallery alone or the loading scene followed by the game.
 */
#include "content/Scenes.h"

#include "app/ConsentView.h"
#include "content/GameScene.h"
#include "content/GalleryScene.h"
#include "content/HouseAdShowcase.h"
#include "content/LoadingScene.h"
#include "platform/engine/Scene.h"

namespace content {

void RegisterScenes(const SceneOptions& options) {
    ConsentView::unattendedAnswer = options.unattendedConsent;
    InstallHouseAdShowcase();
    // The gallery takes index 0, and index 1 stays unregistered.
    if (options.gallery) {
        engine::SceneManager::RegisterScene(0, "Gallery", BuildGalleryScene);
        return;
    }
    engine::SceneManager::RegisterScene(0, "Loading", BuildLoadingScene);
    engine::SceneManager::RegisterScene(1, "Game", GameSceneStages());
}

}  // namespace content
