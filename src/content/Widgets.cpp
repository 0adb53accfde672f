/*
 * Builds interface objects in layers: UIObject creates and places a node, MakeImage and MakeLabel
 * put a graphic on it, and the buttons, bars, badges and icons are put together from those two.
 * Nothing is kept between calls; the result lives in the object tree. Siblings draw in order of
 * creation unless moved, so glows and faces are made before what stands on them. The anchor
 * helpers rewrite a position and size that are already set, so they have to run after an object is
 * placed.
 */
#include "content/Widgets.h"

#include <algorithm>

#include "localization/LocalizationUIText.h"
#include "platform/ui/Canvas.h"

namespace content {

using engine::GameObject;

// Sets only position and size and leaves the anchors as CreateUI made them. An empty Box still
// means 100 x 100 at the centre, so callers that pass {} for a full-size object follow up with
// Stretch.
GameObject* UIObject(const std::string& name, GameObject* parent, Box box) {
    GameObject* o = GameObject::CreateUI(name, parent);
    o->rectTransform()->anchoredPosition = box.position;
    o->rectTransform()->sizeDelta = box.size;
    return o;
}

GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject* o = GameObject::CreateUI(name, nullptr);
    o->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    return o;
}

void Stretch(GameObject* object) { object->rectTransform()->Stretch(); }

ButtonDisabledLook MakeDisabledLook(engine::Image* button, std::initializer_list<engine::Graphic*> marks,
                                    engine::Color enabledInk) {
    engine::Image* overlay = MakeImage("buttonDisableImage", button->gameObject(), {}, theme::Rounded(),
                                       theme::palette::surfaceRaised);
    Stretch(overlay->gameObject());
    // The overlay covers the button's own image, so it must let touches through to it.
    overlay->raycastTarget = false;
    overlay->gameObject()->SetAsFirstSibling();
    Stretch(Decoration(MakeImage("outline", overlay->gameObject(), {}, theme::Outline(theme::kCornerRadius, 2),
                                 theme::palette::outline))
                ->gameObject());
    overlay->gameObject()->SetActive(false);
    ButtonDisabledLook look;
    look.overlay = overlay->gameObject();
    // Copies the pointers, because the initializer list's storage ends with the caller's
    // expression; the graphics themselves stay owned by their objects.
    look.marks.assign(marks.begin(), marks.end());
    look.enabledInk = enabledInk;
    look.disabledInk = kDisabledInk;
    return look;
}

// Moves the anchors to the edge and takes the same distance off the position, so nothing shifts at
// the reference height. With half = 640, y = 500 becomes anchor 1 and y = -140, while y = -500
// becomes anchor 0 and y = 140; y = 0 counts as upper. An object whose anchors are not exactly
// centred is left alone, so a second call does nothing.
void PinOneToNearerEdge(GameObject* object) {
    const float half = engine::Canvas::kReferenceHeight / 2;
    engine::RectTransform* rt = object->rectTransform();
    if (!rt || rt->anchorMin != engine::Vector2{0.5f, 0.5f} || rt->anchorMax != engine::Vector2{0.5f, 0.5f}) return;
    const bool upper = rt->anchoredPosition.y >= 0;
    const float edge = upper ? 1.0f : 0.0f;
    rt->anchorMin = {rt->anchorMin.x, edge};
    rt->anchorMax = {rt->anchorMax.x, edge};
    rt->anchoredPosition = {rt->anchoredPosition.x, rt->anchoredPosition.y + (upper ? -half : half)};
}

// Covers direct children only, as they are at the time of the call: children added later stay
// centred, and stretched ones such as a scrim are skipped by the anchor test.
void PinToNearerEdge(GameObject* parent) {
    for (const auto& child : parent->children()) PinOneToNearerEdge(child.get());
}

// With the anchors on both edges, sizeDelta is the height relative to the parent's, and the
// position is half the difference of the two margins. For bottom = -400 and top = 500 the margins
// are 240 and 140, giving a sizeDelta of 900 - 1280 = -380 and an offset of 50. Width and
// horizontal anchors are kept.
void StretchBetween(GameObject* object, float bottom, float top) {
    const float half = engine::Canvas::kReferenceHeight / 2;
    engine::RectTransform* rt = object->rectTransform();
    rt->anchorMin = {rt->anchorMin.x, 0};
    rt->anchorMax = {rt->anchorMax.x, 1};
    rt->sizeDelta = {rt->sizeDelta.x, (top - bottom) - 2 * half};
    rt->anchoredPosition = {rt->anchoredPosition.x, ((bottom + half) - (half - top)) / 2};
}

