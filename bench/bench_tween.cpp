// The tween step in a frame: a screen full of looping effects, and starting short-lived tweens
// (the press effect on every tap).
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"

namespace {

using namespace engine;

// Reports cost per tween: with 200 tweens, each iteration counts as 200 items. Ping-pong looping
// keeps the tweens running, so the load stays the same however many iterations run.
void BM_TweenFrameWithLoopingTweens(benchmark::State& state) {
    Debug::SetStderrEnabled(false);
    auto eng = std::make_unique<Engine>();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject* o = GameObject::CreateUI("Effect", nullptr);
        Tween::MoveLocalX(o, 100.0f + static_cast<float>(i), 0.8f)
            .setLoopPingPong()
            .setEase(Ease::easeInOutBack);
    }
    // A fixed step, not real time: one 0.8 s leg of the loop spans 48 ticks.
    for (auto _ : state) eng->Tick(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * count);
    eng.reset();
    Debug::SetStderrEnabled(true);
}
BENCHMARK(BM_TweenFrameWithLoopingTweens)->Arg(50)->Arg(200);

void BM_TweenStartAndFinishPressEffect(benchmark::State& state) {
    Debug::SetStderrEnabled(false);
    auto eng = std::make_unique<Engine>();
    GameObject* button = GameObject::CreateUI("Button", nullptr);
    int done = 0;
    for (auto _ : state) {
        // Puts the scale back off its target, so each new tween has a change to make.
        button->transform().SetLocalScale({1.1f, 1.1f, 1.1f});
        Tween::Scale(button, Vector3::one(), 0.0f).setEase(Ease::easeInOutBack).setOnComplete([&] {
            ++done;
        });
        eng->Tick(1.0 / 60.0);
    }
    benchmark::DoNotOptimize(done);
    // The callback holds done by reference, and done is declared after eng, so the engine is
    // destroyed here while done still exists.
    eng.reset();
    Debug::SetStderrEnabled(true);
}
BENCHMARK(BM_TweenStartAndFinishPressEffect);

}  // namespace
