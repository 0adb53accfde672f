// Interface bounds on deep trees: the world rectangle of the deepest object of a chain, the world
// rectangles of every object of a chain after its root moved (what a frame with a moving panel
// asks), and a scroll list's late update below a chain of panels.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/harness/Runtime.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"

namespace {

struct UiWorld {
    platform::MemoryKeyValueStore store;
    harness::Runtime runtime{{&store, nullptr, 1.0 / 60}};
    engine::GameObject* canvas = nullptr;
    UiWorld() {
        engine::Debug::SetStderrEnabled(false);
        canvas = engine::GameObject::CreateUI("Canvas", nullptr);
        canvas->AddComponent<engine::Canvas>();
        runtime.Frame();
    }
    ~UiWorld() {
        engine::Debug::SetStderrEnabled(true);
        platform::PlayerPrefs::Install(nullptr);
    }
};

// `depth` nested panels, each inset a little inside its parent and offset, as panels are.
std::vector<engine::RectTransform*> Chain(engine::GameObject* root, int depth) {
    std::vector<engine::RectTransform*> chain;
    engine::GameObject* parent = root;
    for (int i = 0; i < depth; ++i) {
        engine::GameObject* o = engine::GameObject::CreateUI("Panel", parent);
        engine::RectTransform* rt = o->rectTransform();
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->sizeDelta = {-4, -4};
        rt->anchoredPosition = {1, -1};
        chain.push_back(rt);
        parent = o;
    }
    return chain;
}

void BM_WorldRectOfDeepest(benchmark::State& state) {
    UiWorld world;
    std::vector<engine::RectTransform*> chain = Chain(world.canvas, static_cast<int>(state.range(0)));
    engine::RectTransform* deepest = chain.back();
    for (auto _ : state) benchmark::DoNotOptimize(deepest->worldRect());
}
BENCHMARK(BM_WorldRectOfDeepest)->RangeMultiplier(2)->Range(4, 64);

// The root moves, then every object's world rectangle is asked once: per object, the cost stays
// flat when the tree is cached and grows with the depth when every ask walks to the root.
void BM_WorldRectsOfChainAfterMove(benchmark::State& state) {
    UiWorld world;
    std::vector<engine::RectTransform*> chain = Chain(world.canvas, static_cast<int>(state.range(0)));
    float x = 0;
    for (auto _ : state) {
        x = x > 100 ? 0 : x + 1;
        chain.front()->anchoredPosition = {x, 0};
        for (engine::RectTransform* rt : chain) benchmark::DoNotOptimize(rt->worldRect());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WorldRectsOfChainAfterMove)->RangeMultiplier(2)->Range(4, 64);

// A scroll list of 40 rows below `depth` panels, its late update run while it coasts.
void BM_ScrollRectLateUpdateAtDepth(benchmark::State& state) {
    UiWorld world;
    std::vector<engine::RectTransform*> chain = Chain(world.canvas, static_cast<int>(state.range(0)));
    engine::GameObject* view = engine::GameObject::CreateUI("View", chain.back()->gameObject());
    view->rectTransform()->Stretch();
    engine::GameObject* content = engine::GameObject::CreateUI("Content", view);
    content->rectTransform()->anchorMin = {0, 1};
    content->rectTransform()->anchorMax = {1, 1};
    content->rectTransform()->pivot = {0.5f, 1};
    content->rectTransform()->sizeDelta = {0, 40 * 100};
    for (int i = 0; i < 40; ++i) {
        engine::GameObject* row = engine::GameObject::CreateUI("Row", content);
        row->rectTransform()->anchoredPosition = {0, -100.0f * static_cast<float>(i)};
    }
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = content->rectTransform();
    scroll->movementType = engine::MovementType::Unrestricted;
    world.runtime.Frame();
    for (auto _ : state) {
        scroll->SetVelocity({0, 500});
        scroll->LateUpdate();
    }
}
BENCHMARK(BM_ScrollRectLateUpdateAtDepth)->RangeMultiplier(2)->Range(4, 64);

}  // namespace
