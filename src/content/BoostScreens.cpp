/*
 * Builds two boost popups and their buttons on the game screen as trees of widgets, and stores the
 * widgets the views work with in the views' fields. BuildBoostScreens has to run first:
 * BuildBoostButtons puts tags, a glow and a badge into the fields of those popups and adds a timer
 * text inside one of them. WireBoostScreens then connects both to ads, messages and input. Some
 * parts are found again by their names, so a name changed in one function must be changed in the
 * others.
 */
#include "content/BoostScreens.h"

#include <algorithm>
#include <string>

#include "boosts/Speed2xView.h"
#include "boosts/TimeTravelStoreUI.h"
#include "boosts/TimeTravelView.h"
#include "content/Widgets.h"
#include "core/Constants.h"
#include "gameplay/ArrowScrollEffect.h"
#include "gameplay/GamePlayView.h"
#include "gameplay/GameTutorials.h"
#include "gameplay/InputManager.h"
#include "platform/ui/Slider.h"

namespace content {
namespace {

using engine::GameObject;
using engine::TextAnchor;
using namespace theme;

// The nitro's colour: a hot red, to tell it from the amber of the main actions.
constexpr Color kNitro = Color::Rgb(0xFF6B3D);
constexpr Color kNitroDark = Color::Rgb(0xC8401A);
constexpr Color kSuccessDark = Color::Rgb(0x3A9A3D);

// The column of boost buttons below the store button, on the left of the vehicle.
constexpr float kColumnX = -290;
// The centres are 80 apart and the buttons 72 high, which leaves a gap of 8 between them.
constexpr float kSpeedButtonY = 358;
constexpr float kTravelButtonY = 278;
constexpr engine::Vector2 kBarButtonSize{116, 72};

// A button with an icon before its label; `label` receives the label.
engine::Button* IconLabelButton(const std::string& name, GameObject* parent, Box box, const char* icon,
                                const std::string& text, ButtonStyle style, engine::Text** label = nullptr) {
    // The lookup below relies on MakeButton adding a child named "label" that carries a Text.
    engine::Button* button = MakeButton(name, parent, box, text, style);
    engine::Text* caption = button->gameObject()->FindChild("label")->GetComponent<engine::Text>();
    // Moves the label right and narrows it to make room for the icon. On a button 264 wide the
    // icon spans -106 to -70 and the label -63 to 111, measured from the centre.
    caption->rectTransform()->anchoredPosition = {24, 0};
    caption->rectTransform()->sizeDelta = {box.size.x - 90, box.size.y - 16};
    const Color tint = style == ButtonStyle::Primary ? palette::textOnPrimary : palette::text;
    MakeIcon("icon", button->gameObject(), {{-box.size.x / 2 + 44, 0}, {36, 36}}, icon, tint);
    // Callers that fill the label later pass a pointer to receive it; the others leave it null.
    if (label) *label = caption;
    return button;
}
// Builds the button with an empty label and lets Localize set the words from the key. The overload
// taking a string suits labels whose text is filled in elsewhere, such as prices.
engine::Button* IconLabelButton(const std::string& name, GameObject* parent, Box box, const char* icon,
                                const TextKey& key, ButtonStyle style) {
    engine::Text* caption = nullptr;
    engine::Button* button = IconLabelButton(name, parent, box, icon, std::string(), style, &caption);
    Localize(caption, key);
    return button;
}

// A green "free" button: the offer that costs nothing.
engine::Button* FreeButton(const std::string& name, GameObject* parent, Box box, const std::string& text,
                           engine::Text** label = nullptr) {
    engine::Button* button = IconLabelButton(name, parent, box, "gift", text, ButtonStyle::Primary, label);
    // The button is made as Primary to get that style's label and icon colours, and then just its
    // background is replaced with green. This needs the Image to sit on the button's own object.
    button->gameObject()->GetComponent<engine::Image>()->sprite = RoundedGradient(palette::success, kSuccessDark);
    return button;
}
engine::Button* FreeButton(const std::string& name, GameObject* parent, Box box, const TextKey& key) {
    engine::Text* caption = nullptr;
    engine::Button* button = FreeButton(name, parent, box, std::string(), &caption);
    Localize(caption, key);
    return button;
}

// The "FREE" tag a button wears while its free offer is due, on the button's top edge right of its
// icon; it grows to the right (over the band, clear of the icon) for the longer words of other
// languages.
engine::Image* FreeTag(const std::string& name, GameObject* button) {
    // The tag starts one kIconLabelGap to the right of the child named "icon"; if there is none,
    // the same gap is measured from the button's centre.
    const engine::GameObject* icon = button->FindChild("icon");
    const float iconRight = icon ? icon->rectTransform()->anchoredPosition.x + icon->rectTransform()->sizeDelta.x / 2 : 0;
    const float leftEdge = iconRight + kIconLabelGap;
    // On a bar button 72 high the edge is at 36 and the tag's centre at 28. The tag is 28 high, so
    // it reaches 42 and uses 6 of the 8 units between the buttons.
    const float topEdge = button->rectTransform()->sizeDelta.y / 2;
    // A little below the edge, so it stays clear of the button above in the column.
    const float tagY = topEdge - 8;
    // The size and place given here are provisional: the label has to exist before its width can
    // be measured, and the tag is fitted to it below.
    engine::Image* tag = Decoration(MakeImage(name, button, {{0, tagY}, {64, 28}}, Rounded(14), palette::success));
    engine::Text* label =
        MakeLabel("label", tag->gameObject(), {{0, 0}, {58, 24}}, TextKey{"Common_t5", true}, 16, palette::textOnPrimary);
    // A text 40 wide would need 54 and gets the minimum of 64; one 80 wide gets 94; one 100 wide
    // is held at 104, with 98 left for the label.
    const float width = std::clamp(label->preferredWidth() + 14, 64.0f, 104.0f);
    tag->rectTransform()->sizeDelta = {width, 28};
    // The position is that of the centre, so adding half the width keeps the left edge fixed while
    // the tag grows to the right.
    tag->rectTransform()->anchoredPosition = {leftEdge + width / 2, tagY};
    label->rectTransform()->sizeDelta = {width - 6, 24};
    tag->gameObject()->SetActive(false);
    return tag;
}

// A pointing hand that bobs over a free offer until it was used once.
GameObject* PointingHand(const std::string& name, GameObject* parent, engine::Vector2 position) {
    engine::Image* hand = MakeIcon(name, parent, {position, {56, 56}}, "hand", palette::warning);
    hand->gameObject()->AddComponent<ArrowScrollEffect>()->Play();
    hand->gameObject()->SetActive(false);
    return hand->gameObject();
}

// A ring drawn as a filled pie: only `fill` of it shows. Turned so that a three-quarter ring
// opens at the bottom.
engine::Image* GaugeRing(const std::string& name, GameObject* parent, float diameter, Color color) {
    engine::Image* ring = Decoration(MakeImage(name, parent, {{0, 0}, {diameter, diameter}}, Ring(diameter, 26), color));
    ring->type = engine::ImageType::Filled;
    ring->fillMethod = engine::FillMethod::Radial360;
    ring->fillOrigin = static_cast<int>(engine::Origin360::Bottom);
    ring->fillClockwise = true;
    // The fill runs clockwise from the bottom, so three quarters of it leave the lower right
    // quarter open. Turning the ring by 45 degrees clockwise brings the middle of that opening to
    // the bottom.
    ring->transform()->SetLocalEulerAngles({0, 0, -45});
    return ring;
}

// ---------------------------------------------------------------- the double-speed screen

void BuildGauge(Speed2xView* view, GameObject* card) {
    // BuildBoostButtons finds this object by the name "gauge" to add the time left, so the two
    // names must stay the same.
    GameObject* gauge = UIObject("gauge", card, {{0, 70}, {340, 340}});
    // The track shows the whole three-quarter arc and never changes here; the coloured ring has
    // the same diameter and is created after it, so it is drawn over the track.
    GaugeRing("gaugeTrack", gauge, 320, palette::surfaceRaised)->SetFillAmount(Speed2xView::kGaugeFull);
    engine::Image* fill = GaugeRing("timeSliderViewNew", gauge, 320, kNitro);
    fill->SetFillAmount(0);
    view->timeSliderViewNew = fill;
    MakeIcon("gaugeIcon", gauge, {{0, 78}, {52, 52}}, "fast-forward", kNitro);
    MakeLabel("timeLeftCaption", gauge, {{0, -58}, {240, 32}}, TextKey{"Nitro_t1"}, type::caption, palette::textMuted);
}

// The slider under the gauge: the same time on a straight bar, not to be dragged.
void BuildTimerSlider(Speed2xView* view, GameObject* card) {
    engine::Image* track = Decoration(MakeImage("timerSliderView", card, {{0, -150}, {460, 18}}, Rounded(9),
                                                palette::surfaceRaised));
    // The area is stretched over the track and the fill starts with no size of its own, because
    // the slider is given the fill as its fillRect and sets its extent.
    GameObject* area = UIObject("fillArea", track->gameObject(), {});
    Stretch(area);
    engine::Image* fill = Decoration(MakeImage("fill", area, {{0, 0}, {0, 0}}, Rounded(9), kNitro));
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    slider->fillRect = fill->rectTransform();
    // With no transition the bar keeps its colours although it isn't interactable.
    slider->transition = engine::Transition::None;
    slider->interactable = false;
    view->timerSliderView = slider;
    MakeLabel("sliderCaption", card, {{0, -186}, {460, 30}}, TextKey{"Nitro_t2"}, 20, palette::textMuted);
}

void BuildSpeedButtons(Speed2xView* view, GameObject* card) {
    // The two boxes are centred at -144 and 144 and are 264 wide, which leaves 24 between them.
    const Box videoBox{{-144, -290}, {264, 100}};
    const Box rightBox{{144, -290}, {264, 100}};
    view->watchAdButtonView = IconLabelButton("watchAdButtonView", card, videoBox, "video", TextKey{"Common_t6"},
                                              ButtonStyle::Primary);
    // The free button and the diamond button share the right-hand box, so just one of them should
    // be active at a time. The screen starts with the free one, and the diamond button is hidden
    // below.
    view->freeButtonButtonView = FreeButton("freeButtonButtonView", card, rightBox, TextKey{"Nitro_t3"});
    view->spendDiamondsButtonView = IconLabelButton("spendDiamondsButtonView", card, rightBox, "diamond", "",
                                                    ButtonStyle::Secondary, &view->speedDiamondCostText);
    view->spendDiamondsButtonView->gameObject()->SetActive(false);
    // Created after the buttons so that it is drawn over them, near the top right corner of the
    // free one.
    view->freeHandImage = PointingHand("freeHandImage", card, {rightBox.position.x + 96, rightBox.position.y + 58});
}

Speed2xView* BuildSpeedScreen(GameObject* parent) {
    auto* view = MakeScreen<Speed2xView>("Speed2xView", parent);
    GameObject* content = view->contextObject;
    MakeScrim(content);
    // Positions inside the card count from its centre. At 820 high it runs from -410 to 410, so
    // the footnote, whose lower edge is at -393, is close to the limit.
    const engine::Vector2 size{620, 820};
    // The name is used again: BuildBoostButtons looks for "speed2xCard" under contextObject.
    GameObject* card = MakePanel("speed2xCard", content, {{0, 0}, size})->gameObject();
    MakeBadge(card, size.y, "fast-forward", kNitro, kNitroDark, palette::text);
    view->closePopupButtonView = MakeCloseButton("closePopupButtonView", card, size);
    MakeLabel("title", card, {{0, 300}, {480, 64}}, TextKey{"Nitro_t4"}, type::title);
    // Starts empty and is handed to the view, unlike the title, which gets its words from a key.
    view->speedTextDetailText =
        MakeLabel("speedTextDetailText", card, {{0, 244}, {540, 40}}, "", type::body, palette::textMuted);
    BuildGauge(view, card);
    BuildTimerSlider(view, card);
    BuildSpeedButtons(view, card);
    MakeLabel("footnote", card, {{0, -378}, {540, 30}}, TextKey{"Nitro_t5"}, 20,
              palette::textMuted);
    content->SetActive(false);
    return view;
}

// ---------------------------------------------------------------- the time-travel screen

void BuildFreeTravel(TimeTravelView* view, TimeTravelStoreUI* offers, GameObject* section) {
    // The panel covers 40 to 220 above the section's centre, which leaves the space below it for
    // the diamond offers' title and rows.
    GameObject* large = MakePanel("largeOffer", section, {{0, 130}, {580, 180}}, palette::surfaceRaised)->gameObject();
    engine::Image* badge = Decoration(
        MakeImage("badge", large, {{-232, 36}, {76, 76}}, CircleGradient(palette::secondary, palette::secondaryDark)));
    MakeIcon("icon", badge->gameObject(), {{0, 0}, {40, 40}}, "hourglass", palette::background);
    offers->largeButton.Text = MakeLabel("Text", large, {{40, 36}, {440, 48}}, "",
                                         type::body, palette::text, TextAnchor::MiddleLeft);
    const Box buttonBox{{0, -40}, {540, 84}};
    // The video button and the free button fill the same box, and neither is hidden here. The free
    // one is created later, so it covers the other while both are active.
    offers->largeButton.button = IconLabelButton("largeButton", large, buttonBox, "video", "", ButtonStyle::Primary,
                                                 &offers->largeButton.priceText);
    view->freeButtonView = FreeButton("freeButtonView", large, buttonBox, "", &view->freeButtonpriceText);
    view->freeHandImage = PointingHand("freeHandImage", large, {232, 16});
}

void BuildDiamondTravels(TimeTravelStoreUI* offers, GameObject* section) {
    MakeLabel("diamondOffersTitle", section, {{0, 0}, {580, 40}}, TextKey{"Turbo_t1"}, type::body, palette::text,
              TextAnchor::MiddleLeft);
    // There is one row for each entry of TIME_TRAVEL_VALUE, added in the same order, so the
    // position in buttonInfos matches the position in that list.
    for (size_t i = 0; i < core::Constants::TIME_TRAVEL_VALUE.size(); ++i) {
        // Rows are 120 apart and 108 high, which leaves 12 between them: the first three sit at
        // -76, -196 and -316. A fourth at -436 would reach -490, past the card's lower edge at
        // -430, so a longer list needs a new layout.
        const float y = -76.0f - 120.0f * static_cast<float>(i);
        GameObject* row =
            MakePanel("timeTravelOffer" + std::to_string(i), section, {{0, y}, {580, 108}}, palette::surfaceRaised)
                ->gameObject();
        MakeIcon("icon", row, {{-250, 0}, {44, 44}}, "history", palette::secondary);
        ButtonInfo info;
        info.Text = MakeLabel("Text", row, {{-76, 20}, {280, 44}}, "", type::body, palette::text, TextAnchor::MiddleLeft);
        info.unitsInfoText =
            MakeLabel("unitsInfoText", row, {{-76, -22}, {280, 36}}, "", type::caption, palette::cell, TextAnchor::MiddleLeft);
        // The button's own label becomes the price text, while the two labels to its left are kept
        // in separate fields.
        info.button = IconLabelButton("button", row, {{180, 0}, {190, 76}}, "diamond", "", ButtonStyle::Secondary,
                                      &info.priceText);
        offers->buttonInfos.push_back(info);
    }
}

TimeTravelView* BuildTravelScreen(GameObject* parent) {
    auto* view = MakeScreen<TimeTravelView>("TimeTravelView", parent);
    GameObject* content = view->contextObject;
    MakeScrim(content);
    const engine::Vector2 size{640, 860};
    GameObject* card = MakePanel("timeTravelCard", content, {{0, 0}, size})->gameObject();
    MakeBadge(card, size.y, "hourglass", palette::secondary, palette::secondaryDark, palette::background);
    view->closedButtonView = MakeCloseButton("closedButtonView", card, size);
    MakeLabel("title", card, {{0, 320}, {480, 64}}, TextKey{"Turbo_t2"}, type::title);
    MakeLabel("subtitle", card, {{0, 264}, {560, 40}}, TextKey{"Turbo_t3"}, type::body,
              palette::textMuted);
    // The section has the card's size and centre, so positions inside it can be read as positions
    // on the card.
    GameObject* section = UIObject("timeTravelStoreUI", card, {{0, 0}, size});
    auto* offers = section->AddComponent<TimeTravelStoreUI>();
    // The offers live in a component of their own on the section; the view reaches them through
    // this field, and BuildFreeTravel fills both objects.
    view->timeTravelStoreUI = offers;
    BuildFreeTravel(view, offers, section);
    BuildDiamondTravels(offers, section);
    content->SetActive(false);
    return view;
}

// ---------------------------------------------------------------- the command-bar buttons

// A round-cornered button of the column: an icon over a short label.
engine::Button* BarButton(const std::string& name, GameObject* parent, engine::Vector2 position, const char* icon,
                          const TextKey& label, Color top, Color bottom) {
    engine::Image* background = MakeImage(name, parent, {position, kBarButtonSize}, RoundedGradient(top, bottom, 22));
    GameObject* button = background->gameObject();
    // StackIconOverLabel creates the label without words, and Localize sets them from the key. The
    // label may be 104 wide on a button of 116.
    IconOverLabel pair = StackIconOverLabel(button, kBarButtonSize.y, icon, 30, type::small, 104, palette::text);
    Localize(pair.label, label);
    return button->AddComponent<engine::Button>();
}

// Groups the button, its glow, timer box and hand under one holder, so BuildBoostButtons can move
// them all in the drawing order as one object. The widgets are shared out among three owners: the
// game view, the popup's view and the tutorials.
void BuildSpeedButton(GamePlayView* view, GameObject* screen, GameTutorials* tutorials, Speed2xView* speed) {
    // The glow is drawn behind the button, the badge's outline around it.
    GameObject* holder = UIObject("speed2XButtonHolder", screen, {{kColumnX, kSpeedButtonY}, kBarButtonSize});
    engine::Image* glow = Decoration(MakeImage("scoreHighlighterImageView", holder, {{0, 0}, {230, 180}}, Glow(),
                                               palette::warning.WithAlpha(0.8f)));
    glow->gameObject()->SetActive(false);
    engine::Button* button = BarButton("speed2XButtonView", holder, {0, 0}, "fast-forward", TextKey{"Nitro_t6"}, kNitro, kNitroDark);
    view->speed2XButtonView = button;
    GameObject* face = button->gameObject();
    engine::Image* badge = Decoration(MakeImage("score2xImageView", face, {}, Outline(22, 4), palette::warning));
    engine::RectTransform* rect = badge->rectTransform();
    rect->Stretch();
    // On a stretched rectangle this is added to the parent's size: 116 by 72 becomes 126 by 82,
    // which is 5 beyond each edge.
    rect->sizeDelta = {10, 10};  // a little outside the button's edge
    badge->gameObject()->SetActive(false);
    // The tag hangs on the button itself, not on the holder, because FreeTag measures the button's
    // height and its icon.
    engine::Image* tag = FreeTag("freeNotificationImage", face);

    // The time left, in a box beside the button while the boost runs.
    engine::Image* box = MakePanel("speed2XButtonTimerBox", holder, {{130, 0}, {136, 44}}, palette::surface.WithAlpha(0.9f));
    Decoration(box);
    MakeIcon("clockIcon", box->gameObject(), {{-48, 0}, {24, 24}}, "clock", palette::warning);
    // The zeros are a placeholder that stands until the game view writes a time.
    view->speed2XButtonTimerTextView = MakeLabel("speed2XButtonTimerTextView", box->gameObject(), {{14, 0}, {100, 34}},
                                                 "00:00:00", type::caption, palette::warning);
    box->gameObject()->SetActive(false);

    // These widgets stand on the game screen but belong to the popup's view, so that view must
    // already have been built.
    speed->score2xImageView = badge;
    speed->scoreHighlighterImageView = glow;
    speed->freeNotificationImage = tag;
    // The last child of the holder, so it is drawn over the timer box, whose area it overlaps.
    engine::Image* hand = MakeIcon("speed2xHand", holder, {{84, 22}, {40, 40}}, "hand", palette::warning);
    auto* bob = hand->gameObject()->AddComponent<ArrowScrollEffect>();
    bob->distance = 10;
    bob->Play();
    hand->gameObject()->SetActive(false);
    tutorials->speed2xHand = hand;
}

// Has no holder: the button and its hand are both placed directly on the screen. The hand
// therefore needs the column's position added to its offset, and BuildBoostButtons has to move it
// in the drawing order separately.
void BuildTravelButton(GamePlayView* view, GameObject* screen, GameTutorials* tutorials, TimeTravelView* travel) {
    engine::Button* button = BarButton("timeTravelButtonView", screen, {kColumnX, kTravelButtonY}, "hourglass",
                                       TextKey{"Turbo_t4"}, palette::secondary, palette::secondaryDark);
    view->timeTravelButtonView = button;
    // As with the speed button, the tag sits on the game screen while the popup's view holds it.
    travel->freeNotificationImage = FreeTag("freeNotificationImage", button->gameObject());
    engine::Image* hand =
        MakeIcon("timeTravelHand", screen, {{kColumnX + 84, kTravelButtonY + 22}, {40, 40}}, "hand", palette::warning);
    auto* bob = hand->gameObject()->AddComponent<ArrowScrollEffect>();
    bob->distance = 10;
    bob->Play();
    hand->gameObject()->SetActive(false);
    tutorials->timeTravelHand = hand;
}

}  // namespace

// Builds both popups hidden and returns their views, which the other two public functions take as
// input.
BoostScreens BuildBoostScreens(GameObject* parent) {
    BoostScreens screens;
    screens.speed = BuildSpeedScreen(parent);
    screens.travel = BuildTravelScreen(parent);
    return screens;
}

void BuildBoostButtons(GamePlayView* view, GameObject* screen, GameTutorials* tutorials, const BoostScreens& boosts) {
    BuildSpeedButton(view, screen, tutorials, boosts.speed);
    BuildTravelButton(view, screen, tutorials, boosts.travel);
    // Drawn right after the store button, so the vehicle chooser's list opens over the column.
    if (GameObject* store = screen->FindChild("storeButtonView")) {
        // The widgets were just added at the end, so pulling them forward leaves the store
        // button's index unchanged. With the store at 5, the holder goes to 6, the travel button
        // to 7 and its hand to 8; a name that isn't found uses up no place.
        int after = store->GetSiblingIndex() + 1;
        for (const char* name : {"speed2XButtonHolder", "timeTravelButtonView", "timeTravelHand"})
            if (GameObject* o = screen->FindChild(name)) o->SetSiblingIndex(after++);
    }
    // The boost's time left, in the middle of the gauge.
    GameObject* gauge = boosts.speed->contextObject->FindChild("speed2xCard")->FindChild("gauge");
    // Added here and not in BuildSpeedScreen because the text belongs to the game view, which that
    // function doesn't receive. Being created after the rings, it is drawn over them.
    view->speed2XPopupTimerTextView =
        MakeLabel("speed2XPopupTimerTextView", gauge, {{0, 4}, {260, 72}}, "00:00:00", type::title, palette::text);
}

// Meant to run once for a pair of popups, since a second call would add both to uiObjects again.
// The pointers are stored as given, so the ads and popup objects have to stay alive as long as the
// views use them.
void WireBoostScreens(const BoostScreens& boosts, StoreScript* ads, PopupView* popup, InputManager* input) {
    // The list receives the objects that hold the popups' content, the same ones the build
    // functions switch off, and not the view components.
    input->uiObjects.push_back(boosts.speed->contextObject);
    input->uiObjects.push_back(boosts.travel->contextObject);
    boosts.speed->storeScript = ads;
    boosts.speed->popupScreen = popup;
    boosts.travel->storeScript = ads;
    boosts.travel->popupScreen = popup;
}

}  // namespace content
