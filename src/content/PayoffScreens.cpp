#include "content/PayoffScreens.h"

#include <string>

#include "content/Widgets.h"
#include "gameplay/GamePlayView.h"
#include "gameplay/SparkPayoutView.h"
#include "gameplay/VehicleCompleteView.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ParticleSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using namespace theme;

constexpr const char* kVehicleIcons[kVehicleTypeCount] = {"vehicle-sedan", "vehicle-sports",     "vehicle-motorcycle",
                                                         "vehicle-robo",  "vehicle-helicopter", "vehicle-yacht"};
// The confetti's colours: the palette's brightest, and the robo car's violet.
constexpr Color kConfettiColours[] = {palette::primary, palette::cell,    palette::diamond, palette::danger,
                                      palette::success, palette::secondary, palette::text,  Color::Rgb(0x8E7CF0)};
constexpr int kConfettiClusters = 14;

// Clusters of confetti spread across the top of the band; the screen drops them as they burst.
GameObject* BuildConfetti(GameObject* content) {
    GameObject* confetti = UIObject("confetti", content, {});
    Stretch(confetti);
    for (int i = 0; i < kConfettiClusters; ++i) {
        float x = -320.0f + 640.0f * static_cast<float>(i) / (kConfettiClusters - 1);
        GameObject* cluster = UIObject("confetti" + std::to_string(i), confetti, {{x, 600}, {10, 10}});
        auto* particles = cluster->AddComponent<engine::ParticleSystem>();
        particles->startColor = kConfettiColours[i % std::size(kConfettiColours)];
        particles->burstCount = 16;
        particles->startSize = 13;
        particles->startSpeed = 130;
        particles->startLifetime = 2.2f;  // the screen lets each cluster fall for as long
        particles->duration = 0.1f;
        particles->playOnAwake = false;
        cluster->SetActive(false);
    }
    return confetti;
}

// A veil that darkens from `top` to `bottom` alpha; takes no touches.
GameObject* Veil(const std::string& name, GameObject* content, Box box, float top, float bottom) {
    return Decoration(MakeImage(name, content, box,
                                VerticalGradient(Color::Rgb(0x05080F, top), Color::Rgb(0x05080F, bottom))))
        ->gameObject();
}
// Down from the words to well past the foot of the tallest phone's canvas.
constexpr float kBottomVeilHeight = 1100;

}  // namespace

VehicleCompleteView* BuildVehicleCompleteScreen(GameObject* parent) {
    auto* view = MakeScreen<VehicleCompleteView>("VehicleCompleteView", parent);
    GameObject* content = view->contextObject;
    // The whole screen is the close button; it stays clear over the vehicle, the hero of the moment.
    engine::Image* backdrop = MakeImage("closeButton", content, {}, nullptr, Color::white().WithAlpha(0));
    Stretch(backdrop->gameObject());
    view->closeButton = backdrop->gameObject()->AddComponent<engine::Button>();
    view->closeButton->transition = engine::Transition::None;
    // The top bar dims under its veil, which stays at the top of a tall screen.
    PinOneToNearerEdge(Veil("topVeil", content, {{0, 560}, {720, 160}}, 0.7f, 0.0f));
    // The lower half goes dark behind the words, so the cards under it do not show through; the
    // dark runs on far below the design canvas's foot, so a tall screen's cards stay under it too.
    Veil("bottomFade", content, {{0, -110}, {720, 120}}, 0.0f, 0.97f);
    Veil("bottomVeil", content, {{0, -170 - kBottomVeilHeight / 2}, {720, kBottomVeilHeight}}, 0.97f, 0.98f);
    view->confetti = BuildConfetti(content);

    GameObject* card = UIObject("card", content, {});
    Stretch(card);
    card->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    view->card = card;
    // The name as the headline, "complete" glowing under it: words, not a button.
    view->vehicleNameText = MakeLabel("vehicleNameText", card, {{0, -215}, {640, 84}}, "", type::display);
    Decoration(MakeImage("completeGlow", card, {{0, -285}, {560, 150}}, Glow(), palette::success.WithAlpha(0.3f)));
    view->completeText = MakeLabel("completeText", card, {{0, -285}, {600, 60}}, TextKey{"Complete_t1", true},
                                   type::title, palette::success);
    Decoration(MakeImage("divider", card, {{0, -338}, {300, 2}}, nullptr, palette::outline));
    MakeLabel("nextGoalCaption", card, {{0, -370}, {560, 34}}, TextKey{"Complete_t2", true}, type::caption,
              palette::textMuted);
    engine::Image* goal =
        Decoration(MakePanel("nextGoal", card, {{0, -445}, {600, 104}}, palette::surfaceRaised.WithAlpha(0.7f)));
    view->nextGoalImage = MakeIcon("nextGoalImage", goal->gameObject(), {{-226, 0}, {96, 96}}, kVehicleIcons[1],
                                   palette::primary);
    view->nextGoalText = MakeLabel("nextGoalText", goal->gameObject(), {{58, 0}, {440, 92}}, "", type::body,
                                   palette::text, engine::TextAnchor::MiddleLeft);
    view->nextGoalText->resizeTextMinSize = 20;
    for (const char* icon : kVehicleIcons) view->vehicleSprites.push_back(IconSprite(icon, 96));
    view->prestigeSprite = IconSprite("trophy", 96);

    view->continueText = MakeLabel("continueText", card, {{0, -575}, {560, 48}}, TextKey{"Unlock_t2"}, type::button,
                                   palette::text);
    view->continueText->gameObject()->SetActive(false);
    content->SetActive(false);
    return view;
}

void BuildSparkPayout(GamePlayView* view, GameObject* screen) {
    // Under the balance, where the flying cells land.
    engine::Image* pill = Decoration(MakePanel("sparkPayout", screen, {{-262, 516}, {180, 52}}, palette::background.WithAlpha(0.88f)));
    GameObject* badge = pill->gameObject();
    badge->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    Decoration(MakeImage("outline", badge, {{0, 0}, {180, 52}}, Outline(), palette::cell.WithAlpha(0.8f)))->type =
        engine::ImageType::Sliced;
    MakeIcon("icon", badge, {{-64, 0}, {32, 32}}, "bolt", palette::cell);
    auto* payout = badge->AddComponent<SparkPayoutView>();
    payout->badge = badge;
    payout->amountText = MakeLabel("amountText", badge, {{18, 0}, {130, 46}}, "", 34, palette::cell,
                                   engine::TextAnchor::MiddleLeft);
    payout->amountText->resizeTextMinSize = 20;
    badge->SetActive(false);
    view->sparkPayoutView = payout;
}

}  // namespace content
