#pragma once
// Touches, mouse and keys as the game reads them during a frame, and the feed the platform (or a
// test) uses to report what the player did between two frames.
//
// Positions are in canvas units: x right, y up, origin at the lower-left corner of the 720 x 1280
// reference canvas (the platform converts window pixels, see CanvasViewport).
//
// Feeding: events reported between frame N and frame N+1 make up the state frame N+1 reads.
// BeginFrame() ages the state (Began -> Stationary, key-downs cleared, ended touches dropped);
// it runs by itself on the first feed or read after a frame ran, so calling it is optional and
// calling it twice does nothing more. A press and release of the same touch, button or key
// within one frame are split over two frames, so the game always sees the press.
//
// The left mouse button is touch 0 (so code written for touches works with a mouse), and the
// first finger down also drives the mouse position and button 0.
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{};
    Vector2 rawPosition{};    // where the touch began
    Vector2 deltaPosition{};  // movement since the previous frame
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
    None,
    Escape,  // also the device back key
    Return,
    Space,
    Backspace,
    Tab,
    Delete,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

class Input {
public:
    // ---- reading (game code) ----
    static int touchCount();
    // The touch at `index` (0 .. touchCount()-1); out of range gives a default touch.
    static Touch GetTouch(int index);
    static std::vector<Touch> touches();

    static Vector3 mousePosition();
    // Mouse movement since the previous frame.
    static Vector2 mouseDelta();
    // Wheel notches this frame (y > 0: away from the player).
    static Vector2 mouseScrollDelta();
    // Button 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // "Mouse X" / "Mouse Y": mouse movement this frame x 0.1; "Mouse ScrollWheel": wheel x 0.1.
    // Other names give 0.
    static float GetAxis(std::string_view name);

    // ---- feeding (platform and tests) ----
    // phase: Began, Moved, Ended or Canceled (Stationary is what the state turns into by itself).
    static void FeedTouch(int fingerId, TouchPhase phase, Vector2 position);
    static void FeedMouseMove(Vector2 position);
    static void FeedMouseButton(int button, bool down, Vector2 position);
    static void FeedScroll(Vector2 notches);
    static void FeedKey(KeyCode key, bool down);
    // Starts the state of the next frame (optional, see above).
    static void BeginFrame();
    // The platform takes this frame's press of `key` for itself (a full-screen video takes the back
    // key): game code reading the key this frame sees no press. True when there was one.
    static bool TakeKeyDown(KeyCode key);
    // Forgets every touch, button and key (a new engine, a lost window focus).
    static void Reset();
};

}  // namespace engine
