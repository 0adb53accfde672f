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
    // The overlay's own lines, in the player's language (the game fills them; these stand in
    // without a game).
    std::string watchHint = "Watch to the end to earn your reward";
    std::string rewardEarned = "Reward earned";
    std::string collectHint = "Tap \xE2\x9C\x95 to collect your reward";
    // The countdown line for the whole seconds left; null shows "Reward in N s".
    std::function<std::string(int seconds)> countdown;
};

using HouseAdShowcaseSource = std::function<HouseAdShowcase()>;

// Null removes the source.
void SetHouseAdShowcaseSource(HouseAdShowcaseSource source);
// The source's showcase, or the plain one when there is no source or it gave no picture.
HouseAdShowcase CurrentHouseAdShowcase();

}  // namespace platform