engine::Image* MakeImage(const std::string& name, GameObject* parent, Box box, engine::SpritePtr sprite,
                         engine::Color color) {
    GameObject* o = UIObject(name, parent, box);
    auto* image = o->AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    // A sprite with a left or right border is sliced so its corners keep their shape at any size.
    // A null sprite is allowed and leaves a plain coloured rectangle. Callers that need another
    // type must set it after this returns.
    if (image->sprite && (image->sprite->border.left > 0 || image->sprite->border.right > 0))
        image->type = engine::ImageType::Sliced;
    return image;
}

engine::Image* MakePanel(const std::string& name, GameObject* parent, Box box, engine::Color color) {
    return MakeImage(name, parent, box, theme::Rounded(), color);
}

engine::Text* MakeLabel(const std::string& name, GameObject* parent, Box box, const std::string& text, int size,
                        engine::Color color, engine::TextAnchor alignment) {
    GameObject* o = UIObject(name, parent, box);
    auto* label = o->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->alignment = alignment;
    label->raycastTarget = false;
    // Best fit works between the minimum below and the requested size, so a short text is never
    // enlarged. Size 40 may shrink to 20; size 20 stops at 14, since half of it would be under
    // kMinFittedSize.
    label->resizeTextForBestFit = true;
    label->resizeTextMaxSize = size;
    // Best fit shrinks a long text no further than a size still easy to read.
    label->resizeTextMinSize = std::max(kMinFittedSize, size / 2);
    return label;
}

LocalizationUIText* Localize(engine::Text* label, const TextKey& key) {
    auto* localized = label->gameObject()->AddComponent<LocalizationUIText>();
    // Key and case go in before RefreshText, which fills the label from them.
    localized->key = key.key;
    localized->IsUpper = key.upper;
    localized->RefreshText();
    return localized;
}

engine::Text* MakeLabel(const std::string& name, GameObject* parent, Box box, const TextKey& key, int size,
                        engine::Color color, engine::TextAnchor alignment) {
    engine::Text* label = MakeLabel(name, parent, box, std::string(), size, color, alignment);
    Localize(label, key);
    return label;
}

engine::Button* MakeButton(const std::string& name, GameObject* parent, Box box, const TextKey& key,
                           ButtonStyle style) {
    engine::Button* button = MakeButton(name, parent, box, std::string(), style);
    // Relies on the other overload naming its text child "label"; the result of FindChild is used
    // at once, so both places must change together.
    Localize(button->gameObject()->FindChild("label")->GetComponent<engine::Text>(), key);
    return button;
}

engine::Button* MakeButton(const std::string& name, GameObject* parent, Box box, const std::string& text,
                           ButtonStyle style) {
    using namespace theme::palette;
    // Stays null until a case sets it and is used right after the switch, so a new ButtonStyle
    // needs its own case here.
    engine::Image* background = nullptr;
    engine::Color textColor = theme::palette::text;
    switch (style) {
        case ButtonStyle::Primary:
            background = MakeImage(name, parent, box, theme::RoundedGradient(primary, primaryDark));
            textColor = textOnPrimary;
            break;
        case ButtonStyle::Secondary:
            background = MakeImage(name, parent, box, theme::RoundedGradient(secondary, secondaryDark));
            break;
        case ButtonStyle::Quiet:
            background = MakeImage(name, parent, box, theme::Rounded(), surfaceRaised);
            break;
        case ButtonStyle::Danger:
            background = MakeImage(name, parent, box, theme::RoundedGradient(danger, dangerDark));
            break;
    }
    auto* button = background->gameObject()->AddComponent<engine::Button>();
    // Leaves kSpacing free at the left and right and half of it above and below.
    engine::Vector2 inner{box.size.x - 2 * theme::kSpacing, box.size.y - theme::kSpacing};
    MakeLabel("label", background->gameObject(), {{0, 0}, inner}, text, theme::type::button, textColor);
    return button;
}

// Returns the fill, not the track, so the caller can drive the bar through SetFillAmount; the
// track is the fill's parent. A corner radius of half the height gives round ends.
engine::Image* MakeProgressBar(const std::string& name, GameObject* parent, Box box, engine::Color fillColor) {
    engine::Image* track = MakeImage(name, parent, box, theme::Rounded(box.size.y / 2), theme::palette::surfaceRaised);
    engine::Image* fill = MakeImage("fill", track->gameObject(), {{0, 0}, {0, 0}}, theme::Rounded(box.size.y / 2),
                                    fillColor);
    Stretch(fill->gameObject());
    // Must follow MakeImage, which may have chosen Sliced for the rounded sprite.
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->SetFillAmount(0);
    return fill;
}

