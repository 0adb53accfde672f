/*
 * Builds a single page that shows the interface widgets, text in several scripts, icons and two 3D
 * cars, for looking at and for checks by scripts. Sections are laid out from shared constants
 * measured down from the top, and creation order is drawing order, so the header's background
 * comes first and the veil last. The cars live in the world and are seen through two cameras whose
 * viewports are computed from the same canvas units as their frames. One slider drives both cars
 * through GalleryModels::Show. The exported position helpers reuse the layout constants but
 * measure up from the bottom, so moving a section moves their answers too.
 */
#include "content/GalleryScene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"
#include "platform/world/Camera.h"
#include "platform/world/Light.h"
#include "platform/world/Material.h"
#include "platform/world/Mesh.h"
#include "platform/world/MeshRenderer.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Rect;
using engine::Text;
using engine::TextAnchor;
using engine::Vector2;
using engine::Vector3;
namespace palette = theme::palette;

// ---- layout (canvas units, y measured down from the top of the parent) ----
constexpr float kMargin = 20;
// Swatch i starts at x = 13 + 50 * i. BuildHeader draws from these three values and
// GallerySwatchCentre answers from them, so a position changed in only one of the two would part
// them.
constexpr float kSwatchTop = 92;
constexpr float kSwatchStep = 50;
constexpr float kSwatchLeft = 13;
// Each section's top is a plain number that has to clear the section above: widgets end at 146 +
// 366 = 512 and texts start at 522, texts end at 992 and icons start at 1000. Making one taller
// means moving those below.
constexpr float kWidgetsTop = 146;
constexpr float kWidgetsHeight = 366;
constexpr float kTextTop = 522;
constexpr float kTextHeight = 470;
constexpr float kSentenceTop = 14;
constexpr float kSentenceStep = 30;
constexpr float kSentenceLeft = 20;
constexpr float kSentenceWidth = 640;
constexpr float kIconsTop = 1000;
constexpr float kModelsTop = 1076;
constexpr float kModelsHeight = 140;  // leaves the reveal row below it whole on the canvas
constexpr float kReference = engine::Canvas::kReferenceHeight;

// One row of the text card: the tag shown before the sentence, the sentence itself, and the font
// name given to its label.
struct Sentence {
    const char* tag;
    const char* text;
    const char* font;
};
constexpr Sentence kSentences[] = {
    {"EN", "The quick brown fox jumps over the lazy dog.", theme::kFontDefault},
    {"FR", "Portez ce vieux whisky au juge blond qui fume.", theme::kFontDefault},
    {"DE", "Victor jagt zwölf Boxkämpfer quer über den großen Sylter Deich.", theme::kFontDefault},
    {"IT", "Ma la volpe, col suo balzo, ha raggiunto il quieto Fido.", theme::kFontDefault},
    {"ES", "El veloz murciélago hindú comía feliz cardillo y kiwi.", theme::kFontDefault},
    {"PT", "À noite, vovô Kowalsky vê o ímã cair no pé do pinguim.", theme::kFontDefault},
    {"RU", "Съешь же ещё этих мягких французских булок, да выпей чаю.", theme::kFontDefault},
    {"JA", "私はガラスを食べられます。それは私を傷つけません。", "sans:ja"},
    {"KO", "나는 유리를 먹을 수 있어요. 그래도 아프지 않아요.", "sans:ko"},
    {"ZH", "我能吞下玻璃而不伤身体。", "sans:zh-Hans"},
    {"TW", "我能吞下玻璃而不傷身體。", "sans:zh-Hant"},
};
// Zero-based index of the "JA" row in kSentences. GalleryJapaneseLabelRect depends on it, so
// inserting or reordering rows above that one means changing this number.
constexpr int kJapaneseSentence = 7;

// An interface object placed from its parent's top-left corner.
GameObject* Node(const std::string& name, GameObject* parent, float x, float top, float width, float height) {
    GameObject* o = GameObject::CreateUI(name, parent);
    auto* rt = o->rectTransform();
    // Anchor and pivot both sit at the top-left corner, so the position is the object's own
    // corner. Interface y grows upwards, hence the minus sign below: a top of 92 becomes y = -92.
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    rt->anchoredPosition = {x, -top};
    rt->sizeDelta = {width, height};
    return o;
}

// Fills its parent and follows the parent's size, for outlines, fills and captions laid over
// another object.
GameObject* Stretched(const std::string& name, GameObject* parent) {
    GameObject* o = GameObject::CreateUI(name, parent);
    o->rectTransform()->Stretch();
    return o;
}

// Adds the picture component and leaves it out of hit testing. Callers that need taps or drags
// turn raycastTarget back on for the one picture that should receive them. The sprite may be null,
// as for the veil, which leaves a flat colour.
Image* Picture(GameObject* o, engine::SpritePtr sprite, Color color,
               engine::ImageType type = engine::ImageType::Sliced) {
    auto* image = o->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->type = type;
    image->raycastTarget = false;
    return image;
}

Text* Label(GameObject* o, const std::string& text, int size, Color color,
            TextAnchor alignment = TextAnchor::MiddleLeft) {
    auto* label = o->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->alignment = alignment;
    label->raycastTarget = false;
    return label;
}

