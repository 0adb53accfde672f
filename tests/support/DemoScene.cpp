/*
 * Builds a small scene with a card that shows a tap count and the game time, and a button below
 * it. A controller on the canvas holds the two labels, which the builder must set before its
 * methods run. The button's click event drives the counter, and a repeating loop with a rate of 1
 * drives the clock.
 */
#include "support/DemoScene.h"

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
#include "content/Widgets.h"

namespace content {
namespace {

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
    // The cast drops the fraction, so 2.9 seconds reads "2 s".
    void ShowClock() { clockText->text = "Game time: " + std::to_string(static_cast<int>(engine::Time::time())) + " s"; }
    // Taps and the loop event do the work, so the controller asks for no per-frame update.
    bool wantsUpdate() const override { return false; }
};

}  // namespace

void BuildDemoScene(engine::Scene&) {
    // The sound controller is built before the button, whose tap handler plays a sound through it.
    services::BuildSoundController(nullptr);
    using namespace theme;
    engine::GameObject* canvas = MakeCanvas("Canvas", 0);
    Stretch(MakeImage("background", canvas, {}, VerticalGradient(palette::backgroundTop, palette::background))
                ->gameObject());
    MakeLabel("titleText", canvas, {{0, 420}, {640, 120}}, "Gearloft", type::display);
    engine::GameObject* card = MakePanel("card", canvas, {{0, 80}, {560, 260}})->gameObject();
    auto* controller = canvas->AddComponent<DemoController>();
    controller->counterText = MakeLabel("counterText", card, {{0, 40}, {500, 80}}, "Taps: 0", type::title);
    controller->clockText =
        MakeLabel("clockText", card, {{0, -50}, {500, 60}}, "Game time: 0 s", type::body, palette::textMuted);

    engine::Button* button = MakeButton("tapButton", canvas, {{0, -200}, {360, 120}}, "Tap me");
    button->onClick.AddListener([controller] { controller->OnTap(); });

    auto* loop = canvas->AddComponent<BaseBehaviour>();
    loop->repeatRate = 1;
    loop->loopEvent.AddListener([controller] { controller->ShowClock(); });
}

}  // namespace content
