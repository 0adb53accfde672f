#pragma once
// Runs the loading scene: installs the shipped tuning, starts the advertising SDK, fetches the
// remote values with the shipped ones as defaults, installs them and loads the game scene while
// the progress bar fills.
#include <memory>
#include <vector>

#include "app/IRemoteConfigBaseClass.h"
#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"

namespace engine {
class Image;
}

class RemoteConfigManager : public engine::Component {
public:
    std::vector<std::unique_ptr<IRemoteConfigBaseClass>> remoteConfigBases;
    bool IsRemoteConfigFetchCompleted = false;
    std::shared_ptr<engine::AsyncOperation> sceneLoad;
    engine::Image* progressSlider = nullptr;

    // Process-wide: the service client is ready / the defaults are installed. A restart within the
    // same process finds serviceReady set and goes straight on to the game.
    static inline bool serviceReady = false;
    static inline bool IsRemoteConfigInit = false;
    // When the service cannot be used at all, the game goes on with the shipped values after this.
    static constexpr float kUnavailableWaitSeconds = 3.0f;
    static constexpr int kGameSceneIndex = 1;

    // Bound to the ready signal of the consent step.
    void GameStart();
    void Update() override;

    void RemapReferences(const engine::CloneMap& map) override { progressSlider = map.Remap(progressSlider); }

private:
    engine::Routine OnRemoteConfigCall();
    void LoadGameScene();
    bool dependencyCheckFailed_ = false;
    bool settingsApplied_ = false;
    bool started_ = false;
    // Completions of the service check this before touching the component (it may be gone).
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