// A card: a soft shadow, a rounded surface and a small heading.
GameObject* Card(const std::string& name, GameObject* canvas, float top, float height,
                 const std::string& heading) {
    // The shadow is a sibling made before the card, so the card is drawn over it. It sticks out 14
    // units to the left and right, 8 above and 22 below, which makes it fall downwards.
    GameObject* shadow =
        Node(name + "Shadow", canvas, kMargin - 14, top - 8, 720 - 2 * kMargin + 28, height + 30);
    Picture(shadow, theme::Shadow(theme::kCornerRadius, 16), Color::Rgb(0x000000, 0.45f));
    GameObject* card = Node(name, canvas, kMargin, top, 720 - 2 * kMargin, height);
    Picture(card, theme::Rounded(), palette::surface);
    GameObject* rim = Stretched("outline", card);
    Picture(rim, theme::Outline(theme::kCornerRadius, 2), palette::outline.WithAlpha(0.7f));
    // Cards given an empty heading, the texts and the icons, get no heading object. Otherwise the
    // line is right-aligned in a box 656 wide that starts at the left edge, so it ends 24 units
    // before the card's right edge.
    if (!heading.empty()) {
        GameObject* title = Node("heading", card, 0, 8, 720 - 2 * kMargin - 24, 32);
        Label(title, heading, theme::type::caption, palette::textMuted, TextAnchor::MiddleRight);
    }
    return card;
}

// ---- widgets ----

engine::Button* MakeButton(const std::string& name, GameObject* parent, float x, float top, float w, float h,
                           const std::string& text, Color top_, Color bottom, Color textColor,
                           bool interactable) {
    GameObject* o = Node(name, parent, x, top, w, h);
    Image* face = Picture(o, theme::RoundedGradient(top_, bottom), Color::white());
    // The face is both the hit area and the graphic that the button tints, so the caption above it
    // needs no hits of its own.
    face->raycastTarget = true;
    auto* button = o->AddComponent<engine::Button>();
    button->targetGraphic = face;
    button->interactable = interactable;
    button->colors.disabledColor = {0.55f, 0.58f, 0.62f, 0.6f};
    GameObject* caption = Stretched("label", o);
    Label(caption, text, theme::type::button, textColor, TextAnchor::MiddleCenter)->fontStyle =
        engine::FontStyle::Bold;
    return button;
}

// Only the 48-unit box takes hits; the caption beside it does not. The toggle tints the box and
// uses the check mark as the graphic for its on state.
engine::Toggle* MakeToggle(const std::string& name, GameObject* parent, float x, float top,
                           const std::string& text, bool on) {
    GameObject* o = Node(name, parent, x, top, 200, 48);
    GameObject* box = Node("box", o, 0, 0, 48, 48);
    Image* boxImage = Picture(box, theme::Rounded(12), palette::surfaceRaised);
    boxImage->raycastTarget = true;
    Picture(Stretched("rim", box), theme::Outline(12, 2), palette::outline);
    GameObject* mark = Node("check", box, 8, 8, 32, 32);
    Image* check = Picture(mark, theme::IconSprite("check", 32), palette::success, engine::ImageType::Simple);
    auto* toggle = o->AddComponent<engine::Toggle>();
    toggle->targetGraphic = boxImage;
    toggle->graphic = check;
    toggle->SetIsOnWithoutNotify(on);
    // Sets the mark to match the starting state directly, so a toggle built switched off shows an
    // empty box from the start.
    check->SetEnabled(on);
    GameObject* caption = Node("label", o, 60, 0, 140, 48);
    Label(caption, text, theme::type::body, palette::text);
    return toggle;
}

// Builds track, fill and handle in that order, so that the handle is drawn on top. The starting
// value is set without notifying, so a caller that ties something to the slider must apply the
// first value itself, as BuildModels does.
engine::Slider* MakeSlider(const std::string& name, GameObject* parent, float x, float top, float w,
                           float value) {
    GameObject* o = Node(name, parent, x, top, w, 40);
    // The track is 16 high in a row of 40, so 12 units above and below centre it. The fill area
    // uses the same box and covers it exactly.
    GameObject* track = Node("track", o, 0, 12, w, 16);
    Picture(track, theme::Rounded(8), palette::surfaceRaised)->raycastTarget = true;
    GameObject* fillArea = Node("fillArea", o, 0, 12, w, 16);
    GameObject* fill = Stretched("fill", fillArea);
    Picture(fill, theme::RoundedGradient(palette::warning, palette::primary, 8), Color::white());
    GameObject* handleArea = Stretched("handleArea", o);
    GameObject* handle = GameObject::CreateUI("handle", handleArea);
    handle->rectTransform()->sizeDelta = {40, 0};
    Image* knob = Picture(handle, theme::CircleGradient(palette::text, Color::Rgb(0xC9D4E0), 40),
                          Color::white(), engine::ImageType::Simple);
    knob->preserveAspect = true;
    knob->raycastTarget = true;
    auto* slider = o->AddComponent<engine::Slider>();
    slider->fillRect = fill->rectTransform();
    slider->handleRect = handle->rectTransform();
    slider->targetGraphic = knob;
    slider->SetValueWithoutNotify(value);
    // With no size of its own the fill is as large as its anchors make it, adding nothing to the
    // share the slider gives it.
    fill->rectTransform()->sizeDelta = {0, 0};
    return slider;
}

