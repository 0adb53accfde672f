/*
 * Shows a rewarded video over the game, made of UI objects: a picture sliding in, a caption, a
 * countdown and a close button. Open builds the tree and poses it at time zero, Progress moves it
 * along, Ended switches it to the reward look and Close takes it down. The pointers in parts_ lead
 * into that tree, so Progress and Ended first check that root() still finds it. The close button
 * and the back key do not remove anything themselves: they call CloseVideo on the ads object.
 */
#include "platform/desktop/HouseVideoOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"

namespace platform::desktop {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace palette = theme::palette;

constexpr float kTopBarY = 550;    // the close button and the countdown pill, clear of a phone's notch
constexpr float kStageY = 150;     // centre of the vehicle's stage
constexpr float kCaptionY = -300;  // centre of the name and tag line
constexpr float kSlideInSeconds = 0.9f;
constexpr float kSweepPeriod = 2.2f;  // one pass of the lights, then a pause
constexpr float kSweepPass = 1.3f;

GameObject* Node(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
    GameObject* o = GameObject::CreateUI(name, parent);
    o->rectTransform()->anchoredPosition = position;
    o->rectTransform()->sizeDelta = size;
    return o;
}

engine::Image* Picture(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                       engine::SpritePtr sprite, Color color) {
    auto* image = Node(name, parent, position, size)->AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    // Pictures and labels let touches through, so that decoration cannot cover the close button;
    // the backdrop turns its own touches back on.
    image->raycastTarget = false;
    if (image->sprite && image->sprite->border.left > 0) image->type = engine::ImageType::Sliced;
    return image;
}

engine::Text* Label(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                    const std::string& text, int fontSize, Color color, bool bold = false,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    auto* label = Node(name, parent, position, size)->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->fontStyle = bold ? engine::FontStyle::Bold : engine::FontStyle::Normal;
    label->alignment = alignment;
    label->raycastTarget = false;
    label->resizeTextForBestFit = true;
    label->resizeTextMaxSize = fontSize;
    // Text too long for its box may shrink to half its size, but not below 12: size 30 goes down
    // to 15, size 20 only to 12.
    label->resizeTextMinSize = std::max(12, fontSize / 2);
    return label;
}

// The fraction is not clamped here: it is negative before `from` and above 1 after the end, and
// goes to EaseValue like that.
float Ease(engine::Ease ease, double from, double length, double now) {
    return engine::EaseValue(ease, static_cast<float>((now - from) / length));
}

std::string CountdownText(const HouseAdShowcase& showcase, double remaining) {
    // Rounds up, so 4.2 s left reads as 5, and does not go below 1. The tiny subtraction keeps
    // 5.0000001 from showing as 6.
    const int seconds = std::max(static_cast<int>(std::ceil(remaining - 1e-6)), 1);
    if (showcase.countdown) return showcase.countdown(seconds);
    return "Reward in " + std::to_string(seconds) + " s";
}

}  // namespace

HouseVideoOverlay::~HouseVideoOverlay() {
    Close();
}

engine::GameObject* HouseVideoOverlay::root() const {
    // The id is looked up on each call instead of keeping a pointer; 0 means that nothing is open.
    return rootId_ ? GameObject::FromInstanceId(rootId_) : nullptr;
}

void HouseVideoOverlay::Open(headless::HouseRewardedAds& ads, double seconds) {
    // Takes down a video still showing. Otherwise its id and its back key system's id would be
    // overwritten below, and neither could be removed.
    Close();
    // ShowCountdown divides by this length, so zero or less becomes 1.
    seconds_ = seconds > 0 ? seconds : 1;
    ended_ = false;
    showcase_ = CurrentHouseAdShowcase();
    Build(ads);
    // Without this the vehicle would stand at its built place in the middle until the first
    // Progress, instead of waiting at the right.
    Animate(0, seconds_);
}

void HouseVideoOverlay::Progress(double elapsed, double remaining) {
    if (root()) Animate(elapsed, remaining);
}

void HouseVideoOverlay::Ended() {
    // Set before the check for an overlay, as TakeBackKey and Animate go by it.
    ended_ = true;
    if (!root()) return;
    parts_.countdown->text = showcase_.rewardEarned;
    parts_.countdown->color = palette::success;
    parts_.ring->SetFillAmount(1);
    parts_.ring->color = palette::success;
    parts_.closeDisc->color = palette::primary;
    parts_.closeIcon->color = palette::textOnPrimary;
    parts_.progress->SetFillAmount(1);
    parts_.rewardBadge->SetActive(true);
    // The badge has the hint's place at y -540, so one has to go when the other appears.
    parts_.hint->gameObject()->SetActive(false);
}

