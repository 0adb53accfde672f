/*
 * Puts up a small tap-counter screen on one canvas. A tap on the button runs the controller's
 * OnTap, which plays a sound and rewrites the counter line, while a separate repeating behaviour
 * on the canvas calls ShowClock. The controller uses its two text pointers without a null check,
 * so both are filled in while the scene is built, before any tap or loop event can arrive.
 */
#include "content/DemoScene.h"

#include <string>

#include "services/SoundController.h"
#include "services/SoundSetup.h"
#include "app/BaseBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

GameObject* Panel(const char* name, GameObject* parent, Vector2 position, Vector2 size, Color color) {
    GameObject* o = GameObject::CreateUI(name, parent);
    auto* rt = o->rectTransform();
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    o->AddComponent<engine::Image>()->color = color;
    return o;
}

engine::Text* Label(const char* name, GameObject* parent, const std::string& text, int size, Vector2 position,
                    Vector2 box) {
    GameObject* o = GameObject::CreateUI(name, parent);
    o->rectTransform()->anchoredPosition = position;
    o->rectTransform()->sizeDelta = box;
    auto* label = o->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = engine::TextAnchor::MiddleCenter;
    // Text takes no hits, so the caption lying over the button leaves the tap to the button's own
    // picture.
    label->raycastTarget = false;
    return label;
}

// Counts taps on the button and shows the game time once a second.
class DemoController : public engine::Component {
public:
    engine::Text* counterText = nullptr;
    engine::Text* clockText = nullptr;
    int taps = 0;

    void OnTap() {
        SoundController::PlaySound(SoundController::CarPartButton);
        ++taps;
        counterText->text = "Taps: " + std::to_string(taps);
    }
    // The cast drops the fraction: 3.9 seconds of game time reads "3 s".
    void ShowClock() { clockText->text = "Game time: " + std::to_string(static_cast<int>(engine::Time::time())) + " s"; }
    // No per-frame work is needed, since the texts change only on a tap or a loop event.
    bool wantsUpdate() const override { return false; }
};

}  // namespace

void BuildDemoScene(engine::Scene&) {
    // Comes first so that the sound controller exists before OnTap can play through it.
    services::BuildSoundController(nullptr);
    GameObject* canvasObject = GameObject::CreateUI("Canvas", nullptr);
    canvasObject->AddComponent<engine::Canvas>();
    // The zero size is only a placeholder; Stretch on the next line ties the panel to the canvas.
    GameObject* background = Panel("background", canvasObject, {0, 0}, {0, 0}, Color::Rgb(0x1d2a3a));
    background->rectTransform()->Stretch();

    Label("titleText", canvasObject, "Gearloft", 64, {0, 420}, {640, 120});
    auto* controller = canvasObject->AddComponent<DemoController>();
    controller->counterText = Label("counterText", canvasObject, "Taps: 0", 40, {0, 120}, {600, 80});
    controller->clockText = Label("clockText", canvasObject, "Game time: 0 s", 28, {0, 40}, {600, 60});

    GameObject* buttonObject = Panel("tapButton", canvasObject, {0, -160}, {360, 120}, Color::Rgb(0xf5a623));
    auto* button = buttonObject->AddComponent<engine::Button>();
    button->onClick.AddListener([controller] { controller->OnTap(); });
    Label("label", buttonObject, "Tap me", 40, {0, 0}, {340, 100});

    auto* loop = canvasObject->AddComponent<BaseBehaviour>();
    loop->repeatRate = 1;
    loop->loopEvent.AddListener([controller] { controller->ShowClock(); });
}

}  // namespace content
