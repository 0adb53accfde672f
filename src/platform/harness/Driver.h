#pragma once
// Drives a running game the way a player and a phone would, for scenario tests and automation
// scripts: advance frames or game seconds at the fixed step, tap objects by name or path, press
// the back key, send the application to the background and back, move the clocks, and read
// objects back.
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/harness/Runtime.h"

namespace engine {
class GameObject;
}

namespace harness {

struct TapResult {
    bool ok = false;
    std::string why;  // names the object and what stopped the tap
    explicit operator bool() const { return ok; }
};

class Driver {
public:
    explicit Driver(Runtime& runtime) : runtime_(runtime) {}

    void Frames(int count);
    // Whole frames until at least `seconds` (finite, at most kLongestRunSeconds) of game time have passed.
    void Seconds(double seconds);
    // Frames until `condition` holds or `maxSeconds` of game time have passed. True when it held.
    bool AdvanceUntil(const std::function<bool()>& condition, double maxSeconds);

    // Clicks the button on the active object called `nameOrPath` ("A/B": B somewhere below A),
    // as a touch at its centre would, then runs one frame.
    TapResult Tap(std::string_view nameOrPath);
    // A finger put down on the active object `nameOrPath` at `from`, moved in a straight line to
    // `to` over `steps` frames and lifted there (both in canvas units from the object's centre, y
    // up), one frame for each step. Fails like a tap when the object is missing or hidden, or when
    // what a touch at `from` reaches is neither the object nor inside it.
    TapResult Drag(std::string_view nameOrPath, engine::Vector2 from, engine::Vector2 to, int steps = 10);
    // The device back key, pressed for one frame.
    void PressEscape();
    void Pause();
    void Resume();
    // Moves the local and UTC clocks forward without running frames (needs a fake clock).
    bool MoveClocks(double seconds);
    // Whether the clocks may go `seconds` forward and stay inside platform::ClockRange (always,
    // when they are the system's: game time does not move those).
    bool ClocksHaveRoomFor(double seconds) const;

    // Active objects by name or path; with includeInactive the hidden ones too.
    static engine::GameObject* Find(std::string_view nameOrPath, bool includeInactive = false);
    // The text of the object's label (its own, else the first one below it); empty when none.
    static bool TextOf(const engine::GameObject* object, std::string& text);

    Runtime& runtime() { return runtime_; }

private:
    Runtime& runtime_;
};

}  // namespace harness
