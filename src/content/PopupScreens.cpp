#include "content/PopupScreens.h"

#include <string>

#include "boosts/LoadingView.h"
#include "boosts/PopupView.h"
#include "boosts/UnlockVehicleView.h"
#include "content/Widgets.h"

namespace content {
namespace {

using engine::GameObject;
using namespace theme;

// ---------------------------------------------------------------- the shared popup

void BuildGeneralPanel(PopupView* popup, GameObject* content) {
    const engine::Vector2 size{600, 460};
    GameObject* card = MakePanel("generalPopup", content, {{0, 0}, size})->gameObject();
    MakeBadge(card, size.y, "info", palette::primary, palette::primaryDark, palette::textOnPrimary);
    engine::Text* detail = MakeLabel("detailText", card, {{0, 40}, {530, 210}}, "", type::body);
    detail->resizeTextMinSize = type::caption;
    popup->detailText = detail;
    popup->okButton = MakeButton("okButton", card, {{0, -150}, {400, 96}}, TextKey{"Common_t2"});
    // The two questions (leave the game, reset the progress) both end something: the main button,
    // on the thumb's side, is the answer that keeps the player in the game.
    popup->noButton = MakeButton("noButton", card, {{136, -150}, {248, 96}}, TextKey{"Common_t3"});
    popup->yesButton =
        MakeButton("yesButton", card, {{-136, -150}, {248, 96}}, TextKey{"Common_t4"}, ButtonStyle::Quiet);
    popup->generalPopup = card;
}

struct ShortagePanel {
    const char* panelName;
    const char* icon;
    Color iconTop;
    Color iconBottom;
    const char* titleKey;  // language-table keys
    const char* messageKey;
    const char* storeButtonName;
    const char* storeButtonKey;
    const char* closeButtonName;
};

// A shortage panel: the currency's badge, what is missing (and, when the price is known, how much
// and how long the production takes to earn it), the way to the store and a close button. Returns
// the panel; the two buttons go to `storeButton` and `closeButton`, the amount line to `shortageLine`.
GameObject* BuildShortagePanel(const ShortagePanel& shortage, GameObject* content, engine::Button*& storeButton,
                               engine::Button*& closeButton, engine::Text*& shortageLine) {
    const engine::Vector2 size{600, 520};
    GameObject* card = MakePanel(shortage.panelName, content, {{0, 0}, size})->gameObject();
    MakeBadge(card, size.y, shortage.icon, shortage.iconTop, shortage.iconBottom, palette::background);
    MakeLabel("titleText", card, {{0, 120}, {520, 64}}, TextKey{shortage.titleKey}, type::title);
    engine::Text* message =
        MakeLabel("messageText", card, {{0, 56}, {520, 48}}, TextKey{shortage.messageKey}, type::body, palette::textMuted);
    message->resizeTextMinSize = type::caption;
    shortageLine = MakeLabel("shortageText", card, {{0, -36}, {520, 120}}, "", type::body, shortage.iconTop);
    shortageLine->resizeTextMinSize = type::small;
    shortageLine->gameObject()->SetActive(false);
    storeButton = MakeButton(shortage.storeButtonName, card, {{0, -180}, {420, 96}}, TextKey{shortage.storeButtonKey});
    closeButton = MakeCloseButton(shortage.closeButtonName, card, size);
    return card;
}

PopupView* BuildPopup(GameObject* parent) {
    auto* popup = MakeScreen<PopupView>("PopupView", parent);
    // The popup speaks over every other screen, also over one that raised its own canvas.
    RaiseCanvas(popup->gameObject(), kRaisedLayer, kPopupOrder);
    GameObject* content = popup->contextObject;
    MakeScrim(content);
    BuildGeneralPanel(popup, content);
    popup->diamondPopup = BuildShortagePanel(
        {"diamondPopup", "diamond", palette::diamond, Color::Rgb(0x2F8FC0), "Popup_t1",
         "Popup_diamonds_needed", "diamondStoreButton", "Popup_t3", "diamondStoreCloseButton"},
        content, popup->diamondStoreButton, popup->diamondStoreCloseButton, popup->diamondShortageText);
    popup->unitsPopup = BuildShortagePanel(
        {"unitsPopup", "bolt", palette::cell, palette::primaryDark, "Popup_t4",
         "Popup_t5", "unitsStoreButton", "Popup_t6", "unitsStoreCloseButton"},
        content, popup->unitsStoreButton, popup->unitsStoreCloseButton, popup->unitsShortageText);
    popup->generalPopup->SetActive(false);
    popup->diamondPopup->SetActive(false);
    popup->unitsPopup->SetActive(false);
    content->SetActive(false);
    return popup;
}

// ---------------------------------------------------------------- the vehicle-unlocked screen

// The pictures are drawn this wide; each vehicle's own side view fills most of it.
constexpr float kVehicleSpriteSize = 400;

UnlockVehicleView* BuildUnlockVehicle(GameObject* parent) {
    auto* view = MakeScreen<UnlockVehicleView>("UnlockVehicleView", parent);
    GameObject* content = view->contextObject;
    // The whole backdrop is the close button: once it works, a tap anywhere continues.
    engine::Image* scrim = MakeScrim(content);
    scrim->gameObject()->SetName("closeButton");
    view->closeButton = scrim->gameObject()->AddComponent<engine::Button>();
    view->closeButton->transition = engine::Transition::None;

    GameObject* card = Decoration(MakePanel("card", content, {{0, 0}, {640, 760}}))->gameObject();
    MakeLabel("headerText", card, {{0, 320}, {560, 48}}, TextKey{"Unlock_t1", true}, type::body, palette::primary);

    // The picture hangs from the top of its stage; its height below the top depends on the sprite.
    GameObject* stage = UIObject("stage", card, {{0, 100}, {600, 340}});
    Decoration(MakeImage("glow", stage, {{0, -20}, {620, 420}}, Glow(), palette::primary.WithAlpha(0.5f)));
    Decoration(MakeImage("floorShadow", stage, {{0, -92}, {400, 34}}, Glow(), Color::Rgb(0x000000, 0.55f)));
    view->sportsCarSprite = IconSprite("vehicle-sports", kVehicleSpriteSize);
    view->motorcycleSprite = IconSprite("vehicle-motorcycle", kVehicleSpriteSize);
    view->autonomousCarSprite = IconSprite("vehicle-robo", kVehicleSpriteSize);
    view->helicopterSprite = IconSprite("vehicle-helicopter", kVehicleSpriteSize);
    view->yachtSprite = IconSprite("vehicle-yacht", kVehicleSpriteSize);
    engine::Image* vehicle =
        Decoration(MakeImage("vehicleImage", stage, {}, view->sportsCarSprite, palette::text));
    engine::RectTransform* rt = vehicle->rectTransform();
    rt->anchorMin = rt->anchorMax = {0.5f, 1.0f};
    rt->anchoredPosition = {0, -175};
    vehicle->SetNativeSize();
    vehicle->preserveAspect = true;
    view->vehicleImage = vehicle;

    // The name is the headline; the vehicle's colour runs under it as a short rule, so nothing
    // on the card looks like a button but the whole card continues.
    view->vehicleNameText =
        MakeLabel("vehicleNameText", card, {{0, -110}, {580, 72}}, "", type::title);
    view->vehicleBarImage = Decoration(MakeImage("vehicleBarImage", card, {{0, -168}, {200, 12}},
                                                 RoundedGradient(palette::secondary, palette::secondaryDark, 6)));
    view->continueText = MakeLabel("continueText", card, {{0, -290}, {560, 52}}, TextKey{"Unlock_t2"},
                                   type::button, palette::text);
    view->continueText->gameObject()->SetActive(false);
    content->SetActive(false);
    return view;
}

// ---------------------------------------------------------------- the loading screen

LoadingView* BuildLoading(GameObject* parent) {
    auto* view = MakeScreen<LoadingView>("LoadingView", parent);
    GameObject* content = view->contextObject;
    // Opaque and touch-taking: the game scene builds behind it.
    Stretch(
        MakeImage("background", content, {}, VerticalGradient(palette::backgroundTop, palette::background))
            ->gameObject());
    MakeBrandMark(content, {0, 260}, 220, 60);
    MakeLabel("loadingText", content, {{0, -380}, {520, 44}}, TextKey{"Loading_t2"}, type::caption,
              palette::textMuted);
    content->SetActive(true);
    return view;
}

}  // namespace

PopupScreens BuildPopupScreens(GameObject* parent) {
    PopupScreens screens;
    // Drawn in this order: a popup can open over the celebration, the loading screen covers all.
    screens.unlockVehicle = BuildUnlockVehicle(parent);
    screens.popup = BuildPopup(parent);
    screens.loading = BuildLoading(parent);
    return screens;
}

}  // namespace content