void MakeBrandMark(GameObject* parent, engine::Vector2 badgeCentre, float badgeDiameter, float nameY) {
    using namespace theme;
    // The loading screen's proportions: a 220-unit badge in a 520-unit glow, with a 130-unit gear.
    const float glow = badgeDiameter * 520.0f / 220.0f;
    // Both ratios scale with the badge: a diameter of 110 gives a glow of 260 and a gear of 65.
    const float gear = badgeDiameter * 130.0f / 220.0f;
    // A braced list is evaluated from left to right, so the glow is created first and lies under
    // the badge, and the gear lies on top.
    engine::Graphic* pieces[] = {
        MakeImage("glow", parent, {badgeCentre, {glow, glow}}, Glow(), palette::primary.WithAlpha(0.35f)),
        MakeImage("badge", parent, {badgeCentre, {badgeDiameter, badgeDiameter}},
                  CircleGradient(palette::primary, palette::primaryDark)),
        MakeImage("logo", parent, {badgeCentre, {gear, gear}}, IconSprite("gear", gear),
                  palette::textOnPrimary),
        MakeLabel("titleText", parent, {{0, nameY}, {620, 100}}, "Gearloft", type::display),
    };
    for (engine::Graphic* piece : pieces) piece->raycastTarget = false;
}

// ---------------------------------------------------------------- screens and popups

engine::Image* MakeScrim(GameObject* content) {
    engine::Image* scrim = MakeImage("scrim", content, {}, nullptr, theme::palette::scrim);
    Stretch(scrim->gameObject());
    return scrim;
}

engine::Image* Decoration(engine::Image* image) {
    image->raycastTarget = false;
    return image;
}

void MakeBadge(GameObject* card, float cardHeight, const char* icon, engine::Color top, engine::Color bottom,
               engine::Color iconColor) {
    // Half the height up from the card's centre is its top edge, so the badge straddles it.
    const float y = cardHeight / 2;
    Decoration(MakeImage("badgeGlow", card, {{0, y}, {220, 220}}, theme::Glow(), top.WithAlpha(0.35f)));
    engine::Image* badge = MakeImage("badge", card, {{0, y}, {116, 116}}, theme::CircleGradient(top, bottom));
    Decoration(MakeImage("icon", badge->gameObject(), {{0, 0}, {60, 60}}, theme::IconSprite(icon, 60), iconColor));
}

engine::Button* MakeCloseButton(const std::string& name, GameObject* card, engine::Vector2 cardSize) {
    // The button's centre lies 52 units in from both edges; with half its size being 36, a gap of
    // 16 remains. A 600 x 800 card puts it at (248, 348).
    const engine::Vector2 corner{cardSize.x / 2 - 52, cardSize.y / 2 - 52};
    engine::Button* button = MakeButton(name, card, {corner, {72, 72}}, "", ButtonStyle::Quiet);
    button->gameObject()->GetComponent<engine::Image>()->sprite = theme::Circle(72);
    // The rounded face may have been set to Sliced by MakeImage; the circle is drawn whole.
    button->gameObject()->GetComponent<engine::Image>()->type = engine::ImageType::Simple;
    Decoration(MakeImage("icon", button->gameObject(), {{0, 0}, {34, 34}}, theme::IconSprite("close", 34),
                         theme::palette::text));
    return button;
}

engine::Image* MakeIcon(const std::string& name, GameObject* parent, Box box, const std::string& icon,
                        engine::Color color) {
    return Decoration(MakeImage(name, parent, box, theme::IconSprite(icon, box.size.x), color));
}

IconOverLabel StackIconOverLabel(GameObject* button, float buttonHeight, const std::string& icon, float iconSize,
                                 int labelSize, float labelWidth, engine::Color color, const std::string& labelName) {
    const float line = LineHeightOf(labelSize);
    // Free height is shared equally above and below the pair. Height 120, icon 60 and label size
    // 20 give a line of 29, a margin of 12.5, iconY = 17.5 and labelY = -33. If the pair is taller
    // than the button the margin is 0: the icon starts at the top edge and the label runs past the
    // bottom.
    const float margin = std::max(0.0f, (buttonHeight - (iconSize + kIconLabelGap + line)) / 2);
    const float iconY = buttonHeight / 2 - margin - iconSize / 2;
    const float labelY = iconY - iconSize / 2 - kIconLabelGap - line / 2;
    IconOverLabel pair;
    pair.icon = MakeIcon("icon", button, {{0, iconY}, {iconSize, iconSize}}, icon, color);
    // A unit to spare above and below the line, so a face a little taller than the estimate still
    // shows whole instead of being shrunk.
    pair.label = MakeLabel(labelName, button, {{0, labelY}, {labelWidth, line + 2}}, "", labelSize, color);
    return pair;
}

engine::Canvas* RaiseCanvas(GameObject* object, const std::string& sortingLayer, int sortingOrder) {
    auto* canvas = object->AddComponent<engine::Canvas>();
    // Frees the nested canvas from its parent's sorting, so that the layer and order below count.
    canvas->overrideSorting = true;
    canvas->sortingLayerName = sortingLayer;
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

}  // namespace content
