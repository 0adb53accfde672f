#pragma once
// Builders for the interface objects every screen is made of, in the game's look (theme.h):
// panels, labels, buttons and bars. Each returns the new object's main component; positions and
// sizes are canvas units relative to the parent's centre unless anchors say otherwise.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"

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

engine::Image* MakeImage(const std::string& name, engine::GameObject* parent, Box box, engine::SpritePtr sprite,
                         engine::Color color = engine::Color::white());
// A rounded card in the surface colour.
engine::Image* MakePanel(const std::string& name, engine::GameObject* parent, Box box,
                         engine::Color color = theme::palette::surface);
engine::Text* MakeLabel(const std::string& name, engine::GameObject* parent, Box box, const std::string& text,
                        int size = theme::type::body, engine::Color color = theme::palette::text,
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

enum class ButtonStyle { Primary, Secondary, Quiet };
// A rounded button with a centred label child called "label".
engine::Button* MakeButton(const std::string& name, engine::GameObject* parent, Box box, const std::string& text,
                           ButtonStyle style = ButtonStyle::Primary);
// A horizontal bar: a track with a filled image called "fill" (Filled, Horizontal) on top.
engine::Image* MakeProgressBar(const std::string& name, engine::GameObject* parent, Box box,
                               engine::Color fillColor = theme::palette::primary);

// The game's mark: the gear on its glowing badge ("glow", "badge", "logo") and the name under it
// ("titleText"). The glow and the gear follow the badge's diameter; the name's centre sits `nameY`
// units from the parent's centre. The pieces take no touches.
void MakeBrandMark(engine::GameObject* parent, engine::Vector2 badgeCentre, float badgeDiameter, float nameY);

}  // namespace content
