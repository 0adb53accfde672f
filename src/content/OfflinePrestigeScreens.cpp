/*
 * Builds two hidden overlay screens, the offline earnings and the prestige question, and stores
 * their buttons and texts in the views. The code here only lays out objects: most value texts
 * start empty or with a placeholder, and no click handlers are attached. Both builders follow one
 * order: make the screen, fill its content object, then switch that content off. Positions are
 * relative to the centre of the direct parent, so moving a panel moves what it holds.
 */
#include "content/OfflinePrestigeScreens.h"

#include <string>

#include "boosts/OfflineEnergyView.h"
#include "boosts/PrestigeView.h"
#include "content/Widgets.h"
#include "platform/ui/ParticleSystem.h"

namespace content {
namespace {

using engine::GameObject;
using engine::TextAnchor;
using namespace theme;

// ---------------------------------------------------------------- offline earnings

constexpr engine::Vector2 kOfflineCard{640, 940};
// Shared by the offer buttons and the facts panel, so their edges line up. The parts inside them
// have fixed positions and do not follow a change of this width.
constexpr float kOfferWidth = 580;
constexpr float kOfferHeight = 112;

// One line of the facts panel: what it is on the left, its value on the right.
engine::Text* FactRow(const std::string& name, GameObject* panel, float y, const char* icon,
                      const TextKey& caption) {
    // The row is 540 wide. The icon ends at -235, the caption spans -225 to 105 and the value 110
    // to 270, which is the row's right edge.
    GameObject* row = UIObject(name + "Row", panel, {{0, y}, {kOfferWidth - 40, 52}});
    MakeIcon("icon", row, {{-250, 0}, {30, 30}}, icon, palette::textMuted);
    MakeLabel("caption", row, {{-60, 0}, {330, 44}}, caption, type::caption, palette::textMuted,
              TextAnchor::MiddleLeft);
    // The value label gets the bare name and the row the name with "Row" added, so the two objects
    // stay distinct when looked up by name.
    return MakeLabel(name, row, {{190, 0}, {160, 44}}, "", type::body, palette::text,
                     TextAnchor::MiddleRight);
}

// A multiplied offer: the multiplier large on the left, the cells it pays beside it, and what it
// costs (a video or diamonds) on the right.
struct Offer {
    engine::Button* button;
    engine::Text* multiplier;
    engine::Text* cells;
};
// Builds what the two offers have in common and leaves the right side free for the caller's tag.
// The cells text ends at 115 and the tags start at 206 - 66 = 140, so a wider number box would
// soon run under them. The button's own caption is empty because separate labels carry the text.
Offer MultipliedOffer(const std::string& name, const std::string& multiplierName,
                      const std::string& cellsName, GameObject* card, float y, ButtonStyle style) {
    engine::Button* button = MakeButton(name, card, {{0, y}, {kOfferWidth, kOfferHeight}}, "", style);
    GameObject* o = button->gameObject();
    // The primary button needs the dark-on-bright pairing of its style, so its bolt icon takes the
    // text colour too instead of the cell colour.
    const Color ink = style == ButtonStyle::Primary ? palette::textOnPrimary : palette::text;
    Offer offer{button, nullptr, nullptr};
    offer.multiplier = MakeLabel(multiplierName, o, {{-212, 0}, {120, 80}}, "", type::display, ink);
    MakeIcon("cellIcon", o, {{-120, 0}, {34, 34}}, "bolt",
             style == ButtonStyle::Primary ? ink : palette::cell);
    offer.cells = MakeLabel(cellsName, o, {{10, 0}, {210, 60}}, "", type::title, ink, TextAnchor::MiddleLeft);
    return offer;
}

void BuildOffers(OfflineEnergyView* view, GameObject* card) {
    // The offers are 112 high at -170 and -300, which leaves 18 between them; the lower one ends
    // at -356, 12 above the collect button.
    Offer video = MultipliedOffer("watchAdAndGetMoreCellsView", "adButtonTextView1", "adButtonTextView2",
                                  card, -170, ButtonStyle::Primary);
    view->watchAdAndGetMoreCellsView = video.button;
    view->adButtonTextView1 = video.multiplier;
    view->adButtonTextView2 = video.cells;
    GameObject* videoTag = MakePanel("videoTag", video.button->gameObject(), {{206, 0}, {132, 72}},
                                     palette::textOnPrimary.WithAlpha(0.18f))
                               ->gameObject();
    // As decoration the tag takes no touches, so a tap on it still reaches the offer button
    // underneath.
    Decoration(videoTag->GetComponent<engine::Image>());
    MakeIcon("videoIcon", videoTag, {{-34, 0}, {36, 36}}, "video", palette::textOnPrimary);
    MakeLabel("videoLabel", videoTag, {{20, 0}, {70, 40}}, TextKey{"Common_t5"}, type::caption, palette::textOnPrimary);

    Offer diamonds = MultipliedOffer("spendDiamondAdAndGetMoreCellsView", "diamondButtonTextView1",
                                     "diamondButtonTextView2", card, -300, ButtonStyle::Secondary);
    view->spendDiamondAdAndGetMoreCellsView = diamonds.button;
    view->diamondButtonTextView1 = diamonds.multiplier;
    view->diamondButtonTextView2 = diamonds.cells;
    GameObject* priceTag = MakePanel("priceTag", diamonds.button->gameObject(), {{206, 0}, {132, 72}},
                                     palette::background.WithAlpha(0.35f))
                               ->gameObject();
    Decoration(priceTag->GetComponent<engine::Image>());
    MakeIcon("diamondIcon", priceTag, {{-30, 0}, {36, 36}}, "diamond", palette::diamond);
    // The price stays empty here; the view holds the label so that the amount can be filled in
    // later.
    view->diamondCountTextView =
        MakeLabel("diamondCountTextView", priceTag, {{22, 0}, {60, 44}}, "", type::body, palette::text);
}

OfflineEnergyView* BuildOffline(GameObject* parent) {
    auto* view = MakeScreen<OfflineEnergyView>("OfflineEnergyView", parent);
    GameObject* content = view->contextObject;
    MakeScrim(content);
    // The card sits 20 below the centre, and the badge is given the card's height to find its
    // upper edge.
    GameObject* card = MakePanel("offlineCard", content, {{0, -20}, kOfflineCard})->gameObject();
    MakeBadge(card, kOfflineCard.y, "history", palette::secondary, palette::secondaryDark,
              palette::background);
    MakeLabel("titleText", card, {{0, 350}, {560, 56}}, TextKey{"Offline_t1"}, type::title);
    MakeLabel("awayCaption", card, {{0, 296}, {560, 34}}, TextKey{"Offline_t2"}, type::caption,
              palette::textMuted);
    view->offlineTimeTextView = MakeLabel("offlineTimeTextView", card, {{0, 246}, {560, 72}}, "00:00:00",
                                          type::display, palette::text);

    GameObject* facts =
        MakePanel("factsPanel", card, {{0, 140}, {kOfferWidth, 124}}, palette::surfaceRaised)->gameObject();
    Decoration(facts->GetComponent<engine::Image>());
    // Two rows 52 high at 28 and -28 fill -54 to 54 of a panel that reaches from -62 to 62, so a
    // third row needs a taller panel.
    view->maxAllowedOfflineTimeTextView =
        FactRow("maxAllowedOfflineTimeTextView", facts, 28, "hourglass", TextKey{"Boosts_t17"});
    view->maxCellUserCanGetInPercentage =
        FactRow("maxCellUserCanGetInPercentage", facts, -28, "tachometer", TextKey{"Boosts_t16"});

    MakeLabel("earnedCaption", card, {{0, 50}, {560, 34}}, TextKey{"Offline_t3"}, type::caption,
              palette::textMuted);
    MakeIcon("cellIcon", card, {{-170, -18}, {60, 60}}, "bolt", palette::cell);
    // Left alignment keeps the number starting 10 to the right of the bolt, however many digits it
    // has.
    view->finalCellsUserCanGetTextView =
        MakeLabel("finalCellsUserCanGetTextView", card, {{30, -18}, {320, 88}}, "0", type::display,
                  palette::cell, TextAnchor::MiddleLeft);

    BuildOffers(view, card);

    // The collect button sits in a holder: the press effect plays on the button's parent.
    GameObject* holder = UIObject("collectHolder", card, {{0, -410}, {360, 84}});
    // The button fills its holder exactly, so a change of size has to be made in both places.
    view->closePopupButtonView =
        MakeButton("closePopupButtonView", holder, {{0, 0}, {360, 84}}, TextKey{"Common_t1"}, ButtonStyle::Quiet);

    // The burst lies beside the content, so it still flies once the screen has closed.
    GameObject* burst = UIObject("offlineParticles", view->gameObject(), {{0, 0}, {10, 10}});
    auto* particles = burst->AddComponent<engine::ParticleSystem>();
    // Waking the object must not set off the burst; it has to be played on purpose.
    particles->playOnAwake = false;
    particles->startColor = palette::cell;
    particles->burstCount = 48;
    particles->startSize = 14;
    particles->startSpeed = 460;
    particles->startLifetime = 0.9f;
    particles->duration = 0.4f;
    // The view gets the object that carries the particle system, not the component.
    view->offlineParticles = burst;
    // Hides the content alone. The particle object is a child of the view's own object, so this
    // leaves it active.
    content->SetActive(false);
    return view;
}

// ---------------------------------------------------------------- prestige

constexpr engine::Vector2 kPrestigeCard{620, 880};

PrestigeView* BuildPrestige(GameObject* parent) {
    auto* view = MakeScreen<PrestigeView>("PrestigeView", parent);
    GameObject* content = view->contextObject;
    MakeScrim(content);
    GameObject* card = MakePanel("prestigeCard", content, {{0, 0}, kPrestigeCard})->gameObject();
    MakeBadge(card, kPrestigeCard.y, "trophy", palette::primary, palette::primaryDark,
              palette::textOnPrimary);
    // Placed from the card's size, so it follows a change of kPrestigeCard, while the labels below
    // have fixed positions.
    view->closeButton = MakeCloseButton("closeButton", card, kPrestigeCard);
    MakeLabel("titleText", card, {{0, 330}, {520, 56}}, TextKey{"Prestige_t10"}, type::title);

    GameObject* now =
        MakePanel("currentPanel", card, {{0, 200}, {540, 150}}, palette::surfaceRaised)->gameObject();
    Decoration(now->GetComponent<engine::Image>());
    MakeLabel("currentCaption", now, {{0, 44}, {500, 34}}, TextKey{"Prestige_t11"}, type::caption,
              palette::textMuted);
    // This line is a child of the inner panel, unlike the other four: -14 here is 200 - 14 = 186
    // on the card.
    view->line0Text =
        MakeLabel("line0Text", now, {{0, -14}, {500, 80}}, "1x", type::display, palette::primary);
    view->line1Text =
        MakeLabel("line1Text", card, {{0, 88}, {540, 40}}, "", type::caption, palette::textMuted);
    view->line2Text = MakeLabel("line2Text", card, {{0, 20}, {540, 80}}, "", type::body, palette::text);
    view->line3Text = MakeLabel("line3Text", card, {{0, -70}, {540, 64}}, "", type::title, palette::cell);
    // The lines run down the card without overlapping. This last one ends at -225 and the button
    // starts at -280, which leaves 55 for a taller text.
    view->line4Text =
        MakeLabel("line4Text", card, {{0, -170}, {540, 110}}, "", type::caption, palette::textMuted);
    view->okButton = MakeButton("okButton", card, {{0, -330}, {420, 100}}, TextKey{"Prestige_t12"});
    content->SetActive(false);
    return view;
}

}  // namespace

// The result holds plain pointers to views that live in the scene below the parent, so it does not
// own them and must not be used after that scene is gone.
OfflinePrestigeScreens BuildOfflinePrestigeScreens(GameObject* parent) {
    OfflinePrestigeScreens screens;
    screens.offline = BuildOffline(parent);
    screens.prestige = BuildPrestige(parent);
    return screens;
}

}  // namespace content
