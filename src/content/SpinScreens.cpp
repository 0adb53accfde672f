#include "content/SpinScreens.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "boosts/FortuneWheelManager.h"
#include "boosts/SpinScreenView.h"
#include "content/Widgets.h"
#include "gameplay/ConstantRotation.h"
#include "platform/ui/ParticleSystem.h"

namespace content {
namespace {

using engine::GameObject;
using engine::TextAnchor;
using namespace theme;

constexpr float kWheelY = 150;
constexpr float kRadius = kWheelDiameter / 2;
constexpr float kRimDiameter = kWheelDiameter + 64;
constexpr int kStuds = 24;
constexpr float kButtonsY = -380;
// The discs' pictures are made at this size and drawn larger: a few small pictures keep the
// renderer's atlas from filling up, which would make it draw every picture again each frame.
constexpr float kDiscPicture = 300;

// Bright, neighbour-distinct sector colours, round the wheel.
constexpr Color kSectorColors[SpinScreenView::kSectorCount] = {
    Color::Rgb(0xE5484D), Color::Rgb(0xF5A623), Color::Rgb(0x2EC4B6), Color::Rgb(0x8E7CF0),
    Color::Rgb(0x3B9EEA), Color::Rgb(0x5CCB5F), Color::Rgb(0xE5484D), Color::Rgb(0xF5A623),
    Color::Rgb(0x2EC4B6), Color::Rgb(0x8E7CF0), Color::Rgb(0x3B9EEA), Color::Rgb(0xD94FA8),
};

const char* SectorIcon(RewardType kind) {
    switch (kind) {
        case RewardType::Diamond:
            return "diamond";
        case RewardType::Speed:
            return "fast-forward";
        case RewardType::TimeTravel:
            return "hourglass";
        case RewardType::Spin:
            return "refresh";
    }
    return "star";
}

engine::Vector2 OnCircle(float degrees, float radius) {
    const float r = degrees * engine::kDeg2Rad;
    return {radius * std::cos(r), radius * std::sin(r)};
}

void Turn(GameObject* object, float degrees) {
    object->transform().SetLocalEulerAngles({0, 0, degrees});
}

// ---------------------------------------------------------------- the wheel

// Tilts the pointer each time a divider passes under it while the wheel turns, and lets it fall
// back before the next one: the wheel's tick made visible.
class PointerFlick : public engine::Component {
public:
    static constexpr float kMaxTilt = 22;      // degrees, the moment a divider passes
    static constexpr float kFallBack = 0.35f;  // share of a sector over which it falls back
    FortuneWheelManager* wheel = nullptr;