void HouseVideoOverlay::Close() {
    if (GameObject* overlay = root()) {
        overlay->SetActive(false);  // gone from this frame's picture and touches at once
        GameObject::Destroy(overlay);
    }
    rootId_ = 0;
    parts_ = {};
    // The system's callback holds `this`, so it has to be removed before this object goes. It is
    // looked for only if its engine is still the current one; otherwise the stored pointer is
    // compared but not followed.
    if (backKeySystem_ && engine_ == engine::Engine::Current()) engine_->RemoveSystem(backKeySystem_);
    backKeySystem_ = 0;
    engine_ = nullptr;
}

// The key is taken first and `ended_` tested second, so a press during the countdown is used up
// here too.
void HouseVideoOverlay::TakeBackKey(headless::HouseRewardedAds& ads) {
    // The back key belongs to the video while it shows: ignored during the countdown, a close after.
    if (engine::Input::TakeKeyDown(engine::KeyCode::Escape) && ended_) ads.CloseVideo();
}

void HouseVideoOverlay::Build(headless::HouseRewardedAds& ads) {
    GameObject* overlay = GameObject::CreateUI(kRootName, nullptr);
    GameObject::DontDestroyOnLoad(overlay);
    auto* canvas = overlay->AddComponent<engine::Canvas>();
    canvas->sortingLayerName = engine::Canvas::sortingLayers().back();
    canvas->sortingOrder = kSortingOrder;
    rootId_ = overlay->instanceId();
    // Before any component's Update reads the keys of the frame.
    engine_ = engine::Engine::Current();
    // Without a current engine the video is still built, just without the back key. `ads` is held
    // by reference and has to outlive both this system and the close button.
    if (engine_)
        backKeySystem_ = engine_->AddSystem(engine::FramePhase::Input, "house video back key",
                                            [this, &ads] { TakeBackKey(ads); });

    // Takes every touch, so the game under the video gets none.
    engine::Image* backdrop =
        Picture("backdrop", overlay, {}, {},
                theme::VerticalGradient(Color::Rgb(0x14233A), Color::Rgb(0x03060C)), Color::white());
    backdrop->rectTransform()->Stretch();
    backdrop->raycastTarget = true;

    BuildStage(overlay);
    BuildCaption(overlay);
    BuildTopBar(overlay, ads);

    // The video's progress line along the bottom edge.
    GameObject* track =
        Picture("progressTrack", overlay, {0, -634}, {720, 12}, nullptr, Color::white().WithAlpha(0.12f))
            ->gameObject();
    parts_.progress = Picture("progressFill", track, {}, {}, nullptr, showcase_.accent);
    // The fill spans the whole track, and its fill amount alone decides how much of it shows.
    parts_.progress->rectTransform()->Stretch();
    parts_.progress->type = engine::ImageType::Filled;
    parts_.progress->fillMethod = engine::FillMethod::Horizontal;

    parts_.hint = Label("hint", overlay, {0, -540}, {620, 60}, showcase_.watchHint,
                        theme::type::body, palette::textMuted);
    GameObject* badge = Node("rewardBadge", overlay, {0, -540}, {620, 80});
    Picture("background", badge, {}, {620, 80}, theme::Rounded(40), Color::black().WithAlpha(0.5f));
    Picture("check", badge, {-250, 0}, {40, 40}, theme::IconSprite("check", 40), palette::success);
    Label("text", badge, {24, 0}, {500, 60}, showcase_.collectHint, theme::type::body,
          palette::text);
    parts_.rewardBadge = badge;
    badge->SetActive(false);
}

