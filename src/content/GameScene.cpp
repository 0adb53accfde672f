// The game scene: the economy objects, the boot component, the gameplay screen with its top bar,
// vehicle view overlays, command bar, part cards and tabs, the upgrade list, the 3D stage and
// the screens above it.
#include "content/GameScene.h"
#include "content/LanguageScreen.h"
#include "content/SaveScreens.h"
#include "content/LocalizationSetup.h"

#include <filesystem>
#include <string>

#include "analytics/FacebookAnalyticsIntegration.h"
#include "app/GameStartFromHere.h"
#include "app/RetaintionManager.h"
#include "app/UIEffects.h"
#include "app/UIManager.h"
#include "boosts/DailyRewardView.h"
#include "boosts/OfflineEnergyView.h"
#include "boosts/PopupView.h"
#include "boosts/PrestigeView.h"
#include "boosts/RandomRVDrone.h"
#include "boosts/RandomRVView.h"
#include "boosts/SpinScreenView.h"
#include "boosts/TimeTraveledView.h"
#include "boosts/UnlockVehicleView.h"
#include "content/BoostScreens.h"
#include "content/OfflinePrestigeScreens.h"
#include "content/PayoffScreens.h"
#include "content/PopupScreens.h"
#include "content/RewardScreens.h"
#include "content/SettingsScreen.h"
#include "content/ShowroomScreen.h"
#include "content/SpinScreens.h"
#include "content/StoreScreens.h"
#include "content/UpgradePanel.h"
#include "content/VehicleStage.h"
#include "content/Widgets.h"
#include "content/vehicles/VehicleModels.h"
#include "core/ContentLoader.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "core/TextLookup.h"
#include "localization/LanguageView.h"
#include "core/UpgradeDatabase.h"
#include "debug/DebugScreenVIew.h"
#include "gameplay/ArrowScrollEffect.h"
#include "gameplay/ButtonSelection.h"
#include "gameplay/GamePlayView.h"
#include "gameplay/VehicleCompleteView.h"
#include "gameplay/GameTutorials.h"
#include "gameplay/InputManager.h"
#include "gameplay/MenuButtonColorEffect.h"
#include "gameplay/ScrollViewElementItemView.h"
#include "gameplay/UpgradesScrollView.h"
#include "gameplay/VehicleSelectionPanel.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "services/LocalNotificationScript.h"
#include "services/MobileNotificationManager.h"
#include "services/SettingView.h"
#include "services/SoundSetup.h"
#include "store/StoreScript.h"
#include "store/StoreView.h"