    void Update() override {
        float tilt = 0;
        if (wheel && wheel->isSpinning() && wheel->Circle) {
            // Dividers lie 15 degrees either side of a stop angle; `sincePassed` is the share of a
            // sector turned since the last one went under the pointer.
            const float angle = wheel->Circle->transform().localEulerAngles().z;
            const float sincePassed = std::fmod(std::fmod(angle - 15.0f, 30.0f) + 30.0f, 30.0f) / 30.0f;
            tilt = -kMaxTilt * std::max(0.0f, 1.0f - sincePassed / kFallBack);
        }
        transform()->SetLocalEulerAngles({0, 0, tilt});
    }
};

// A wedge of the disc: the disc's pie fill from the top, clockwise, one twelfth, turned so that
// its middle lies at `middle` degrees.
void Wedge(GameObject* circle, int i, float middle) {
    engine::Image* wedge =
        Decoration(MakeImage("sector" + std::to_string(i), circle, {{0, 0}, {kWheelDiameter, kWheelDiameter}},
                             Circle(kDiscPicture), kSectorColors[i]));
    wedge->type = engine::ImageType::Filled;
    wedge->fillMethod = engine::FillMethod::Radial360;
    wedge->fillOrigin = static_cast<int>(engine::Origin360::Top);
    wedge->fillClockwise = true;
    wedge->SetFillAmount(1.0f / SpinScreenView::kSectorCount);
    // The unturned wedge's middle is 15 degrees clockwise of the top.
    Turn(wedge->gameObject(), middle - 75.0f);
}

// The sector's icon near the rim and its value under it, upright when the sector is at the top.
engine::Text* SectorFace(GameObject* circle, int i, float middle) {
    GameObject* face =
        UIObject("face" + std::to_string(i), circle, {{0, 0}, {kWheelDiameter, kWheelDiameter}});
    Turn(face, middle - 90.0f);
    const RewardType kind = SpinScreenView::SectorKind(i);
    MakeIcon("icon", face, {{0, 222}, {54, 54}}, SectorIcon(kind), Color::white());
    // As wide as the sector is there, so a long value shrinks rather than runs into its neighbours.
    // A value with its unit takes two lines.
    engine::Text* label = MakeLabel("value", face, {{0, 146}, {84, 84}}, "", 32, Color::white());
    label->resizeTextMinSize = 18;
    return label;
}

void BuildWheel(SpinScreenView* view, FortuneWheelManager* wheel, GameObject* content) {
    GameObject* stage = UIObject("wheelStage", content, {{0, kWheelY}, {kRimDiameter, kRimDiameter}});
    Decoration(MakeImage("halo", stage, {{0, 0}, {kRimDiameter + 220, kRimDiameter + 220}}, Glow(),
                         palette::warning.WithAlpha(0.30f)));
    // The rim: a gold band with a darker inner edge.
    Decoration(MakeImage("rimShadow", stage, {{0, -10}, {kRimDiameter + 12, kRimDiameter + 12}},
                         Circle(kDiscPicture), Color::Rgb(0x000000, 0.45f)));
    Decoration(MakeImage("rim", stage, {{0, 0}, {kRimDiameter, kRimDiameter}},
                         CircleGradient(Color::Rgb(0xFFE082), Color::Rgb(0xC97C0A), kDiscPicture)));
    Decoration(MakeImage("rimInner", stage, {{0, 0}, {kWheelDiameter + 14, kWheelDiameter + 14}},
                         Circle(kDiscPicture), Color::Rgb(0x7A4A05)));

    // The disc that turns: wedges, dividers and faces.
    GameObject* circle = UIObject("Circle", stage, {{0, 0}, {kWheelDiameter, kWheelDiameter}});
    wheel->Circle = circle;
    for (int i = 0; i < SpinScreenView::kSectorCount; ++i) Wedge(circle, i, SectorMiddleAngle(i));
    for (int i = 0; i < SpinScreenView::kSectorCount; ++i) {
        const float edge = SectorMiddleAngle(i) + 15.0f;
        engine::Image* divider = Decoration(MakeImage("divider" + std::to_string(i), circle,
                                                      {OnCircle(edge, kRadius / 2), {5, kRadius}}, nullptr,
                                                      Color::white().WithAlpha(0.85f)));
        Turn(divider->gameObject(), edge - 90.0f);
    }
    Decoration(MakeImage("shade", circle, {{0, 0}, {kWheelDiameter, kWheelDiameter}}, Ring(kDiscPicture, 13),
                         Color::Rgb(0x000000, 0.18f)));
    for (int i = 0; i < SpinScreenView::kSectorCount; ++i)
        view->spinWheelValuesText.push_back(SectorFace(circle, i, SectorMiddleAngle(i)));

    // Studs round the rim, lit like bulbs, every other one brighter.
    for (int k = 0; k < kStuds; ++k) {
        const float angle = 90.0f + 360.0f * static_cast<float>(k) / kStuds;
        const engine::Vector2 at = OnCircle(angle, kRimDiameter / 2 - 17);
        const bool lit = k % 2 == 0;
        Decoration(MakeImage("studGlow" + std::to_string(k), stage, {at, {34, 34}}, Glow(),
                             Color::white().WithAlpha(lit ? 0.7f : 0.35f)));
        Decoration(MakeImage("stud" + std::to_string(k), stage, {at, {16, 16}}, Circle(16),
                             lit ? Color::Rgb(0xFFFDE7) : Color::Rgb(0xFFE9A8)));
    }

    // The hub, with the game's gear.
    Decoration(MakeImage("hubShadow", stage, {{0, -6}, {132, 132}}, Circle(132), Color::Rgb(0x000000, 0.4f)));
    Decoration(MakeImage("hub", stage, {{0, 0}, {128, 128}},
                         CircleGradient(Color::Rgb(0xFFE082), Color::Rgb(0xC97C0A), 128)));
    Decoration(MakeImage("hubInner", stage, {{0, 0}, {96, 96}},
                         CircleGradient(palette::backgroundTop, palette::background, 96)));
    MakeIcon("hubGear", stage, {{0, 0}, {60, 60}}, "gear", palette::primary);

    // The pointer at the top, over the rim: a pin pointing at the sector that wins. It hangs from
    // a point above its middle, so the dividers flick its tip as they pass.
    const float pointerY = kRimDiameter / 2 - 6;
    constexpr float kHang = 26;
    GameObject* pointer = UIObject("pointerHolder", stage, {{0, pointerY + kHang}, {96, 96}});
    MakeIcon("pointerShadow", pointer, {{0, -kHang - 6}, {96, 96}}, "map-marker",
             Color::Rgb(0x000000, 0.45f));
    MakeIcon("pointerRim", pointer, {{0, -kHang}, {96, 96}}, "map-marker", Color::Rgb(0xFFF4D0));
    MakeIcon("pointer", pointer, {{0, -kHang + 2}, {80, 80}}, "map-marker", palette::danger);
    auto* flick = pointer->AddComponent<PointerFlick>();
    flick->wheel = wheel;

    wheel->Sectors.assign(SpinScreenView::kSectorCount, FortuneWheelSector{});
    wheel->BindSectorCallbacks();
}

// ---------------------------------------------------------------- spin buttons

// A tall button with an icon over its label; returns the button, the label through `label`.
engine::Button* SpinButton(const std::string& name, GameObject* parent, Box box, const char* icon,
                           const std::string& text, ButtonStyle style, engine::Text** label) {
    engine::Button* button = MakeButton(name, parent, box, text, style);
    engine::Text* caption = button->gameObject()->FindChild("label")->GetComponent<engine::Text>();
    // Named after the screen's field, so scripts and tests find it.
    caption->gameObject()->SetName(name + "Text");
    caption->rectTransform()->anchoredPosition = {28, 0};
    caption->rectTransform()->sizeDelta = {box.size.x - 96, box.size.y - 20};
    caption->fontSize = caption->resizeTextMaxSize = type::title;
    const Color tint = style == ButtonStyle::Primary ? palette::textOnPrimary : palette::text;
    MakeIcon("icon", button->gameObject(), {{-box.size.x / 2 + 52, 0}, {48, 48}}, icon, tint);
    if (label) *label = caption;
    return button;
}
engine::Button* SpinButton(const std::string& name, GameObject* parent, Box box, const char* icon,
                           const TextKey& key, ButtonStyle style, engine::Text** label) {
    engine::Button* button = SpinButton(name, parent, box, icon, std::string(), style, label);
    Localize(button->gameObject()->FindChild(name + "Text")->GetComponent<engine::Text>(), key);
    return button;
}

void BuildButtons(SpinScreenView* view, GameObject* content) {
    GameObject* row = UIObject("spinButtons", content, {{0, kButtonsY}, {720, 140}});
    constexpr float kButtonHeight = 124;
    constexpr float kTagHeight = 34;
    view->freeSpinButton = SpinButton("freeSpinButton", row, {{0, 0}, {560, kButtonHeight}}, "refresh", "",
                                      ButtonStyle::Primary, &view->freeSpinButtonText);
    // The tag sits wholly above the button's top edge.
    MakeLabel("freeTag", view->freeSpinButton->gameObject(), {{0, kButtonHeight / 2 + 4 + kTagHeight / 2}, {300, kTagHeight}},
              TextKey{"Spin_t1", true}, type::caption, palette::warning);
    view->buySpinButton = SpinButton("buySpinButton", row, {{-148, 0}, {276, 124}}, "diamond", "",
                                     ButtonStyle::Secondary, &view->buySpinButtonText);
    view->watchAdAndUseSpinButton =
        SpinButton("watchAdAndUseSpinButton", row, {{148, 0}, {276, 124}}, "video", TextKey{"Nitros_t3"},
                   ButtonStyle::Primary, &view->watchAdAndUseSpinButtonText);
    // The hint belongs to the row: on a tall screen it goes down to the thumb with the buttons.
    MakeLabel("spinHint", row, {{0, -110}, {600, 40}}, TextKey{"Spin_t2"}, type::caption, palette::textMuted);
}

// ---------------------------------------------------------------- the reward panel

GameObject* Variant(const std::string& name, GameObject* card) {
    GameObject* variant = UIObject(name, card, {{0, 40}, {560, 300}});
    variant->SetActive(false);
    return variant;
}

void BuildRewardPanel(SpinScreenView* view, GameObject* content) {
    GameObject* panel = UIObject("spinWheelReward", content, {});
    Stretch(panel);
    MakeScrim(panel);
    const engine::Vector2 size{600, 720};
    GameObject* card = MakePanel("card", panel, {{0, 20}, size})->gameObject();
    MakeBadge(card, size.y, "trophy", palette::warning, palette::primaryDark, palette::textOnPrimary);
    MakeLabel("title", card, {{0, 250}, {520, 64}}, TextKey{"Spin_t3"}, type::title, palette::warning);

    GameObject* diamond = Variant("diamond_SpinWheel", card);
    engine::Image* shine = Decoration(MakeImage("diamondShineImage", diamond, {{0, 50}, {300, 300}}, Glow(),
                                                palette::diamond.WithAlpha(0.55f)));
    auto* pulse = shine->gameObject()->AddComponent<ConstantRotation>();
    pulse->axis = {0, 0, 1};
    pulse->rate = 40;
    view->diamondShineImage = shine;
    MakeIcon("icon", diamond, {{0, 50}, {150, 150}}, "diamond", palette::diamond);
    view->dimondText =
        MakeLabel("dimondText", diamond, {{0, -90}, {400, 80}}, "", type::display, palette::text);
    view->diamond_SpinWheel = diamond;

    GameObject* speed = Variant("speed_SpinWheel", card);
    Decoration(MakeImage("glow", speed, {{0, 70}, {260, 260}}, Glow(), palette::warning.WithAlpha(0.45f)));
    MakeIcon("icon", speed, {{0, 70}, {120, 120}}, "fast-forward", palette::warning);
    view->speedDescriptionText =
        MakeLabel("speedDescriptionText", speed, {{0, -30}, {500, 56}}, "", type::title, palette::warning);
    view->speedTimeText =
        MakeLabel("speedTimeText", speed, {{0, -100}, {500, 72}}, "", type::display, palette::text);
    view->speed_SpinWheel = speed;

    GameObject* travel = Variant("timeTravel_SpinWheel", card);
    Decoration(MakeImage("glow", travel, {{0, 80}, {240, 240}}, Glow(), palette::secondary.WithAlpha(0.45f)));
    MakeIcon("icon", travel, {{0, 80}, {110, 110}}, "hourglass", palette::secondary);
    view->timeTravelSecondsText = MakeLabel("timeTravelSecondsText", travel, {{0, -10}, {500, 56}}, "",
                                            type::title, palette::secondary);
    view->timeTravelUnitsEarnedText = MakeLabel("timeTravelUnitsEarnedText", travel, {{0, -90}, {520, 72}},
                                                "", type::display, palette::cell);
    view->timeTravel_SpinWheel = travel;

    engine::Text* doubled = nullptr;
    view->claimVideoButton = SpinButton("claimVideoButton", card, {{0, -170}, {500, 110}}, "video",
                                        TextKey{"Spin_t4"}, ButtonStyle::Primary, &doubled);
    view->claimButton = MakeButton("claimButton", card, {{0, -290}, {500, 88}}, TextKey{"Common_t7"}, ButtonStyle::Quiet);
    view->spinWheelReward = panel;
    panel->SetActive(false);
}

// Confetti: bursts of several colours from above the panel.
void BuildConfetti(SpinScreenView* view, GameObject* content) {
    GameObject* confetti = UIObject("confettiParticle", content, {{0, 250}, {10, 10}});
    const Color colours[] = {palette::danger,  palette::warning, palette::secondary,
                             palette::diamond, palette::success, Color::Rgb(0xD94FA8)};
    for (size_t i = 0; i < std::size(colours); ++i) {
        GameObject* holder =
            i == 0 ? confetti : UIObject("confetti" + std::to_string(i), confetti, {{0, 0}, {10, 10}});
        auto* particles = holder->AddComponent<engine::ParticleSystem>();
        particles->playOnAwake = false;
        particles->startColor = colours[i];
        particles->burstCount = 28;
        particles->startSize = 12 + 2 * static_cast<float>(i % 3);
        particles->startSpeed = 460 + 60 * static_cast<float>(i % 3);
        particles->startLifetime = 1.3f;
        particles->duration = 0.5f;
    }
    view->confettiParticle = confetti;
}

}  // namespace

SpinScreenView* BuildSpinScreen(GameObject* parent) {
    auto* view = MakeScreen<SpinScreenView>("SpinScreenView", parent);
    auto* wheel = view->gameObject()->AddComponent<FortuneWheelManager>();
    view->wheel = wheel;
    GameObject* content = view->contextObject;
    Stretch(MakeImage("background", content, {}, VerticalGradient(Color::Rgb(0x2A1B4D), Color::Rgb(0x0E1424)))
                ->gameObject());
    Decoration(MakeImage("rays", content, {{0, kWheelY}, {1100, 1100}}, Glow(), Color::Rgb(0x8E7CF0, 0.25f)));

    GameObject* header = UIObject("header", content, {{0, 560}, {720, 120}});
    engine::Image* chip = MakePanel("diamondChip", header, {{-262, 0}, {150, 56}}, palette::surfaceRaised);
    MakeIcon("diamondIcon", chip->gameObject(), {{-46, 0}, {34, 34}}, "diamond", palette::diamond);
    view->spinDiamondBalanceText =
        MakeLabel("spinDiamondBalanceText", chip->gameObject(), {{16, 0}, {90, 40}}, "0", type::body,
                  palette::text, TextAnchor::MiddleLeft);
    MakeIcon("titleIcon", header, {{-112, 0}, {44, 44}}, "tachometer", palette::warning);
    MakeLabel("title", header, {{52, 0}, {254, 64}}, TextKey{"Spin_t5"}, type::title, palette::text);
    view->closeButton = MakeCloseButton("closeButton", header, {720, 120});
    view->closeButton->gameObject()->rectTransform()->anchoredPosition = {300, 0};

    BuildWheel(view, wheel, content);
    BuildButtons(view, content);
    BuildRewardPanel(view, content);
    BuildConfetti(view, content);
    // On a screen taller than 9:16 the header keeps to the top and the buttons to the thumb; the
    // wheel stays centred in the room between them.
    PinOneToNearerEdge(header);
    if (GameObject* buttons = content->FindChild("spinButtons")) PinOneToNearerEdge(buttons);
    content->SetActive(false);
    return view;
}

}  // namespace content