void HouseVideoOverlay::BuildStage(GameObject* overlay) {
    GameObject* stage = Node("stage", overlay, {0, kStageY}, {720, 820});
    // Cuts the contents to 720 by 820. The vehicle waits at x 760 and is 440 wide, so its left
    // edge at 540 is beyond the stage's edge at 360 and it starts out of sight.
    stage->AddComponent<engine::RectMask2D>();
    parts_.glow =
        Picture("glow", stage, {0, 20}, {860, 860}, theme::Glow(256), showcase_.accent.WithAlpha(0.5f));
    Picture("floorLight", stage, {0, -230}, {620, 130}, theme::Glow(256), showcase_.accent.WithAlpha(0.45f));
    // The rows lie at y -150, -55, 40 and 135; Animate changes only their x.
    for (int i = 0; i < 4; ++i)
        parts_.streaks[i] = Picture("streak" + std::to_string(i), stage, {0, -150.0f + 95.0f * i}, {300, 5},
                                    theme::HorizontalGradient(Color::white(), Color::white().WithAlpha(0)),
                                    Color::white().WithAlpha(0.22f));
    Color body = Color::Lerp(showcase_.accent, Color::white(), 0.25f);
    parts_.reflection =
        Picture("reflection", stage, {0, -300}, {440, 440}, showcase_.picture, body.WithAlpha(0.14f));
    parts_.vehicle = Picture("vehicle", stage, {0, -20}, {440, 440}, showcase_.picture, body);
    for (int i = 0; i < 2; ++i) {
        parts_.sweeps[i] =
            Picture("lightSweep" + std::to_string(i), stage, {}, {i == 0 ? 110.0f : 50.0f, 1000},
                    theme::Glow(256), Color::white().WithAlpha(i == 0 ? 0.34f : 0.22f));
        parts_.sweeps[i]->gameObject()->transform().SetLocalEulerAngles({0, 0, -20});
    }
}

void HouseVideoOverlay::BuildCaption(GameObject* overlay) {
    GameObject* caption = Node("caption", overlay, {0, kCaptionY}, {660, 220});
    Label("kicker", caption, {0, 78}, {620, 36}, showcase_.kicker, theme::type::caption, showcase_.accent,
          true);
    Label("title", caption, {0, 14}, {640, 84}, showcase_.title, theme::type::display, palette::text, true);
    Label("tagLine", caption, {0, -62}, {620, 72}, showcase_.tagLine, theme::type::body, palette::textMuted);
    parts_.caption = caption;
}

void HouseVideoOverlay::BuildTopBar(GameObject* overlay, headless::HouseRewardedAds& ads) {
    GameObject* pill = Node("countdownPill", overlay, {-170, kTopBarY}, {300, 68});
    Picture("background", pill, {}, {300, 68}, theme::Rounded(34), Color::black().WithAlpha(0.5f));
    Picture("adChip", pill, {-106, 0}, {64, 40}, theme::Rounded(12), palette::primary);
    Label("adText", pill, {-106, 0}, {56, 34}, "AD", theme::type::caption, palette::textOnPrimary, true);
    parts_.countdown = Label("countdownText", pill, {40, 0}, {200, 48}, CountdownText(showcase_, seconds_),
                             theme::type::body, palette::text, false, engine::TextAnchor::MiddleLeft);

    // The close button: a large, easy target; the ring around it runs down with the countdown.
    GameObject* close = Node(kCloseButtonName, overlay, {280, kTopBarY}, {128, 128});
    // Made without Picture, which would turn its touches off: this clear image gives a 128 by 128
    // target around the 84 wide disc.
    auto* hitArea = close->AddComponent<engine::Image>();
    hitArea->color = Color::clear();
    Picture("ringTrack", close, {}, {104, 104}, theme::Ring(104, 7), Color::white().WithAlpha(0.18f));
    parts_.ring = Picture("ring", close, {}, {104, 104}, theme::Ring(104, 7), Color::white());
    parts_.ring->type = engine::ImageType::Filled;
    parts_.ring->fillMethod = engine::FillMethod::Radial360;
    parts_.ring->fillOrigin = static_cast<int>(engine::Origin360::Top);
    // Filled anticlockwise from the top, the ring opens its gap clockwise from there as the amount
    // falls, like a clock hand.
    parts_.ring->fillClockwise = false;
    parts_.closeDisc =
        Picture("disc", close, {}, {84, 84}, theme::Circle(84), Color::black().WithAlpha(0.55f));
    parts_.closeIcon = Picture("x", close, {}, {40, 40}, theme::IconSprite("close", 40), palette::text);
    auto* button = close->AddComponent<engine::Button>();
    button->targetGraphic = parts_.closeDisc;
    // Not tied to `ended_`, unlike the back key: a tap during the countdown calls CloseVideo as
    // well.
    button->onClick.AddListener([&ads] { ads.CloseVideo(); });
}