namespace content {
namespace {

using engine::GameObject;
using engine::TextAnchor;
using namespace theme;

// Canvas y of the regions, top to bottom.
constexpr float kTopBarY = 590;
constexpr float kCommandBarY = -200;
constexpr float kCardStripY = -405;
constexpr float kCardStripHeight = 310;
constexpr float kTabBarY = -600;
constexpr float kCardWidth = 360;
constexpr float kFactsY = -112;
// The upgrade list's room, between the tab bar and the upgrade header (design canvas, from the centre).
constexpr float kUpgradeAreaBottom = -560;
constexpr float kUpgradeAreaTop = 470;

struct VehicleFacts {
    const char* nameKey;  // the vehicle's name in the language table
    const char* icon;
    Color accent;
};
constexpr VehicleFacts kVehicles[] = {
    {"Sedan_title_1", "vehicle-sedan", Color::Rgb(0xF5A623)},
    {"Sports_Car_title_1", "vehicle-sports", Color::Rgb(0xE5484D)},
    {"Motorcycle_title_1", "vehicle-motorcycle", Color::Rgb(0x2EC4B6)},
    {"Robo_car_title_1", "vehicle-robo", Color::Rgb(0x8E7CF0)},
    {"Helicopter_title_1", "vehicle-helicopter", Color::Rgb(0x5EC8F2)},
    {"Yacht_title_1", "vehicle-yacht", Color::Rgb(0x5CCB5F)},
};

// The tabs are named as the screen's fields, so scripts can tap them.
constexpr const char* kTabNames[] = {"sedanCarScrollButton",   "sportsCarScrollButton",
                                     "motorCycleScrollButton", "autonomousCarScrollButton",
                                     "helicopterScrollButton", "yachtScrollButton"};

engine::Image* Icon(const std::string& name, GameObject* parent, Box box, const std::string& icon,
                    Color color = palette::text) {
    engine::Image* image = MakeImage(name, parent, box, IconSprite(icon, box.size.x), color);
    image->raycastTarget = false;
    return image;
}

// A small red dot that tells the player something can be done.
engine::Image* Badge(const std::string& name, GameObject* parent, engine::Vector2 position) {
    engine::Image* badge = MakeImage(name, parent, {position, {22, 22}}, Circle(22), palette::danger);
    badge->raycastTarget = false;
    badge->gameObject()->SetActive(false);
    return badge;
}

engine::Button* IconButton(const std::string& name, GameObject* parent, Box box, const std::string& icon) {
    engine::Image* background = MakeImage(name, parent, box, Circle(box.size.x), palette::surfaceRaised);
    Icon("icon", background->gameObject(), {{0, 0}, {box.size.x * 0.5f, box.size.y * 0.5f}}, icon);
    return background->gameObject()->AddComponent<engine::Button>();
}

// ---------------------------------------------------------------- top bar

void BuildTopBar(GamePlayView* view, GameObject* screen) {
    engine::Image* bar = MakeImage("topBar", screen, {{0, kTopBarY}, {720, 100}},
                                   VerticalGradient(palette::backgroundTop, palette::surface));
    GameObject* top = bar->gameObject();
    Icon("cellIcon", top, {{-318, 14}, {44, 44}}, "bolt", palette::cell);
    view->totalUserCellsTextView = MakeLabel("totalUserCellsTextView", top, {{-150, 14}, {280, 52}}, "0",
                                             type::title, palette::text, TextAnchor::MiddleLeft);
    view->cellPerSecondsTextView = MakeLabel("cellPerSecondsTextView", top, {{-150, -28}, {280, 32}}, "",
                                             type::caption, palette::textMuted, TextAnchor::MiddleLeft);
    // The production factor of prestige and double speed.
    // The production factor, with a word that says what it multiplies.
    engine::Image* factor = MakePanel("speedChip", top, {{90, 0}, {130, 72}}, palette::surfaceRaised);
    view->speed2xImage = factor;
    view->speed2xTextView = MakeLabel("speed2xTextView", factor->gameObject(), {{0, 11}, {120, 36}}, "2.00x",
                                      type::body, palette::warning);
    MakeLabel("speedCaption", factor->gameObject(), {{0, -20}, {120, 24}}, TextKey{"Hud_speed_chip"}, type::small,
              palette::textMuted);
    engine::Image* diamonds = MakePanel("diamondChip", top, {{264, 0}, {170, 56}}, palette::surfaceRaised);
    Icon("diamondIcon", diamonds->gameObject(), {{-56, 0}, {36, 36}}, "diamond", palette::diamond);
    view->totalUserdDiamondsTextView =
        MakeLabel("totalUserdDiamondsTextView", diamonds->gameObject(), {{20, 0}, {110, 40}}, "0", type::body,
                  palette::text, TextAnchor::MiddleLeft);
}

// ---------------------------------------------------------------- vehicle view overlays

void BuildVehicleChooser(GamePlayView* view, GameObject* screen) {
    // The chip's columns: picture, name (left-aligned, it may shrink), the shown vehicle's share
    // (right-aligned in room for "100.00%"), then the chevron, each with a gap before the next.
    engine::Image* chip =
        MakePanel("vehicleSelectionButton", screen, {{-8, 500}, {340, 60}}, palette::surface.WithAlpha(0.85f));
    view->vehicleSelectionButton = chip->gameObject()->AddComponent<engine::Button>();
    auto* panel = screen->AddComponent<VehicleSelectionPanel>();
    view->vehicleSelectionPanel = panel;
    panel->vehicleSelectionSelectedImage = Icon("vehicleSelectionSelectedImage", chip->gameObject(),
                                                {{-138, 0}, {40, 40}}, "vehicle-sedan", palette::primary);
    panel->vehicleSelectionSelectedText =
        MakeLabel("vehicleSelectionSelectedText", chip->gameObject(), {{-40, 0}, {140, 40}},
                  core::Localized(kVehicles[0].nameKey), type::body, palette::text, TextAnchor::MiddleLeft);
    // The second completion label: the shown vehicle's share, beside its name.
    engine::Text* share = MakeLabel("completionText2", chip->gameObject(), {{88, 0}, {92, 34}}, "0.00%",
                                    type::caption, palette::primary, TextAnchor::MiddleRight);
    view->sedanCompletionText2 = view->sportsCompletionText2 = view->motorCycleCompletionText2 =
        view->autonomousCompletionText2 = view->helicopterCompletionText2 = view->yachtCompletionText2 =
            share;
    Icon("chevron", chip->gameObject(), {{150, 0}, {20, 20}}, "forward", palette::textMuted)
        ->transform()
        ->SetLocalEulerAngles({0, 0, -90});

    // The drop-down: one row per vehicle, narrow enough to leave the completion chip and the left
    // column of buttons in view.
    engine::Image* list = MakePanel("vehicleSelectionPanel", screen, {{-8, 250}, {340, 440}});
    panel->panel = list->gameObject();
    MakeLabel("title", list->gameObject(), {{-30, 180}, {240, 48}}, TextKey{"Hud_t1"}, type::body);
    engine::Button* close =
        IconButton("vehicleSelectionCloseButton", list->gameObject(), {{128, 180}, {56, 56}}, "close");
    view->vehicleSelectionCloseButton = close;
    for (int v = 0; v < kVehicleTypeCount; ++v) {
        const VehicleFacts& facts = kVehicles[v];
        float y = 110 - 58.0f * static_cast<float>(v);
        engine::Image* row = MakePanel(std::string("choose") + kTabNames[v], list->gameObject(),
                                       {{0, y}, {308, 52}}, palette::surfaceRaised);
        Icon("icon", row->gameObject(), {{-122, 0}, {36, 36}}, facts.icon, facts.accent);
        MakeLabel("name", row->gameObject(), {{2, 0}, {196, 40}}, TextKey{facts.nameKey}, type::body, palette::text,
                  TextAnchor::MiddleLeft);
        engine::Image* lock =
            Icon("lock", row->gameObject(), {{128, 0}, {26, 26}}, "lock", palette::textMuted);
        lock->gameObject()->SetActive(v != 0);
        panel->lockMarks.push_back(lock->gameObject());
        auto* button = row->gameObject()->AddComponent<engine::Button>();
        button->onClick.AddListener([view, v, panel] {
            panel->PanelClose();
            auto vehicle = static_cast<VehicleType>(v);
            view->OnPanelSwitchButtonClicked(GamePlayView::PanelOf(vehicle), view->TabOf(vehicle));
        });
    }
    list->gameObject()->SetActive(false);
}

// The way to the store, below the diamond balance's side of the top bar.
void BuildStoreButton(GamePlayView* view, GameObject* screen) {
    engine::Image* background = MakeImage("storeButtonView", screen, {{-290, 444}, {116, 84}},
                                          RoundedGradient(palette::primary, palette::primaryDark, 22));
    GameObject* button = background->gameObject();
    view->storeButtonView = button->AddComponent<engine::Button>();
    Localize(StackIconOverLabel(button, 84, "cart", 36, type::small, 104, palette::textOnPrimary).label,
             TextKey{"Store_t35"});
    view->storeExclamationImage = Badge("storeExclamationImage", button, {50, 34});
}

// The way to prestige, at the right under the completion chip (the left column holds the store and the
// boosts); the per-second loop shows it once the prestige time is reached. It carries the pending
// multiplier and a badge while prestige (or double speed) runs.
void BuildPrestigeButton(GamePlayView* view, GameObject* screen) {
    engine::Image* background = MakeImage("prestigeButtonView", screen, {{290, 332}, {116, 84}},
                                          RoundedGradient(palette::secondary, palette::secondaryDark, 22));
    GameObject* button = background->gameObject();
    view->prestigeButtonView = button->AddComponent<engine::Button>();
    view->prestigeTextView =
        StackIconOverLabel(button, 84, "trophy", 34, type::small, 104, palette::text, "prestigeTextView").label;
    view->prestigeTextView->text = "1.00x";
    view->prestige_2X_Image = Badge("prestige_2X_Image", button, {50, 34});
    button->SetActive(false);
}

// The way to the prize wheel, at the foot of the left column (store, nitro, turbo, spin), with the
// count of free spins on its badge.
void BuildSpinButton(GamePlayView* view, GameObject* screen) {
    engine::Image* background = MakeImage("spinButtonView", screen, {{-290, 198}, {116, 72}},
                                          RoundedGradient(Color::Rgb(0xD94FA8), Color::Rgb(0x8E2E6B), 22));
    GameObject* button = background->gameObject();
    view->spinButtonView = button->AddComponent<engine::Button>();
    Localize(StackIconOverLabel(button, 72, "tachometer", 30, type::small, 104, palette::text).label, TextKey{"Hud_t2"});
    engine::Image* badge =
        MakeImage("freeSpinBadge", button, {{48, 32}, {36, 36}}, Circle(36), palette::danger);
    badge->raycastTarget = false;
    view->freeSpinTextView =
        MakeLabel("freeSpinTextView", badge->gameObject(), {{0, 0}, {34, 30}}, "0", 20, palette::text);
    badge->gameObject()->SetActive(false);
}

void BuildViewOverlays(GamePlayView* view, GameObject* screen) {
    // The completion of the shown vehicle.
    engine::Image* chip =
        MakePanel("completionChip", screen, {{262, 430}, {170, 92}}, palette::surface.WithAlpha(0.85f));
    engine::Text* percent = MakeLabel("completionText1", chip->gameObject(), {{0, 12}, {150, 48}}, "0.00%",
                                      type::title, palette::primary);
    MakeLabel("builtCaption", chip->gameObject(), {{0, -28}, {150, 30}}, TextKey{"Hud_t3"}, type::caption,
              palette::textMuted);
    // Five quick taps on the chip show the tester's button.
    auto* gesture = chip->gameObject()->AddComponent<DebugGesture>();
    chip->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([gesture] { gesture->OnTap(); });
    view->debugButton = IconButton("debugButton", screen, {{130, 430}, {64, 64}}, "wrench");
    view->debugButton->gameObject()->SetActive(false);
    gesture->reveal = view->debugButton->gameObject();
    // Only the shown vehicle's list is active, so all six share the chip; the second line keeps its word.
    view->sedanCompletionText1 = view->sportsCompletionText1 = view->motorCycleCompletionText1 =
        view->autonomousCompletionText1 = view->helicopterCompletionText1 = view->yachtCompletionText1 =
            percent;

    BuildStoreButton(view, screen);
    BuildPrestigeButton(view, screen);
    BuildSpinButton(view, screen);

    // The vehicle arrows sit low on the turntable, below the two columns of buttons.
    view->previousButtonView = IconButton("previousButtonView", screen, {{-316, 110}, {72, 72}}, "back");
    view->nextButtonView = IconButton("nextButtonView", screen, {{316, 110}, {72, 72}}, "forward");

    // The facts line sits on a plate of its own, so the turntable's ring never runs through it.
    Decoration(MakeImage("factsPlate", screen, {{0, kFactsY}, {684, 70}}, Rounded(18),
                         palette::background.WithAlpha(0.72f)));
    view->factsTextView =
        MakeLabel("factsTextView", screen, {{0, kFactsY}, {660, 60}}, "", type::caption, palette::textMuted);

    // The sliding banner that announces a newly unlocked part: it passes over the facts line, just
    // above the cards where the part appears, clear of the chips and the columns of buttons.
    engine::Image* banner = MakeImage("unlockBanner", screen, {{-1500, kFactsY}, {600, 76}},
                                      RoundedGradient(palette::primary, palette::primaryDark));
    banner->raycastTarget = false;
    Icon("star", banner->gameObject(), {{-256, 0}, {44, 44}}, "star", palette::textOnPrimary);
    view->unlockedElementView = MakeLabel("unlockedElementView", banner->gameObject(), {{24, 0}, {500, 56}},
                                          "", type::body, palette::textOnPrimary);
    for (int v = 0; v < kVehicleTypeCount; ++v) {
        // Opaque, so the facts line under the banner's path never shows through it.
        const Color accent = kVehicles[v].accent;
        engine::SpritePtr sprite =
            RoundedGradient(accent, Color{accent.r * 0.78f, accent.g * 0.78f, accent.b * 0.78f, 1});
        engine::SpritePtr GamePlayView::*fields[] = {
            &GamePlayView::unlcokedElementSpriteSedan,      &GamePlayView::unlcokedElementSpriteSports,
            &GamePlayView::unlcokedElementSpriteMotorCycle, &GamePlayView::unlcokedElementSpriteAutonomous,
            &GamePlayView::unlcokedElementSpriteHelicopter, &GamePlayView::unlcokedElementSpriteYacht};
        view->*fields[v] = sprite;
    }
    BuildVehicleChooser(view, screen);
}

// ---------------------------------------------------------------- command bar

void BuildCommandBar(GamePlayView* view, GameObject* screen, GameTutorials* tutorials) {
    GameObject* bar = UIObject("upperPart", screen, {{0, kCommandBarY}, {720, 100}});
    view->upperPartRectTransform = bar->rectTransform();

    // The spark plug is authored at 1.3 times its size; every tap sets that scale before its pulse.
    engine::Image* spark = MakeImage("sparkPlugButtonView", bar, {{-262, 0}, {130, 64}},
                                     RoundedGradient(palette::secondary, palette::secondaryDark));
    spark->transform()->SetLocalScale({1.3f, 1.3f, 1.3f});
    view->sparkPlugButtonView = spark->gameObject()->AddComponent<engine::Button>();
    Icon("sparkIcon", spark->gameObject(), {{-38, 0}, {36, 36}}, "bolt", palette::cell);
    MakeLabel("label", spark->gameObject(), {{20, 0}, {84, 40}}, TextKey{"Hud_t4"}, type::caption, palette::text);
    view->sparkPlugAnimation = MakeImage("sparkPlugAnimation", spark->gameObject(), {{0, 0}, {150, 84}},
                                         Glow(), palette::cell.WithAlpha(0.35f));
    view->sparkPlugAnimation->raycastTarget = false;

    engine::Image* multiplier = MakeImage("cellAddMulButtonView", bar, {{262, 0}, {150, 72}},
                                          RoundedGradient(palette::primary, palette::primaryDark));
    view->cellAddMulButtonView = multiplier->gameObject()->AddComponent<engine::Button>();
    multiplier->gameObject()->AddComponent<engine::Mask>();
    view->multiplierButtonShineImage =
        MakeImage("shine", multiplier->gameObject(), {{-225, 0}, {40, 90}},
                  HorizontalGradient(Color::white().WithAlpha(0), Color::white().WithAlpha(0.45f)));
    view->multiplierButtonShineImage->raycastTarget = false;
    view->cellAddMulTextView = MakeLabel("cellAddMulTextView", multiplier->gameObject(), {{0, 8}, {130, 40}},
                                         "x1", type::button, palette::textOnPrimary);
    MakeLabel("caption", multiplier->gameObject(), {{0, -22}, {130, 26}}, TextKey{"Hud_t5"}, 18,
              palette::textOnPrimary);

    // The first-steps hint sits between the two buttons.
    engine::Image* bubble =
        MakePanel("hintBubble", bar, {{0, 0}, {330, 92}}, palette::surface.WithAlpha(0.92f));
    tutorials->hintBubble = bubble->gameObject();
    tutorials->hintText =
        MakeLabel("hintText", bubble->gameObject(), {{0, 10}, {310, 60}}, "", type::caption);
    // "Skip tips" reads small but takes a thumb: its touch area is 88 units tall (44 points).
    engine::Image* skipArea = MakeImage("skipLabel", bubble->gameObject(), {{112, -28}, {140, 88}}, nullptr,
                                        Color::white().WithAlpha(0));
    MakeLabel("label", skipArea->gameObject(), {{0, -4}, {124, 28}}, TextKey{"Hud_t6"}, type::small,
              palette::textMuted);
    tutorials->skipButton = skipArea->gameObject()->AddComponent<engine::Button>();
    tutorials->skipButton->transition = engine::Transition::None;
    // The hand presses on the spark plug's right shoulder, clear of the facts line above the bar.
    tutorials->sparkPlugHand = Icon("sparkPlugHand", bar, {{-205, 24}, {40, 40}}, "hand", palette::warning);
    tutorials->sparkPlugHand->gameObject()->AddComponent<ArrowScrollEffect>()->distance = 10;
    tutorials->sparkPlugHand->gameObject()->SetActive(false);

    // The way to the settings: a gear at the right end of the vehicle's row, above the completion chip.
    view->settingButtonView = IconButton("settingButtonView", screen, {{300, 500}, {64, 64}}, "gear");
}

// ---------------------------------------------------------------- part cards

// The card's type scale: every card draws its texts at these sizes, whatever the part. Long texts
// wrap (the description has room for three lines) instead of shrinking, and nothing the player
// reads on a card is smaller than kCardSmall.
constexpr int kCardTitle = 24;
constexpr int kCardSmall = type::small;
constexpr int kCardFigure = 26;  // the cells held and the production a tap adds

// A card label at a fixed size: no best fit, so neighbouring cards agree.
engine::Text* CardLabel(const std::string& name, GameObject* parent, Box box, int size, Color color,
                        TextAnchor alignment) {
    engine::Text* label = MakeLabel(name, parent, box, "", size, color, alignment);
    label->resizeTextForBestFit = false;
    // A line a little taller than its box still shows whole.
    label->verticalOverflow = engine::VerticalWrapMode::Overflow;
    return label;
}

// The card every vehicle list clones, one per part. Top to bottom: icon and name, description,
// the cells held out of the part's capacity with its bar, the production a tap adds, the button.
GameObject* BuildCardTemplate(GameObject* parent) {
    engine::Image* card = MakePanel("cardTemplate", parent, {{0, 0}, {344, 296}});
    GameObject* c = card->gameObject();
    auto* row = c->AddComponent<ScrollViewElementItemView>();
    row->backgroundImageView = card;
    MakeImage("iconBack", c, {{-136, 114}, {60, 60}},
              CircleGradient(palette::surfaceRaised, palette::background), Color::white())
        ->raycastTarget = false;
    row->largeImageView =
        MakeImage("largeImageView", c, {{-136, 114}, {36, 36}}, IconSprite("gear", 36), palette::primary);
    row->largeImageView->raycastTarget = false;
    // A name too long for one line takes two, a little smaller, never below the floor.
    row->titleTextView = MakeLabel("titleTextView", c, {{34, 114}, {256, 60}}, "", kCardTitle, palette::text,
                                   TextAnchor::MiddleLeft);
    row->titleTextView->resizeTextMinSize = kCardSmall;
    row->descriptionTextView = CardLabel("descriptionTextView", c, {{0, 37}, {316, 80}}, kCardSmall,
                                         palette::textMuted, TextAnchor::UpperLeft);

    // "10 / 60" and the bar of the part's own fill; the tap's short sweep runs over the same track.
    row->rangePanel = UIObject("rangePanel", c, {{0, -18}, {316, 30}});
    row->rangeTextView = CardLabel("rangeTextView", row->rangePanel, {{-118, 0}, {80, 30}}, kCardFigure,
                                   palette::text, TextAnchor::MiddleRight);
    row->rangeMaxTextView = CardLabel("rangeMaxTextView", row->rangePanel, {{-30, 0}, {92, 30}}, kCardSmall,
                                      palette::textMuted, TextAnchor::MiddleLeft);
    engine::Image* track =
        MakeImage("rangeTrack", row->rangePanel, {{90, 0}, {136, 14}}, Rounded(7), palette::surfaceRaised);
    track->raycastTarget = false;
    row->progressFillBar = MakeImage("progressFillBar", track->gameObject(), {}, Rounded(7), palette::cell);
    Stretch(row->progressFillBar->gameObject());
    row->progressFillBar->type = engine::ImageType::Filled;
    row->progressFillBar->fillMethod = engine::FillMethod::Horizontal;
    row->progressFillBar->SetFillAmount(0);
    row->progressFillBar->raycastTarget = false;
    row->rangeFillBar =
        MakeImage("rangeFillBar", track->gameObject(), {}, Rounded(7), Color::white().WithAlpha(0.45f));
    Stretch(row->rangeFillBar->gameObject());
    row->rangeFillBar->type = engine::ImageType::Filled;
    row->rangeFillBar->fillMethod = engine::FillMethod::Horizontal;
    row->rangeFillBar->SetFillAmount(0);
    row->rangeFillBar->raycastTarget = false;

    row->cellImageInsecondLine =
        Icon("cellImageInsecondLine", c, {{-144, -50}, {24, 24}}, "bolt", palette::cell);
    row->subtitleTextView = CardLabel("subtitleTextView", c, {{16, -50}, {296, 30}}, kCardFigure,
                                      palette::success, TextAnchor::MiddleLeft);

    engine::Image* button = MakeImage("buttonView", c, {{0, -108}, {316, 64}},
                                      RoundedGradient(palette::primary, palette::primaryDark));
    row->buttonImage = button;
    row->buttonView = button->gameObject()->AddComponent<engine::Button>();
    row->barImageInButton = MakeImage("Image-CostBar", button->gameObject(), {{-66, 0}, {172, 48}},
                                      Rounded(16), palette::textOnPrimary.WithAlpha(0.18f));
    row->barImageInButton->raycastTarget = false;
    row->cellImageInButton = Icon("Image-Cell", row->barImageInButton->gameObject(), {{-64, 0}, {26, 26}},
                                  "bolt", palette::textOnPrimary);
    row->buttionSmallTextView = MakeLabel("buttionSmallTextView", row->barImageInButton->gameObject(),
                                          {{14, 0}, {124, 40}}, "", type::body, palette::textOnPrimary);
    row->buttonLargeTextView = MakeLabel("buttonLargeTextView", button->gameObject(), {{92, 0}, {112, 48}},
                                         "+1", type::button, palette::textOnPrimary);
    // An unaffordable tap reads light on slate, as in the upgrade rows.
    row->disabledLook = MakeDisabledLook(
        button, {row->cellImageInButton, row->buttionSmallTextView, row->buttonLargeTextView}, palette::textOnPrimary);
    row->buttonDisableImage = row->disabledLook.overlay;

    row->maxedTextView =
        MakeLabel("maxedTextView", c, {{20, -108}, {200, 48}}, "", type::button, palette::success);
    row->checkedMarkedMaxedImageView = MakeImage("checkedMarkedMaxedImageView", c, {{-110, -108}, {52, 52}},
                                                 IconSprite("check", 52), palette::success);
    // A locked part: a dark, outlined well with a lock, in which the requirement line reads light
    // (the card recolours its "not yet" and "done" parts for the dark ground).
    engine::Image* well = MakeImage("unlockDescriptionBackground", c, {{0, -62}, {316, 136}}, Rounded(18),
                                    palette::background.WithAlpha(0.75f));
    well->raycastTarget = false;
    Stretch(Decoration(MakeImage("outline", well->gameObject(), {}, Outline(18, 2), palette::outline))->gameObject());
    Icon("lockIcon", well->gameObject(), {{0, 38}, {30, 30}}, "lock", palette::textMuted);
    row->unlockDescriptionBackground = well->gameObject();
    row->unlockDescriptionText = MakeLabel("unlockDescriptionText", c, {{0, -82}, {292, 84}}, "",
                                           type::caption, palette::text);
    row->unlockDescriptionText->resizeTextMinSize = kCardSmall;
    row->activationPriceText = MakeLabel("activationPriceText", c, {{0, -108}, {200, 40}}, "", type::body);
    row->barImageUnlockBar =
        MakeImage("barImageUnlockBar", c, {}, Outline(kCornerRadius, 4), palette::primary);
    Stretch(row->barImageUnlockBar->gameObject());
    row->barImageUnlockBar->raycastTarget = false;
    row->barImageUnlockBar->gameObject()->SetActive(false);
    c->SetActive(false);
    return c;
}

template <class List>
List* BuildVehicleList(const std::string& name, GameObject* strip, GameObject* cardTemplate, int vehicle) {
    GameObject* viewport = UIObject(name, strip, {{0, 0}, {720, kCardStripHeight}});
    viewport->AddComponent<engine::Mask>();
    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    GameObject* content = UIObject("content", viewport, {{0, 0}, {0, kCardStripHeight}});
    auto* rect = content->rectTransform();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {0, 1};
    rect->pivot = {0, 0.5f};
    std::vector<core::ElementType> parts = vehicles::PartsOf(vehicle);
    rect->sizeDelta = {kCardWidth * static_cast<float>(parts.size()), 0};
    rect->anchoredPosition = {0, 0};
    scroll->content = rect;
    auto* list = viewport->AddComponent<List>();
    list->scrollPanelType = static_cast<ScrollPanelType>(vehicle);
    list->contentTransform = rect;
    list->organsPanelElementList = parts;
    list->elementList = parts;
    list->rowTemplate = cardTemplate;
    viewport->SetActive(false);
    return list;
}

void BuildCardStrip(GamePlayView* view, GameObject* screen, GameObject*& unlockArea) {
    GameObject* strip = UIObject("cardStrip", screen, {{0, kCardStripY}, {720, kCardStripHeight}});
    GameObject* cardTemplate = BuildCardTemplate(strip);
    view->organsScrollView = BuildVehicleList<OrgansScrollView>("organsScrollView", strip, cardTemplate, 0);
    view->supportScrollView =
        BuildVehicleList<SupportScrollView>("supportScrollView", strip, cardTemplate, 1);
    view->motorCycleScrollView =
        BuildVehicleList<MotoroCycleScrollView>("motorCycleScrollView", strip, cardTemplate, 2);
    view->autonomousCarScrollView =
        BuildVehicleList<AutonomousCarScrollView>("autonomousCarScrollView", strip, cardTemplate, 3);
    view->helicopterScrollView =
        BuildVehicleList<HelicopterScrollView>("helicopterScrollView", strip, cardTemplate, 4);
    view->yachtScrollView = BuildVehicleList<YachtScrollView>("yachtScrollView", strip, cardTemplate, 5);
    unlockArea = UIObject("unlockPanels", strip, {{0, 0}, {720, kCardStripHeight}});

    // The pointing hand of the first tip, over the first card's button.
    view->tuthandCarImage = Icon("tuthandCarImage", strip, {{-180, -40}, {56, 56}}, "hand", palette::warning);
    view->tuthandCarImage->gameObject()->AddComponent<ArrowScrollEffect>()->Play();
    view->tuthandCarImage->gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- tabs

// The bottom bar: six vehicle tabs and the upgrades tab side by side, all seven wholly in view on a
// 360-point-wide phone, so the strip never needs to scroll and no tab is ever cut off. Each tab is
// its picture over a short name.
constexpr float kTabBarWidth = 720;
constexpr float kTabBarHeight = 80;
constexpr float kTabPitch = 102;
constexpr float kTabWidth = 96;
constexpr float kTabHeight = 72;
constexpr int kTabLabelSize = type::small;
constexpr float kTabPictureSize = 36;
constexpr int kTabLabelMinSize = 16;  // the longest short names, in the widest scripts
constexpr float kTabStripLeft = -kTabBarWidth / 2 + (kTabBarWidth - 7 * kTabPitch) / 2;
constexpr float kTabStripRight = kTabStripLeft + kVehicleTypeCount * kTabPitch;
constexpr float kUpgradesTabX = kTabStripRight + kTabPitch / 2;

// The short names under the tab pictures.
constexpr const char* kTabLabelKeys[] = {"Tab_t1", "Tab_t2", "Tab_t3", "Tab_t4", "Tab_t5", "Tab_t6"};

// A tab's picture over its short name, with the gap every script needs between them.
IconOverLabel TabPictureAndName(GameObject* tab, const std::string& icon, float iconSize, const TextKey& key,
                                const std::string& labelName) {
    IconOverLabel pair =
        StackIconOverLabel(tab, kTabHeight, icon, iconSize, kTabLabelSize, kTabWidth - 6, palette::text, labelName);
    pair.label->resizeTextMinSize = kTabLabelMinSize;
    Localize(pair.label, key);
    return pair;
}

engine::Button* BuildTab(GamePlayView* view, GameObject* content, int v) {
    const VehicleFacts& facts = kVehicles[v];
    engine::Image* background = MakeImage(
        kTabNames[v], content, {{kTabPitch * static_cast<float>(v) + kTabPitch / 2, 0}, {kTabWidth, kTabHeight}},
        Rounded(18), palette::surfaceRaised);
    auto* rect = background->gameObject()->rectTransform();
    rect->anchorMin = rect->anchorMax = {0, 0.5f};
    GameObject* tab = background->gameObject();
    auto* button = tab->AddComponent<engine::Button>();
    auto* selection = tab->AddComponent<ButtonSelection>();
    selection->carEnableSprite = IconSprite(facts.icon, kTabPictureSize);
    selection->carDisableSprite = IconSprite(facts.icon, kTabPictureSize);
    IconOverLabel picture =
        TabPictureAndName(tab, facts.icon, kTabPictureSize, TextKey{kTabLabelKeys[v]}, "shortNameText");
    selection->carImage = picture.icon;
    selection->carImage->gameObject()->SetName("carImage");
    // The vehicle's full name stays with the tab, unseen: the vehicle chooser shows it as the current
    // vehicle. The tab itself shows the short name.
    selection->carNameText =
        MakeLabel("carNameText", tab, {{0, -21}, {320, 40}}, TextKey{facts.nameKey}, kTabLabelSize);
    selection->carNameText->gameObject()->SetActive(false);
    engine::Text* shortName = picture.label;
    selection->checkMarkImage = Icon("checkMarkImage", tab, {{-34, 24}, {16, 16}}, "check", palette::success);
    selection->lockImage = Icon("lockImage", tab, {{-34, 24}, {16, 16}}, "lock", palette::textMuted);
    selection->SetCarImageSprite(v == 0);
    auto* effect = tab->AddComponent<MenuButtonColorEffect>();
    effect->background = background;
    effect->label = shortName;
    effect->activeBackground = facts.accent;
    effect->inactiveBackground = palette::surfaceRaised;
    effect->activeForeground = palette::textOnPrimary;
    effect->inactiveForeground = palette::text;
    effect->DisplayAsActive(false);
    engine::Image* badge = Badge("badge", tab, {38, 26});
    engine::Image** badges[] = {nullptr,
                                &view->unlockSportCarExclamationImage,
                                &view->unlockMotorcycleExclamationImage,
                                &view->unlockAutonomousCarExclamationImage,
                                &view->unlockHelicopterExclamationImage,
                                &view->unlockYachtExclamationImage};
    if (badges[v]) *badges[v] = badge;
    return button;
}

void BuildTabBar(GamePlayView* view, GameObject* screen, GameTutorials* tutorials) {
    engine::Image* bar = MakeImage("tabBar", screen, {{0, kTabBarY}, {kTabBarWidth, kTabBarHeight}},
                                   VerticalGradient(palette::surface, palette::background));
    // The strip keeps its scroll view (the panel switch sets its position), but its content is as
    // wide as the view: every position shows every tab.
    GameObject* viewport = UIObject(
        "vehicleScrollRect", bar->gameObject(),
        {{(kTabStripLeft + kTabStripRight) / 2, 0}, {kTabStripRight - kTabStripLeft, kTabBarHeight}});
    viewport->AddComponent<engine::Mask>();
    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    scroll->horizontal = false;
    GameObject* content = UIObject("content", viewport, {{0, 0}, {kTabPitch * kVehicleTypeCount, 0}});
    auto* rect = content->rectTransform();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {0, 1};
    rect->pivot = {0, 0.5f};
    scroll->content = rect;
    view->vehicleScrollRect = scroll;
    view->sedanCarScrollButton = BuildTab(view, content, 0);
    view->sportsCarScrollButton = BuildTab(view, content, 1);
    view->motorCycleScrollButton = BuildTab(view, content, 2);
    view->autonomousCarScrollButton = BuildTab(view, content, 3);
    view->helicopterScrollButton = BuildTab(view, content, 4);
    view->yachtScrollButton = BuildTab(view, content, 5);
    // The new-vehicle hands point at their tab's picture from its right shoulder.
    view->tutoiralHelicopterImageView = Icon("tutoiralHelicopterImageView", view->helicopterScrollButton->gameObject(),
                                             {{30, 10}, {26, 26}}, "hand", palette::warning);
    view->tutoiralYachtImageView = Icon("tutoiralYachtImageView", view->yachtScrollButton->gameObject(),
                                        {{30, 10}, {26, 26}}, "hand", palette::warning);
    for (engine::Image* arrow : {view->tutoiralHelicopterImageView, view->tutoiralYachtImageView}) {
        arrow->gameObject()->AddComponent<ArrowScrollEffect>();
        arrow->gameObject()->SetActive(false);
    }

    engine::Image* upgrades =
        MakeImage("updatesScrollButton", bar->gameObject(), {{kUpgradesTabX, 0}, {kTabWidth, kTabHeight}},
                  RoundedGradient(palette::secondary, palette::secondaryDark, 18));
    view->updatesScrollButton = upgrades->gameObject()->AddComponent<engine::Button>();
    GameObject* image = UIObject("Image", upgrades->gameObject(), {{0, 0}, {kTabWidth, kTabHeight}});
    TabPictureAndName(image, "wrench", 32, TextKey{"Hud_t7"}, "label");
    view->upgradeExclamationImage = Badge("upgradeExclamationImage", upgrades->gameObject(), {38, 26});
    tutorials->upgradeHand =
        Icon("upgradeHand", upgrades->gameObject(), {{0, 50}, {34, 34}}, "hand", palette::warning);
    tutorials->upgradeHand->gameObject()->AddComponent<ArrowScrollEffect>();
    tutorials->upgradeHand->gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- upgrade header and effects

void BuildUpgradeHeader(GamePlayView* view, GameObject* screen) {
    engine::Image* header = MakeImage("boostsPanel", screen, {{0, 505}, {720, 70}},
                                      VerticalGradient(palette::surface, palette::surface));
    view->boostsPanelRectTransform = header->gameObject()->rectTransform();
    MakeLabel("title", header->gameObject(), {{-80, 0}, {480, 52}}, TextKey{"Hud_t7"}, type::title, palette::text,
              TextAnchor::MiddleLeft);
    view->boostsCloseButtonView =
        IconButton("boostsCloseButtonView", header->gameObject(), {{310, 0}, {60, 60}}, "close");
    header->gameObject()->SetActive(false);
}

void BuildEffects(GamePlayView* view, GameObject* canvas) {
    auto* effects = canvas->AddComponent<UIEffects>();
    engine::Image* flyingIcon =
        MakeImage("flyingIcon", canvas, {{0, 0}, {48, 48}}, IconSprite("bolt", 48), palette::cell);
    flyingIcon->raycastTarget = false;
    flyingIcon->gameObject()->SetActive(false);
    effects->buttonEffect = flyingIcon;
    engine::Text* flyingText =
        MakeLabel("flyingText", canvas, {{0, 0}, {220, 48}}, "", type::title, palette::cell);
    flyingText->gameObject()->SetActive(false);
    effects->buttonTextEffect = flyingText;
    view->uiEffects = effects;
    view->unitSpriteView = IconSprite("bolt", 48);

    GameObject* sparks = UIObject("sparkParticles", canvas, {{0, 0}, {10, 10}});
    auto* particles = sparks->AddComponent<engine::ParticleSystem>();
    particles->startColor = palette::cell;
    particles->burstCount = 18;
    particles->startSize = 10;
    particles->startSpeed = 260;
    particles->startLifetime = 0.5f;
    particles->duration = 0.3f;
    sparks->SetActive(false);
    view->sparkParticles = sparks;
}

void BuildDebugScreen(GamePlayView* view, GameObject* overlays) {
    GameObject* object = UIObject("DebugScreenVIew", overlays, {});
    Stretch(object);
    auto* screen = object->AddComponent<DebugScreenVIew>();
    GameObject* content = UIObject("content", object, {});
    Stretch(content);
    screen->contextObject = content;
    Stretch(MakeImage("scrim", content, {}, nullptr, palette::scrim)->gameObject());
    GameObject* card = MakePanel("card", content, {{0, 40}, {600, 880}})->gameObject();
    MakeLabel("title", card, {{0, 390}, {520, 56}}, TextKey{"Tester_t1"}, type::title);
    screen->stateText =
        MakeLabel("stateText", card, {{0, 310}, {540, 80}}, "", type::caption, palette::textMuted);
    struct Entry {
        const char* name;
        const char* labelKey;
        engine::Button* DebugScreenVIew::*field;
    };
    const Entry entries[] = {
        {"addMillionButton", "Tester_t2", &DebugScreenVIew::addMillionButton},
        {"addBillionButton", "Tester_t3", &DebugScreenVIew::addBillionButton},
        {"dummyAmountButtonView", "Tester_t4", nullptr},
        {"addDiamondsButton", "Tester_t5", &DebugScreenVIew::addDiamondsButton},
        {"jumpHourButton", "Tester_t6", &DebugScreenVIew::jumpHourButton},
        {"jumpDayButton", "Tester_t7", &DebugScreenVIew::jumpDayButton},
    };
    for (size_t i = 0; i < std::size(entries); ++i) {
        float x = i % 2 == 0 ? -140.0f : 140.0f;
        float y = 190.0f - 120.0f * static_cast<float>(i / 2);
        engine::Button* button = MakeButton(entries[i].name, card, {{x, y}, {260, 96}}, TextKey{entries[i].labelKey},
                                            i < 4 ? ButtonStyle::Primary : ButtonStyle::Secondary);
        if (entries[i].field)
            screen->*entries[i].field = button;
        else
            view->dummyAmountButtonView = button;  // bound by the gameplay screen
    }
    screen->playTestVideoButton =
        MakeButton("playTestVideoButton", card, {{0, -170}, {540, 96}}, TextKey{"Tester_t8"}, ButtonStyle::Secondary);
    screen->closeButton = MakeButton("closeButton", card, {{0, -330}, {300, 88}}, TextKey{"Common_t8"}, ButtonStyle::Quiet);
    content->SetActive(false);
}

// The ad manager, the store's references into the gameplay screen, the popups' way to the store,
// and the upgrade list's video rows.
void WireStore(GamePlayView* view, GameObject* game, GameObject* screen, StoreView* store, PopupView* popup) {
    auto* ads = game->AddComponent<StoreScript>();
    ads->popupScreen = popup;
    store->storeScript = ads;
    store->popupScreen = popup;
    store->upperGamePlay = screen->FindChild("topBar");
    store->lowerGamePlay = screen->FindChild("tabBar");
    view->tutDiamondHandImage = store->tutDiamondHandImage;
    popup->openStore = [store](GameObject* fromPanel, int section, const std::string& location) {
        store->OpenStore(fromPanel, section == PopupView::kStoreDiamondSection, location);
    };
    if (!view->upgradesScrollView) return;
    view->upgradesScrollView->AttachUpgradeVideo(
        [ads] { return !ads->isVideoShowing() && StoreScript::IsRewardedVideoAvailable(); },
        [ads](std::function<void()> onRewarded) {
            // The pending upgrade empties the slot itself when the rewarded close runs it.
            ads->adClosded = [ads, onRewarded = std::move(onRewarded)] {
                ads->adClosded = nullptr;
                UIScreenManager::UIManager::RewardVideoAnalyticsEvents("boost-upgrade");
                onRewarded();
            };
            ads->MAXShowUpgradeRewards();
        });
}

// The offline screen: shown by the game manager after an absence, above which the store opens,
// paid by the ad manager's offline video. The prestige question restarts through the gameplay screen.
void WireOfflineAndPrestige(GamePlayView* view, core::GameManager* manager, GameObject* game,
                            StoreView* store, PopupView* popup, const OfflinePrestigeScreens& screens) {
    OfflineEnergyView* offline = screens.offline;
    offline->storeScript = game->GetComponent<StoreScript>();
    offline->popupScreen = popup;
    store->offlineScreen = offline;
    manager->displayOfflineEnergyView = [offline] { UIScreenManager::UIManagerExtension::Display(offline); };
    screens.prestige->doPrestige = [view] { view->DoPrestige(); };
}

// The calendar and the drone's offer: their videos go through the ad manager, the calendar keeps
// the gameplay screen's gift box, and both hide the drone and hold the back key while shown.
void WireRewards(const RewardScreens& rewards, StoreScript* ads, GamePlayView* view, InputManager* input) {
    rewards.calendar->storeScript = ads;
    rewards.offer->storeScript = ads;
    if (view->giftBoxButtonView) rewards.calendar->giftBox = view->giftBoxButtonView->gameObject();
    input->uiObjects.push_back(rewards.calendar->contextObject);
    input->uiObjects.push_back(rewards.offer->contextObject);
}

}  // namespace

GameSceneObjects BuildGameScene(engine::Scene&) {
    GameSceneObjects built;
    services::BuildSoundController(nullptr);
    BuildLocalization();

    // The economy and the boot component.
    GameObject* game = GameObject::Create("GameScene");
    auto* upgrades = game->AddComponent<core::UpgradeDatabase>();
    auto* database = game->AddComponent<core::GameDatabase>();
    auto* manager = game->AddComponent<core::GameManager>();
    manager->gameDatabase = database;
    std::filesystem::path assets = engine::Application::assetsPath();
    auto parts = core::ContentLoader::LoadParts(assets / core::ContentLoader::kPartsFile);
    core::UpgradeContent upgradeContent =
        core::ContentLoader::LoadUpgrades(assets / core::ContentLoader::kUpgradesFile, parts);
    upgrades->SetAuthoredData(upgradeContent.baseUpgrades, upgradeContent.repeatableUpgrades);
    database->SetAuthoredData(core::GameDatabase::LoadFactsText(assets / core::GameDatabase::kFactsFile),
                              std::move(parts), upgrades);
    auto* retention = game->AddComponent<RetaintionManager>();
    GameObject::Create("AnalyticsIntegration")->AddComponent<FacebookAnalyticsIntegration>();
    // The reminders: the manager outlives scene loads; the script belongs to this scene.
    GameObject::Create("LocalNotificationScript")->AddComponent<LocalNotificationScript>()->mobileNotificationManager =
        GameObject::Create("MobileNotificationManager")->AddComponent<MobileNotificationManager>();
    auto* input = game->AddComponent<InputManager>();

    // The interface.
    GameObject* canvas = MakeCanvas("GameCanvas", 0);
    canvas->AddComponent<UIScreenManager::UIManager>();
    GameObject* screenObject = UIObject("GamePlayView", canvas, {});
    Stretch(screenObject);
    auto* view = screenObject->AddComponent<GamePlayView>();
    GameObject* screen = UIObject("content", screenObject, {});
    Stretch(screen);
    view->contextObject = screen;
    auto* tutorials = screenObject->AddComponent<GameTutorials>();
    view->tutorials = tutorials;
    manager->gamePlayView = view;

    BuildViewOverlays(view, screen);
    BuildCommandBar(view, screen, tutorials);
    GameObject* unlockArea = nullptr;
    BuildCardStrip(view, screen, unlockArea);
    BuildTopBar(view, screen);
    BuildSparkPayout(view, screen);
    BuildTabBar(view, screen, tutorials);
    BuildUpgradeHeader(view, screen);
    GameObject* upgradeArea = UIObject("upgradeArea", screen, {{0, -45}, {720, kUpgradeAreaTop - kUpgradeAreaBottom}});
    BuildUpgradePanel(view, upgradeArea);
    view->giftBoxButtonView = BuildGiftBox(screen);
    Drone drone = BuildDrone(screen);
    view->droneButtonView = drone.button;
    drone.flight->coveringPanels.push_back(screen->FindChild("boostsPanel"));
    BuildEffects(view, canvas);
    screen->SetActive(false);

    // The screens above the gameplay screen.
    GameObject* overlays = UIObject("Overlays", canvas, {});
    Stretch(overlays);
    auto* overlayCanvas = overlays->AddComponent<engine::Canvas>();
    overlayCanvas->overrideSorting = true;
    overlayCanvas->sortingOrder = 10;
    // The showroom first, so every other screen draws above its overlay; its tint (the veil that
    // fades as the screen comes up) covers everything.
    BuildShowroomScreen(view, screen, overlays);
    BoostScreens boosts = BuildBoostScreens(overlays);
    BuildBoostButtons(view, screen, tutorials, boosts);
    // The wheel first: the store it leads to (too few diamonds) draws above it.
    SpinScreenView* spin = BuildSpinScreen(overlays);
    StoreScreens storeScreens = BuildStoreScreens(overlays);
    OfflinePrestigeScreens offlinePrestige = BuildOfflinePrestigeScreens(overlays);
    RewardScreens rewards = BuildRewardScreens(overlays);
    // Below the popups and the language screen, which open above it.
    SettingView* settings = BuildSettingsScreen(overlays);
    input->uiObjects.push_back(settings->contextObject);
    input->uiObjects.push_back(BuildVehicleCompleteScreen(overlays)->contextObject);
    PopupScreens popups = BuildPopupScreens(overlays);
    BuildDebugScreen(view, overlays);
    input->uiObjects.push_back(BuildLanguageScreen(overlays)->contextObject);
    SaveScreens saveScreens = BuildSaveScreens(game, overlays);
    for (GameObject* saveScreen : saveScreens.contents) input->uiObjects.push_back(saveScreen);
    AddSettingsSaveRow(settings, saveScreens);
    for (UIScreenManager::BaseScreen* s : {static_cast<UIScreenManager::BaseScreen*>(popups.popup),
                                           static_cast<UIScreenManager::BaseScreen*>(popups.unlockVehicle),
                                           static_cast<UIScreenManager::BaseScreen*>(storeScreens.store),
                                           static_cast<UIScreenManager::BaseScreen*>(storeScreens.result),
                                           static_cast<UIScreenManager::BaseScreen*>(spin)})
        if (s) input->uiObjects.push_back(s->contextObject);
    WireStore(view, game, screen, storeScreens.store, popups.popup);
    WireBoostScreens(boosts, game->GetComponent<StoreScript>(), popups.popup, input);
    for (UIScreenManager::BaseScreen* s :
         {static_cast<UIScreenManager::BaseScreen*>(offlinePrestige.offline),
          static_cast<UIScreenManager::BaseScreen*>(offlinePrestige.prestige)})
        input->uiObjects.push_back(s->contextObject);
    WireOfflineAndPrestige(view, manager, game, storeScreens.store, popups.popup, offlinePrestige);
    WireRewards(rewards, game->GetComponent<StoreScript>(), view, input);
    spin->storeScript = game->GetComponent<StoreScript>();
    spin->popupScreen = popups.popup;
    if (engine::GameObject* debug = overlays->FindChild("DebugScreenVIew"))
        input->uiObjects.push_back(debug->GetComponent<DebugScreenVIew>()->contextObject);

    auto* start = game->AddComponent<GameStartFromHere>();
    start->_rManager = retention;
    VehicleStage stage = BuildVehicleStage(view, manager, unlockArea);
    start->fSCamera = stage.fSCamera;
    settings->fSCamera = stage.fSCamera;
    start->musicRadial = settings->musicRadial;
    start->sfxRadial = settings->sfxRadial;
    WireShowroomCameras(view, stage);
    // On a screen taller than 9:16 the top bar and its chips stay at the top, the command bar,
    // cards and tabs at the thumb, and the vehicle's band grows between them; the upgrade list
    // grows with it. Done last: the boost and showroom buttons join the screen above.
    PinToNearerEdge(screen);
    StretchBetween(upgradeArea, kUpgradeAreaBottom, kUpgradeAreaTop);
    built.view = view;
    built.start = start;
    built.manager = manager;
    built.database = database;
    return built;
}

std::vector<engine::SceneStage> GameSceneStages() {
    std::vector<engine::SceneStage> stages;
    for (int v = 0; v < vehicles::kVehicleCount; ++v) stages.push_back([v](engine::Scene&) { PrepareVehicleView(v); });
    stages.push_back([](engine::Scene& scene) { BuildGameScene(scene); });
    return stages;
}

}  // namespace content
