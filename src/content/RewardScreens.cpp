/*
 * Builds the object trees for the daily gift calendar, the drone's offer and the two things on the
 * gameplay screen that announce a gift: the flying drone and a gift button. The code makes
 * widgets, stores pointers to them in the view components and sets what is hidden at the start;
 * showing and filling them is left to those components. The calendar and the offer share one gift
 * look per reward type and one builder for the reward variants, so a change there shows in both.
 * Creation order matters throughout, since later siblings are drawn over earlier ones.
 */
#include "content/RewardScreens.h"

#include <string>

#include "boosts/DailyRewardScript.h"
#include "boosts/DailyRewardView.h"
#include "boosts/RandomRVDrone.h"
#include "boosts/RandomRVView.h"
#include "content/Widgets.h"
#include "core/Constants.h"
#include "gameplay/ArrowScrollEffect.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/ScrollRect.h"

namespace content {
namespace {

using boosts::RewardType;
using engine::GameObject;
using engine::TextAnchor;
using namespace theme;

// ---------------------------------------------------------------- the look of the gifts

struct GiftLook {
    // Points at a string literal, so it stays valid after the struct is copied or returned.
    const char* icon;
    Color color;
};
GiftLook LookOf(RewardType type) {
    switch (type) {
        case RewardType::TimeTravel:
            return {"hourglass", palette::secondary};
        case RewardType::Speed:
            return {"fast-forward", palette::warning};
        case RewardType::Diamond:
            return {"diamond", palette::diamond};
        // Spin leaves the switch and takes the return below it, which also covers a value outside
        // the listed ones, so each path returns a look. With no default label, a compiler that
        // checks enum switches can still point out a newly added reward type.
        case RewardType::Spin:
            break;
    }
    return {"tachometer", palette::primary};
}

// Shared by the calendar's reward panel and the drone's offer, so both bursts look alike and
// differ only in parent and position. The object is returned, not the particle system, because the
// views keep the object.
GameObject* MakeConfetti(GameObject* parent, engine::Vector2 at) {
    GameObject* burst = UIObject("confettiParticle", parent, {at, {10, 10}});
    auto* particles = burst->AddComponent<engine::ParticleSystem>();
    particles->startColor = palette::primary;
    particles->burstCount = 60;
    particles->startSize = 14;
    particles->startSpeed = 520;
    particles->startLifetime = 1.0f;
    particles->duration = 0.5f;
    return burst;
}

// One variant of a reward panel: the gift's icon on a glowing badge, a headline and a line under it.
struct Variant {
    // The scene tree holds these objects; the struct only carries the pointers from MakeVariant to
    // the code that stores them in a view.
    GameObject* object = nullptr;
    engine::Text* headline = nullptr;
    engine::Text* detail = nullptr;
};
// The label names are parameters because the same two lines carry different texts from one gift to
// the next. Callers put their variants at the same `y` of one card, so they lie on top of each
// other; each starts hidden, and showing two at once would overlap them. With y = 40 the detail
// line is centred at 40 - 110 = -70 and ends at -92, clear of a button whose top is at -130.
Variant MakeVariant(const std::string& name, GameObject* card, RewardType type, float y,
                    const std::string& headlineName, const std::string& detailName) {
    const GiftLook look = LookOf(type);
    Variant v;
    v.object = UIObject(name, card, {{0, y}, {560, 300}});
    Decoration(MakeImage("glow", v.object, {{0, 70}, {260, 260}}, Glow(), look.color.WithAlpha(0.35f)));
    MakeIcon("icon", v.object, {{0, 70}, {120, 120}}, look.icon, look.color);
    v.headline = MakeLabel(headlineName, v.object, {{0, -50}, {520, 76}}, "", type::display, look.color);
    v.detail = MakeLabel(detailName, v.object, {{0, -110}, {520, 44}}, "", type::body, palette::textMuted);
    v.object->SetActive(false);
    return v;
}

// ---------------------------------------------------------------- the calendar

constexpr float kCalendarViewTop = 430;
// Both limits are measured from the centre of the content. With the top at 430 the window is 850
// tall and centred at 5, between the header badge, which ends at 530 - 48 = 482, and the collect
// button, which begins at -530 + 56 = -474.
constexpr float kCalendarViewBottom = -420;
constexpr float kCardWidth = 206;
constexpr float kCardHeight = 250;
// Used between columns, between rows and as the margin above the first and below the last row.
// Three columns take 3 * 206 + 2 * 18 = 654, which leaves 23 on each side of the 700 wide
// viewport; wider cards or gaps must still fit there or the mask cuts them.
constexpr float kCardGap = 18;
constexpr int kColumns = 3;

// Rounds the number of rows up, so a partly filled last row still gets its full height. Each row
// counts one card and one gap, and the extra gap closes the list at the other end: 5 rows would
// give 5 * 268 + 18 = 1358. BuildCard places its cards from this same height, so the two must
// change together.
float ContentHeight() {
    const int rows = (DailyRewardView::kDays + kColumns - 1) / kColumns;
    return static_cast<float>(rows) * (kCardHeight + kCardGap) + kCardGap;
}

// Places the card for the zero-based index `i`, which shows day i + 1, counting rows down from the
// top of the list and columns from left to right. Everything inside the card is placed from its
// width, so the wide last card needs no layout of its own.
DailyRewardScript* BuildCard(GameObject* list, int i) {
    const int day = i + 1;
    const int row = i / kColumns;
    const int column = i % kColumns;
    // The last day is the grand gift: two columns wide.
    const bool grand = day == DailyRewardView::kDays;
    const float width = grand ? 2 * kCardWidth + kCardGap : kCardWidth;
    // The columns sit at -224, 0 and 224. The last card is centred at 112 and is 430 wide, so it
    // runs from -103 to 327, exactly over the middle and right columns. `column` is ignored for
    // it, so this fits only when the day count leaves a remainder of 2 when divided by three; with
    // any other count it would cover a neighbour or leave the left place empty.
    const float x =
        grand ? (kCardWidth + kCardGap) / 2 : (static_cast<float>(column) - 1) * (kCardWidth + kCardGap);
    // Measured from the centre of the list: half the height up, then down by the margin and half a
    // card. In a list of 5 rows the first row is at 679 - 18 - 125 = 536 and the last at 536 - 4 *
    // 268 = -536, so both ends keep the same margin.
    const float y =
        ContentHeight() / 2 - kCardGap - kCardHeight / 2 - static_cast<float>(row) * (kCardHeight + kCardGap);

    engine::Image* bg = MakeImage("day" + std::to_string(day), list, {{x, y}, {width, kCardHeight}},
                                  RoundedGradient(palette::surfaceRaised, palette::surface));
    GameObject* c = bg->gameObject();
    auto* card = c->AddComponent<DailyRewardScript>();
    card->bgImageView = bg;
    // The card receives a sprite for each of its states here, so a change of state needs only a
    // swap of sprites and no rebuilding.
    card->enableDayBGSprite = RoundedGradient(palette::surfaceRaised, palette::surface);
    card->disableDayBGSprite = RoundedGradient(palette::surface, palette::background);
    card->currentDayTitle = RoundedGradient(palette::primary, palette::primaryDark, 18);
    card->nextDayTitle = RoundedGradient(palette::success, Color::Rgb(0x3E9A41), 18);
    card->disableDayTitle = RoundedGradient(palette::outline, palette::surfaceRaised, 18);

    card->titleImageView =
        MakeImage("titleImageView", c, {{0, kCardHeight / 2 - 30}, {width - 24, 44}}, card->currentDayTitle);
    card->titleImageView->raycastTarget = false;
    card->titleTextView =
        MakeLabel("titleTextView", card->titleImageView->gameObject(), {{0, 0}, {width - 40, 36}},
                  DailyRewardScript::DayTitle(day), type::body, palette::text);
    const GiftLook look = LookOf(DailyRewardView::KindOfDay(day));
    Decoration(MakeImage("glow", c, {{0, 28}, {150, 150}}, Glow(), look.color.WithAlpha(0.22f)));
    card->collectionImageView =
        MakeIcon("collectionImageView", c, {{0, 28}, {84, 84}}, look.icon, look.color);
    card->rewardTextView =
        MakeLabel("rewardTextView", c, {{0, -40}, {width - 20, 38}}, "", type::body, palette::text);
    // Sits 10 units inside the lower right corner: on a normal card x = 103 - 34 = 69, and half of
    // 48 more gives 93 of 103. The collect button below covers the same strip of the card, so the
    // two are alternatives and both start hidden.
    card->checkMarkImageView =
        MakeIcon("checkMarkImageView", c, {{width / 2 - 34, -kCardHeight / 2 + 34}, {48, 48}}, "check",
                 palette::success);
    card->rewardCollectButtonView =
        MakeButton("rewardCollectButtonView", c, {{0, -kCardHeight / 2 + 32}, {width - 28, 50}}, TextKey{"Common_t1"});
    card->checkMarkImageView->gameObject()->SetActive(false);
    card->rewardCollectButtonView->gameObject()->SetActive(false);
    return card;
}

// Both sprites of a pair use the same icon and differ only in the size they are drawn at, so a
// disabled gift looks smaller, not different.
void SetGiftSprites(DailyRewardView* view) {
    auto pair = [](RewardType type, engine::SpritePtr& enabled, engine::SpritePtr& disabled) {
        enabled = IconSprite(LookOf(type).icon, 84);
        disabled = IconSprite(LookOf(type).icon, 72);
    };
    pair(RewardType::Spin, view->enableSpinWheelSprite, view->disableSpinWheelSprite);
    pair(RewardType::Speed, view->enable2XPowerSprite, view->disable2XPowerSprite);
    pair(RewardType::TimeTravel, view->enableTimeTravelSprite, view->disableTimeTravelSprite);
    pair(RewardType::Diamond, view->enableDiamondsSprite, view->disableDiamondsSprite);
    // The first week's diamonds, a little smaller than the second's.
    view->enableDiamondsSprite_1 = IconSprite("diamond", 76);
    view->disableDiamondsSprite_1 = IconSprite("diamond", 66);
    // Has to stay below the pair() calls: the Diamond call writes these same two fields at 84 and
    // 72, and the larger sizes must be the ones that remain.
    view->enableDiamondsSprite = IconSprite("diamond", 96);
    view->disableDiamondsSprite = IconSprite("diamond", 84);
}

void BuildCalendarList(DailyRewardView* view, GameObject* content) {
    const float height = kCalendarViewTop - kCalendarViewBottom;
    GameObject* viewport = UIObject("dailyRewardScrollRect", content,
                                    {{0, (kCalendarViewTop + kCalendarViewBottom) / 2}, {700, height}});
    viewport->AddComponent<engine::Mask>();
    engine::Image* drag =
        Decoration(MakeImage("dragArea", viewport, {}, nullptr, Color::white().WithAlpha(0)));
    // Set after Decoration so that this value is the one that holds. The clear image fills the
    // viewport and gives a drag something to hit in the gaps between the cards.
    drag->raycastTarget = true;
    Stretch(drag->gameObject());
    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    GameObject* list = UIObject("content", viewport, {{0, 0}, {700, ContentHeight()}});
    engine::RectTransform* rect = list->rectTransform();
    // Anchored and pivoted at the top centre, the list hangs from the top edge of the viewport: at
    // position zero the first row shows, and extra height extends downwards. The position is set
    // after the anchors and the pivot because it is measured from them.
    rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
    rect->pivot = {0.5f, 1.0f};
    rect->anchoredPosition = {0, 0};
    scroll->content = rect;
    view->dailyRewardScrollRect = scroll;
    // The cards are added in day order, so index i of the vector is day i + 1.
    for (int i = 0; i < DailyRewardView::kDays; ++i) view->dailyRewardScript.push_back(BuildCard(list, i));
}

// The panel fills the whole content and brings its own scrim, so the calendar behind it is dimmed
// while a reward is shown. The four variants share one place on the card, and the two claim
// buttons serve whichever is visible.
void BuildCalendarPanel(DailyRewardView* view, GameObject* content) {
    GameObject* panel = UIObject("spinWheelReward", content, {});
    Stretch(panel);
    MakeScrim(panel);
    const engine::Vector2 size{620, 700};
    GameObject* card = MakePanel("rewardCard", panel, {{0, -60}, size})->gameObject();
    MakeBadge(card, size.y, "gift", palette::primary, palette::primaryDark, palette::textOnPrimary);
    MakeLabel("title", card, {{0, 250}, {560, 60}}, TextKey{"Daily_t2"}, type::title);

    Variant diamond =
        MakeVariant("diamond_SpinWheel", card, RewardType::Diamond, 40, "dimondText", "diamondCaption");
    view->diamond_SpinWheel = diamond.object;
    view->dimondText = diamond.headline;
    // The diamond caption is a fixed text from the language table, so it is set once here and the
    // view gets only the amount. The other variants hand over both of their lines.
    Localize(diamond.detail, TextKey{"Daily_reward_t5"});
    Variant speed =
        MakeVariant("speed_SpinWheel", card, RewardType::Speed, 40, "speedTimeText", "speedDescriptionText");
    view->speed_SpinWheel = speed.object;
    view->speedTimeText = speed.headline;
    view->speedDescriptionText = speed.detail;
    Variant travel = MakeVariant("timeTravel_SpinWheel", card, RewardType::TimeTravel, 40,
                                 "timeTravelUnitsEarnedText", "timeTravelSecondsText");
    view->timeTravel_SpinWheel = travel.object;
    view->timeTravelSecondsText = travel.detail;
    view->timeTravelUnitsEarnedText = travel.headline;
    travel.headline->fontSize = type::title;
    // Lowered along with fontSize, since text that resizes to fit is bounded by its maximum size;
    // changing fontSize alone could leave the line at the larger display size.
    travel.headline->resizeTextMaxSize = type::title;
    travel.headline->color = palette::cell;
    Variant spin =
        MakeVariant("spin_SpinWheel", card, RewardType::Spin, 40, "spinText", "spinDescriptionText");
    view->spin_SpinWheel = spin.object;
    view->spinText = spin.headline;
    view->spinDescriptionText = spin.detail;

    // The doubled claim first and largest, both in reach of the thumb.
    engine::Button* twice = MakeButton("claimVideoButton", card, {{0, -180}, {520, 100}}, TextKey{"Daily_t3"});
    MakeIcon("icon", twice->gameObject(), {{-200, 0}, {40, 40}}, "video", palette::textOnPrimary);
    view->claimVideoButton = twice;
    view->claimButton = MakeButton("claimButton", card, {{0, -292}, {520, 88}}, TextKey{"Common_t7"}, ButtonStyle::Quiet);
    view->confettiParticle = MakeConfetti(panel, {0, 200});
    panel->SetActive(false);
    view->spinWheelReward = panel;
}

// The reward panel is built after the header, the list and the collect button, so it is drawn over
// them all. The content is hidden only at the end, once the layout has been adjusted.
DailyRewardView* BuildCalendar(GameObject* parent) {
    auto* view = MakeScreen<DailyRewardView>("DailyRewardView", parent);
    GameObject* content = view->contextObject;
    Stretch(
        MakeImage("background", content, {}, VerticalGradient(palette::backgroundTop, palette::background))
            ->gameObject());
    // The header: the calendar's badge and what it is for.
    Decoration(
        MakeImage("headerGlow", content, {{0, 540}, {300, 300}}, Glow(), palette::primary.WithAlpha(0.3f)));
    engine::Image* badge = Decoration(MakeImage("headerBadge", content, {{-230, 530}, {96, 96}},
                                                CircleGradient(palette::primary, palette::primaryDark)));
    MakeIcon("icon", badge->gameObject(), {{0, 0}, {52, 52}}, "calendar", palette::textOnPrimary);
    // The label is 440 wide and centred at 40, so its left-aligned text starts at -180, just right
    // of the badge, which ends at -230 + 48 = -182.
    MakeLabel("title", content, {{40, 552}, {440, 64}}, TextKey{"Daily_t4"}, type::title, palette::text,
              TextAnchor::MiddleLeft);
    MakeLabel("subtitle", content, {{40, 500}, {440, 40}}, TextKey{"Daily_t5"},
              type::caption, palette::textMuted, TextAnchor::MiddleLeft);
    SetGiftSprites(view);
    BuildCalendarList(view, content);
    // The foot: today's gift in reach of the thumb.
    view->collectTodayButton =
        MakeButton("collectTodayButton", content, {{0, -530}, {600, 112}}, TextKey{"Daily_t6"});
    MakeIcon("icon", view->collectTodayButton->gameObject(), {{-250, 0}, {44, 44}}, "gift",
             palette::textOnPrimary);
    BuildCalendarPanel(view, content);
    // On a screen taller than 9:16 the header keeps to the top, the button to the thumb, and the
    // calendar grows between them.
    PinToNearerEdge(content);
    // Comes after PinToNearerEdge, which is given the whole content with the scroll view in it, so
    // that the stretch between the two limits is what the scroll view ends up with.
    StretchBetween(view->dailyRewardScrollRect->gameObject(), kCalendarViewBottom, kCalendarViewTop);
    content->SetActive(false);
    return view;
}

// ---------------------------------------------------------------- the drone's offer

void BuildOfferPanel(RandomRVView* view, GameObject* content) {
    GameObject* panel = UIObject("randomRVReward", content, {{0, -170}, {620, 640}});
    GameObject* card = MakePanel("rewardCard", panel, {{0, 0}, {620, 640}})->gameObject();
    MakeBadge(card, 640, "gift", palette::secondary, palette::secondaryDark, palette::background);
    MakeLabel("title", card, {{0, 230}, {560, 60}}, TextKey{"Drone_t1"}, type::title);
    // One row for each gift. The pointers to the view's fields let a single loop build a variant
    // and store its two objects where they belong.
    struct Slot {
        const char* variant;
        const char* effect;
        RewardType type;
        const char* headline;
        const char* detail;
        GameObject** variantField;
        GameObject** effectField;
    };
    const Slot slots[] = {
        {"speed_SpinWheel", "speed_Effect", RewardType::Speed, "speedTimeText", "speedDescriptionText",
         &view->speed_SpinWheel, &view->speed_Effect},
        {"diamond_SpinWheel", "diamond_Effect", RewardType::Diamond, "dimondText", "diamondCaption",
         &view->diamond_SpinWheel, &view->diamond_Effect},
        {"spin_SpinWheel", "spin_Effect", RewardType::Spin, "spinText", "spinDescriptionText",
         &view->spin_SpinWheel, &view->spin_Effect},
        {"timeTravel_SpinWheel", "timeTravel_Effect", RewardType::TimeTravel, "timeTravelSecondsText",
         "timeTravelUnitsEarnedText", &view->timeTravel_SpinWheel, &view->timeTravel_Effect},
    };
    // Must hold as many entries as `slots`. The assignments after the loop use fixed indices (0
    // speed, 1 diamond, 2 spin, 3 time travel), so reordering the table without them would put
    // texts into the wrong fields.
    Variant made[4];
    for (size_t i = 0; i < std::size(slots); ++i) {
        made[i] = MakeVariant(slots[i].variant, card, slots[i].type, 30, slots[i].headline, slots[i].detail);
        *slots[i].variantField = made[i].object;
        // The entry effect: the badge and glow rise in.
        GameObject* effect = UIObject(slots[i].effect, made[i].object, {{0, 0}, {560, 300}});
        // The names must match those given in MakeVariant. The effect object has the size and
        // centre of the variant, so the moved pieces keep their place, and moving the glow first
        // keeps it behind the icon.
        made[i].object->FindChild("glow")->SetParent(effect);
        made[i].object->FindChild("icon")->SetParent(effect);
        *slots[i].effectField = effect;
    }
    view->speedTimeText = made[0].headline;
    view->speedDescriptionText = made[0].detail;
    view->dimondText = made[1].headline;
    Localize(made[1].detail, TextKey{"Daily_reward_t5"});
    view->spinText = made[2].headline;
    view->spinDescriptionText = made[2].detail;
    // The time-travel names are paired the other way round from the calendar: here the seconds are
    // the headline and the units the line below. Code for one panel can't be copied to the other
    // unchanged.
    view->timeTravelSecondsText = made[3].headline;
    made[3].headline->fontSize = type::title;
    made[3].headline->resizeTextMaxSize = type::title;
    made[3].headline->color = palette::cell;
    view->timeTravelUnitsEarnedText = made[3].detail;
    view->claimButton = MakeButton("claimButton", card, {{0, -230}, {520, 104}}, TextKey{"Common_t7"});
    // Its parent is the content, not the panel, so hiding the panel alone does not hide the burst.
    view->confettiParticle = MakeConfetti(content, {0, 150});
    panel->SetActive(false);
    view->randomRVReward = panel;
}

// Rays, box and flare are all centred at kDropToY and built in that order, which puts the light
// behind the box and the flare over it. The tap hint and the video button share the foot of the
// screen, at -560 and -565, so they are meant for different moments. At the end the box and the
// header are left active, ready for when the content is shown.
RandomRVView* BuildOffer(GameObject* parent) {
    auto* view = MakeScreen<RandomRVView>("RandomRVView", parent);
    GameObject* content = view->contextObject;
    MakeScrim(content);
    GameObject* header = MakePanel("offerHeader", content, {{0, 400}, {620, 230}})->gameObject();
    MakeBadge(header, 230, "gift", palette::secondary, palette::secondaryDark, palette::background);
    MakeLabel("title", header, {{0, 20}, {560, 64}}, TextKey{"Drone_t2"}, type::title);
    view->claimUnitText =
        MakeLabel("claimUnitText", header, {{0, -38}, {560, 52}}, "", type::title, palette::cell);
    MakeLabel("claimCaption", header, {{0, -84}, {560, 36}}, TextKey{"Drone_t3"}, type::caption,
              palette::textMuted);

    // The warm light behind the box once it can be opened.
    engine::Image* rays =
        Decoration(MakeImage("backEffectImage", content, {{0, RandomRVView::kDropToY}, {680, 680}}, Glow(),
                             palette::warning.WithAlpha(0.6f)));
    view->backEffectImage = rays->gameObject();

    // The gift box: a glowing present that drops in.
    engine::Image* box = MakeImage("giftBoxButton", content, {{0, RandomRVView::kDropToY}, {300, 300}},
                                   Glow(), palette::primary.WithAlpha(0.4f));
    view->giftBoxButton = box->gameObject()->AddComponent<engine::Button>();
    MakeIcon("present", box->gameObject(), {{0, 0}, {220, 220}}, "gift", palette::danger);
    MakeIcon("shine", box->gameObject(), {{62, 70}, {44, 44}}, "star", palette::warning);

    engine::Image* flare = Decoration(
        MakeImage("flareImage", content, {{0, RandomRVView::kDropToY}, {200, 200}}, Glow(), Color::white()));
    view->flareImage = flare;

    GameObject* hint = UIObject("taptoOpen", content, {{0, -560}, {600, 80}});
    MakeLabel("label", hint, {{20, 0}, {460, 64}}, TextKey{"Drone_t4"}, type::title, palette::warning);
    engine::Image* hand = MakeIcon("hand", hint, {{-250, 0}, {56, 56}}, "hand", palette::warning);
    hand->gameObject()->AddComponent<ArrowScrollEffect>()->Play();
    view->taptoOpen = hint;

    engine::Button* video = MakeButton("videoButton", content, {{0, -565}, {520, 110}}, TextKey{"Drone_t5"});
    MakeIcon("icon", video->gameObject(), {{-200, 0}, {44, 44}}, "video", palette::textOnPrimary);
    view->videoButton = video;
    GameObject* closeHolder = UIObject("closeButtonHolder", content, {{290, 560}, {80, 80}});
    view->closeButton = MakeCloseButton("closeButton", closeHolder, {80, 80});
    // MakeCloseButton takes a panel size to place its button by; resetting the position centres
    // the button on its holder, which alone decides where it is. The holder is what starts hidden,
    // so the button can't be seen until the holder is active.
    view->closeButton->gameObject()->rectTransform()->anchoredPosition = {0, 0};

    BuildOfferPanel(view, content);
    for (GameObject* hidden :
         {hint, video->gameObject(), closeHolder, rays->gameObject(), flare->gameObject()})
        hidden->SetActive(false);
    content->SetActive(false);
    return view;
}

}  // namespace

// The offer is built second, so it is drawn over the calendar if both are showing.
RewardScreens BuildRewardScreens(GameObject* parent) {
    RewardScreens screens;
    screens.calendar = BuildCalendar(parent);
    screens.offer = BuildOffer(parent);
    return screens;
}

// ---------------------------------------------------------------- the drone

namespace {

// Where the drone may enter and leave: just beyond each edge, over the vehicle.
constexpr float kEdgeX = 480;
// Enlarges everything below `body`, the gift included, but not the tap area, which is its parent.
// The bottom of the gift box lies at 4 - 52 - 26 = -74, or about -100 when scaled, just inside the
// tap area's edge at -110. A larger scale needs a larger tap area.
constexpr float kDroneScale = 1.35f;
constexpr float kAnchorHeights[] = {140, 220, 300, 370};

// One rotor on its mast; the blade is returned for the spin.
GameObject* MakeRotor(const std::string& name, GameObject* body, float x, float y, float size, float alpha) {
    // The mast is 16 tall and centred 8 below `y`, so it ends exactly at the height of the blade.
    // Mast, blur and hub stay still; only the blade is handed back to be turned.
    Decoration(MakeImage(name + "Mast", body, {{x, y - 8}, {6, 16}}, Rounded(3), palette::outline));
    Decoration(MakeImage(name + "Blur", body, {{x, y}, {size, size * 0.22f}}, Glow(),
                         Color::white().WithAlpha(0.25f * alpha)));
    // `alpha` fades the blade and the blur but not the mast or hub, so the rear pair, at 0.55,
    // looks farther away than the front pair at 1.0.
    engine::Image* blade = Decoration(
        MakeImage(name + "Blade", body, {{x, y}, {size, 7}}, Rounded(3.5f), Color::Rgb(0xDCE6F0, alpha)));
    Decoration(MakeImage(name + "Hub", body, {{x, y}, {10, 10}}, Circle(10), palette::outline));
    return blade->gameObject();
}

}  // namespace

// The flight component sits on a stretched layer that stays active, while only the drone below it
// is hidden, so the component is not switched off together with what it moves. The layer has no
// image of its own.
Drone BuildDrone(GameObject* screen) {
    GameObject* flightObject = UIObject("droneFlight", screen, {});
    Stretch(flightObject);
    auto* flight = flightObject->AddComponent<RandomRVDrone>();
    for (float y : kAnchorHeights) {
        // Both sides get the same heights in the same order, so an index means the same height on
        // the right and on the left.
        flight->rightAnchors.push_back({kEdgeX, y});
        flight->leftAnchors.push_back({-kEdgeX, y});
    }

    GameObject* drone = UIObject("drone", flightObject, {{kEdgeX, kAnchorHeights[0]}, {240, 220}});
    flight->drone = drone;
    // The whole drone takes the tap: a clear area a little larger than it looks.
    engine::Image* hit =
        MakeImage("droneButtonView", drone, {{0, 0}, {240, 220}}, nullptr, Color::white().WithAlpha(0));
    auto* button = hit->gameObject()->AddComponent<engine::Button>();
    GameObject* tap = hit->gameObject();

    GameObject* body = UIObject("body", tap, {{0, 0}, {180, 170}});
    body->transform().SetLocalScale({kDroneScale, kDroneScale, 1});
    flight->body = body;
    // The gift hangs on a short line below the body and swings.
    GameObject* gift = UIObject("gift", body, {{0, 4}, {80, 80}});
    flight->gift = gift;
    // The line is 30 long and centred at -14, so its upper end is 1 above the centre of `gift`.
    // Turning `gift` therefore swings the box from the top of the line. The box begins at -52 + 26
    // = -26, and the line reaches -29, so they overlap without a gap.
    Decoration(MakeImage("line", gift, {{0, -14}, {3, 30}}, nullptr, palette::outline));
    Decoration(MakeImage("giftGlow", gift, {{0, -52}, {96, 96}}, Glow(), palette::warning.WithAlpha(0.35f)));
    Decoration(MakeImage("giftBox", gift, {{0, -52}, {52, 52}}, IconSprite("gift", 52), palette::danger));
    // The frame: arms, a rounded shell with a glass dome and a blinking light.
    Decoration(MakeImage("arms", body, {{0, 22}, {150, 9}}, Rounded(4.5f), palette::outline));
    // The rear rotors are built before the shell and the front ones after it, so the shell covers
    // the rear and is covered by the front. The blades are stored in the order rear left, rear
    // right, front left, front right.
    flight->rotorBlades.push_back(MakeRotor("rearLeft", body, -48, 44, 52, 0.55f));
    flight->rotorBlades.push_back(MakeRotor("rearRight", body, 48, 44, 52, 0.55f));
    Decoration(MakeImage("shell", body, {{0, 18}, {84, 38}},
                         RoundedGradient(palette::secondary, palette::secondaryDark, 19)));
    Decoration(
        MakeImage("dome", body, {{0, 34}, {40, 26}}, CircleGradient(palette::diamond, Color::Rgb(0x2F8FC0))));
    Decoration(MakeImage("light", body, {{30, 14}, {10, 10}}, Circle(10), palette::success));
    Decoration(MakeImage("skidLeft", body, {{-24, 0}, {6, 14}}, Rounded(3), palette::outline));
    Decoration(MakeImage("skidRight", body, {{24, 0}, {6, 14}}, Rounded(3), palette::outline));
    flight->rotorBlades.push_back(MakeRotor("frontLeft", body, -72, 36, 66, 1.0f));
    flight->rotorBlades.push_back(MakeRotor("frontRight", body, 72, 36, 66, 1.0f));
    drone->SetActive(false);
    return {flight, button};
}

// The background image is also the touch area, since the button component is added to the same
// object. The red dot is centred at 34 and is 22 wide, so it reaches 45 and stands 9 above the
// button's top edge at 36. The whole object starts hidden, and the caller gets the button
// component, not the object.
engine::Button* BuildGiftBox(GameObject* screen) {
    // At the right under the prestige button, while a gift is due.
    engine::Image* background = MakeImage("giftBoxButtonView", screen, {{290, 244}, {116, 72}},
                                          RoundedGradient(palette::primary, palette::primaryDark, 22));
    GameObject* button = background->gameObject();
    Localize(StackIconOverLabel(button, 72, "gift", 30, type::small, 100, palette::textOnPrimary).label,
             TextKey{"Daily_t7"});
    Decoration(MakeImage("dot", button, {{46, 34}, {22, 22}}, Circle(22), palette::danger));
    button->SetActive(false);
    return button->AddComponent<engine::Button>();
}

}  // namespace content
