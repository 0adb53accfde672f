/*
 * Reuses copies of template objects through two linked tables: a waiting list for each original,
 * and a map from each copy to its original. Get takes a copy from the waiting list or instantiates
 * one and records its origin; Return looks that origin up to find the right list. The map entry
 * must therefore stay while a copy is in use. Waiting ids are checked for a live object when
 * taken, and a scene load prunes the dead ones.
 */
#include "platform/tween/ObjectPool.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/tween/Tween.h"

namespace engine {

namespace {

struct Pool {
    std::vector<std::uint64_t> waiting;  // returned copies, most recent last
    std::size_t created = 0;
};

struct PoolState {
    std::unordered_map<std::uint64_t, Pool> pools;              // by the original's instance id
    std::unordered_map<std::uint64_t, std::uint64_t> originOf;  // copy -> original
    bool listening = false;
};

// Never destroyed: objects may still be returned while statics are torn down at exit.
PoolState& State() {
    static auto* state = new PoolState;
    return *state;
}

// An object marked destroyed counts as gone even while its id still resolves.
GameObject* Live(std::uint64_t id) {
    GameObject* o = GameObject::FromInstanceId(id);
    return o && !o->destroyed() ? o : nullptr;
}

// Drops what died with an unloaded scene, so the bookkeeping does not grow across loads.
void Prune() {
    PoolState& s = State();
    // Only the waiting lists are thinned; the pools stay, and with them their created counts.
    for (auto& [origin, pool] : s.pools)
        std::erase_if(pool.waiting, [](std::uint64_t id) { return !Live(id); });
    std::erase_if(s.originOf, [](const auto& entry) { return !Live(entry.first); });
}

void ListenForSceneLoads() {
    PoolState& s = State();
    if (s.listening) return;
    s.listening = true;
    SceneManager::sceneLoaded().AddListener([](Scene*) { Prune(); });
}

}  // namespace

GameObject* ObjectPool::Get(const GameObject& original, GameObject* parent) {
    ListenForSceneLoads();
    PoolState& s = State();
    // Makes an empty pool on first use. The reference survives other pools being added, since
    // unordered_map does not move its elements.
    Pool& pool = s.pools[original.instanceId()];
    // The latest return goes out first. With {5, 7} waiting and 7 dead, 7 is forgotten and 5 is
    // handed out.
    while (!pool.waiting.empty()) {
        std::uint64_t id = pool.waiting.back();
        pool.waiting.pop_back();
        GameObject* copy = Live(id);
        if (!copy) {
            s.originOf.erase(id);
            continue;
        }
        copy->SetParent(parent);
        copy->SetActive(true);
        return copy;
    }
    GameObject* copy = GameObject::Instantiate(original, parent);
    copy->SetActive(true);
    s.originOf[copy->instanceId()] = original.instanceId();
    ++pool.created;
    return copy;
}

void ObjectPool::Return(GameObject* object) {
    if (!GameObject::IsAlive(object) || object->destroyed()) return;
    Tween::Cancel(object);  // a copy waiting in the pool does not go on animating
    object->SetActive(false);
    PoolState& s = State();
    auto origin = s.originOf.find(object->instanceId());
    if (origin == s.originOf.end()) {
        Debug::LogWarning("ObjectPool: '" + object->name() +
                          "' was not made by the pool; it is only deactivated");
        return;
    }
    Pool& pool = s.pools[origin->second];
    // A copy returned twice must be listed once, or two later Gets would hand the same object to
    // two users.
    if (std::find(pool.waiting.begin(), pool.waiting.end(), object->instanceId()) == pool.waiting.end())
        pool.waiting.push_back(object->instanceId());
}

std::size_t ObjectPool::availableCount(const GameObject& original) {
    auto it = State().pools.find(original.instanceId());
    if (it == State().pools.end()) return 0;
    // Counted rather than taken from size(), because dead ids can linger until a Get or a scene
    // load drops them.
    return static_cast<std::size_t>(std::count_if(it->second.waiting.begin(), it->second.waiting.end(),
                                                  [](std::uint64_t id) { return Live(id); }));
}

std::size_t ObjectPool::createdCount(const GameObject& original) {
    auto it = State().pools.find(original.instanceId());
    return it == State().pools.end() ? 0 : it->second.created;
}

// Copies still in use lose their origin, so returning one later only deactivates it, with the
// warning.
void ObjectPool::Clear() {
    State().pools.clear();
    State().originOf.clear();
}

}  // namespace engine
