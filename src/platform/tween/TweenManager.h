#pragma once
// The running tweens of one engine, stepped once a frame in FramePhase::Tweens. Game code goes
// through Tween (Tween.h); this header is for the tween code itself and its tests.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace engine {

class Engine;
class GameObject;

enum class TweenKind {
    Move,          // world position (axis < 0: all three)
    MoveLocal,     // local position
    MoveAnchored,  // RectTransform anchored position (x, y)
    Scale,         // local scale
    RotateLocal,   // local Euler angles
    RotateAround,  // turn about a local axis
    Alpha,         // IAlphaTarget
    Color,         // IColorTarget
    ValueFloat,    // callback with a float
    ValueVector,   // callback with a Vector3
    DelayedCall,   // nothing but the wait and the completion call
    Shake,         // back-and-forth about the start, restored at the end
};

enum class TweenLoop { Once, Clamp, PingPong };

struct TweenState {
    TweenId id = 0;
    TweenKind kind = TweenKind::DelayedCall;
    std::uint64_t targetId = 0;  // the object's instance id; 0 when the tween has no object
    int axis = -1;               // one-axis kinds: 0 x, 1 y, 2 z; -1 all
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::linear;
    TweenLoop loop = TweenLoop::Once;
    int runsLeft = 1;  // runs (halves for ping-pong) still to go; ignored when forever
    bool forever = false;
    bool reverse = false;  // ping-pong: on the way back
    bool ignoreTimeScale = false;
    bool completeOnRepeat = false;
    long createdFrame = 0;

    // Values. `to` is the exact end; `path` is where interpolation heads (the same, except that
    // Euler rotations head for the equivalent angle the short way round).
    bool explicitFrom = false;
    Vector3 from{}, to{}, path{};
    engine::Color fromColor{}, toColor{};
    Vector3 localAxis{0, 0, 1};
    Quaternion startRotation{};
    float degrees = 0;
    ShakeKind shakeKind = ShakeKind::Rotation;
    float strength = 0;

    // Progress.
    double waited = 0;   // of the delay
    double runTime = 0;  // into the current run
    bool started = false;
    bool done = false;

    std::function<void()> onComplete;
    std::function<void(float)> onUpdate;
    std::function<void(float)> onValue;
    std::function<void(Vector3)> onVector;
};

class TweenManager {
public:
    explicit TweenManager(Engine* engine) : engine_(engine) {}
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of the running engine, installed on first use; null when no engine runs.
    static TweenManager* Current();
    static TweenManager* Install(Engine& engine);

    // Takes a new tween, gives it its id and returns it for setting up.
    TweenState& Add(std::unique_ptr<TweenState> tween);
    // A tween that has not ended, or null.
    TweenState* Find(TweenId id);
    void Cancel(TweenId id, bool callOnComplete);
    void CancelObject(const GameObject* object, bool callOnComplete);
    void CancelAll();
    bool IsTweeningObject(const GameObject* object) const;
    int runningCount() const { return static_cast<int>(byId_.size()); }

    // One frame of every tween.
    void Step();

private:
    TweenId NextId();
    void Advance(TweenState& t, double dt);
    void Begin(TweenState& t, GameObject* target);
    // Writes the value at `along` (0 = from, 1 = to) of the way, eased.
    void Apply(TweenState& t, GameObject* target, float along);
    // The end of one run; true when the whole tween is over.
    bool EndRun(TweenState& t);
    void Finish(TweenState& t, bool callOnComplete);
    void RestoreShake(TweenState& t);

    Engine* engine_;
    std::vector<std::unique_ptr<TweenState>> tweens_;
    std::unordered_map<TweenId, TweenState*> byId_;  // tweens that have not ended
    TweenId lastId_ = 0;
    bool stepping_ = false;
};

// The object a tween works on, if it is still there and not being destroyed.
GameObject* LiveTarget(const TweenState& t);

}  // namespace engine
