/*
 * Collects touch, mouse and key events into one state per frame and answers the game's input
 * queries from it. The feeding calls wrap each event in a FedEvent and submit it to the state of
 * the coming frame, and the queries read that same state once the frame counter gets there. A
 * press and its release never land in the same frame: an event that would hide an earlier one is
 * deferred, and Age submits it again for the next frame. The primary finger also acts as mouse
 * button 0, and mouse button 0 also acts as a touch. All of it lives in one static state without
 * locking.
 */
#include "platform/engine/Input.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "platform/engine/Time.h"

namespace engine {

namespace {

constexpr int kMouseButtons = 3;
constexpr int kMouseTouchId = 0;
constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::Count);
constexpr float kAxisSensitivity = 0.1f;

enum class FedKind { Touch, MouseMove, MouseButton, Scroll, Key };

struct FedEvent {
    FedKind kind;
    int id = 0;  // finger, button or key
    TouchPhase phase = TouchPhase::Began;
    bool down = false;
    // For a scroll event this holds the scroll amount, not a place on the screen.
    Vector2 position{};
};

bool IsOver(TouchPhase p) {
    return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}

struct InputState {
    long frame = 0;  // the frame this state is for
    std::vector<Touch> touches;
    int primaryFinger = -1;  // the finger that drives the mouse
    // Set while the touch with the mouse's id was begun by button 0, so only then do mouse moves
    // and the release act on it.
    bool mouseOwnsTouch = false;
    Vector2 mouse{};
    Vector2 mouseDelta{};
    Vector2 scroll{};
    std::array<bool, kMouseButtons> mouseHeld{}, mouseDown{}, mouseUp{};
    std::bitset<kKeyCount> keyHeld, keyDown, keyUp;
    // Events that must wait for the next frame (a release right after its press), in order.
    // Once one event of a touch, button or key waits, the later ones of the same source wait too.
    std::vector<FedEvent> deferred;

    Touch* FindTouch(int id) {
        for (auto& t : touches)
            if (t.fingerId == id) return &t;
        return nullptr;
    }
    bool AnyActiveTouchBesides(int id) const {
        for (const auto& t : touches)
            if (t.fingerId != id && !IsOver(t.phase)) return true;
        return false;
    }

    // The previous frame's state becomes the starting point of the next one.
    void Age() {
        // A lifted touch stays listed for the one frame that reports its end, then goes.
        std::erase_if(touches, [](const Touch& t) { return IsOver(t.phase); });
        for (auto& t : touches) {
            t.phase = TouchPhase::Stationary;
            t.deltaPosition = {};
        }
        mouseDown.fill(false);
        mouseUp.fill(false);
        mouseDelta = {};
        scroll = {};
        keyDown.reset();
        keyUp.reset();
        // Emptied before resubmitting, because Submit reads and refills this list. Press, release,
        // press of a key within one frame plays out over three: the release applies in the second,
        // and the last press, blocked by keyUp, waits for the third.
        auto waiting = std::move(deferred);
        deferred.clear();
        for (const auto& e : waiting) Submit(e);
    }

    void Submit(const FedEvent& e) {
        bool sourceWaiting = std::any_of(deferred.begin(), deferred.end(),
                                         [&](const FedEvent& d) { return SameSource(d, e); });
        // An event also waits if an earlier one of its source does; otherwise a second press could
        // overtake the release before it.
        if (sourceWaiting || !Apply(e)) deferred.push_back(e);
    }

    static bool SameSource(const FedEvent& a, const FedEvent& b) {
        // Moves and scrolls only add up, so they have no order to protect and are not held back.
        bool stateful = a.kind == FedKind::Touch || a.kind == FedKind::MouseButton || a.kind == FedKind::Key;
        return stateful && a.kind == b.kind && a.id == b.id;
    }

    // False when the event has to wait for the next frame.
    bool Apply(const FedEvent& e) {
        switch (e.kind) {
            case FedKind::Touch:
                return ApplyTouch(e.id, e.phase, e.position, false);
            case FedKind::MouseMove:
                ApplyMouseMove(e.position);
                return true;
            case FedKind::MouseButton:
                return ApplyMouseButton(e.id, e.down, e.position);
            case FedKind::Scroll:
                scroll += e.position;
                return true;
            case FedKind::Key:
                return ApplyKey(e.id, e.down);
        }
        return true;
    }

