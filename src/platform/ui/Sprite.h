#pragma once
// A picture an Image shows. The interface only holds this description; the renderer draws the
// sprite it names (content generates them from shapes and icon glyphs).
#include <memory>
#include <string>

#include "platform/engine/Math.h"

namespace engine {

// Edges of a sliced sprite that keep their size when the image is stretched (in sprite units).
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool operator==(const SpriteBorder&) const = default;
};

struct Sprite {
    std::string name;
    Vector2 size{};  // native size in canvas units
    SpriteBorder border{};

    static std::shared_ptr<const Sprite> Create(std::string name, Vector2 size, SpriteBorder border = {}) {
        return std::make_shared<const Sprite>(Sprite{std::move(name), size, border});
    }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
