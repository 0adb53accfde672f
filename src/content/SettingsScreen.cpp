/*
 * Lays out the settings card from top to bottom with fixed heights, one builder function to a
 * section. The builders store the widgets they make in the SettingView and connect the dials and
 * the slider to its handlers; the buttons are just handed over, without listeners. The card leaves
 * a gap for the row of save screens, which AddSettingsSaveRow fills in a second step because it
 * needs those screens to exist. Moving one height usually means checking its neighbours, as the
 * sections are packed closely.
 */
#include "content/SettingsScreen.h"

#include <string>

#include "content/SaveScreens.h"
#include "content/Widgets.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/RadialButton.h"
#include "services/SettingView.h"

namespace content {
namespace {

using engine::GameObject;
using engine::TextAnchor;
using namespace theme;

// The card fills the canvas but for a small margin; heights are from the card's centre.
constexpr engine::Vector2 kCardSize{660, 1220};
constexpr float kRowWidth = 600;  // rows and headers leave 30 units either side
constexpr float kTitleY = 548;
constexpr float kSoundHeaderY = 492;
constexpr float kDialY = 382;
constexpr float kDialDiameter = 156;
constexpr float kDialX = 150;
// The dials end at 382 - 78 = 304, and the caption's box, 40 high, starts just below that at 298.
constexpr float kDialCaptionY = 278;
constexpr float kCameraHeaderY = 238;
constexpr float kSliderY = 192;
constexpr float kLanguageY = 116;
constexpr float kLinksHeaderY = 50;
constexpr float kLinksTopRowY = 0;
// Tiles are 72 high, so 12 units separate the rows. Three rows lie at 0, -84 and -168 and end at
// -204, shortly before the social heading, which starts at -221.
constexpr float kLinkPitch = 84;
constexpr engine::Vector2 kLinkSize{294, 72};
constexpr float kSocialHeaderY = -238;
constexpr float kSocialY = -296;
// Between the social row and the reset: the screens around the save.
constexpr float kSavesHeaderY = -364;
// The buttons cover -450 to -386, between their heading, which ends at -381, and the divider above
// the reset at -476.
constexpr float kSavesY = -418;
constexpr float kSavesHeight = 64;
// The reset button ends at -582, which leaves 28 units to the card's bottom edge at -610.
constexpr float kResetY = -540;

// The dial's arc: the silent end at 220 degrees (lower left), the loud end at -30 (lower right).
constexpr float kArcStartDegrees = 220;
// Also sets how far out the knob travels and how large it is, so the knob follows a change of ring
// width.
constexpr float kRingWidth = 14;

constexpr Color kMusicColour = palette::primary;
constexpr Color kEffectsColour = palette::secondary;

// A section's heading, small and muted above its rows.
Box HeaderBox(float y) {
    return {{0, y}, {kRowWidth, 34}};
}
engine::Text* SectionHeader(const std::string& name, GameObject* card, float y, const char* key) {
    return MakeLabel(name, card, HeaderBox(y), TextKey{key}, type::caption, palette::textMuted,
                     TextAnchor::MiddleLeft);
}

// A ring shown as a pie from the dial's silent end, clockwise.
engine::Image* DialArc(const std::string& name, GameObject* face, Color colour) {
    // The image is a whole ring; how much of it shows depends on the fill amount, which the caller
    // or the dial sets. Both arcs of a dial come from here, so they share the same start and
    // direction and the bright one lies exactly over the dim one.
    engine::Image* arc = Decoration(MakeImage(name, face, {{0, 0}, {kDialDiameter, kDialDiameter}},
                                              Ring(kDialDiameter, kRingWidth), colour));
    arc->type = engine::ImageType::Filled;
    arc->fillMethod = engine::FillMethod::Radial360;
    arc->fillOrigin = static_cast<int>(engine::Origin360::Bottom);
    arc->fillClockwise = true;
    // The bottom origin (270 degrees) turned back to the silent end.
    arc->transform()->SetLocalEulerAngles({0, 0, kArcStartDegrees - 270});
    return arc;
}

// A volume dial: the face that takes the finger, the range in a dim ring, the volume in a bright
// arc, a knob that the dial turns, an icon in the middle and the caption under it.
RadialButton* MakeDial(const std::string& name, GameObject* card, float x, const char* icon, Color colour,
                       const char* captionKey) {
    // The face is the one image of the dial not passed through Decoration, as it has to take the
    // finger. The other parts are its children, apart from the caption, which hangs on the card.
    engine::Image* face = MakeImage(name, card, {{x, kDialY}, {kDialDiameter, kDialDiameter}},
                                    CircleGradient(palette::surfaceRaised, palette::surface, kDialDiameter));
    GameObject* f = face->gameObject();
    // The dim arc is filled once and stays so. Its share has to agree with the end angles: from
    // 220 clockwise to -30 is 250 degrees, about 0.69 of the circle.
    DialArc("track", f, palette::outline)->SetFillAmount(RadialButton::kArcShare);
    engine::Image* fill = DialArc("fillImage", f, colour);
    // An invisible holder as large as the dial and centred on it. Turning the holder carries the
    // knob around the ring, so the knob's own position stays fixed.
    GameObject* arrow = UIObject("arrowObject", f, {{0, 0}, {kDialDiameter, kDialDiameter}});
    // 14 + 18 = 32 units, so the knob stands out 9 on both sides of the ring. It sits at x = 78 -
    // 7 = 71, the middle of the ring's width, and points right while the holder is not turned.
    const float knob = kRingWidth + 18;
    Decoration(MakeImage("knob", arrow, {{kDialDiameter / 2 - kRingWidth / 2, 0}, {knob, knob}},
                         CircleGradient(palette::text, Color::Rgb(0xC9D4E0), knob)));
    // The icon belongs to the face and not to the turning holder, so it stays upright. Being made
    // after the knob's holder, it draws above it.
    MakeIcon("icon", f, {{0, 0}, {56, 56}}, icon, colour);
    MakeLabel(name + "Caption", card, {{x, kDialCaptionY}, {270, 40}}, TextKey{captionKey}, type::body);
    // The parts are assigned after the component is added, so RadialButton cannot count on them
    // while it is being added.
    auto* dial = f->AddComponent<RadialButton>();
    dial->arrowObject = arrow;
    dial->fillImage = fill;
    return dial;
}

// Both dials are made before the loop, which gives them the pointer back to the view. Music and
// effects then report to separate handlers.
void BuildSound(SettingView* view, GameObject* card) {
    SectionHeader("soundHeader", card, kSoundHeaderY, "Settings_t2");
    view->musicRadial = MakeDial("musicRadial", card, -kDialX, "music", kMusicColour, "Settings_t3");
    view->sfxRadial = MakeDial("sfxRadial", card, kDialX, "volume", kEffectsColour, "Settings_t4");
    for (RadialButton* dial : {view->musicRadial, view->sfxRadial}) dial->_settingView = view;
    view->musicRadial->valueChangeEvent.AddListener(view, &SettingView::MusicChange);
    view->sfxRadial->valueChangeEvent.AddListener(view, &SettingView::SFXChange);
}

// The showroom speed: a track with the fill over it and a round handle, from standing still at the
// left to the fastest turn at the right.
void BuildSpeedSlider(SettingView* view, GameObject* card) {
    // The slow and fast icons stand at -280 and 280. The track is 500 wide and centred at 10, so
    // it runs from -240 to 260 and ends between them.
    SectionHeader("cameraHeader", card, kCameraHeaderY, "Settings_t5");
    MakeIcon("slowIcon", card, {{-kRowWidth / 2 + 20, kSliderY}, {36, 36}}, "refresh", palette::textMuted);
    const float width = kRowWidth - 100;
    // The whole row takes the finger, not just the thin track.
    engine::Image* area =
        MakeImage("slider", card, {{10, kSliderY}, {width, 56}}, nullptr, Color::white().WithAlpha(0));
    GameObject* s = area->gameObject();
    Decoration(MakeImage("track", s, {{0, 0}, {width, 16}}, Rounded(8), palette::surfaceRaised));
    engine::Image* fill =
        Decoration(MakeImage("sliderFill", s, {{0, 0}, {width, 16}}, Rounded(8), palette::secondary));
    // The fill keeps the full width of the track and is cut off by its amount, from 0 for empty to
    // 1 for full, so its size does not change as the slider moves.
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->SetFillAmount(0);
    // The stretched area gives the handle the slider's full width to travel in. The handle itself
    // has a width but no height; what shows is the knob under it, with its own size of 44 by 44.
    GameObject* handleArea = UIObject("handleArea", s, {});
    Stretch(handleArea);
    GameObject* handle = UIObject("handle", handleArea, {{0, 0}, {44, 0}});
    engine::Image* knob = Decoration(MakeImage("knob", handle, {{0, 0}, {44, 44}},
                                               CircleGradient(palette::text, Color::Rgb(0xC9D4E0), 44)));
    knob->type = engine::ImageType::Simple;
    auto* slider = s->AddComponent<engine::Slider>();
    // The slider is given its handle but not the fill. The fill goes to the view as sliderFill, so
    // keeping it in step with the value falls to the view.
    slider->handleRect = handle->rectTransform();
    slider->targetGraphic = knob;
    // The range is set before the listener is added. A change event raised by setting it could
    // otherwise reach the view while its slider and sliderFill are still unset.
    slider->SetMaxValue(SettingView::kSliderMax);
    slider->onValueChanged.AddListener(view, &SettingView::OnValueChangeSlider);
    MakeIcon("fastIcon", card, {{kRowWidth / 2 - 20, kSliderY}, {36, 36}}, "fast-forward",
             palette::secondary);
    view->slider = slider;
    view->sliderFill = fill;
}

// The language row: a globe, the word, the current language's name and an arrow to the list.
void BuildLanguageRow(SettingView* view, GameObject* card) {
    // MakeButton centres its caption, so the label is fetched and moved to make room for the globe
    // on the left and the language's name on the right.
    engine::Button* button = MakeButton("languageButton", card, {{0, kLanguageY}, {kRowWidth, 84}},
                                        TextKey{"Settings_t6"}, ButtonStyle::Quiet);
    GameObject* b = button->gameObject();
    // Relies on MakeButton naming its caption "label"; the result is used without a check.
    // LinkTile and BuildReset depend on the same name.
    engine::Text* label = b->FindChild("label")->GetComponent<engine::Text>();
    label->alignment = TextAnchor::MiddleLeft;
    // At 300 wide and centred at -70 the text starts at -220, which is 16 to the right of the
    // globe's edge at -236.
    label->rectTransform()->anchoredPosition = {-70, 0};
    label->rectTransform()->sizeDelta = {300, 56};
    MakeIcon("icon", b, {{-kRowWidth / 2 + 44, 0}, {40, 40}}, "globe", palette::secondary);
    // Stays empty until the view writes the name of the current language.
    view->languageNameText = MakeLabel("languageNameText", b, {{130, 0}, {230, 48}}, "", type::body,
                                       palette::textMuted, TextAnchor::MiddleRight);
    MakeIcon("chevron", b, {{kRowWidth / 2 - 36, 0}, {26, 26}}, "forward", palette::textMuted);
    view->languageButton = button;
}

// A tile of the links grid: an icon before a short caption.
engine::Button* LinkTile(const std::string& name, GameObject* card, engine::Vector2 at, const char* icon,
                         const char* key) {
    // Positions inside the tile follow from kLinkSize, so a new tile size moves the icon and the
    // label with it.
    engine::Button* button = MakeButton(name, card, {at, kLinkSize}, TextKey{key}, ButtonStyle::Quiet);
    engine::Text* label = button->gameObject()->FindChild("label")->GetComponent<engine::Text>();
    // The largest size equals the normal one, so fitting can shrink a long translation, down to
    // 18, but not enlarge a short one.
    label->fontSize = label->resizeTextMaxSize = type::body;
    label->resizeTextMinSize = 18;
    label->alignment = TextAnchor::MiddleLeft;
    label->rectTransform()->anchoredPosition = {26, 0};
    // The box is 294 - 88 = 206 wide around x = 26, from -77 to 129. The icon ends at -92, which
    // leaves 15 units between them and 18 at the tile's right edge.
    label->rectTransform()->sizeDelta = {kLinkSize.x - 88, kLinkSize.y - 12};
    MakeIcon("icon", button->gameObject(), {{-kLinkSize.x / 2 + 38, 0}, {34, 34}}, icon, palette::text);
    return button;
}

void BuildLinks(SettingView* view, GameObject* card) {
    SectionHeader("linksHeader", card, kLinksHeaderY, "Settings_t15");
    struct Tile {
        const char* name;
        engine::Button* SettingView::*field;
        const char* icon;
        const char* key;
    };
    // Table order is reading order: left to right, then down. Swapping entries moves the tiles but
    // leaves the fields right, since an entry names its own field.
    const Tile tiles[] = {
        {"shareButton", &SettingView::shareButton, "share", "Settings_t7"},
        {"rateButton", &SettingView::rateButton, "star", "Settings_t8"},
        {"supportButton", &SettingView::supportButton, "envelope", "Settings_t9"},
        {"helpButton", &SettingView::helpButton, "question", "Settings_t10"},
        {"policyButon", &SettingView::policyButon, "file-text", "Settings_t12"},
        {"privacySettingButton", &SettingView::privacySettingButton, "shield", "Settings_t13"},
    };
    // (600 - 294) / 2 = 153, which puts the outer edges of the tiles on the row's edges at -300
    // and 300 and leaves 12 units between the columns.
    const float column = (kRowWidth - kLinkSize.x) / 2;
    for (size_t i = 0; i < std::size(tiles); ++i) {
        const float x = i % 2 == 0 ? -column : column;
        // The integer division gives two neighbouring tiles the same row: tiles 2 and 3 both get
        // row 1 and y = -84.
        const float y = kLinksTopRowY - kLinkPitch * static_cast<float>(i / 2);
        view->*tiles[i].field = LinkTile(tiles[i].name, card, {x, y}, tiles[i].icon, tiles[i].key);
    }
}

// The four social pages, each a round button in its network's colour.
void BuildSocialRow(SettingView* view, GameObject* card) {
    // The screen writes this heading itself each time it opens.
    view->titleSocialMediaText = MakeLabel("titleSocialMediaText", card, HeaderBox(kSocialHeaderY), "",
                                           type::caption, palette::textMuted, TextAnchor::MiddleLeft);
    struct Page {
        const char* name;
        engine::Button* SettingView::*field;
        const char* icon;
        Color colour;
    };
    const Page pages[] = {
        {"FBButton", &SettingView::FBButton, "facebook", Color::Rgb(0x1877F2)},
        {"InstaButton", &SettingView::InstaButton, "instagram", Color::Rgb(0xD6307A)},
        {"YoutubeButton", &SettingView::YoutubeButton, "youtube", Color::Rgb(0xE62117)},
        {"TwitterButton", &SettingView::TwitterButton, "twitter", Color::Rgb(0x1D9BF0)},
    };
    constexpr float kDiameter = 80;
    for (size_t i = 0; i < std::size(pages); ++i) {
        // Centres fall at -225, -75, 75 and 225, even about the middle. A fifth page would land at
        // 375, outside the card, so it needs a new start and step.
        const float x = -225.0f + 150.0f * static_cast<float>(i);
        engine::Image* disc = MakeImage(pages[i].name, card, {{x, kSocialY}, {kDiameter, kDiameter}},
                                        Circle(kDiameter), pages[i].colour);
        MakeIcon("icon", disc->gameObject(), {{0, 0}, {44, 44}}, pages[i].icon, palette::text);
        // The disc is made into a button directly, without MakeButton, because it has an icon and
        // no caption. Like the dial's face it is not passed through Decoration.
        view->*pages[i].field = disc->gameObject()->AddComponent<engine::Button>();
    }
}

void BuildReset(SettingView* view, GameObject* card) {
    // A hairline sets the reset apart from everything that can be undone.
    Decoration(
        MakeImage("resetDivider", card, {{0, kResetY + 64}, {kRowWidth, 2}}, nullptr, palette::outline));
    // The button's top edge is at -498, 22 below the divider. What a press does is not connected
    // here.
    engine::Button* button = MakeButton("resetButton", card, {{0, kResetY}, {kRowWidth, 84}},
                                        TextKey{"Settings_t14"}, ButtonStyle::Danger);
    engine::Text* label = button->gameObject()->FindChild("label")->GetComponent<engine::Text>();
    // The label box runs from -206 to 254 and so clears the trash icon, which ends at -232.
    label->rectTransform()->anchoredPosition = {24, 0};
    label->rectTransform()->sizeDelta = {kRowWidth - 140, 56};
    MakeIcon("icon", button->gameObject(), {{-kRowWidth / 2 + 50, 0}, {36, 36}}, "trash", palette::text);
    view->resetButton = button;
}

}  // namespace

// The section builders don't depend on one another, as their heights are fixed numbers; their
// order here is just the order of the children. The save row's place is still empty when this
// returns.
SettingView* BuildSettingsScreen(GameObject* overlays) {
    auto* view = MakeScreen<SettingView>("SettingView", overlays);
    GameObject* content = view->contextObject;
    MakeScrim(content);
    GameObject* card = MakePanel("card", content, {{0, 0}, kCardSize})->gameObject();
    MakeIcon("titleIcon", card, {{-kRowWidth / 2 + 22, kTitleY}, {44, 44}}, "gear", palette::primary);
    MakeLabel("titleText", card, {{-30, kTitleY}, {420, 64}}, TextKey{"Settings_t1"}, type::title,
              palette::text, TextAnchor::MiddleLeft);
    view->closedButtonView = MakeCloseButton("closedButtonView", card, kCardSize);
    BuildSound(view, card);
    BuildSpeedSlider(view, card);
    BuildLanguageRow(view, card);
    BuildLinks(view, card);
    BuildSocialRow(view, card);
    BuildReset(view, card);
    content->SetActive(false);
    return view;
}

// Call it once for a view, after BuildSettingsScreen and BuildSaveScreens: a second call would add
// another row on top of the first.
void AddSettingsSaveRow(SettingView* view, const SaveScreens& screens) {
    // Finds the card by the name given in BuildSettingsScreen, so the two names have to stay the
    // same. The card is looked up through the content, which is inactive after building.
    GameObject* card = view->contextObject->FindChild("card");
    SectionHeader("savesHeader", card, kSavesHeaderY, "Settings_saves_header");
    AddSaveScreenButtons(card, screens, {{0, kSavesY}, {kRowWidth, kSavesHeight}});
}

}  // namespace content