// Draws the same sprite twice: whole in a muted colour behind, and cut to the given amount in
// front, so the missing part keeps the bar's shape. The sprite is handed on twice, so the first
// use must copy it and not move it. The meaning of origin depends on the fill method.
Image* FilledBar(const std::string& name, GameObject* parent, float x, float top, float w, float h,
                 engine::FillMethod method, int origin, float amount, Color color, engine::SpritePtr sprite) {
    GameObject* back = Node(name, parent, x, top, w, h);
    Picture(back, sprite, palette::surfaceRaised, engine::ImageType::Simple);
    GameObject* front = Stretched("fill", back);
    Image* fill = Picture(front, sprite, color, engine::ImageType::Filled);
    fill->fillMethod = method;
    fill->fillOrigin = origin;
    fill->SetFillAmount(amount);
    return fill;
}

// Puts a particle source at the middle of a 10-unit node. Sizes and speeds here are in canvas
// units, unlike the sparks in BuildModels, which use the far smaller units of the world.
void AddParticles(GameObject* parent, float x, float top, Color color, bool loop) {
    GameObject* o = Node("sparks", parent, x, top, 10, 10);
    auto* p = o->AddComponent<engine::ParticleSystem>();
    p->loop = loop;
    p->duration = 1.2f;
    p->burstCount = 18;
    p->startColor = color;
    p->startSize = 12;
    p->startSpeed = 70;
    p->startLifetime = 1.1f;
}

void BuildWidgets(GameObject* canvas) {
    GameObject* card = Card("widgets", canvas, kWidgetsTop, kWidgetsHeight, "Widgets");
    float w = 720 - 2 * kMargin;
    // Buttons: two styles, the pressed tint (held on for the picture) and not interactable.
    MakeButton("primaryButton", card, 24, 44, 146, 72, "Build", palette::warning, palette::primaryDark,
               palette::textOnPrimary, true);
    MakeButton("secondaryButton", card, 182, 44, 146, 72, "Boost", palette::secondary, palette::secondaryDark,
               palette::text, true);
    engine::Button* pressed = MakeButton("pressedButton", card, 340, 44, 146, 72, "Held", palette::warning,
                                         palette::primaryDark, palette::textOnPrimary, true);
    // Makes the resting tint equal to the pressed one, so the button looks held without any input.
    pressed->colors.normalColor = pressed->colors.pressedColor;
    MakeButton("disabledButton", card, 498, 44, 134, 72, "Locked", palette::disabled, Color::Rgb(0x3E4A5A),
               palette::textMuted, false);

    MakeToggle("soundToggle", card, 24, 136, "Sound", true);
    MakeToggle("musicToggle", card, 196, 136, "Music", false);
    MakeSlider("volumeSlider", card, 380, 140, 250, 0.62f);

    // Fills: horizontal with its share, vertical, radial timers.
    FilledBar("horizontalFill", card, 24, 206, 300, 28, engine::FillMethod::Horizontal, 0, 0.7f,
              palette::success, theme::Rounded(14));
    // The text is fixed and does not follow the bar: a change to the 0.7 above needs the same
    // change here. Both boxes are centred on the same height, 206 + 14 and 204 + 16 both giving
    // 220.
    Label(Node("horizontalLabel", card, 24, 204, 300, 32), "70%", theme::type::caption, palette::text,
          TextAnchor::MiddleCenter);
    FilledBar("verticalFill", card, 340, 196, 28, 110, engine::FillMethod::Vertical, 0, 0.45f,
              palette::diamond, theme::Rounded(14));
    // Built from layers: a full muted disc, a coloured pie over it, and a smaller disc that hides
    // the middle. The inner disc is 82 wide in 110, so a ring 14 units thick stays visible. An
    // amount of 0.65 covers 234 of the 360 degrees, starting at the top.
    GameObject* timer = Node("radialTimer", card, 392, 196, 110, 110);
    Picture(timer, theme::Circle(110), palette::surfaceRaised, engine::ImageType::Simple);
    Image* pie =
        Picture(Stretched("fill", timer), theme::Circle(110), palette::primary, engine::ImageType::Filled);
    pie->fillMethod = engine::FillMethod::Radial360;
    pie->fillOrigin = static_cast<int>(engine::Origin360::Top);
    pie->SetFillAmount(0.65f);
    GameObject* inner = Node("inner", timer, 14, 14, 82, 82);
    Picture(inner, theme::Circle(82), palette::surface, engine::ImageType::Simple);
    Picture(Node("icon", inner, 21, 21, 40, 40), theme::IconSprite("clock", 40), palette::text,
            engine::ImageType::Simple);
    // A half-circle gauge: 0.4 of 180 degrees fills 72.
    FilledBar("gauge", card, 520, 224, 110, 50, engine::FillMethod::Radial180,
              static_cast<int>(engine::Origin180::Bottom), 0.4f, palette::danger, theme::Rounded(25));
    // A quarter-circle fill: half of 90 degrees fills 45.
    FilledBar("corner", card, 24, 250, 56, 56, engine::FillMethod::Radial90, 0, 0.5f, palette::secondary,
              theme::Rounded(12));

    // A masked scrolling list.
    GameObject* list = Node("scrollList", card, 96, 248, 228, 100);
    // The rows take no hits, so the list's own background must, or a drag over the list would find
    // nothing to scroll.
    Picture(list, theme::Rounded(12), palette::background)->raycastTarget = true;
    list->AddComponent<engine::RectMask2D>();
    // Six rows at 40 units each make the content 240 high in a window of 100, which leaves 140 to
    // scroll. The last row starts at 6 + 5 * 40 = 206 and is 34 high, ending exactly at the
    // content's bottom. A change in the number of rows must be made here and in the loop.
    GameObject* content = Node("content", list, 0, 0, 228, 6 * 40);
    auto* scroll = list->AddComponent<engine::ScrollRect>();
    scroll->content = content->rectTransform();
    scroll->horizontal = false;
    for (int i = 0; i < 6; ++i) {
        GameObject* row = Node("row" + std::to_string(i + 1), content, 8, 6 + i * 40.0f, 212, 34);
        Picture(row, theme::Rounded(10), i % 2 ? palette::surfaceRaised : palette::outline.WithAlpha(0.6f));
        Label(Node("label", row, 12, 0, 190, 34), "List row " + std::to_string(i + 1), theme::type::caption,
              palette::text);
    }

    // Glow and sparks.
    GameObject* glow = Node("glow", card, 520, 276, 110, 80);
    Picture(glow, theme::Glow(110), palette::warning.WithAlpha(0.8f), engine::ImageType::Simple)
        ->preserveAspect = true;
    Picture(Node("star", glow, 35, 20, 40, 40), theme::IconSprite("star", 40), palette::text,
            engine::ImageType::Simple);
    // A 10-unit node at 50, 35 has its centre at 55, 40, the same point as the star's and the
    // glow's, so the sparks leave from the middle.
    AddParticles(glow, 50, 35, palette::warning, true);
    (void)w;
}

