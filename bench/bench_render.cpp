// The window's frame: about 300 interface objects (sliced cards, labels, icons, fills)
// over a 20,000-triangle model with the reveal shader, on whatever GL the machine has
// (llvmpipe here), in a 720 x 1280 frame. Without a display the offscreen driver is used; llvmpipe
// gets 2 threads unless LP_NUM_THREADS says otherwise. Real time includes the GPU's work (glFinish);
// the CPU column is the whole process (llvmpipe's threads included). BENCH_SHADER=Lit|Unlit|Progress
// draws the model with another shader than Reveal; BENCH_WORLD_RESOLUTION=1 draws the world at the
// frame's full resolution; BENCH_REDRAW_EVERYTHING=1 draws every frame whole; GEARLOFT_CPU_COMPOSE=0
// makes the frame from its layers with a textured pass, as on a GPU (1: on the CPU, as on a
// software rasteriser); GEARLOFT_SHOW_FROM_MEMORY=0 shows a changed frame through the GL instead of
// from memory. BENCH_SHOT=FILE writes the last frame of each case as a PNG; BENCH_SHOT_DIR=DIR
// writes each case's last frame, always drawn at the same moment, as DIR/<case>.png, and
// BENCH_COMPARE_DIR=DIR compares it with DIR/<case>.png from another build, pixel for pixel: the
// counters differentBytes and largestDifference (per channel) tell how far apart they are.
// BENCH_RINGS=N makes the sphere of N x N x 2 triangles (100), BENCH_DISTANCE=D puts the camera D
// radii from it (3; farther makes it smaller on screen), BENCH_CUTOFF=C reveals it to C (0.3).
//
// The renderer only draws again what changed, so a still scene costs little after its first frame;
// the *Turning and *Counting cases change the model or one label every frame, and *Everything both
// and every card's fill, to show what a changing frame costs. *VehicleTurning puts a whole game
// vehicle (sedan, sports car, yacht: every piece shown) in the sphere's place, seen from its
// default camera angle.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/vehicles/VehicleModels.h"
#include "platform/desktop/WindowFrontEnd.h"
#include "platform/desktop/WindowScreenCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/harness/Runtime.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"
#include "platform/world/Camera.h"
#include "platform/world/Light.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"