    // Returns false if the event must wait. `fromMouse` means the caller has already updated the
    // mouse fields, so they are left alone here.
    bool ApplyTouch(int id, TouchPhase phase, Vector2 pos, bool fromMouse) {
        Touch* t = FindTouch(id);
        if (phase == TouchPhase::Began) {
            if (t && IsOver(t->phase)) return false;  // lifted this frame: the new touch starts next frame
            // A second start for a finger that is still down is treated as a move.
            if (t) return ApplyTouch(id, TouchPhase::Moved, pos, fromMouse);
            // Only a finger that lands while no other is down drives the mouse. When it lifts, a
            // remaining finger does not take over.
            bool primary = !AnyActiveTouchBesides(id);
            touches.push_back(Touch{id, pos, pos, {}, 1, TouchPhase::Began});
            if (primary) primaryFinger = id;
            if (primary && !fromMouse) {
                mouse = pos;
                mouseHeld[0] = mouseDown[0] = true;
            }
            return true;
        }
        if (!t || IsOver(t->phase)) return true;  // nothing to move or lift
        if (phase == TouchPhase::Moved || phase == TouchPhase::Stationary) {
            // Adds up over the frame: moves from x 10 to 13 and on to 18 leave a delta of 8.
            t->deltaPosition += pos - t->position;
            t->position = pos;
            // A touch that started this frame keeps reporting Began even if it has moved since.
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            if (id == primaryFinger && !fromMouse) {
                mouseDelta += pos - mouse;
                mouse = pos;
            }
            return true;
        }
        if (t->phase == TouchPhase::Began) return false;  // pressed this frame: lift it next frame
        t->deltaPosition += pos - t->position;
        t->position = pos;
        t->phase = phase;
        if (id == primaryFinger) {
            primaryFinger = -1;
            if (!fromMouse) {
                mouseHeld[0] = false;
                mouseUp[0] = true;
            }
        }
        return true;
    }

    void ApplyMouseMove(Vector2 pos) {
        // Taken from the old position, so it must come before the assignment below.
        mouseDelta += pos - mouse;
        mouse = pos;
        if (mouseOwnsTouch) ApplyTouch(kMouseTouchId, TouchPhase::Moved, pos, true);
    }

    bool ApplyMouseButton(int button, bool down, Vector2 pos) {
        if (button < 0 || button >= kMouseButtons) return true;
        auto b = static_cast<size_t>(button);
        if (down) {
            // Also true while the primary finger holds button 0, in which case the mouse press is
            // dropped.
            if (mouseHeld[b]) return true;
            // Released this frame: pressing now would show up and down together, so the press
            // waits.
            if (mouseUp[b]) return false;
            // The pointer goes to the event's position first, so the press and the touch it begins
            // share one place.
            ApplyMouseMove(pos);
            mouseHeld[b] = mouseDown[b] = true;
            // Ownership is taken only if the touch was accepted; Began is refused while a touch
            // with this id is still listed as lifted.
            if (button == 0 && ApplyTouch(kMouseTouchId, TouchPhase::Began, pos, true)) mouseOwnsTouch = true;
            return true;
        }
        if (!mouseHeld[b]) return true;
        // The release waits a frame so that the game sees the button held at least once.
        if (mouseDown[b]) return false;
        ApplyMouseMove(pos);
        mouseHeld[b] = false;
        mouseUp[b] = true;
        if (button == 0 && mouseOwnsTouch) {
            ApplyTouch(kMouseTouchId, TouchPhase::Ended, pos, true);
            mouseOwnsTouch = false;
        }
        return true;
    }

    bool ApplyKey(int key, bool down) {
        // Key 0 and codes out of range are dropped, which matches KeyIndex using 0 for no key.
        if (key <= 0 || key >= static_cast<int>(kKeyCount)) return true;
        auto k = static_cast<size_t>(key);
        if (down) {
            if (keyHeld[k]) return true;  // auto-repeat
            if (keyUp[k]) return false;
            keyHeld[k] = keyDown[k] = true;
            return true;
        }
        if (!keyHeld[k]) return true;
        if (keyDown[k]) return false;
        keyHeld[k] = false;
        keyUp[k] = true;
        return true;
    }
};

InputState& State() {
    static InputState s;
    return s;
}

void ResetState(long frame) {
    State() = InputState{};
    // Set after the assignment above, which puts the frame back to 0.
    State().frame = frame;
}

// Brings the state forward to frame `f`. A frame number far below the state's means a new engine
// started counting from zero: nothing carries over.
InputState& At(long f) {
    InputState& s = State();
    // Feeding runs one frame ahead, so a read may trail the state by one without a reset. At frame
    // count 5 feeding moves the state to 6; a read for 5 then keeps it, and a request for 4 starts
    // over.
    if (f < s.frame - 1) {
        ResetState(f);
        return s;
    }
    while (s.frame < f) {
        s.Age();
        ++s.frame;
        // With nothing waiting, one ageing has cleared all per-frame data and the remaining frames
        // can be skipped. Otherwise the loop goes on a frame at a time, so that waiting events are
        // spread out.
        if (s.deferred.empty()) s.frame = f;
    }
    return s;
}

InputState& ForReading() {
    return At(Time::frameCount());
}
InputState& ForFeeding() {
    // Events are meant for the coming frame, so the first one fed ages the state and ends the
    // current frame's down and up flags.
    return At(Time::frameCount() + 1);
}

bool ValidButton(int button) {
    return button >= 0 && button < kMouseButtons;
}
// Maps codes out of range to 0, which the key queries treat as not pressed.
size_t KeyIndex(KeyCode key) {
    return static_cast<size_t>(key) < kKeyCount ? static_cast<size_t>(key) : 0;
}

}  // namespace