// ---- text ----

void BuildTexts(GameObject* canvas) {
    GameObject* card = Card("texts", canvas, kTextTop, kTextHeight, "");
    for (int i = 0; i < static_cast<int>(std::size(kSentences)); ++i) {
        const Sentence& s = kSentences[i];
        GameObject* row = Node(std::string("sentence") + s.tag, card, kSentenceLeft,
                               kSentenceTop + i * kSentenceStep, kSentenceWidth, kSentenceStep);
        // The tag is coloured by markup inside the same label, so one text component holds both
        // the tag and the sentence, and both shrink together.
        Text* label = Label(row, std::string("<color=#9FB0C3>") + s.tag + "</color>  " + s.text,
                            theme::type::caption, palette::text);
        label->font = s.font;
        // A sentence too long for its row is made smaller, from the caption size down to 12 at the
        // least. Wrapping gives the fitting a width to keep to.
        label->resizeTextForBestFit = true;
        label->resizeTextMinSize = 12;
        label->resizeTextMaxSize = theme::type::caption;
        label->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    }
    // The first free height below the rows, taken from the table's length: 14 + 11 * 30 + 6 = 350.
    // The blocks below hang from it, and the wrapped one ends at 350 + 54 + 62 = 466 of the card's
    // 470, so one more sentence needs a taller card.
    float below = kSentenceTop + std::size(kSentences) * kSentenceStep + 6;
    Label(Node("richText", card, kSentenceLeft, below, kSentenceWidth, 52),
          "<b>Bold</b>, <i>italic</i>, <color=#F5A623>amber</color>, <size=36>big</size> and "
          "<color=green>named</color> "
          "colours",
          theme::type::body, palette::text);
    GameObject* wrapBox = Node("wrapped", card, kSentenceLeft, below + 54, 400, 62);
    Text* wrapped = Label(wrapBox, "Long labels wrap at word boundaries inside their box, line after line.",
                          theme::type::caption, palette::textMuted, TextAnchor::UpperLeft);
    wrapped->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    GameObject* fitBox = Node("bestFit", card, 440, below + 58, 200, 54);
    Picture(fitBox, theme::Outline(12, 2), palette::outline);
    Text* fit = Label(Stretched("label", fitBox), "Best fit shrinks me to fit", theme::type::title,
                      palette::warning, TextAnchor::MiddleCenter);
    fit->resizeTextForBestFit = true;
    fit->resizeTextMinSize = 10;
    fit->resizeTextMaxSize = theme::type::title;
}

// ---- icons ----

void BuildIcons(GameObject* canvas) {
    GameObject* card = Card("icons", canvas, kIconsTop, 70, "");
    // Names and colours are parallel lists matched by position, and the loop below counts to 12 by
    // hand; an added icon needs an entry in both and a new count.
    const char* names[] = {"gear",       "cart", "diamond",    "clock",  "gift", "car",
                           "motorcycle", "ship", "helicopter", "trophy", "bolt", "star"};
    const Color colors[] = {palette::textMuted, palette::text,    palette::diamond,   palette::text,
                            palette::danger,    palette::primary, palette::secondary, palette::diamond,
                            palette::warning,   palette::cell,    palette::warning,   palette::cell};
    for (int i = 0; i < 12; ++i) {
        // Icons 48 wide stand 54 apart, the last one ending at 16 + 11 * 54 + 48 = 658 inside the
        // card's 680. The top of 11 centres them in its height of 70.
        GameObject* icon = Node(std::string("icon_") + names[i], card, 16 + i * 54.0f, 11, 48, 48);
        Picture(icon, theme::IconSprite(names[i], 48), colors[i], engine::ImageType::Simple);
    }
}

