#pragma once
// What the house rewarded video shows: one of the game's own vehicles. The platform knows no
// vehicles, so the content layer registers a source at start-up and the video asks it each time
// it opens; without one the video shows a plain gear.
#include <functional>
#include <string>

#include "platform/engine/Math.h"
#include "platform/ui/Sprite.h"

namespace platform {

struct HouseAdShowcase {
    std::string kicker;         // a short line above the name ("NEXT UP IN GEARLOFT")
    std::string title;          // the vehicle's name
    std::string tagLine;        // one short line under it
    engine::SpritePtr picture;  // the vehicle's picture, drawn large and white-tinted by `accent`
    engine::Color accent = engine::Color::white();
};

using HouseAdShowcaseSource = std::function<HouseAdShowcase()>;

// Null removes the source.
void SetHouseAdShowcaseSource(HouseAdShowcaseSource source);
// The source's showcase, or the plain one when there is no source or it gave no picture.
HouseAdShowcase CurrentHouseAdShowcase();

}  // namespace platform
