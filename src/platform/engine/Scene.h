#pragma once
// Scenes by index. A builder registered for an index creates the scene's objects. LoadScene
// swaps scenes at the end of the current frame; LoadSceneAsync builds the new scene one stage a
// frame (progress up to 0.9), then activates it (progress 1, isDone). Objects marked
// DontDestroyOnLoad live in a scene of their own and survive every load.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"

namespace engine {

class Scene {
public:
    Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
    ~Scene();
    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    // Objects of a scene that is still loading stay dormant (no Awake) until it goes live.
    bool isLive() const { return live_; }
    const std::vector<std::unique_ptr<GameObject>>& rootObjects() const { return roots_; }

    // Engine use: brings the scene's objects to life / destroys them all.
    void GoLive();
    void DestroyAll();

private:
    friend class GameObject;
    friend class SceneManager;
    void AddRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> TakeRoot(GameObject* object);
    int buildIndex_;
    std::string name_;
    bool live_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // When false the new scene waits, built, at progress 0.9.
    bool allowSceneActivation = true;
    Event<> completed;

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
};

using SceneStage = std::function<void(Scene&)>;

class SceneManager {
public:
    // A scene is built by one or more stages run in order (one per frame when loaded async).
    static void RegisterScene(int index, std::string name, std::vector<SceneStage> stages);
    static void RegisterScene(int index, std::string name, SceneStage builder) {
        RegisterScene(index, std::move(name), std::vector<SceneStage>{std::move(builder)});
    }
    static void ClearRegistry();
    static bool IsRegistered(int index);

    // Loads at the end of this frame.
    static void LoadScene(int index);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
    // Builds and activates a scene at once (start-up and tests).
    static void LoadSceneNow(int index);

    static Scene* GetActiveScene();
    static Scene* persistentScene();
    // The scene new root objects go to (the one being built, else the active one).
    static Scene* creationScene();
    // Called by the engine at the end of each frame.
    static void ProcessPendingLoads();
    static bool loadPending();
    // Destroys every scene (engine shutdown).
    static void UnloadAll();

    // Raised after a scene went live.
    static Event<Scene*>& sceneLoaded();
};

}  // namespace engine
