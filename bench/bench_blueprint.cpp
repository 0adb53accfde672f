// What the vehicle blueprint costs: the sedan's model turning on its own in the window's
// 720 x 1280 frame, built to 0, 50 and 100 percent (parts in display order), with its blueprint
// (a ghost of every piece still hidden) and, for comparison, without; the part after the built
// ones is half revealed. On whatever GL the machine
// has (llvmpipe here, 2 threads unless LP_NUM_THREADS says otherwise); real time includes the
// GPU's work. BENCH_SHOT=FILE writes the last frame of each case as a PNG.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "content/vehicles/VehicleModels.h"
#include "platform/desktop/WindowFrontEnd.h"
#include "platform/desktop/WindowScreenCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/harness/Runtime.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/world/Camera.h"
#include "platform/world/Light.h"

namespace {

namespace cv = content::vehicles;
using engine::GameObject;

struct VehicleScene {
    platform::MemoryKeyValueStore store;
    std::unique_ptr<platform::desktop::WindowFrontEnd> window;
    std::unique_ptr<harness::Runtime> runtime;
    GameObject* turning = nullptr;
    int tick = 0;

    VehicleScene(int builtPercent, bool blueprint) {
        setenv("LP_NUM_THREADS", "2", 0);
        if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::Debug::SetStderrEnabled(false);
        platform::desktop::WindowOptions options;
        options.width = 720;
        options.height = 1280;
        options.hidden = true;
        options.vsync = false;
        window = std::make_unique<platform::desktop::WindowFrontEnd>(options);
        runtime = std::make_unique<harness::Runtime>(harness::Runtime::Options{&store, nullptr, 1.0 / 60});

        turning = GameObject::Create("turntable");
        cv::VehicleModel model = cv::BuildVehicle(0, cv::Resolution::High, turning);
        model.root->transform().SetLocalPosition({0, cv::kRestingHeight, 0});
        int built = static_cast<int>(model.pieces.size()) * builtPercent / 100;
        for (int i = 0; i < built; ++i) cv::SetPieceCutoff(model.pieces[static_cast<size_t>(i)], cv::kCutoffShown);
        // The next part is on its way, half built, as while the player buys cells.
        if (built < static_cast<int>(model.pieces.size()))
            cv::SetPieceCutoff(model.pieces[static_cast<size_t>(built)], 0.5f);
        if (blueprint) cv::AddBlueprint(model, engine::Color::Rgb(0xF5A623).WithAlpha(0.42f));

        GameObject* camera = GameObject::Create("camera");
        core::CameraAngleUpdate angle = cv::CameraAngles(0).back();
        camera->transform().SetLocalPosition(cv::AnglePosition(angle));
        camera->transform().SetLocalEulerAngles({angle.cameraRotation_x, angle.cameraRotation_y, 0});
        auto* lens = camera->AddComponent<engine::Camera>();
        lens->fieldOfView = angle.fieldofView;
        GameObject* light = GameObject::Create("light");
        light->transform().SetLocalEulerAngles({40, 150, 0});
        light->AddComponent<engine::Light>();

        runtime->Frame();
        window->renderer().RenderFrame(720, 1280);
        window->renderer().Finish();
    }
    ~VehicleScene() {
        runtime.reset();
        window.reset();
        platform::PlayerPrefs::Install(nullptr);
    }

    void Frame(benchmark::State& state) {
        turning->transform().SetLocalEulerAngles({0, ++tick * 0.5f, 0});
        runtime->Frame();
        auto& r = window->renderer();
        window->DrawFrame();
        r.Finish();
        state.counters["draws"] = r.stats().drawCalls;
        state.counters["triangles"] = r.stats().triangles;
    }
};

// Arguments: the share built (percent) and whether the blueprint is on.
void BM_RenderSedanTurning(benchmark::State& state) {
    std::unique_ptr<VehicleScene> scene;
    try {
        scene = std::make_unique<VehicleScene>(static_cast<int>(state.range(0)), state.range(1) != 0);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    for (auto _ : state) scene->Frame(state);
    if (const char* shot = std::getenv("BENCH_SHOT"))
        platform::desktop::WritePngFile(shot, scene->window->renderer().ReadFrame());
}
BENCHMARK(BM_RenderSedanTurning)
    ->ArgsProduct({{0, 50, 100}, {0, 1}})
    ->ArgNames({"built", "blueprint"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