int Input::touchCount() {
    return static_cast<int>(ForReading().touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& list = ForReading().touches;
    // An index out of range gives a default touch, not an error.
    if (index < 0 || index >= static_cast<int>(list.size())) return Touch{};
    return list[static_cast<size_t>(index)];
}

std::vector<Touch> Input::touches() {
    return ForReading().touches;
}

Vector3 Input::mousePosition() {
    return ForReading().mouse;
}
Vector2 Input::mouseDelta() {
    return ForReading().mouseDelta;
}
Vector2 Input::mouseScrollDelta() {
    return ForReading().scroll;
}

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && ForReading().mouseHeld[static_cast<size_t>(button)];
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && ForReading().mouseDown[static_cast<size_t>(button)];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && ForReading().mouseUp[static_cast<size_t>(button)];
}

bool Input::GetKey(KeyCode key) {
    return KeyIndex(key) && ForReading().keyHeld[KeyIndex(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return KeyIndex(key) && ForReading().keyDown[KeyIndex(key)];
}
// Reports the press and uses it up, so later queries in this frame no longer see it. The key still
// counts as held.
bool Input::TakeKeyDown(KeyCode key) {
    if (!KeyIndex(key) || !ForReading().keyDown[KeyIndex(key)]) return false;
    ForReading().keyDown.reset(KeyIndex(key));
    return true;
}
bool Input::GetKeyUp(KeyCode key) {
    return KeyIndex(key) && ForReading().keyUp[KeyIndex(key)];
}
bool Input::anyKey() {
    const auto& s = ForReading();
    return s.keyHeld.any() || s.mouseHeld[0] || s.mouseHeld[1] || s.mouseHeld[2];
}
bool Input::anyKeyDown() {
    const auto& s = ForReading();
    return s.keyDown.any() || s.mouseDown[0] || s.mouseDown[1] || s.mouseDown[2];
}

// Mouse movement and scroll are scaled by the sensitivity: 20 units of movement in x give 2. An
// unknown axis name gives 0.
float Input::GetAxis(std::string_view name) {
    const auto& s = ForReading();
    if (name == "Mouse X") return s.mouseDelta.x * kAxisSensitivity;
    if (name == "Mouse Y") return s.mouseDelta.y * kAxisSensitivity;
    if (name == "Mouse ScrollWheel") return s.scroll.y * kAxisSensitivity;
    return 0;
}

void Input::FeedTouch(int fingerId, TouchPhase phase, Vector2 position) {
    ForFeeding().Submit(FedEvent{FedKind::Touch, fingerId, phase, false, position});
}
void Input::FeedMouseMove(Vector2 position) {
    ForFeeding().Submit(FedEvent{FedKind::MouseMove, 0, TouchPhase::Moved, false, position});
}
void Input::FeedMouseButton(int button, bool down, Vector2 position) {
    ForFeeding().Submit(FedEvent{FedKind::MouseButton, button, TouchPhase::Began, down, position});
}
void Input::FeedScroll(Vector2 notches) {
    ForFeeding().Submit(FedEvent{FedKind::Scroll, 0, TouchPhase::Moved, false, notches});
}
void Input::FeedKey(KeyCode key, bool down) {
    ForFeeding().Submit(FedEvent{FedKind::Key, static_cast<int>(key), TouchPhase::Began, down, {}});
}
// Ages the state even if no event arrives, so old down and up flags end and waiting events are
// applied.
void Input::BeginFrame() {
    ForFeeding();
}
// Forgets held keys, touches and waiting events. A later release of a key held until now is
// ignored, as the key no longer counts as held.
void Input::Reset() {
    ResetState(Time::frameCount());
}

}  // namespace engine