// ---- the 3D model ----

struct MeshBuilder {
    engine::Mesh mesh;
    // The corner order decides both the normal and the winding. For the +z face of Box, b - a
    // points along +x and c - a up and to the right, so their cross product points along +z, out
    // of the box. The quad is split along the diagonal from a to c.
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color) {
        Vector3 n = Vector3::Cross(b - a, c - a).normalized();
        // Must be read before the vertices are added: the indices below count from the first
        // corner of this quad.
        int base = mesh.vertexCount();
        for (Vector3 p : {a, b, c, d}) {
            mesh.vertices.push_back(p);
            mesh.normals.push_back(n);
            mesh.colors.push_back(color);
        }
        mesh.triangles.insert(mesh.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // The lambda turns signs into corners: p(1, -1, 1) is the right, lower, +z corner, half the
    // size away from the centre on each axis. Six separate quads give 24 vertices and 36 indices.
    void Box(Vector3 centre, Vector3 size, Color color) {
        Vector3 h = size * 0.5f;
        auto p = [&](float x, float y, float z) { return centre + Vector3{x * h.x, y * h.y, z * h.z}; };
        Quad(p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1), color);      // +z
        Quad(p(1, -1, -1), p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), color);  // -z
        Quad(p(1, -1, 1), p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), color);      // +x
        Quad(p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1), color);  // -x
        Quad(p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), p(-1, 1, -1), color);      // +y
        Quad(p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1), color);  // -y
    }
    // A wheel: a cylinder along x.
    void Wheel(Vector3 centre, float radius, float width, Color tyre, Color hub) {
        const int segments = 24;
        for (int i = 0; i < segments; ++i) {
            // Each of the 24 segments spans 15 degrees. The last one ends at the full circle,
            // where it meets the first.
            float a0 = 2 * engine::kPi * i / segments, a1 = 2 * engine::kPi * (i + 1) / segments;
            Vector3 r0{0, std::sin(a0) * radius, std::cos(a0) * radius},
                r1{0, std::sin(a1) * radius, std::cos(a1) * radius};
            Vector3 left{-width / 2, 0, 0}, right{width / 2, 0, 0};
            Quad(centre + left + r0, centre + left + r1, centre + right + r1, centre + right + r0, tyre);
            // Closes both ends with one triangle per segment, from the middle of the face to the
            // rim. They carry the hub colour and a normal straight along x, and their rim lies a
            // thousandth inside the tyre's.
            for (float side : {-1.0f, 1.0f}) {
                Vector3 face = centre + Vector3{side * width / 2, 0, 0};
                int base = mesh.vertexCount();
                Vector3 n{side, 0, 0};
                for (Vector3 q : {face, face + r0 * 0.999f, face + r1 * 0.999f}) {
                    mesh.vertices.push_back(q);
                    mesh.normals.push_back(n);
                    mesh.colors.push_back(hub);
                }
                // Seen from outside, the two ends run round in opposite directions, so the +x side
                // swaps its last two indices to make both wind outwards.
                if (side > 0)
                    mesh.triangles.insert(mesh.triangles.end(), {base, base + 2, base + 1});
                else
                    mesh.triangles.insert(mesh.triangles.end(), {base, base + 1, base + 2});
            }
        }
    }
    // Moves the mesh out, so a builder is used for one mesh only and CarPieces starts a new one
    // for each piece. The bounds are worked out first, while the vertices are still here.
    std::shared_ptr<engine::Mesh> Finish() {
        mesh.RecalculateBounds();
        return std::make_shared<engine::Mesh>(std::move(mesh));
    }
};

