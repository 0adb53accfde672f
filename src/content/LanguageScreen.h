#pragma once
// The language screen's objects: a card with one button a language (its name in that language)
// and a check mark on each.
namespace engine {
class GameObject;
}
class LanguageView;

namespace content {

LanguageView* BuildLanguageScreen(engine::GameObject* overlays);

}  // namespace content
