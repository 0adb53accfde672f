/*
 * Holds one active scene, one persistent scene and a queue of load requests, all in a single
 * static SceneState. A scene is built apart from the running one: RunStage lets registered stages
 * fill a dormant Scene, then Activate destroys the old scene's objects, makes the new scene
 * current, wakes it and raises the loaded event. LoadSceneNow does all this in one call, while
 * ProcessPendingLoads takes queued work forward by at most one step per call. Getters create the
 * two standing scenes on demand.
 */
#include "platform/engine/Scene.h"

#include <algorithm>
#include <map>

#include "platform/engine/Guard.h"
#include "platform/engine/Log.h"

namespace engine {

Scene::~Scene() {
    DestroyAll();
}

void Scene::AddRoot(std::unique_ptr<GameObject> object) {
    roots_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == object; });
    if (it == roots_.end()) return nullptr;
    // Ownership is moved out before the erase, which would otherwise destroy the object; the
    // caller now owns it.
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

void Scene::GoLive() {
    // Set before any root wakes, so code run by an Awake already sees the scene as live.
    live_ = true;
    // An Awake may move its object to the kept scene (DontDestroyOnLoad) or add roots, so the
    // roots are woken from a list taken first; one that has left the scene meanwhile is skipped.
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (const auto& root : roots_) roots.push_back(root.get());
    for (GameObject* root : roots) {
        // Only addresses are compared, so a root that is gone is not dereferenced. Roots added
        // during the loop are not in the list and are not woken by it.
        const bool stillHere =
            std::any_of(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == root; });
        if (stillHere) root->RefreshActiveInHierarchy(true);
    }
}

void Scene::DestroyAll() {
    // The size is read again on each pass, so a root added while others are being marked is marked
    // too. Marking ends before clear frees the first object.
    for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->MarkDestroyed();
    roots_.clear();
    live_ = false;
}

namespace {

struct Registration {
    std::string name;
    std::vector<SceneStage> stages;
};

struct PendingLoad {
    int index = -1;
    std::shared_ptr<AsyncOperation> operation;  // null: load at once at the end of the frame
    std::unique_ptr<Scene> building;
    size_t nextStage = 0;
};

struct SceneState {
    std::map<int, Registration> registry;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    // Not owned, and set only while a stage runs; between the stages of an async load new roots go
    // to the active scene.
    Scene* building = nullptr;
    std::vector<PendingLoad> pending;
    Event<Scene*> loaded;
};

SceneState& State() {
    static SceneState s;
    return s;
}

void EnsureScenes() {
    SceneState& s = State();
    if (!s.persistent) {
        s.persistent = std::make_unique<Scene>(-2, "DontDestroyOnLoad");
        s.persistent->GoLive();
    }
    if (!s.active) {
        s.active = std::make_unique<Scene>(-1, "Untitled");
        s.active->GoLive();
    }
}

void RunStage(Scene& scene, const SceneStage& stage, int index, size_t n) {
    SceneState& s = State();
    // Remembered so that a stage that itself calls LoadSceneNow gets its own scene back as the
    // creation target afterwards.
    Scene* previous = s.building;
    s.building = &scene;
    Guarded("scene " + std::to_string(index) + " build stage " + std::to_string(n), [&] { stage(scene); });
    s.building = previous;
}

void Activate(std::unique_ptr<Scene> scene) {
    SceneState& s = State();
    if (s.active) s.active->DestroyAll();
    // The new scene becomes current before GoLive, so an Awake that asks for the active scene gets
    // this one and not the emptied one.
    s.active = std::move(scene);
    s.active->GoLive();
    s.loaded.Invoke(s.active.get());
}

}  // namespace

void SceneManager::RegisterScene(int index, std::string name, std::vector<SceneStage> stages) {
    State().registry[index] = Registration{std::move(name), std::move(stages)};
}
void SceneManager::ClearRegistry() {
    State().registry.clear();
}
bool SceneManager::IsRegistered(int index) {
    return State().registry.count(index) != 0;
}

