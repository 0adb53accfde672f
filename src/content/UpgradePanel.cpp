/*
 * Builds the upgrade list as a tree of interface objects and hands pointers to its parts to the
 * list and row scripts. BuildUpgradePanel makes the scrolling list with its content rectangle,
 * then one inactive template for each of the two row kinds. Both templates take the same path:
 * BuildRowBody fills the left and middle, BuildButton adds the right side, the row adds its own
 * icon, and BuildDisabledStyle comes last because it reads the button's label and sprite. The
 * helpers see either row script as an UpgradeScrollViewElementView, so a field they set is shared
 * by both kinds.
 */
#include "content/UpgradePanel.h"

#include <initializer_list>
#include <string>

#include "content/Widgets.h"
#include "gameplay/GamePlayView.h"
#include "gameplay/ScrollPanelType.h"
#include "gameplay/UpgradeScrollViewElementUsingADs.h"
#include "gameplay/UpgradeScrollViewElementUsingCell.h"
#include "gameplay/UpgradeScrollViewElementView.h"
#include "gameplay/UpgradesScrollView.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace content {
namespace {

using engine::GameObject;
using engine::TextAnchor;
using namespace theme;

// Row layout, in the row's own units (centre origin).
constexpr float kRowWidth = 690;
constexpr float kRowHeight = 150;
constexpr float kIconX = -278;
constexpr float kIconFrame = 118;
constexpr float kTextLeft = -205;  // the text column between the icon and the button
constexpr float kTextWidth = 310;
// The column runs from -205 to 105, so its centre is -205 + 155 = -50. The button's left edge is
// at 228 - 100 = 128, which leaves 23 units between them; widening the text or the button eats
// into that gap.
constexpr float kTextCentreX = kTextLeft + kTextWidth / 2;
constexpr float kTitleY = 46;
constexpr float kDescriptionY = 2;
constexpr float kLevelBarY = -48;
constexpr float kButtonX = 228;
constexpr engine::Vector2 kButtonSize{200, 110};

// The sprite is requested at the box's width alone, so boxes are expected to be square. Raycasts
// are off so that an icon lying on a button does not take the press meant for it.
engine::Image* Icon(const std::string& name, GameObject* parent, Box box, const std::string& icon,
                    Color color) {
    engine::Image* image = MakeImage(name, parent, box, IconSprite(icon, box.size.x), color);
    image->raycastTarget = false;
    image->preserveAspect = true;
    return image;
}

// Wrapping keeps a long text inside its box's width instead of letting it run over the
// neighbouring column.
engine::Text* Label(const std::string& name, GameObject* parent, Box box, int size, Color color,
                    TextAnchor alignment = TextAnchor::MiddleLeft) {
    engine::Text* label = MakeLabel(name, parent, box, "", size, color, alignment);
    label->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    return label;
}

// The level bar: a track with a fill and dividers between its steps.
void BuildLevelBar(UpgradeScrollViewElementView* row, GameObject* parent) {
    engine::Image* fill =
        MakeProgressBar("LevelBar", parent, {{kTextCentreX, kLevelBarY}, {kTextWidth, 16}}, palette::cell);
    fill->raycastTarget = false;
    // MakeProgressBar hands back the fill; the track is reached as its parent, and the dividers
    // are placed in the track's centre-origin units.
    GameObject* track = fill->gameObject()->parent();
    track->GetComponent<engine::Image>()->raycastTarget = false;
    const float step = kTextWidth / UpgradeScrollViewElementView::kLevelBarSteps;
    // Only inner borders get a divider, one fewer than there are steps. If there were 5 steps,
    // each would be 310 / 5 = 62 wide and the dividers would stand at -93, -31, 31 and 93.
    for (int i = 1; i < UpgradeScrollViewElementView::kLevelBarSteps; ++i) {
        engine::Image* divider = MakeImage("Step" + std::to_string(i), track,
                                           {{-kTextWidth / 2 + step * static_cast<float>(i), 0}, {4, 16}},
                                           nullptr, palette::surface);
        divider->raycastTarget = false;
    }
    // The script gets both the fill, to show the level, and the whole track, so the bar can be
    // handled as one object.
    row->upgradeLevel = fill;
    row->upgradeLevelPanel = track;
}

// What both row kinds share: background, icon with the vehicle tag, texts, percentage box, level bar.
void BuildRowBody(UpgradeScrollViewElementView* row, GameObject* c, engine::Image* background) {
    row->backgroundImageView = background;

    engine::Image* frame = MakeImage("IconFrame", c, {{kIconX, 0}, {kIconFrame, kIconFrame}},
                                     Circle(kIconFrame), palette::surfaceRaised);
    frame->raycastTarget = false;
    row->largeImageView =
        Icon("largeImageView", frame->gameObject(), {{0, 0}, {80, 80}}, "wrench", palette::text);
    // Keeps the wrench sprite apart from the image, so it is still at hand after the image has
    // been given another one.
    row->defaultIconSprite = row->largeImageView->sprite;

    // The vehicle tag chip sits on the lower rim of the icon.
    engine::Image* chip =
        MakeImage("VehicleTag", c, {{kIconX, -56}, {76, 32}}, Rounded(16), palette::secondary);
    chip->raycastTarget = false;
    row->panelTag = chip->gameObject();
    row->panelTagImage =
        Icon("panelTagImage", chip->gameObject(), {{0, 0}, {24, 24}}, "vehicle-sedan", palette::text);
    // One sprite for each vehicle kind, made at 24 to match the tag image's box; the image itself
    // starts with the sedan.
    row->sedanCarTexture = IconSprite("vehicle-sedan", 24);
    row->sportsCarTexture = IconSprite("vehicle-sports", 24);
    row->motorCycleTexture = IconSprite("vehicle-motorcycle", 24);
    row->autonomousCarTexture = IconSprite("vehicle-robo", 24);
    row->helicopterTexture = IconSprite("vehicle-helicopter", 24);
    row->yachtTexture = IconSprite("vehicle-yacht", 24);
    chip->gameObject()->SetActive(false);

    // The name has the text column to itself; the size of the upgrade's effect sits on the icon's
    // upper rim, as the vehicle tag sits on its lower one, so a long name never runs into it.
    row->titleTextView =
        Label("titleTextView", c, {{kTextCentreX, kTitleY}, {kTextWidth, 42}}, 28, palette::text);
    row->titleTextView->fontStyle = engine::FontStyle::Bold;
    row->titleTextView->resizeTextMinSize = type::small;

    // The box spans x from -340 to -216, 11 units short of the text column at -205, and its top at
    // 72 stays just inside the row's upper edge at 75.
    engine::Image* box = MakeImage("upgradePercentageBox", c, {{kIconX, 56}, {124, 32}}, Rounded(16),
                                   Color::Rgb(0x1F4D36));
    box->raycastTarget = false;
    row->upgradePercentageBox = box->gameObject();
    row->upgradePercentageText = Label("upgradePercentageText", box->gameObject(), {{0, 0}, {116, 28}}, 20,
                                       palette::success, TextAnchor::MiddleCenter);
    row->upgradePercentageText->resizeTextMinSize = 16;

    row->descriptionTextView =
        Label("descriptionTextView", c, {{kTextCentreX, kDescriptionY}, {kTextWidth, 56}}, type::caption,
              palette::textMuted);
    BuildLevelBar(row, c);
}

// The button on the right and, in the same place, the maxed mark.
engine::Image* BuildButton(UpgradeScrollViewElementView* row, GameObject* c, Color top, Color bottom,
                           Color foreground) {
    engine::Image* button =
        MakeImage("buttonView", c, {{kButtonX, 0}, kButtonSize}, RoundedGradient(top, bottom));
    row->buttonImage = button;
    row->buttonView = button->gameObject()->AddComponent<engine::Button>();
    // The label is shifted right to leave room for the icon the caller adds: it spans -44 to 92,
    // while a 36-wide icon centred at -66 ends at -48.
    row->buttionSmallTextView = Label("buttionSmallTextView", button->gameObject(), {{24, 0}, {136, 48}},
                                      type::button, foreground, TextAnchor::MiddleCenter);
    // Where the purchase's spark burst comes from.
    UIObject("Image-Unit", button->gameObject(), {{0, 0}, {10, 10}});

    // Same position and size as the button, so either can stand in for the other without moving
    // anything else in the row. It starts inactive.
    engine::Image* maxed =
        MakeImage("upgradeMaxedButton", c, {{kButtonX, 0}, kButtonSize}, Rounded(), palette::surfaceRaised);
    auto* maxedButton = maxed->gameObject()->AddComponent<engine::Button>();
    // The mark has a Button component but cannot be pressed; it only shows a state.
    maxedButton->interactable = false;
    row->upgradeMaxedButton = maxedButton;
    Icon("check", maxed->gameObject(), {{-52, 0}, {40, 40}}, "check", palette::success);
    engine::Text* maxedLabel = Label("label", maxed->gameObject(), {{22, 0}, {110, 48}}, type::button,
                                     palette::success, TextAnchor::MiddleCenter);
    Localize(maxedLabel, TextKey{"Maxed_title", true});
    maxed->gameObject()->SetActive(false);
    return button;
}

// While the button cannot be pressed it takes the game's disabled look, its price among the marks.
void BuildDisabledStyle(UpgradeScrollViewElementView* row, engine::Image* button, Color foreground,
                        std::initializer_list<engine::Graphic*> marks) {
    row->disabledLook = MakeDisabledLook(button, marks, foreground);
    // Callers pass just their icon, so the price text is added here. It must already exist, which
    // is why BuildButton has to run first.
    row->disabledLook.marks.push_back(row->buttionSmallTextView);
    row->buttonDisableImage = row->disabledLook.overlay;
    // Takes the gradient the button wears now as its active sprite, so this must run before
    // anything changes the button's sprite.
    row->buttonActiveSprite = button->sprite;
    row->buttonDeactiveSprite = Rounded();
}

// The returned row is inactive: it serves as a pattern for the list's rows and is not shown
// itself.
GameObject* BuildCellRowTemplate(GameObject* parent) {
    engine::Image* background =
        MakePanel("upgradeCellRowTemplate", parent, {{0, 0}, {kRowWidth, kRowHeight}});
    GameObject* c = background->gameObject();
    auto* row = c->AddComponent<UpgradeScrollViewElementUsingCell>();
    BuildRowBody(row, c, background);
    engine::Image* button =
        BuildButton(row, c, palette::primary, palette::primaryDark, palette::textOnPrimary);
    // The cell marks of a part upgrade's price; repeatable upgrades hide them.
    engine::Image* glow = MakeImage("Image-Yellow", button->gameObject(), {{-66, 0}, {56, 56}}, Glow(56),
                                    palette::warning.WithAlpha(0.7f));
    glow->raycastTarget = false;
    engine::Image* cell =
        Icon("Image-Cell", button->gameObject(), {{-66, 0}, {32, 32}}, "bolt", palette::textOnPrimary);
    BuildDisabledStyle(row, button, palette::textOnPrimary, {cell});
    c->SetActive(false);
    return c;
}

// Differs from the cell row in its script, its rim, the secondary button colours and the video
// icon; the layout is the same.
GameObject* BuildVideoRowTemplate(GameObject* parent) {
    engine::Image* background =
        MakePanel("upgradeVideoRowTemplate", parent, {{0, 0}, {kRowWidth, kRowHeight}});
    GameObject* c = background->gameObject();
    auto* row = c->AddComponent<UpgradeScrollViewElementUsingADs>();
    BuildRowBody(row, c, background);
    // A video row stands out with an outline in the secondary colour.
    engine::Image* rim = MakeImage("videoRim", c, {}, Outline(kCornerRadius, 3), palette::secondary);
    Stretch(rim->gameObject());
    rim->raycastTarget = false;
    // The rim is created after the row's body, so it is moved to the front of the child order to
    // lie behind the icon, texts and button.
    rim->gameObject()->SetAsFirstSibling();
    engine::Image* button = BuildButton(row, c, palette::secondary, palette::secondaryDark, palette::text);
    engine::Image* video =
        Icon("Image-Video", button->gameObject(), {{-66, 0}, {36, 36}}, "video", palette::text);
    BuildDisabledStyle(row, button, palette::text, {video});
    c->SetActive(false);
    return c;
}

}  // namespace