// The car's pieces, in the order they reveal.
std::vector<std::pair<std::string, std::shared_ptr<engine::Mesh>>> CarPieces() {
    std::vector<std::pair<std::string, std::shared_ptr<engine::Mesh>>> pieces;
    Color tyre = Color::Rgb(0x20242B), hub = Color::Rgb(0xB8C2CC);
    {
        MeshBuilder b;
        b.Box({0, 0.42f, 0}, {0.9f, 0.08f, 2.0f}, Color::Rgb(0x3C4654));
        pieces.emplace_back("chassis", b.Finish());
    }
    // The centres lie at a height equal to the radius, 0.3, so the wheels stand on y = 0. Being
    // 0.2 wide at x = 0.5 they reach 0.6, past the body's side at 0.48.
    const Vector3 wheels[] = {
        {-0.5f, 0.3f, 0.65f}, {0.5f, 0.3f, 0.65f}, {-0.5f, 0.3f, -0.65f}, {0.5f, 0.3f, -0.65f}};
    for (int i = 0; i < 4; ++i) {
        MeshBuilder b;
        b.Wheel(wheels[i], 0.3f, 0.2f, tyre, hub);
        pieces.emplace_back("wheel" + std::to_string(i + 1), b.Finish());
    }
    {
        MeshBuilder b;
        b.Box({0, 0.62f, 0}, {0.96f, 0.32f, 2.1f}, palette::primary);
        // The body's front face is at z = 2.1 / 2 = 1.05 and the grille runs from 1.05 to 1.11, so
        // it stands out in front instead of sharing the body's surface.
        b.Box({0, 0.62f, 1.08f}, {0.8f, 0.2f, 0.06f}, Color::Rgb(0x2B2F36));  // grille
        pieces.emplace_back("body", b.Finish());
    }
    {
        MeshBuilder b;
        b.Box({0, 0.94f, -0.15f}, {0.82f, 0.34f, 1.0f}, Color::Rgb(0x7FD3E8));
        b.Box({0, 1.12f, -0.15f}, {0.86f, 0.04f, 1.04f}, palette::primaryDark);
        pieces.emplace_back("cabin", b.Finish());
    }
    {
        MeshBuilder b;
        b.Box({0, 0.98f, -1.0f}, {0.9f, 0.05f, 0.22f}, palette::danger);
        // The posts run from 0.76 to 0.96, sinking slightly into the body, whose top is 0.78, and
        // into the wing, whose underside is 0.955, so no gap shows.
        b.Box({-0.3f, 0.86f, -1.0f}, {0.05f, 0.2f, 0.05f}, Color::Rgb(0x2B2F36));
        b.Box({0.3f, 0.86f, -1.0f}, {0.05f, 0.2f, 0.05f}, Color::Rgb(0x2B2F36));
        pieces.emplace_back("spoiler", b.Finish());
    }
    return pieces;
}

// Reveals the pieces one after another as the slider moves, and the whole second model from
// the ground up; both models turn slowly.
class GalleryModels : public engine::Component {
public:
    // Borrowed pointers in reveal order, one per piece. The renderers hold the materials, so these
    // are good only while the car's pieces exist.
    std::vector<engine::Material*> pieceMaterials;
    // One material shared by all pieces of the second car, so a single value set in Show reaches
    // the whole model.
    std::shared_ptr<engine::Material> progressMaterial;
    std::vector<GameObject*> turning;
    engine::ParticleSystem* finishSparks = nullptr;
    float value = 0;

    void Show(float v) {
        value = v;
        int n = static_cast<int>(pieceMaterials.size());
        for (int i = 0; i < n; ++i) {
            // The slider's range is shared equally among the pieces. At 0.7 with eight pieces v *
            // n is 5.6: pieces 0 to 4 are complete, piece 5, the body, has a share of 0.6, and the
            // last two have none.
            float share = std::clamp(v * n - static_cast<float>(i), 0.0f, 1.0f);
            // The cutoff falls as the share grows, from 1.01 for a hidden piece to -0.01 for a
            // complete one; the body's 0.6 gives 0.398. Going a hundredth past both ends avoids a
            // leftover at either limit.
            pieceMaterials[i]->SetFloat("_Cutoff", 1.01f - 1.02f * share);
        }
        // This property is spelled with a capital O, unlike the one above, and rises with the
        // slider: 0 gives -0.01 and 1 gives 1.01.
        if (progressMaterial) progressMaterial->SetFloat("_CutOff", -0.01f + 1.02f * v);
    }
    void Update() override {
        // Scaled by the frame's duration, so the speed is 24 degrees a second at any frame rate, a
        // full turn in 15 seconds.
        for (GameObject* o : turning) o->transform().Rotate({0, 24 * engine::Time::deltaTime(), 0});
    }
};

// Adds one car to the world and registers it for turning. With reveal set, each piece gets a
// material of its own, because its cutoff differs from the others'. Without it the pieces use
// models.progressMaterial, which must therefore be set before this call.
GameObject* BuildCar(const std::string& name, Vector3 position, int layer, GalleryModels& models,
                     bool reveal) {
    GameObject* root = GameObject::Create(name);
    root->transform().SetLocalPosition(position);
    root->transform().SetLocalEulerAngles({0, 35, 0});
    root->layer = layer;
    for (auto& [pieceName, mesh] : CarPieces()) {
        GameObject* piece = GameObject::Create(pieceName, root);
        // The layer is set on each piece as well as on the root, since the camera's mask is
        // compared with the layer of the object being drawn.
        piece->layer = layer;
        piece->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
        auto* renderer = piece->AddComponent<engine::MeshRenderer>();
        if (reveal) {
            renderer->SetSharedMaterial(std::make_shared<engine::Material>(pieceName, "Reveal"));
            models.pieceMaterials.push_back(renderer->material());
        } else {
            renderer->SetSharedMaterial(models.progressMaterial);
        }
    }
    models.turning.push_back(root);
    return root;
}

engine::Camera* ViewCamera(const std::string& name, Vector3 position, Vector3 target, Rect viewport,
                           int layer) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetLocalPosition(position);
    // Needs the position set first, because the direction runs from there to the target.
    o->transform().LookAt(target);
    auto* camera = o->AddComponent<engine::Camera>();
    camera->rect = viewport;
    camera->depth = 1;
    camera->backgroundColor = palette::background;
    // Turns the layer number into a single bit, 8 into 256, so this camera draws that layer alone
    // and each view shows one car.
    camera->cullingMask = 1 << layer;
    camera->fieldOfView = 32;
    return camera;
}

