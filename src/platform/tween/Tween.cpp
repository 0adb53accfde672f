/*
 * Turns each tween call into a TweenState owned by the current TweenManager and gives back a
 * handle that carries only its id. The functions here create and configure; they write nothing to
 * the objects themselves. The kind functions go through NewTween, which drops a tween that cannot
 * run, and then fill in the fields their kind needs. Each option setter looks the state up again
 * by id, so a chain on a dropped or ended tween passes through without effect. The control calls
 * forward to the manager and do nothing, or report false or 0, when there is none.
 */
#include "platform/tween/Tween.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenManager.h"

namespace engine {

namespace {

// Looking the state up anew each time means a handle never holds a pointer that could dangle. Id 0
// and a missing manager both give null.
TweenState* Lookup(TweenId id) {
    if (id == 0) return nullptr;
    TweenManager* m = TweenManager::Current();
    return m ? m->Find(id) : nullptr;
}

// A new tween on `object` (required unless `optionalObject`), or null when it cannot run.
bool g_reducedMotion = false;

// The kinds that reduced motion cuts to zero duration. Alpha, colour, value and delayed-call kinds
// take the default, so a delayed call still waits its full time.
bool IsMotion(TweenKind kind) {
    switch (kind) {
        case TweenKind::Move:
        case TweenKind::MoveLocal:
        case TweenKind::MoveAnchored:
        case TweenKind::Scale:
        case TweenKind::RotateLocal:
        case TweenKind::RotateAround:
        case TweenKind::Shake:
            return true;
        default:
            return false;
    }
}

TweenState* NewTween(GameObject* object, TweenKind kind, float seconds, bool optionalObject = false) {
    TweenManager* m = TweenManager::Current();
    if (!m) {
        Debug::LogWarning("A tween was started while no engine runs; it is dropped");
        return nullptr;
    }
    if (!optionalObject && !object) {
        Debug::LogError("A tween was started on a missing object; it is dropped");
        return nullptr;
    }
    auto t = std::make_unique<TweenState>();
    t->kind = kind;
    // Zero, negative, infinite and NaN times all become 0, so the duration is finite and never
    // below 0.
    t->duration = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
    // Applied after the line above so that it overrides the requested time. The option is read as
    // the tween is made; changing it later does not alter a duration already set here.
    if (g_reducedMotion && IsMotion(kind)) t->duration = 0.0f;
    // The object is remembered by id rather than by pointer, because it may be destroyed before
    // the tween ends. 0 means no owner.
    t->targetId = object ? object->instanceId() : 0;
    t->createdFrame = Time::frameCount();
    // Ownership passes to the manager. No id is set here, so Handle relies on Add having assigned
    // one.
    return &m->Add(std::move(t));
}

// A dropped tween becomes a handle with id 0, which callers can go on chaining setters on.
TweenHandle Handle(TweenState* t) {
    return TweenHandle(t ? t->id : 0);
}

TweenHandle VectorTween(GameObject* object, TweenKind kind, Vector3 to, float seconds) {
    TweenState* t = NewTween(object, kind, seconds);
    if (t) t->to = to;
    return Handle(t);
}

// The target fills all three components, so it can be read at any axis: MoveY to 40 stores axis 1
// and {40, 40, 40}.
TweenHandle AxisTween(GameObject* object, TweenKind kind, int axis, float to, float seconds) {
    TweenState* t = NewTween(object, kind, seconds);
    if (t) {
        t->axis = axis;
        t->to = {to, to, to};
    }
    return Handle(t);
}

}  // namespace

// ---- options ----

bool TweenHandle::isTweening() const {
    return Lookup(id_) != nullptr;
}

TweenHandle& TweenHandle::setDelay(float seconds) {
    // Cleaned like the duration: anything but a finite positive delay means none.
    if (TweenState* t = Lookup(id_)) t->delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
    return *this;
}

TweenHandle& TweenHandle::setEase(Ease ease) {
    if (TweenState* t = Lookup(id_)) t->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::setLoopPingPong(int count) {
    if (TweenState* t = Lookup(id_)) {
        t->loop = TweenLoop::PingPong;
        // Forever is carried by its own flag; the 0 in runsLeft then does not mean finished. A
        // count of 3 gives 6 runs, a count of 0 or less loops without end.
        t->forever = count <= 0;
        t->runsLeft = t->forever ? 0 : 2 * count;  // there and back is two runs
    }
    return *this;
}

TweenHandle& TweenHandle::setLoopClamp(int count) {
    if (TweenState* t = Lookup(id_)) {
        t->loop = TweenLoop::Clamp;
        t->forever = count <= 0;
        // One run for each count, against two for ping-pong: 3 gives 3 runs.
        t->runsLeft = t->forever ? 0 : count;
    }
    return *this;
}

// Undoes an earlier loop setting, including the `reverse` flag, which the other two loop setters
// leave alone.
TweenHandle& TweenHandle::setLoopOnce() {
    if (TweenState* t = Lookup(id_)) {
        t->loop = TweenLoop::Once;
        t->forever = false;
        t->runsLeft = 1;
        t->reverse = false;
    }
    return *this;
}

// Replaces any earlier callback. On a delayed call this replaces the call itself, because
// DelayedCall keeps it in the same field.
TweenHandle& TweenHandle::setOnComplete(std::function<void()> onComplete) {
    if (TweenState* t = Lookup(id_)) t->onComplete = std::move(onComplete);
    return *this;
}

TweenHandle& TweenHandle::setOnCompleteOnRepeat(bool onRepeat) {
    if (TweenState* t = Lookup(id_)) t->completeOnRepeat = onRepeat;
    return *this;
}

TweenHandle& TweenHandle::setOnUpdate(std::function<void(float)> onUpdate) {
    if (TweenState* t = Lookup(id_)) t->onUpdate = std::move(onUpdate);
    return *this;
}

TweenHandle& TweenHandle::setIgnoreTimeScale(bool ignore) {
    if (TweenState* t = Lookup(id_)) t->ignoreTimeScale = ignore;
    return *this;
}

TweenHandle& TweenHandle::setFrom(Vector3 from) {
    if (TweenState* t = Lookup(id_)) {
        t->from = from;
        // The flag is needed because no value of `from` could itself mean "not given"; {0, 0, 0}
        // is a valid start.
        t->explicitFrom = true;
    }
    return *this;
}

// ---- kinds ----

void Tween::Install(Engine& engine) {
    TweenManager::Install(engine);
}

// Kept outside the manager, so the option can be set before any engine runs.
void Tween::SetReducedMotion(bool reduced) {
    g_reducedMotion = reduced;
}
bool Tween::reducedMotion() {
    return g_reducedMotion;
}

TweenHandle Tween::Move(GameObject* o, Vector3 to, float s) {
    return VectorTween(o, TweenKind::Move, to, s);
}
TweenHandle Tween::MoveX(GameObject* o, float to, float s) {
    return AxisTween(o, TweenKind::Move, 0, to, s);
}
TweenHandle Tween::MoveY(GameObject* o, float to, float s) {
    return AxisTween(o, TweenKind::Move, 1, to, s);
}
TweenHandle Tween::MoveZ(GameObject* o, float to, float s) {
    return AxisTween(o, TweenKind::Move, 2, to, s);
}

TweenHandle Tween::MoveLocal(GameObject* o, Vector3 to, float s) {
    return VectorTween(o, TweenKind::MoveLocal, to, s);
}
TweenHandle Tween::MoveLocalX(GameObject* o, float to, float s) {
    return AxisTween(o, TweenKind::MoveLocal, 0, to, s);
}
TweenHandle Tween::MoveLocalY(GameObject* o, float to, float s) {
    return AxisTween(o, TweenKind::MoveLocal, 1, to, s);
}
TweenHandle Tween::MoveLocalZ(GameObject* o, float to, float s) {
    return AxisTween(o, TweenKind::MoveLocal, 2, to, s);
}

// Built by hand because the target has two components: z is filled with 0, and axis -1 matches
// none of the single axes 0 to 2.
TweenHandle Tween::MoveAnchored(GameObject* o, Vector2 to, float s) {
    TweenState* t = NewTween(o, TweenKind::MoveAnchored, s);
    if (t) {
        t->axis = -1;
        t->to = {to.x, to.y, 0};
    }
    return Handle(t);
}
TweenHandle Tween::MoveAnchoredX(GameObject* o, float to, float s) {
    return AxisTween(o, TweenKind::MoveAnchored, 0, to, s);
}
TweenHandle Tween::MoveAnchoredY(GameObject* o, float to, float s) {
    return AxisTween(o, TweenKind::MoveAnchored, 1, to, s);
}

TweenHandle Tween::Scale(GameObject* o, Vector3 to, float s) {
    return VectorTween(o, TweenKind::Scale, to, s);
}
TweenHandle Tween::ScaleX(GameObject* o, float to, float s) {
    return AxisTween(o, TweenKind::Scale, 0, to, s);
}
TweenHandle Tween::ScaleY(GameObject* o, float to, float s) {
    return AxisTween(o, TweenKind::Scale, 1, to, s);
}
TweenHandle Tween::ScaleZ(GameObject* o, float to, float s) {
    return AxisTween(o, TweenKind::Scale, 2, to, s);
}

TweenHandle Tween::RotateLocal(GameObject* o, Vector3 toEuler, float s) {
    return VectorTween(o, TweenKind::RotateLocal, toEuler, s);
}
TweenHandle Tween::RotateX(GameObject* o, float to, float s) {
    return AxisTween(o, TweenKind::RotateLocal, 0, to, s);
}
TweenHandle Tween::RotateY(GameObject* o, float to, float s) {
    return AxisTween(o, TweenKind::RotateLocal, 1, to, s);
}
TweenHandle Tween::RotateZ(GameObject* o, float to, float s) {
    return AxisTween(o, TweenKind::RotateLocal, 2, to, s);
}

// Stores an axis and an angle instead of end angles, so `degrees` is a relative turn and is not
// reduced here: 720 stays 720.
TweenHandle Tween::RotateAround(GameObject* o, Vector3 localAxis, float degrees, float s) {
    TweenState* t = NewTween(o, TweenKind::RotateAround, s);
    if (t) {
        t->localAxis = localAxis;
        t->degrees = degrees;
    }
    return Handle(t);
}

// Alpha is a single number, so it travels as axis 0, the x component.
TweenHandle Tween::Alpha(GameObject* o, float to, float s) {
    return AxisTween(o, TweenKind::Alpha, 0, to, s);
}

// Safe to chain even if the tween was dropped: setFrom then finds no state and changes nothing.
TweenHandle Tween::Alpha(GameObject* o, float from, float to, float s) {
    return Alpha(o, to, s).setFrom(from);
}

TweenHandle Tween::ColorTo(GameObject* o, Color to, float s) {
    TweenState* t = NewTween(o, TweenKind::Color, s);
    if (t) t->toColor = to;
    return Handle(t);
}

TweenHandle Tween::Value(GameObject* owner, float from, float to, float s,
                         std::function<void(float)> onValue) {
    TweenState* t = NewTween(owner, TweenKind::ValueFloat, s, true);
    if (t) {
        t->from = {from, from, from};
        t->to = {to, to, to};
        // There is no object property to read a start value from, so the start must be marked as
        // given.
        t->explicitFrom = true;
        t->onValue = std::move(onValue);
    }
    return Handle(t);
}

TweenHandle Tween::Value(GameObject* owner, Vector3 from, Vector3 to, float s,
                         std::function<void(Vector3)> onValue) {
    TweenState* t = NewTween(owner, TweenKind::ValueVector, s, true);
    if (t) {
        t->from = from;
        t->to = to;
        t->explicitFrom = true;
        t->onVector = std::move(onValue);
    }
    return Handle(t);
}

TweenHandle Tween::DelayedCall(float seconds, std::function<void()> call) {
    return DelayedCall(nullptr, seconds, std::move(call));
}

// The wait is the tween's duration and `call` is its completion callback. Cancelling with
// callOnComplete therefore runs the call early, while a plain cancel drops it.
TweenHandle Tween::DelayedCall(GameObject* owner, float seconds, std::function<void()> call) {
    TweenState* t = NewTween(owner, TweenKind::DelayedCall, seconds, true);
    if (t) t->onComplete = std::move(call);
    return Handle(t);
}

// Sets no target value, since a shake ends where it began; only its kind and strength are stored.
TweenHandle Tween::Shake(GameObject* o, float seconds, float strength, ShakeKind kind) {
    TweenState* t = NewTween(o, TweenKind::Shake, seconds);
    if (t) {
        t->shakeKind = kind;
        t->strength = strength;
    }
    return Handle(t);
}

// ---- control ----

void Tween::Cancel(TweenId id, bool callOnComplete) {
    if (TweenManager* m = TweenManager::Current()) m->Cancel(id, callOnComplete);
}

void Tween::Cancel(GameObject* object, bool callOnComplete) {
    if (TweenManager* m = TweenManager::Current()) m->CancelObject(object, callOnComplete);
}

void Tween::CancelAll() {
    if (TweenManager* m = TweenManager::Current()) m->CancelAll();
}

// Id 0, or no current manager, gives false.
bool Tween::IsTweening(TweenId id) {
    return Lookup(id) != nullptr;
}

bool Tween::IsTweening(const GameObject* object) {
    TweenManager* m = TweenManager::Current();
    return m && m->IsTweeningObject(object);
}

int Tween::runningCount() {
    TweenManager* m = TweenManager::Current();
    return m ? m->runningCount() : 0;
}

}  // namespace engine