namespace {

using engine::GameObject;

float EnvNumber(const char* name, float otherwise) {
    const char* value = std::getenv(name);
    return value ? std::strtof(value, nullptr) : otherwise;
}

// A sphere of rings x segments x 2 triangles.
std::shared_ptr<engine::Mesh> Sphere(int rings, int segments) {
    auto mesh = std::make_shared<engine::Mesh>();
    for (int r = 0; r <= rings; ++r) {
        float v = static_cast<float>(r) / rings * engine::kPi;
        for (int s = 0; s <= segments; ++s) {
            float u = static_cast<float>(s) / segments * 2 * engine::kPi;
            engine::Vector3 p{std::sin(v) * std::cos(u), std::cos(v), std::sin(v) * std::sin(u)};
            mesh->vertices.push_back(p);
            mesh->normals.push_back(p);
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            int a = r * (segments + 1) + s, b = a + segments + 1;
            mesh->triangles.insert(mesh->triangles.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    mesh->RecalculateBounds();
    return mesh;
}

struct Scene {
    platform::MemoryKeyValueStore store;
    std::unique_ptr<platform::desktop::WindowFrontEnd> window;
    std::unique_ptr<harness::Runtime> runtime;
    GameObject* turning = nullptr;
    engine::Text* counter = nullptr;
    std::vector<engine::Image*> fills;
    int tick = 0;

    // `vehicle` -1: the sphere; 0..5 a game vehicle, wholly built.
    Scene(bool interface, bool model, int vehicle = -1) {
        setenv("LP_NUM_THREADS", "2", 0);
        if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::Debug::SetStderrEnabled(false);
        platform::desktop::WindowOptions options;
        options.width = 720;
        options.height = 1280;
        options.hidden = true;
        options.vsync = false;
        window = std::make_unique<platform::desktop::WindowFrontEnd>(options);
        if (const char* scale = std::getenv("BENCH_WORLD_RESOLUTION"))
            window->renderer().SetWorldResolution(std::strtof(scale, nullptr));
        if (std::getenv("BENCH_REDRAW_EVERYTHING")) window->renderer().SetRedrawEverything(true);
        runtime = std::make_unique<harness::Runtime>(harness::Runtime::Options{&store, nullptr, 1.0 / 60});
        if (interface) BuildInterface();
        if (model && vehicle < 0) BuildModel();
        if (model && vehicle >= 0) BuildVehicle(vehicle);
        runtime->Frame();  // lifecycle starts; the first frame below makes the textures
        window->renderer().RenderFrame(720, 1280);
        window->renderer().Finish();
    }
    ~Scene() {
        runtime.reset();
        window.reset();
        platform::PlayerPrefs::Install(nullptr);
    }

    // 100 cards, each a sliced card, a label and an icon or a fill: 300 interface objects.
    void BuildInterface() {
        GameObject* canvas = GameObject::CreateUI("Canvas", nullptr);
        canvas->AddComponent<engine::Canvas>();
        for (int i = 0; i < 100; ++i) {
            GameObject* card = GameObject::CreateUI(fmt::format("card{}", i), canvas);
            auto* rt = card->rectTransform();
            rt->anchorMin = rt->anchorMax = {0, 0};
            rt->pivot = {0, 0};
            rt->anchoredPosition = {10.0f + (i % 4) * 176, 10.0f + (i / 4) * 50};
            rt->sizeDelta = {170, 46};
            auto* image = card->AddComponent<engine::Image>();
            image->sprite = theme::Rounded(12);
            image->type = engine::ImageType::Sliced;
            image->color = theme::palette::surface;
            GameObject* label = GameObject::CreateUI("label", card);
            label->rectTransform()->Stretch();
            auto* text = label->AddComponent<engine::Text>();
            text->text = fmt::format("Part {}: {} cells", i, 1000 + i * 37);
            text->fontSize = theme::type::caption;
            text->alignment = engine::TextAnchor::MiddleCenter;
            if (i == 41) counter = text;
            GameObject* extra = GameObject::CreateUI("extra", card);
            extra->rectTransform()->sizeDelta = {30, 30};
            auto* icon = extra->AddComponent<engine::Image>();
            if (i % 2) {
                icon->sprite = theme::IconSprite(i % 4 == 1 ? "gear" : "diamond", 30);
            } else {
                icon->sprite = theme::Circle(30);
                icon->type = engine::ImageType::Filled;
                icon->SetFillAmount(static_cast<float>(i % 10) / 10);
                fills.push_back(icon);
            }
        }
    }

    void BuildModel() {
        GameObject* camera = GameObject::Create("camera");
        camera->transform().SetLocalPosition({0, 0, -EnvNumber("BENCH_DISTANCE", 3)});
        camera->AddComponent<engine::Camera>();
        GameObject* light = GameObject::Create("light");
        light->transform().SetLocalEulerAngles({40, 20, 0});
        light->AddComponent<engine::Light>();
        GameObject* ball = turning = GameObject::Create("model");
        const int rings = static_cast<int>(EnvNumber("BENCH_RINGS", 100));
        ball->AddComponent<engine::MeshFilter>()->sharedMesh =
            Sphere(rings, rings);  // 20,000 triangles by default
        auto* renderer = ball->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(std::make_shared<engine::Material>(
            "piece", std::getenv("BENCH_SHADER") ? std::getenv("BENCH_SHADER") : "Reveal",
            theme::palette::primary));
        renderer->material()->SetFloat("_Cutoff", EnvNumber("BENCH_CUTOFF", 0.3f));
    }

    void BuildVehicle(int vehicle) {
        namespace cv = content::vehicles;
        turning = GameObject::Create("turntable");
        cv::VehicleModel built = cv::BuildVehicle(vehicle, cv::Resolution::High, turning, cv::kCutoffShown);
        built.root->transform().SetLocalPosition({0, cv::kRestingHeight, 0});
        GameObject* camera = GameObject::Create("camera");
        core::CameraAngleUpdate angle = cv::CameraAngles(vehicle).back();
        camera->transform().SetLocalPosition(cv::AnglePosition(angle));
        camera->transform().SetLocalEulerAngles({angle.cameraRotation_x, angle.cameraRotation_y, 0});
        camera->AddComponent<engine::Camera>()->fieldOfView = angle.fieldofView;
        GameObject* light = GameObject::Create("light");
        light->transform().SetLocalEulerAngles({40, 150, 0});
        light->AddComponent<engine::Light>();
    }

    // What changes from one frame to the next.
    struct Changes {
        bool model = false, counter = false, fills = false;
    };
    void Change(const Changes& changes) {
        ++tick;
        if (changes.model && turning) turning->transform().SetLocalEulerAngles({0, tick * 0.5f, 0});
        if (changes.counter && counter) counter->text = fmt::format("Part 41: {} cells", 1000 + tick);
        if (changes.fills)
            for (size_t i = 0; i < fills.size(); ++i)
                fills[i]->SetFillAmount(static_cast<float>((tick + i) % 100) / 100);
    }

    // Drawn and shown as the window's frame loop does (shown only when it changed: from memory on
    // a software rasteriser, through the GL otherwise).
    void Frame(benchmark::State& state) {
        auto& r = window->renderer();
        window->DrawFrame();
        r.Finish();
        state.counters["draws"] = r.stats().drawCalls;
        state.counters["items"] = r.stats().interfaceItems;
        state.counters["triangles"] = r.stats().triangles;
        state.counters["uiPixels"] = static_cast<double>(r.stats().interfacePixelsDrawn);
        state.counters["framePixels"] = static_cast<double>(r.stats().framePixelsComposed);
        state.counters["copiedPixels"] = static_cast<double>(r.stats().framePixelsCopied);
    }
};

// The frame at one fixed moment of the case (the same in every run, whatever the iterations).
void ShotAndCompare(benchmark::State& state, std::string name, Scene& scene, const Scene::Changes& changes) {
    const char* shots = std::getenv("BENCH_SHOT_DIR");
    const char* references = std::getenv("BENCH_COMPARE_DIR");
    if (!shots && !references) return;
    scene.tick = 240;
    scene.Change(changes);
    scene.Frame(state);
    const platform::desktop::Bitmap frame = scene.window->renderer().ReadFrame();
    if (shots) {
        std::filesystem::create_directories(shots);
        platform::desktop::WritePngFile(std::string(shots) + "/" + name + ".png", frame);
    }
    if (!references) return;
    platform::desktop::Bitmap reference;
    if (!platform::desktop::ReadPngFile(std::string(references) + "/" + name + ".png", reference) ||
        reference.width != frame.width || reference.height != frame.height) {
        state.SkipWithError("no reference picture of the same size to compare with");
        return;
    }
    long different = 0;
    int largest = 0;
    for (size_t i = 0; i < frame.rgba.size(); ++i) {
        const int d = std::abs(static_cast<int>(frame.rgba[i]) - static_cast<int>(reference.rgba[i]));
        different += d != 0;
        largest = std::max(largest, d);
    }
    state.counters["differentBytes"] = static_cast<double>(different);
    state.counters["largestDifference"] = largest;
}

// `name` names the case's pictures (BENCH_SHOT_DIR, BENCH_COMPARE_DIR).
void RunScene(benchmark::State& state, const std::string& name, bool interface, bool model,
              Scene::Changes changes = {}, int vehicle = -1) {
    std::unique_ptr<Scene> scene;
    try {
        scene = std::make_unique<Scene>(interface, model, vehicle);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    for (auto _ : state) {
        scene->Change(changes);
        scene->Frame(state);
    }
    // BENCH_SHOT=FILE keeps a picture of the last frame, to see what was measured.
    if (const char* shot = std::getenv("BENCH_SHOT"))
        platform::desktop::WritePngFile(shot, scene->window->renderer().ReadFrame());
    ShotAndCompare(state, name, *scene, changes);
}

// Only the main thread's part: walking the scene, batching, issuing the draws (llvmpipe's
// rasterising threads and the wait for them are left out).
void BM_RenderSubmitInterfaceAndModel(benchmark::State& state) {
    std::unique_ptr<Scene> scene;
    try {
        scene = std::make_unique<Scene>(true, true);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    auto& r = scene->window->renderer();
    for (auto _ : state) {
        r.RenderFrame(720, 1280);
        state.PauseTiming();
        r.Finish();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RenderSubmitInterfaceAndModel)->Unit(benchmark::kMillisecond);

void BM_RenderInterfaceAndModel(benchmark::State& state) {
    RunScene(state, "BM_RenderInterfaceAndModel", true, true);
}
void BM_RenderInterface300(benchmark::State& state) {
    RunScene(state, "BM_RenderInterface300", true, false);
}
void BM_RenderModel20kTriangles(benchmark::State& state) {
    RunScene(state, "BM_RenderModel20kTriangles", false, true);
}
void BM_RenderEmptyFrame(benchmark::State& state) {
    RunScene(state, "BM_RenderEmptyFrame", false, false);
}
// The model alone turning: what the rasteriser itself asks for a changing 20,000-triangle model.
void BM_RenderModel20kTrianglesTurning(benchmark::State& state) {
    RunScene(state, "BM_RenderModel20kTrianglesTurning", false, true, {.model = true});
}
void BM_RenderInterfaceAndModelTurning(benchmark::State& state) {
    RunScene(state, "BM_RenderInterfaceAndModelTurning", true, true, {.model = true});
}
// Argument: the vehicle (0 sedan, 1 sports car, 5 yacht).
void BM_RenderInterfaceAndVehicleTurning(benchmark::State& state) {
    const int vehicle = static_cast<int>(state.range(0));
    RunScene(state, "BM_RenderInterfaceAndVehicleTurning_" + std::to_string(vehicle), true, true,
             {.model = true}, vehicle);
}
void BM_RenderInterfaceCountingAndModel(benchmark::State& state) {
    RunScene(state, "BM_RenderInterfaceCountingAndModel", true, true, {.counter = true});
}
void BM_RenderInterfaceAndModelEverythingChanging(benchmark::State& state) {
    RunScene(state, "BM_RenderInterfaceAndModelEverythingChanging", true, true,
             {.model = true, .counter = true, .fills = true});
}

BENCHMARK(BM_RenderInterfaceAndModel)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_RenderInterface300)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_RenderModel20kTriangles)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_RenderEmptyFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_RenderModel20kTrianglesTurning)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(BM_RenderInterfaceAndModelTurning)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(BM_RenderInterfaceAndVehicleTurning)
    ->Arg(0)
    ->Arg(1)
    ->Arg(5)
    ->ArgName("vehicle")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(BM_RenderInterfaceCountingAndModel)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(BM_RenderInterfaceAndModelEverythingChanging)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