// Needs a valid `area`; `view` may be null, in which case the list is still built and returned but
// not linked to a screen.
UpgradesScrollView* BuildUpgradePanel(GamePlayView* view, GameObject* area) {
    GameObject* listObject = UIObject("upgradesScrollView", area, {});
    Stretch(listObject);
    // The list covers the vehicle view; its background also takes the drags that scroll it.
    engine::Image* background = listObject->AddComponent<engine::Image>();
    background->color = palette::background;
    // Clips the rows to the list's rectangle, so those scrolled out do not show over the rest of
    // the screen.
    listObject->AddComponent<engine::RectMask2D>();
    auto* scroll = listObject->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->vertical = true;

    GameObject* content = UIObject("content", listObject, {});
    engine::RectTransform* rect = content->rectTransform();
    // Anchored along the list's top edge with its pivot there too: the content is as wide as the
    // list, and any height it is given extends downwards, so the first rows stay at the top. Its
    // height starts at zero.
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {0, 0};
    scroll->content = rect;

    auto* list = listObject->AddComponent<UpgradesScrollView>();
    list->scrollPanelType = ScrollPanelType::Upgrades_Panel;
    // The list script and the scroll component share this one rectangle, so a size set by the
    // script is the size that scrolls.
    list->contentTransform = rect;
    // The templates stay outside the content, so rebuilding the rows never removes them.
    GameObject* templates = UIObject("rowTemplates", listObject, {});
    list->cellRowTemplate = BuildCellRowTemplate(templates);
    list->adRowTemplate = BuildVideoRowTemplate(templates);

    // Hidden only once the whole tree is in place.
    listObject->SetActive(false);
    if (view) view->upgradesScrollView = list;
    return list;
}

}  // namespace content
