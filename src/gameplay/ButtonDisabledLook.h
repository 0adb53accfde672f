#pragma once
// How a button shows that it cannot be pressed: a quiet overlay over its face (drawn under its
// marks) and its marks (price, icons) in a light ink, so the price the player is saving for stays
// legible. Pressable again, the overlay goes and the marks take their own ink back.
#include <vector>

#include "platform/engine/Math.h"

namespace engine {
class CloneMap;
class GameObject;
class Graphic;
}  // namespace engine

struct ButtonDisabledLook {
    engine::GameObject* overlay = nullptr;
    std::vector<engine::Graphic*> marks;
    engine::Color enabledInk = engine::Color::white();
    engine::Color disabledInk = engine::Color::white();

    void Show(bool pressable) const;
    // A copied view points at its own overlay and marks.
    void Remap(const engine::CloneMap& map);
};