// Turns a canvas box measured from the top into fractions of the screen measured from the bottom.
// A box at top 1076 and 140 high has its lower edge at 1216, so y is (kReference - 1216) /
// kReference.
Rect ViewportOf(float x, float top, float w, float h) {
    return {x / engine::Canvas::kReferenceWidth, (kReference - top - h) / kReference,
            w / engine::Canvas::kReferenceWidth, h / kReference};
}

void BuildModels(GameObject* canvas) {
    // Behind everything: the main camera's clear colour is the page's background.
    GameObject* mainObject = GameObject::Create("Main Camera");
    mainObject->tag = "MainCamera";
    auto* main = mainObject->AddComponent<engine::Camera>();
    main->backgroundColor = palette::background;
    // An empty mask draws no objects, which leaves only the clearing. The depth of -1 puts it
    // before the two view cameras at depth 1.
    main->cullingMask = 0;
    main->depth = -1;

    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetLocalEulerAngles({45, 215, 0});  // down and away from the viewers
    sun->AddComponent<engine::Light>()->intensity = 0.9f;
    GameObject* fill = GameObject::Create("Fill light");
    fill->transform().SetLocalEulerAngles({20, 100, 0});
    auto* fillLight = fill->AddComponent<engine::Light>();
    fillLight->intensity = 0.35f;
    fillLight->color = Color::Rgb(0x9CC8FF);

    auto* models = canvas->AddComponent<GalleryModels>();
    // Made before the cars, since BuildCar hands this pointer to the second car's renderers.
    models->progressMaterial = std::make_shared<engine::Material>("progress", "Progress");
    constexpr int kRevealLayer = 8, kProgressLayer = 9;
    GameObject* revealCar = BuildCar("revealCar", {0, 0, 0}, kRevealLayer, *models, true);
    // A burst of sparks in the world when the car is finished.
    GameObject* sparks = GameObject::Create("finishSparks", revealCar);
    sparks->layer = kRevealLayer;
    sparks->transform().SetLocalPosition({0, 0.8f, 0});
    auto* burst = sparks->AddComponent<engine::ParticleSystem>();
    // The burst waits for the "All" button, which plays it explicitly.
    burst->playOnAwake = false;
    burst->burstCount = 28;
    burst->startColor = palette::warning;
    burst->startSize = 0.14f;
    burst->startSpeed = 2.2f;
    burst->startLifetime = 0.9f;
    models->finishSparks = burst;
    // Stands 20 units away along x. The second camera's position and target carry the same offset,
    // so the three have to move together.
    BuildCar("progressCar", {20, 0, 0}, kProgressLayer, *models, false);

    // Two equal views with a gap of 12: (720 - 40 - 12) / 2 = 334 each, from 20 to 354 and from
    // 366 to 700. The frames below repeat these numbers to lie exactly over the viewports.
    float half = (720 - 2 * kMargin - 12) / 2;
    Rect left = ViewportOf(kMargin, kModelsTop, half, kModelsHeight);
    Rect right = ViewportOf(kMargin + half + 12, kModelsTop, half, kModelsHeight);
    ViewCamera("revealCamera", {2.2f, 1.5f, 2.4f}, {0, 0.5f, 0}, left, kRevealLayer);
    engine::Camera* ortho =
        ViewCamera("progressCamera", {23.2f, 2.2f, 3.4f}, {20, 0.75f, 0}, right, kProgressLayer);
    ortho->orthographic = true;
    ortho->orthographicSize = 0.9f;

    // Frames and captions over the two views.
    for (int i = 0; i < 2; ++i) {
        float x = kMargin + i * (half + 12);
        GameObject* frame =
            Node(i == 0 ? "revealFrame" : "progressFrame", canvas, x, kModelsTop, half, kModelsHeight);
        Picture(frame, theme::Outline(theme::kCornerRadius, 2), palette::outline);
        Label(Node("caption", frame, 16, 6, half - 32, 32),
              i == 0 ? "Pieces  _Cutoff" : "Whole model  _CutOff", theme::type::caption, palette::textMuted);
    }
    GameObject* sliderRow =
        Node("revealRow", canvas, kMargin, kModelsTop + kModelsHeight + 10, 720 - 2 * kMargin, 44);
    Label(Node("label", sliderRow, 0, 0, 100, 44), "Reveal", theme::type::body, palette::text);
    engine::Slider* slider = MakeSlider("revealSlider", sliderRow, 114, 2, 348, 0.7f);
    slider->onValueChanged.AddListener([models](float v) { models->Show(v); });
    // The slider received its 0.7 before the listener existed, so the models are brought to that
    // value here; otherwise they would stay as built until the first move.
    models->Show(slider->value());
    // Both ends at one tap (scripts use them too).
    engine::Button* none = MakeButton("revealNoneButton", sliderRow, 492, 0, 88, 44, "None",
                                      palette::surfaceRaised, palette::surface, palette::text, true);
    engine::Button* all = MakeButton("revealAllButton", sliderRow, 592, 0, 88, 44, "All",
                                     palette::surfaceRaised, palette::surface, palette::text, true);
    for (auto* b : {none, all}) b->GetComponentInChildren<Text>(true)->fontSize = theme::type::caption;
    none->onClick.AddListener([slider] { slider->SetValue(0); });
    // Setting the value reaches Show through the listener. The sparks are started here and not in
    // Show, so dragging the slider to its end gives none.
    all->onClick.AddListener([slider, models] {
        slider->SetValue(1);
        if (models->finishSparks) models->finishSparks->Play();
    });
}

