// The automation script reader and its commands (--script FILE): any bytes give either a run of
// commands or one line naming the first bad one, never a crash. The scene is a small one with a
// label and a button, so taps, prints and expectations find something; a game day a frame keeps
// the longest wait short.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/clock/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/harness/Driver.h"
#include "platform/harness/Runtime.h"
#include "platform/harness/ScriptRunner.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace {

const platform::DateTime kStart(2026, 1, 2, 3, 4, 5, platform::DateTimeKind::Utc);

struct Stage {
    platform::MemoryKeyValueStore store;
    platform::FakeClock clock{kStart};
    harness::Runtime runtime{harness::Runtime::Options{&store, &clock, 86400.0}};
    harness::Driver driver{runtime};
};
Stage* stage = nullptr;

void BuildScene(engine::Scene&) {
    engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas", nullptr);
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* title = engine::GameObject::CreateUI("titleText", canvas);
    title->AddComponent<engine::Text>()->text = "Gearloft";
    engine::GameObject* button = engine::GameObject::CreateUI("okButton", canvas);
    button->AddComponent<engine::Text>()->text = "OK";
    auto* click = button->AddComponent<engine::Button>();
    click->onClick.AddListener([title] { title->SetActive(!title->activeSelf()); });
}

// A line whose cost grows with its argument beyond a few frames, or that writes a file where the
// script says, is left out: the fuzzer must neither wait for hours nor write into the folder it runs in.
bool Affordable(const std::string& line) {
    std::vector<std::string> words;
    std::string error;
    if (!harness::SplitScriptLine(line, words, error) || words.empty()) return true;
    if (words[0] == "shot") return false;
    if (words[0] == "frames" && words.size() == 2) {
        char* end = nullptr;
        const double frames = std::strtod(words[1].c_str(), &end);
        return !(frames > 1000.0);  // a NaN or what does not read as a number fails in the runner
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::QuietLog();
    stage = new Stage();
    platform::Clock::Install(&stage->clock);
    engine::SceneManager::RegisterScene(0, "Fuzz", BuildScene);
    engine::SceneManager::LoadSceneNow(0);
    // The stage goes before the engine's own statics: its engine unloads the scene while they stand.
    std::atexit([] { delete stage; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream lines(std::string(fuzzsupport::AsText(data, size)));
    std::string script, line;
    while (std::getline(lines, line))
        if (Affordable(line)) script += line + "\n";
    stage->clock.Set(kStart);
    std::istringstream in(script);
    harness::ScriptRunner runner(stage->driver);
    const harness::ScriptResult result = runner.Run(in, "fuzz.txt");
    if (!result.ok && result.failure.rfind("fuzz.txt:", 0) != 0) std::abort();  // a failure names its line
    if (stage->driver.Find("titleText", true) == nullptr) std::abort();
    return 0;
}
