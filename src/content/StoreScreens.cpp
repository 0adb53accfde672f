/*
 * Builds two hidden screens: the store, a header over one long scrolling list, and the result
 * screen shown for a time travel. BuildStoreScreens makes both. Each section builder adds its
 * cards to the list at hand-chosen heights that FromTop turns into positions, and saves the texts
 * and buttons in StoreView, DailyBonusScript or TimeTravelStoreUI. Amounts and prices start empty
 * or with a placeholder, and no button gets a listener here, so those components have to supply
 * both. In BuildStore the scroll area must come first, because it returns the list that the
 * sections fill.
 */
#include "content/StoreScreens.h"

#include <string>

#include "boosts/TimeTravelStoreUI.h"
#include "boosts/TimeTraveledView.h"
#include "content/PopupScreens.h"
#include "content/Widgets.h"
#include "core/Constants.h"
#include "gameplay/ArrowScrollEffect.h"
#include "gameplay/ConstantRotation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/ScrollRect.h"
#include "store/DailyBonusScript.h"
#include "store/StoreView.h"

namespace content {
namespace {

using engine::GameObject;
using engine::TextAnchor;
using namespace theme;

// The store's regions: a header, then the scrolling sections below it.
constexpr float kHeaderY = 572;
// The header spans 572 plus and minus 68, that is 504 to 640, so its lower edge meets kViewTop. A
// change to its height or place needs the same change there.
constexpr float kHeaderHeight = 136;
constexpr float kViewTop = 504;
// Together with kViewTop this gives a window of 504 + 640 = 1144 units, so on a 9:16 screen the
// list can scroll by 1800 - 1144 = 656.
constexpr float kViewBottom = -640;
// A fixed height, not computed from the sections. Time travel row i ends 1538 + 124 i below the
// list's top, so a third row ends at 1786 and still fits, while a fourth would end at 1910 and run
// past the end. Raising this value keeps every section at its distance from the top, because
// FromTop counts from it.
constexpr float kContentHeight = 1800;
// The sections start this far below the top of the list (their tops below are given with 40 more).
constexpr float kTopGap = 40;
constexpr float kCardWidth = 660;

// Places `box` with its top edge `top` units below the top of the scrolling content.
Box FromTop(float top, float x, engine::Vector2 size) {
    // Positions count upwards from the list's middle, hence the half height. For the free diamonds
    // card, with top 150 and height 330, y is 900 - 110 - 165 = 625; its upper edge is then at
    // 790, 110 below the list's top at 900.
    return {{x, kContentHeight / 2 - (top - kTopGap) - size.y / 2}, size};
}

// A title row is 56 tall and nothing reserves that space: callers pick the next top themselves.
// The first title, at 80, ends at 136, 14 above the card at 150.
void SectionTitle(const std::string& name, GameObject* content, float top, const TextKey& text,
                  const char* icon, Color iconColor) {
    GameObject* row = UIObject(name, content, FromTop(top, 0, {kCardWidth, 56}));
    MakeIcon("icon", row, {{-kCardWidth / 2 + 24, 0}, {40, 40}}, icon, iconColor);
    MakeLabel("title", row, {{30, 0}, {kCardWidth - 60, 52}}, text, type::title, palette::text, TextAnchor::MiddleLeft);
}

// A button with an icon before its label.
engine::Button* IconLabelButton(const std::string& name, GameObject* parent, Box box, const char* icon,
                                const std::string& text, ButtonStyle style, engine::Text** label) {
    engine::Button* button = MakeButton(name, parent, box, text, style);
    engine::Text* caption = button->gameObject()->FindChild("label")->GetComponent<engine::Text>();
    // Shifts the label to clear the icon. In a 230 by 96 box it is 150 wide and starts at x -51,
    // while the icon, centred at -115 + 40 = -75, ends at -58.
    caption->rectTransform()->anchoredPosition = {24, 0};
    caption->rectTransform()->sizeDelta = {box.size.x - 80, box.size.y - 16};
    const Color tint = style == ButtonStyle::Primary ? palette::textOnPrimary : palette::text;
    MakeIcon("icon", button->gameObject(), {{-box.size.x / 2 + 40, 0}, {34, 34}}, icon, tint);
    // `label` is optional; callers that fill in the text later pass a pointer to receive it.
    if (label) *label = caption;
    return button;
}
// Builds the button with an empty text first, then lets Localize fill the caption from the
// language table. The caption can't be null there, because its address is passed on.
engine::Button* IconLabelButton(const std::string& name, GameObject* parent, Box box, const char* icon,
                                const TextKey& key, ButtonStyle style) {
    engine::Text* caption = nullptr;
    engine::Button* button = IconLabelButton(name, parent, box, icon, std::string(), style, &caption);
    Localize(caption, key);
    return button;
}

// ---------------------------------------------------------------- free diamonds

void BuildFreeDiamonds(StoreView* store, DailyBonusScript* bonus, GameObject* content) {
    SectionTitle("freeDiamondsTitle", content, 80, TextKey{"Store_t30"}, "diamond", palette::diamond);
    // What is added straight to this card (glow, badge, amount and caption) shows in both states;
    // only the two groups below are switched.
    GameObject* card = MakePanel("freeDiamondsCard", content, FromTop(150, 0, {kCardWidth, 330}))->gameObject();
    Decoration(MakeImage("glow", card, {{-222, 40}, {230, 230}}, Glow(), palette::diamond.WithAlpha(0.35f)));
    engine::Image* badge =
        Decoration(MakeImage("badge", card, {{-222, 40}, {136, 136}}, CircleGradient(palette::diamond, Color::Rgb(0x2F8FC0))));
    MakeIcon("icon", badge->gameObject(), {{0, 0}, {72, 72}}, "diamond", palette::background);
    store->freeDiamondText =
        MakeLabel("freeDiamondText", card, {{-20, 78}, {200, 72}}, "+ 2", type::display, palette::diamond, TextAnchor::MiddleLeft);
    MakeLabel("caption", card, {{-20, 20}, {200, 40}}, TextKey{"Store_t31"}, type::caption, palette::textMuted,
              TextAnchor::MiddleLeft);

    // While videos can be watched: the button and the cycle's counter.
    GameObject* counter = UIObject("adCounterObject", card, {{0, 0}, {kCardWidth, 330}});
    // The counter and timer groups cover the same area, and the button and the clock share the
    // spot 186, 48, so only one group may be active at a time. DailyBonusScript holds both; as
    // built, the counter is on and the timer off.
    bonus->adCounterObject = counter;
    // StoreView holds the button, the counter text and the bar, but their group belongs to
    // DailyBonusScript, so hiding the group takes them away whatever the store does.
    store->freeDiamondButton = IconLabelButton("freeDiamondButton", counter, {{186, 48}, {230, 96}}, "video", TextKey{"Nitros_t3"},
                                               ButtonStyle::Primary);
    MakeLabel("counterCaption", counter, {{-160, -74}, {300, 36}}, TextKey{"Store_t32"}, type::caption,
              palette::textMuted, TextAnchor::MiddleLeft);
    store->adRewardCounterText = MakeLabel("adRewardCounterText", counter, {{250, -74}, {120, 40}}, "0/5", type::body,
                                           palette::text, TextAnchor::MiddleRight);
    store->counterProgressImage = MakeProgressBar("counterProgress", counter, {{0, -122}, {580, 24}}, palette::diamond);

    // While a finished round waits: the time left.
    GameObject* timer = UIObject("timerObject", card, {{0, 0}, {kCardWidth, 330}});
    bonus->timerObject = timer;
    MakeLabel("timerCaption", timer, {{0, -62}, {580, 36}}, TextKey{"Store_t33"}, type::caption,
              palette::textMuted);
    bonus->dailyBonusRemainingTimeTextObject =
        MakeLabel("dailyBonusRemainingTimeTextObject", timer, {{0, -112}, {580, 56}}, "00:00:00", type::title,
                  palette::warning);
    MakeIcon("clockIcon", timer, {{186, 48}, {72, 72}}, "clock", palette::textMuted);
    timer->SetActive(false);

    // The pointing hand over the button, until the button was used once.
    store->tutHand1 = IconSprite("hand", 64);
    // The image below gets its own picture from MakeIcon; these two sprites are only kept in the
    // store for later use.
    store->tutHand2 = IconSprite("hand", 56);
    engine::Image* hand = MakeIcon("tutDiamondHandImage", counter, {{292, 0}, {56, 56}}, "hand", palette::warning);
    // As a child of the counter group the hand disappears together with the button. Play runs
    // during building, before BuildStore hides the content.
    hand->gameObject()->AddComponent<ArrowScrollEffect>()->Play();
    store->tutDiamondHandImage = hand;
}

// ---------------------------------------------------------------- cell packs

void BuildCellPacks(StoreView* store, GameObject* content) {
    SectionTitle("cellPacksTitle", content, 520, TextKey{"Store_t34"}, "bolt", palette::cell);
    // One card per entry of UNITS_VALUE, but the space is fixed. Two rows end at 890 + 280 = 1170;
    // a fifth pack would start at 1190 and run into the time travel title at 1210, so the sections
    // below would have to move first.
    const size_t packs = core::Constants::UNITS_VALUE.size();
    for (size_t i = 0; i < packs; ++i) {
        // Even indexes go left and odd ones right, and the integer division i / 2 gives the row:
        // pack 3 gets x 170 and top 590 + 300 = 890. Cards 320 wide span -330 to -10 and 10 to
        // 330, which fills kCardWidth with a gap of 20.
        const float x = i % 2 == 0 ? -170.0f : 170.0f;
        const float top = 590.0f + 300.0f * static_cast<float>(i / 2);
        const std::string name = "unitPack" + std::to_string(i);
        GameObject* card = MakePanel(name, content, FromTop(top, x, {320, 280}))->gameObject();
        Decoration(MakeImage("glow", card, {{0, 70}, {170, 170}}, Glow(), palette::cell.WithAlpha(0.25f)));
        engine::Image* badge = Decoration(
            MakeImage("badge", card, {{0, 72}, {96, 96}}, CircleGradient(palette::cell, palette::primaryDark)));
        MakeIcon("icon", badge->gameObject(), {{0, 0}, {50, 50}}, "bolt", palette::textOnPrimary);
        // unitText, unitButtons and unitButtonText grow together, so index i is the same pack in
        // all three. Leaving out one push would pair later buttons with the wrong texts.
        store->unitText.push_back(MakeLabel("unitText", card, {{0, -4}, {290, 52}}, "", type::title, palette::text));
        // The caption keeps clear of the price button under it, also with the taller Chinese and Japanese glyphs.
        MakeLabel("caption", card, {{0, -46}, {290, 28}}, TextKey{"Store_t11"}, type::caption, palette::textMuted);
        engine::Text* price = nullptr;
        store->unitButtons.push_back(IconLabelButton("unitButton", card, {{0, -100}, {250, 68}}, "diamond", "",
                                                     ButtonStyle::Secondary, &price));
        store->unitButtonText.push_back(price);
    }
}

// ---------------------------------------------------------------- time travel

void BuildTimeTravel(StoreView* store, GameObject* content) {
    SectionTitle("timeTravelTitle", content, 1210, TextKey{"Turbo_t2"}, "fast-forward", palette::secondary);
    // Shares the list's centre and height, so FromTop gives the right places for children of this
    // section too. Moving it would shift every offer.
    GameObject* section = UIObject("timeTravelStoreUI", content, {{0, 0}, {720, kContentHeight}});
    auto* offers = section->AddComponent<TimeTravelStoreUI>();
    store->timeTravelStoreUI = offers;

    // Ends at 1276 + 176 = 1452, 14 above the first row at 1466.
    GameObject* large = MakePanel("largeOffer", section, FromTop(1276, 0, {kCardWidth, 176}))->gameObject();
    engine::Image* badge = Decoration(
        MakeImage("badge", large, {{-258, 22}, {92, 92}}, CircleGradient(palette::secondary, palette::secondaryDark)));
    MakeIcon("icon", badge->gameObject(), {{0, 0}, {48, 48}}, "hourglass", palette::background);
    offers->largeButton.Text = MakeLabel("Text", large, {{20, 46}, {420, 48}}, "", type::body,
                                         palette::text, TextAnchor::MiddleLeft);
    // The price text is written straight into largeButton through the last argument, so both
    // fields are set once this statement is done.
    offers->largeButton.button = IconLabelButton("largeButton", large, {{44, -34}, {520, 84}}, "video", "",
                                                 ButtonStyle::Primary, &offers->largeButton.priceText);

    // Row i shows entry i of TIME_TRAVEL_VALUE, and buttonInfos keeps that order. Rows are 112
    // tall with a step of 124, which leaves 12 units between them.
    for (size_t i = 0; i < core::Constants::TIME_TRAVEL_VALUE.size(); ++i) {
        const float top = 1466.0f + 124.0f * static_cast<float>(i);
        GameObject* row =
            MakePanel("timeTravelOffer" + std::to_string(i), section, FromTop(top, 0, {kCardWidth, 112}))->gameObject();
        MakeIcon("icon", row, {{-282, 0}, {44, 44}}, "history", palette::secondary);
        // push_back copies this local, so every field has to be set before it; a later change to
        // `info` would not reach the stored offer.
        ButtonInfo info;
        info.Text = MakeLabel("Text", row, {{-100, 20}, {300, 44}}, "", type::body, palette::text, TextAnchor::MiddleLeft);
        info.unitsInfoText = MakeLabel("unitsInfoText", row, {{-100, -22}, {300, 36}}, "", type::caption,
                                       palette::cell, TextAnchor::MiddleLeft);
        info.button = IconLabelButton("button", row, {{212, 0}, {200, 76}}, "diamond", "", ButtonStyle::Secondary,
                                      &info.priceText);
        offers->buttonInfos.push_back(info);
    }
}

// ---------------------------------------------------------------- the store

void BuildHeader(StoreView* store, GameObject* content) {
    // The header is a child of the screen's content, not of the list, so it stays put while the
    // sections scroll.
    engine::Image* header = MakeImage("header", content, {{0, kHeaderY}, {720, kHeaderHeight}},
                                      VerticalGradient(palette::backgroundTop, palette::surface));
    GameObject* bar = header->gameObject();
    MakeIcon("cartIcon", bar, {{-120, 0}, {44, 44}}, "cart", palette::primary);
    MakeLabel("title", bar, {{20, 0}, {220, 64}}, TextKey{"Store_t35"}, type::display, palette::text);
    engine::Image* chip = MakePanel("diamondChip", bar, {{-250, 0}, {180, 60}}, palette::surfaceRaised);
    MakeIcon("diamondIcon", chip->gameObject(), {{-58, 0}, {36, 36}}, "diamond", palette::diamond);
    store->diamondBalanceText = MakeLabel("diamondBalanceText", chip->gameObject(), {{18, 0}, {110, 44}}, "0",
                                          type::body, palette::text, TextAnchor::MiddleLeft);
    const engine::Vector2 size{720, kHeaderHeight};
    store->closedButtonView = MakeCloseButton("closedButtonView", bar, size);
    // Replaces the position MakeCloseButton chose, to centre the button on the bar's height.
    store->closedButtonView->gameObject()->rectTransform()->anchoredPosition = {300, 0};
}

GameObject* BuildScrollArea(StoreView* store, GameObject* content) {
    const float height = kViewTop - kViewBottom;
    GameObject* viewport = UIObject("scrollRect", content, {{0, (kViewTop + kViewBottom) / 2}, {720, height}});
    // Cuts the list off at the viewport's edges; without it the 1800 unit list would show behind
    // the header and below the window.
    viewport->AddComponent<engine::Mask>();
    // The list takes drags anywhere, also between its cards.
    Decoration(MakeImage("dragArea", viewport, {}, nullptr, Color::white().WithAlpha(0)))->raycastTarget = true;
    // Follows the viewport's size, so the whole window still takes drags after BuildStore
    // stretches it for a tall screen.
    viewport->FindChild("dragArea")->rectTransform()->Stretch();
    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    GameObject* list = UIObject("content", viewport, {{0, 0}, {720, kContentHeight}});
    engine::RectTransform* rect = list->rectTransform();
    // Hangs the list from the viewport's top edge, so the store opens at its first section
    // whatever the window's height. Centred, the 1800 list would start (1800 - 1144) / 2 = 328
    // units above the edge.
    rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
    rect->pivot = {0.5f, 1.0f};
    // Set after the anchors and the pivot because it is the offset between them: zero puts the
    // list's top on the viewport's top. As both anchors are the same point, the size stays 720 by
    // 1800.
    rect->anchoredPosition = {0, 0};
    scroll->content = rect;
    store->scrollRect = scroll;
    return list;
}

// Fills the content first, then pins its parts to the edges, and hides it last. A part added to
// the content after the pinning would keep its plain centred place on tall screens.
StoreView* BuildStore(GameObject* parent) {
    auto* store = MakeScreen<StoreView>("StoreView", parent);
    // A canvas of its own, sorted with its parent until the store has to open above the offline screen.
    store->gameObject()->AddComponent<engine::Canvas>();
    // Shares the store's object, and BuildFreeDiamonds fills its fields along with the store's.
    auto* bonus = store->gameObject()->AddComponent<DailyBonusScript>();
    GameObject* content = store->contextObject;
    Stretch(MakeImage("background", content, {}, VerticalGradient(palette::backgroundTop, palette::background))
                ->gameObject());
    GameObject* list = BuildScrollArea(store, content);
    BuildFreeDiamonds(store, bonus, list);
    BuildCellPacks(store, list);
    BuildTimeTravel(store, list);
    BuildHeader(store, content);

    // The arrow that invites scrolling, near the bottom edge.
    engine::Image* arrow = MakeIcon("scrollDownImageView", content, {{0, StoreView::kArrowUpY}, {56, 56}},
                                    "arrow-down", palette::primary);
    // Moving the anchors to the bottom middle changes what the icon's y means: kArrowUpY now
    // counts from the lower edge and no longer from the centre.
    engine::RectTransform* rect = arrow->rectTransform();
    rect->anchorMin = rect->anchorMax = {0.5f, 0.0f};
    store->scrollDownImageView = arrow;
    // On a screen taller than 9:16 the header stays at the top, the arrow at the foot, and the
    // list grows between them.
    PinToNearerEdge(content);
    // The list's parent is the viewport, itself a child of the content, so it is stretched after
    // the pinning to have the last word on its anchors. On a 9:16 screen it keeps its 1144 units.
    StretchBetween(list->parent(), kViewBottom, kViewTop);
    content->SetActive(false);
    return store;
}

// ---------------------------------------------------------------- the result screen

TimeTraveledView* BuildResult(GameObject* parent) {
    auto* view = MakeScreen<TimeTraveledView>("TimeTraveledView", parent);
    // Its own raised canvas places this screen by kResultScreenOrder and not by its position among
    // the other overlays.
    RaiseCanvas(view->gameObject(), kRaisedLayer, kResultScreenOrder);
    GameObject* content = view->contextObject;
    MakeScrim(content);

    // This panel and the card below are both centred, so only one may show at a time. As built,
    // this one is on and the card off. It has no button, so the code behind the view has to move
    // on to the card.
    GameObject* travelling = MakePanel("timeTravelLoadingPopup", content, {{0, 0}, {560, 380}})->gameObject();
    // 380 repeats the panel's height, which MakeBadge takes as its second argument; change both
    // together.
    MakeBadge(travelling, 380, "hourglass", palette::secondary, palette::secondaryDark, palette::background);
    MakeLabel("title", travelling, {{0, 40}, {500, 64}}, TextKey{"Store_t36"}, type::title);
    engine::Image* spinner = MakeIcon("spinner", travelling, {{0, -80}, {72, 72}}, "spinner", palette::secondary);
    auto* spin = spinner->gameObject()->AddComponent<ConstantRotation>();
    spin->axis = {0, 0, 1};
    spin->rate = -240;
    view->timeTravelLoadingPopup = travelling;

    // One value for the panel and the badge, so resizing the card keeps them matched.
    const engine::Vector2 size{600, 520};
    GameObject* card = MakePanel("timeTravelPopup", content, {{0, 0}, size})->gameObject();
    MakeBadge(card, size.y, "bolt", palette::cell, palette::primaryDark, palette::textOnPrimary);
    view->timeTravelTimeText = MakeLabel("timeTravelTimeText", card, {{0, 110}, {540, 80}}, "", type::body, palette::textMuted);
    MakeIcon("cellIcon", card, {{-150, 6}, {64, 64}}, "bolt", palette::cell);
    view->cellText = MakeLabel("cellText", card, {{40, 6}, {340, 96}}, "", type::display, palette::cell, TextAnchor::MiddleLeft);
    MakeLabel("caption", card, {{0, -60}, {500, 36}}, TextKey{"Store_t37"}, type::caption, palette::textMuted);
    view->okButtonView = MakeButton("okButtonView", card, {{0, -170}, {400, 96}}, TextKey{"Common_t1"});
    view->timeTravelPopup = card;

    // The burst sits beside the card, not inside it, so hiding the card does not hide the
    // particles.
    GameObject* burst = UIObject("timeTravelParticles", content, {{0, 40}, {10, 10}});
    auto* particles = burst->AddComponent<engine::ParticleSystem>();
    particles->startColor = palette::cell;
    particles->burstCount = 40;
    particles->startSize = 14;
    particles->startSpeed = 420;
    particles->startLifetime = 0.8f;
    particles->duration = 0.4f;
    view->timeTravelParticles = burst;
    // Only the card is switched off by itself; activating the content therefore brings up the
    // scrim and the waiting panel.
    card->SetActive(false);
    content->SetActive(false);
    return view;
}

}  // namespace

// Both screens start hidden below `parent`. The struct only carries pointers to the two views, so
// it is of use only as long as their objects exist.
StoreScreens BuildStoreScreens(GameObject* parent) {
    StoreScreens screens;
    screens.store = BuildStore(parent);
    screens.result = BuildResult(parent);
    return screens;
}

}  // namespace content