void BuildHeader(GameObject* canvas) {
    // Ends at 1070, just above the model row at 1076. The canvas lies over the camera views, so an
    // opaque picture reaching further down would hide the cars.
    GameObject* background = Node("background", canvas, 0, 0, 720, kModelsTop - 6);
    Picture(background, theme::VerticalGradient(palette::backgroundTop, palette::background), Color::white(),
            engine::ImageType::Simple);
    Picture(Node("logo", canvas, kMargin, 18, 52, 52), theme::IconSprite("cogs", 52), palette::primary,
            engine::ImageType::Simple);
    Text* title = Label(Node("title", canvas, kMargin + 66, 12, 440, 66), "Gearloft gallery",
                        theme::type::title, palette::text);
    title->fontStyle = engine::FontStyle::Bold;
    // The renderer's check of a veil over changing pieces: its button (BuildVeil) and the count.
    Label(Node("veilCount", canvas, 500, 30, 60, 32), "", theme::type::caption, palette::text,
          TextAnchor::MiddleRight);
    for (int i = 0; i < static_cast<int>(theme::kSwatches.size()); ++i) {
        GameObject* swatch = Node("swatch" + std::to_string(i), canvas, kSwatchLeft + i * kSwatchStep,
                                  kSwatchTop, kGallerySwatchSize, kGallerySwatchSize);
        auto* plain = swatch->AddComponent<Image>();  // no sprite: a flat square of exactly the colour
        plain->color = theme::kSwatches[i];
        plain->raycastTarget = false;
    }
}

}  // namespace

// Centre of a swatch in canvas units with y measured up from the bottom. Index 3 gives x = 13 +
// 150 plus half a swatch. The index is expected to lie within theme::kSwatches.
Vector2 GallerySwatchCentre(int index) {
    return {kSwatchLeft + index * kSwatchStep + kGallerySwatchSize / 2,
            kReference - kSwatchTop - kGallerySwatchSize / 2};
}

// The whole row of the Japanese sentence, tag included, with y at its lower edge. Its top is 522 +
// 14 + 7 * 30 = 746, so y is kReference - 776, and x is 20 + 20 = 40.
Rect GalleryJapaneseLabelRect() {
    float top = kTextTop + kSentenceTop + kJapaneseSentence * kSentenceStep;
    return {kMargin + kSentenceLeft, kReference - top - kSentenceStep, kSentenceWidth, kSentenceStep};
}

// A veil over everything, its alpha changing every frame, and under it a count that goes up every
// third frame: what changes now and then under a fading veil must be drawn again there.
class GalleryVeil : public engine::Component {
public:
    Image* veil = nullptr;
    Text* count = nullptr;
    void Update() override {
        // Stops while the cover is hidden, so the frame count holds still and goes on from the
        // same number when the veil returns.
        if (!veil || !count || !veil->gameObject()->activeSelf()) return;
        ++frames_;
        // Runs through eight steps, from 0.35 up to 0.56, then falls back to 0.35.
        veil->color.a = 0.35f + 0.03f * static_cast<float>(frames_ % 8);
        // Whole-number division: frames 1 and 2 show 0, frames 3 to 5 show 1.
        count->text = std::to_string(frames_ / 3);
    }

private:
    int frames_ = 0;
};

// Runs after BuildHeader, which makes the count object looked up here by name. If it is not found,
// Update returns early and the veil still opens but keeps a steady alpha.
void BuildVeil(GameObject* canvas) {
    auto* veil = canvas->AddComponent<GalleryVeil>();
    // The count is drawn among the first pieces (the header's), far below the veil.
    if (GameObject* count = canvas->FindChild("veilCount")) veil->count = count->GetComponent<Text>();
    GameObject* cover = Node("veil", canvas, 0, 0, 720, kReference);
    // The cover takes no hits, so the page beneath still answers to taps while veiled.
    veil->veil = Picture(cover, nullptr, palette::background.WithAlpha(0.35f));
    cover->SetActive(false);
    // Made after the cover, so the button is drawn above the veil and stays clear while it is
    // shown.
    engine::Button* button = MakeButton("veilButton", canvas, 572, 22, 124, 48, "Veil", palette::surfaceRaised,
                                        palette::surface, palette::text, true);
    button->GetComponentInChildren<Text>(true)->fontSize = theme::type::caption;
    button->onClick.AddListener([cover] { cover->SetActive(!cover->activeSelf()); });
}

void BuildGalleryScene(engine::Scene&) {
    GameObject* canvas = GameObject::CreateUI("Canvas", nullptr);
    canvas->AddComponent<engine::Canvas>();
    BuildHeader(canvas);
    BuildWidgets(canvas);
    BuildTexts(canvas);
    BuildIcons(canvas);
    BuildModels(canvas);
    BuildVeil(canvas);
}

}  // namespace content
