#pragma once
// Builders for the interface objects every screen is made of, in the game's look (theme.h):
// panels, labels, buttons and bars. Each returns the new object's main component; positions and
// sizes are canvas units relative to the parent's centre unless anchors say otherwise.
#include <initializer_list>
#include <string>

#include "app/UScreenBaseAnimation.h"
#include "gameplay/ButtonDisabledLook.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"

class LocalizationUIText;

namespace engine {
class Canvas;
}

namespace content {

struct Box {
    engine::Vector2 position{};
    engine::Vector2 size{100, 100};
};

engine::GameObject* UIObject(const std::string& name, engine::GameObject* parent, Box box);
// A root canvas (720 x 1280 reference) with its sorting order.
engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder);
// Fills the parent.
void Stretch(engine::GameObject* object);
// Pins each centred child of `parent` to the nearer of its parent's top and bottom edges, where
// it stands on the 1280-unit design canvas: on a taller screen the upper ones stay with the top
// and the lower ones with the thumb, and the room between grows.
void PinToNearerEdge(engine::GameObject* parent);
// The same for one centred object, where its siblings had better stay centred.
void PinOneToNearerEdge(engine::GameObject* object);
// Keeps `object` between two heights of the design canvas (from its centre): its bottom stays
// as far from the parent's foot, its top as far from the parent's top, whatever the height.
void StretchBetween(engine::GameObject* object, float bottom, float top);

engine::Image* MakeImage(const std::string& name, engine::GameObject* parent, Box box, engine::SpritePtr sprite,
                         engine::Color color = engine::Color::white());
// A rounded card in the surface colour.
engine::Image* MakePanel(const std::string& name, engine::GameObject* parent, Box box,
                         engine::Color color = theme::palette::surface);
// The smallest size best fit shrinks a label to.
inline constexpr int kMinFittedSize = 14;
engine::Text* MakeLabel(const std::string& name, engine::GameObject* parent, Box box, const std::string& text,
                        int size = theme::type::body, engine::Color color = theme::palette::text,
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

// A static text from the language table: the label shows the key's text in the player's language
// and follows a language change. `upper` shows it in capitals.
struct TextKey {
    std::string key;
    bool upper = false;
};
// Puts a language-table label beside `label` and fills it at once.
LocalizationUIText* Localize(engine::Text* label, const TextKey& key);
engine::Text* MakeLabel(const std::string& name, engine::GameObject* parent, Box box, const TextKey& key,
                        int size = theme::type::body, engine::Color color = theme::palette::text,
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

// Danger: an action that cannot be undone (a reset), in red.
enum class ButtonStyle { Primary, Secondary, Quiet, Danger };
// A rounded button with a centred label child called "label".
engine::Button* MakeButton(const std::string& name, engine::GameObject* parent, Box box, const std::string& text,
                           ButtonStyle style = ButtonStyle::Primary);
engine::Button* MakeButton(const std::string& name, engine::GameObject* parent, Box box, const TextKey& key,
                           ButtonStyle style = ButtonStyle::Primary);
// A button that cannot be pressed turns to a quiet slate under its marks, which take a light ink:
// the price the player is saving for stays legible. One look for every such button: `marks` take
// `enabledInk` while the button can be pressed. The overlay (a slate face with a thin outline,
// first of the button's children, so its marks draw over it) starts hidden.
inline constexpr engine::Color kDisabledInk = theme::palette::textMuted;
ButtonDisabledLook MakeDisabledLook(engine::Image* button, std::initializer_list<engine::Graphic*> marks,
                                    engine::Color enabledInk);

// The room kept between a button's icon and the label under it, and between an icon and a tag
// beside it: ideographs, kana and Cyrillic capitals fill their line to the top and would
// otherwise touch the icon.
inline constexpr float kIconLabelGap = 6;
// The height of one line of text of `size` in the game's fonts (their ascent and descent).
constexpr float LineHeightOf(int size) { return static_cast<float>(size) * 1.45f; }
struct IconOverLabel {
    engine::Image* icon = nullptr;
    engine::Text* label = nullptr;  // empty; best fit shrinks a long text to the width
};
// A square icon over a one-line label, the pair centred on `button` (`buttonHeight` tall) with
// kIconLabelGap between them; the icon is called "icon", the label `labelName`.
IconOverLabel StackIconOverLabel(engine::GameObject* button, float buttonHeight, const std::string& icon,
                                 float iconSize, int labelSize, float labelWidth, engine::Color color,
                                 const std::string& labelName = "label");

// A horizontal bar: a track with a filled image called "fill" (Filled, Horizontal) on top.
engine::Image* MakeProgressBar(const std::string& name, engine::GameObject* parent, Box box,
                               engine::Color fillColor = theme::palette::primary);

// The game's mark: the gear on its glowing badge ("glow", "badge", "logo") and the name under it
// ("titleText"). The glow and the gear follow the badge's diameter; the name's centre sits `nameY`
// units from the parent's centre. The pieces take no touches.
void MakeBrandMark(engine::GameObject* parent, engine::Vector2 badgeCentre, float badgeDiameter, float nameY);

// ---------------------------------------------------------------- screens and popups

// A screen's object (full canvas, carrying the component) and its content, called "content",
// below it; the screen is shown while its content is active.
template <class Screen>
Screen* MakeScreen(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* holder = UIObject(name, parent, {});
    Stretch(holder);
    auto* screen = holder->AddComponent<Screen>();
    engine::GameObject* content = UIObject("content", holder, {});
    Stretch(content);
    content->AddComponent<UIScreenManager::UScreenBaseAnimation>();
    screen->contextObject = content;
    return screen;
}
// The dimmed backdrop of a popup; it takes every touch, so nothing under the popup reacts.
engine::Image* MakeScrim(engine::GameObject* content);
// An image that takes no touches.
engine::Image* Decoration(engine::Image* image);
// A round badge with an icon, half above the top edge of a card of height `cardHeight`.
void MakeBadge(engine::GameObject* card, float cardHeight, const char* icon, engine::Color top,
               engine::Color bottom, engine::Color iconColor);
// A small round close button with a cross, in the card's top-right corner.
engine::Button* MakeCloseButton(const std::string& name, engine::GameObject* card, engine::Vector2 cardSize);
// An icon that takes no touches.
engine::Image* MakeIcon(const std::string& name, engine::GameObject* parent, Box box, const std::string& icon,
                        engine::Color color = theme::palette::text);
// Gives `object` its own canvas that sorts above its parent's: layer and order.
engine::Canvas* RaiseCanvas(engine::GameObject* object, const std::string& sortingLayer, int sortingOrder);

}  // namespace content
