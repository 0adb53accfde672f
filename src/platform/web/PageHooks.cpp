#include "platform/web/PageHooks.h"

#include <emscripten.h>

#include <optional>
#include <string>

#include <fmt/format.h>

#include "platform/desktop/FrameTimes.h"
#include "platform/desktop/WindowFrontEnd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/harness/Driver.h"
#include "platform/storage/StoreBackups.h"
#include "platform/ui/Canvas.h"
#include "platform/engine/Transform.h"

namespace {

constexpr int kGameScene = 1;
platform::desktop::WindowFrontEnd* g_window = nullptr;
platform::desktop::FrameTimes* g_frames = nullptr;
platform::desktop::FrameTimes* g_drawing = nullptr;
std::string g_answer;  // the last answer handed to the page (read at once by its script)

}  // namespace

namespace platform::web {

void InstallPageHooks(desktop::WindowFrontEnd& window, desktop::FrameTimes& frames, desktop::FrameTimes& drawing) {
    g_window = &window;
    g_frames = &frames;
    g_drawing = &drawing;
}

}  // namespace platform::web

extern "C" {

EMSCRIPTEN_KEEPALIVE int gearloft_ready() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene && scene->buildIndex() == kGameScene && !engine::SceneManager::loadPending() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* gearloft_text(const char* name) {
    engine::GameObject* object = harness::Driver::Find(name);
    if (!object) return nullptr;
    g_answer.clear();
    if (!harness::Driver::TextOf(object, g_answer)) g_answer = "active";  // as the scripts' print says
    return g_answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* gearloft_point(const char* name) {
    engine::GameObject* object = harness::Driver::Find(name);
    if (!object || !g_window || !object->rectTransform()) return nullptr;
    int width = 0, height = 0;
    g_window->window().DrawableSize(width, height);
    if (width <= 0 || height <= 0) return nullptr;
    const auto fit = engine::CanvasViewport::Fit(static_cast<float>(width), static_cast<float>(height));
    const engine::Vector2 at = fit.CanvasToWindow(object->rectTransform()->worldRect().center(), static_cast<float>(height));
    g_answer = fmt::format("{} {}", at.x / width, at.y / height);
    return g_answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* gearloft_frame_times(int reset) {
    if (!g_frames || !g_drawing) return nullptr;
    g_answer = g_frames->Summary() + "\n" + g_drawing->Summary();
    if (reset) *g_frames = *g_drawing = platform::desktop::FrameTimes{};
    return g_answer.c_str();
}

// A backup of the store taken now, as the game takes one every few minutes of play: its
// generation, or 0 when none was taken (no backups here, or the copy failed).
EMSCRIPTEN_KEEPALIVE int gearloft_take_backup() {
    const std::optional<platform::StoreBackup> taken = platform::StoreBackups::TakeBefore("play");
    return taken ? taken->generation : 0;
}

}  // extern "C"
