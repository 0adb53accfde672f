#pragma once
// How far one request may drive a headless game.

namespace harness {

// The most game time one request may run (--seconds, a script's wait): a year. A headless run gets
// through about a hundred game seconds a wall second under the sanitizers, so a year is already
// days of work; the bound keeps the frame count far inside its integer and the clocks in their range.
inline constexpr double kLongestRunSeconds = 365.0 * 24 * 3600;
// The most frames one script line may run: a comfortable way below the top of an int.
inline constexpr int kMostFrames = 100'000'000;
// The farthest a script's drag may reach from its object's centre (canvas units): twice the
// canvas height, past any edge of the screen.
inline constexpr double kFarthestDrag = 2560;

}  // namespace harness
