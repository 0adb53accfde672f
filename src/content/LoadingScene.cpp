/*
 * Builds the loading screen and links its two working parts: the consent view, whose ready event
 * starts the game, and the configuration manager, which receives the progress bar. Localization
 * comes first, because the labels made after it are given text keys. The consent panel is laid
 * over the finished loading screen and starts hidden.
 */
#include "content/LoadingScene.h"

#include "services/SoundSetup.h"
#include "app/ConsentView.h"
#include "app/RemoteConfigManager.h"
#include "content/LocalizationSetup.h"
#include "content/Widgets.h"
#include "platform/ui/Button.h"

namespace content {
namespace {

using engine::GameObject;
using namespace theme;

// One yes/no line of the consent panel: a check box (the toggle) and its explanation.
engine::Toggle* ConsentRow(const std::string& name, GameObject* parent, float y, const TextKey& title,
                           const TextKey& detail) {
    // The box spans -262 to -198 and the texts -180 to 260, so both fit the row's half width of
    // 270 with a gap of 18 between them.
    GameObject* row = UIObject(name, parent, {{0, y}, {540, 120}});
    MakeLabel("title", row, {{40, 26}, {440, 44}}, title, type::body, palette::text, engine::TextAnchor::MiddleLeft);
    // Best fit shrinks a long translation into the 60 units of height.
    MakeLabel("detail", row, {{40, -22}, {440, 60}}, detail, type::caption, palette::textMuted,
              engine::TextAnchor::UpperLeft)
        ->resizeTextForBestFit = true;
    engine::Image* box = MakeImage("box", row, {{-230, 10}, {64, 64}}, Rounded(14), palette::surfaceRaised);
    // The rim shows an empty box as one to tick.
    engine::Image* rim = MakeImage("rim", box->gameObject(), {}, Outline(14, 3), palette::textMuted);
    Stretch(rim->gameObject());
    // The rim and the check mark let touches through to the box below them, which carries the
    // toggle.
    rim->raycastTarget = false;
    engine::Image* check = MakeImage("check", box->gameObject(), {{0, 0}, {44, 44}}, IconSprite("check", 44),
                                     palette::primary);
    check->raycastTarget = false;
    auto* toggle = box->gameObject()->AddComponent<engine::Toggle>();
    // The toggle shows and hides this image with its state, so the check mark needs no code of its
    // own.
    toggle->graphic = check;
    // Nothing is agreed to until the player ticks it.
    toggle->SetIsOnWithoutNotify(false);
    return toggle;
}

// The consent step covers the loading screen with a screen of its own: the game's mark at the top,
// the card with the two choices under it.
void BuildConsentPanel(GameObject* canvas, ConsentView* consent) {
    // The zero size is only a starting value; Stretch makes the panel fill the canvas.
    GameObject* panel = UIObject("consentPanel", canvas, {{0, 0}, {0, 0}});
    Stretch(panel);
    Stretch(MakeImage("backdrop", panel, {}, VerticalGradient(palette::backgroundTop, palette::background))
                ->gameObject());
    MakeBrandMark(panel, {0, 450}, 150, 310);
    GameObject* card = MakePanel("card", panel, {{0, -200}, {640, 720}})->gameObject();
    MakeLabel("title", card, {{0, 290}, {560, 60}}, TextKey{"Consent_t1"}, type::title);
    MakeLabel("body", card, {{0, 200}, {560, 110}},
              TextKey{"Consent_t2"},
              type::caption, palette::textMuted);
    // Positions are relative to the card's centre. Rows 120 high at 60 and -80 leave 20 between
    // them, and the lower button ends at -350, just inside the card's edge at -360.
    consent->analyticsToggle = ConsentRow("analyticsRow", card, 60, TextKey{"Consent_t3"}, TextKey{"Consent_t4"});
    consent->adsToggle = ConsentRow("adsRow", card, -80, TextKey{"Consent_t5"}, TextKey{"Consent_t6"});
    consent->acceptAllButton = MakeButton("acceptAllButton", card, {{0, -210}, {540, 96}}, TextKey{"Consent_t7"});
    consent->continueButton =
        MakeButton("continueButton", card, {{0, -310}, {540, 80}}, TextKey{"Consent_t8"}, ButtonStyle::Quiet);
    consent->panel = panel;
    panel->SetActive(false);
}

}  // namespace

void BuildLoadingScene(engine::Scene&) {
    BuildLocalization();
    services::BuildSoundController(nullptr);
    GameObject* canvas = MakeCanvas("LoadingCanvas", 0);
    Stretch(MakeImage("background", canvas, {}, VerticalGradient(palette::backgroundTop, palette::background))
                ->gameObject());
    MakeBrandMark(canvas, {0, 260}, 220, 60);
    MakeLabel("taglineText", canvas, {{0, -10}, {620, 50}}, TextKey{"Loading_t1"}, type::body,
              palette::textMuted);
    MakeLabel("loadingText", canvas, {{0, -380}, {520, 44}}, TextKey{"Loading_t2"}, type::caption, palette::textMuted);
    engine::Image* progress = MakeProgressBar("progressBar", canvas, {{0, -430}, {520, 28}});

    auto* manager = canvas->AddComponent<RemoteConfigManager>();
    manager->progressSlider = progress;
    auto* consent = canvas->AddComponent<ConsentView>();
    BuildConsentPanel(canvas, consent);
    // Nothing in this builder starts the game itself; GameStart waits for the ready event. The
    // listener holds a plain pointer, which works because the manager and the consent view are
    // components of the same canvas object.
    consent->ready.AddListener([manager] { manager->GameStart(); });
}

}  // namespace content