// Works out each pose from the elapsed time, not from the pose before, so uneven or skipped frames
// do not change the motion.
void HouseVideoOverlay::Animate(double elapsed, double remaining) {
    const double t = elapsed;
    // The vehicle slides in from the right, settles, then slowly zooms and floats.
    float slide = Ease(engine::Ease::easeOutBack, 0, kSlideInSeconds, t);
    float zoom =
        1.0f + 0.1f * Ease(engine::Ease::easeInOutQuad, kSlideInSeconds, seconds_ - kSlideInSeconds, t);
    float bob = 8.0f * static_cast<float>(std::sin(t * 2.4));
    // Unclamped because easeOutBack runs past 1 before it settles: at 1.1 the vehicle is at x -76,
    // then it comes back to 0.
    float x = engine::LerpUnclamped(760, 0, slide);
    auto& vehicle = *parts_.vehicle->rectTransform();
    vehicle.anchoredPosition = {x, -20 + bob};
    vehicle.SetLocalScale({zoom, zoom, 1});
    auto& reflection = *parts_.reflection->rectTransform();
    // The bob is subtracted, so the mirror image sinks as the vehicle rises; the negative height
    // scale turns it upside down and flattens it.
    reflection.anchoredPosition = {x, -300 - bob};
    reflection.SetLocalScale({zoom, -0.45f * zoom, 1});

    float pulse = 1.0f + 0.05f * static_cast<float>(std::sin(t * 3.1));
    parts_.glow->rectTransform()->SetLocalScale({pulse, pulse, 1});

    // Speed streaks rush past behind the vehicle, each at its own pace.
    for (int i = 0; i < 4; ++i) {
        double speed = 900 + 170 * i;
        // x runs from 600 to -600 and wraps. A streak 300 wide is out of the stage beyond 510, so
        // the jump is not seen. The offsets start the four at 600, 340, 80 and -180.
        double travel = std::fmod(t * speed + 260.0 * i, 1200.0);
        auto& streak = *parts_.streaks[i]->rectTransform();
        streak.anchoredPosition = {static_cast<float>(600 - travel), streak.anchoredPosition.y};
    }

    // Two bars of light sweep across the stage, then rest before the next pass.
    for (int i = 0; i < 2; ++i) {
        // The added period keeps the remainder from being negative. At time 0 the first bar has
        // phase 1.75, past 1.3, and is hidden; it sets off at 0.45 s and the second at 0.63 s.
        double phase = std::fmod(t + kSweepPeriod - 0.45 - 0.18 * i, kSweepPeriod);
        bool passing = phase < kSweepPass;
        parts_.sweeps[i]->SetEnabled(passing);
        if (passing)
            parts_.sweeps[i]->rectTransform()->anchoredPosition = {
                engine::LerpUnclamped(-560, 560, static_cast<float>(phase / kSweepPass)), 0};
    }

    // The name and tag line rise into place once the vehicle has arrived.
    float rise = Ease(engine::Ease::easeOutCubic, 0.5, 0.6, t);
    // Starts 40 lower, at y -340, and reaches -300 at 1.1 s.
    parts_.caption->rectTransform()->anchoredPosition = {0, kCaptionY - 40 * (1 - rise)};
    for (engine::Text* text : parts_.caption->GetComponentsInChildren<engine::Text>(true))
        text->color.a = rise;

    // Returns before ShowCountdown, which would overwrite the full ring, the full line and the
    // reward text set by Ended. The badge's text pulses between alpha 0.5 and 1.
    if (ended_) {
        float glow = 0.75f + 0.25f * static_cast<float>(std::sin(t * 5));
        parts_.rewardBadge->GetComponentInChildren<engine::Text>()->color.a = glow;
        return;
    }
    ShowCountdown(remaining);
}

void HouseVideoOverlay::ShowCountdown(double remaining) {
    // Clamped, so a remaining time outside the video's length cannot overfill either part: 3 s
    // left of 5 puts the ring at 0.6 and the line at 0.4.
    float left = static_cast<float>(std::clamp(remaining / seconds_, 0.0, 1.0));
    parts_.ring->SetFillAmount(left);
    parts_.progress->SetFillAmount(1 - left);
    parts_.countdown->text = CountdownText(showcase_, remaining);
}

}  // namespace platform::desktop