void SceneManager::LoadScene(int index) {
    if (!IsRegistered(index)) {
        Debug::LogError("Scene " + std::to_string(index) +
                        " couldn't be loaded because it is not registered");
        return;
    }
    State().pending.push_back(PendingLoad{index, nullptr, nullptr, 0});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
    // Made before the check, so the caller gets an operation even for an unregistered index; that
    // one stays at progress 0 and not done.
    auto op = std::make_shared<AsyncOperation>();
    if (!IsRegistered(index)) {
        Debug::LogError("Scene " + std::to_string(index) +
                        " couldn't be loaded because it is not registered");
        return op;
    }
    const auto& reg = State().registry.at(index);
    State().pending.push_back(PendingLoad{index, op, std::make_unique<Scene>(index, reg.name), 0});
    return op;
}

void SceneManager::LoadSceneNow(int index) {
    EnsureScenes();
    auto it = State().registry.find(index);
    if (it == State().registry.end()) {
        Debug::LogError("Scene " + std::to_string(index) +
                        " couldn't be loaded because it is not registered");
        return;
    }
    auto scene = std::make_unique<Scene>(index, it->second.name);
    auto stages = it->second.stages;  // a stage may register scenes again
    for (size_t i = 0; i < stages.size(); ++i) RunStage(*scene, stages[i], index, i);
    Activate(std::move(scene));
}

Scene* SceneManager::GetActiveScene() {
    EnsureScenes();
    return State().active.get();
}

Scene* SceneManager::persistentScene() {
    EnsureScenes();
    return State().persistent.get();
}

Scene* SceneManager::creationScene() {
    EnsureScenes();
    return State().building ? State().building : State().active.get();
}

bool SceneManager::loadPending() {
    return !State().pending.empty();
}

void SceneManager::ProcessPendingLoads() {
    SceneState& s = State();
    if (s.pending.empty()) return;
    // A plain load wins over everything queued before it.
    auto plain =
        std::find_if(s.pending.rbegin(), s.pending.rend(), [](const PendingLoad& p) { return !p.operation; });
    if (plain != s.pending.rend()) {
        // Copied out before clear, which destroys the entry. The whole queue goes: with async 1,
        // plain 2, plain 3 and async 4 waiting, only 3 is loaded.
        int index = plain->index;
        s.pending.clear();
        LoadSceneNow(index);
        return;
    }
    PendingLoad& load = s.pending.front();
    const auto stages = s.registry.at(load.index).stages;
    if (load.nextStage < stages.size()) {
        RunStage(*load.building, stages[load.nextStage], load.index, load.nextStage);
        ++load.nextStage;
        // With four stages progress goes 0.225, 0.45, 0.675, 0.9; activation waits for a later
        // call.
        load.operation->progress_ =
            0.9f * static_cast<float>(load.nextStage) / static_cast<float>(stages.size());
        return;
    }
    if (!load.operation->allowSceneActivation) return;
    auto op = load.operation;
    auto scene = std::move(load.building);
    // The entry is removed before Activate, because woken objects and loaded handlers may queue
    // further loads and so move the vector's contents.
    s.pending.erase(s.pending.begin());
    Activate(std::move(scene));
    op->progress_ = 1.0f;
    op->done_ = true;
    op->completed.Invoke();
}

void SceneManager::UnloadAll() {
    SceneState& s = State();
    s.pending.clear();
    // Both scenes are emptied before either pointer is reset, so a getter called during
    // destruction finds the old scene instead of creating a new one.
    if (s.active) s.active->DestroyAll();
    if (s.persistent) s.persistent->DestroyAll();
    s.active.reset();
    s.persistent.reset();
}

Event<Scene*>& SceneManager::sceneLoaded() {
    return State().loaded;
}

}  // namespace engine
