// The cost of one frame of the engine: empty, and with 2,000 objects (a tenth of them with an
// Update) and 200 running tweens.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/harness/Runtime.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace {

// Writes a new rotation every frame, so its Update has real work to do.
class Spinner : public engine::Component {
public:
    void Update() override { transform()->Rotate({0, 1, 0}); }
};

// The store precedes the runtime that is given its address, so it is destroyed after it.
struct World {
    platform::MemoryKeyValueStore store;
    harness::Runtime runtime{{&store, nullptr, 1.0 / 60}};
    World() { engine::Debug::SetStderrEnabled(false); }
    ~World() { platform::PlayerPrefs::Install(nullptr); }
};

void BM_EmptyFrame(benchmark::State& state) {
    World world;
    for (auto _ : state) world.runtime.Frame();
}
BENCHMARK(BM_EmptyFrame);

void BM_Frame2000Objects200Tweens(benchmark::State& state) {
    World world;
    engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas", nullptr);
    canvas->AddComponent<engine::Canvas>();
    std::vector<engine::GameObject*> panels;
    for (int i = 0; i < 2000; ++i) {
        // Every fifth object hangs from the canvas and the rest from the one before: o0 is on the
        // canvas, o1 in o0, up to o4 in o3, then o5 starts the next chain of five.
        engine::GameObject* parent = panels.empty() || i % 5 == 0 ? canvas : panels.back();
        engine::GameObject* o = engine::GameObject::CreateUI(fmt::format("o{}", i), parent);
        o->AddComponent<engine::Image>();
        // Multiples of ten are also chain tops, so each spinner turns four descendants with it.
        if (i % 10 == 0) o->AddComponent<Spinner>();
        panels.push_back(o);
    }
    for (int i = 0; i < 200; ++i) {
        // Picks objects 0, 10, up to 1990, the same 200 that spin. Looping keeps the tweens
        // running past their first half second.
        engine::Tween::Scale(panels[static_cast<size_t>(i * 10)], {1.2f, 1.2f, 1}, 0.5f).setLoopPingPong();
    }
    // One untimed frame keeps first-frame work out of the measurement.
    world.runtime.Frame();
    for (auto _ : state) world.runtime.Frame();
    state.counters["tweens"] = engine::Tween::runningCount();
}
BENCHMARK(BM_Frame2000Objects200Tweens);

}  // namespace
