/*
 * Runs the tweens of an engine: Install hooks a manager into the frame, Add registers a state, and
 * Step moves each live one on by the frame's time. Advance waits out the delay, has Begin capture
 * the start values, then turns run time into a position from 0 to 1 that Apply eases and writes to
 * the object or hands to a callback; EndRun decides whether another run follows. Callbacks may
 * cancel or start tweens while a pass is under way, so Finish only marks a state done, and it
 * stays in tweens_ until the sweep that closes Step.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenTargets.h"

namespace engine {

namespace {

// Frame times are summed; this absorbs the rounding of many small additions (as the engine's
// own waits do), so a 1 s tween at 30 frames a second ends on frame 30, not 31.
constexpr double kTimeEpsilon = 1e-6;
// Runs of a looping tween that may end within one step (a long stall with a short loop).
constexpr int kMaxRunsPerStep = 64;

// The manager lives in the closure of its engine system, so it dies with that engine; this
// only observes it.
std::weak_ptr<TweenManager>& Installed() {
    static std::weak_ptr<TweenManager> installed;
    return installed;
}

float& Axis(Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}
float Axis(const Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// The signed turn from a to b the short way round, in -180..180.
float DeltaAngle(float a, float b) {
    // fmod keeps the sign of its first argument and stays within one turn, so a single correction
    // is enough: from 350 to 10 gives -340, then +20.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

// Interpolation that lands exactly on the end value: e is 0 and 1 exactly at the ends of a run.
float Mix(float from, float path, float to, float e) {
    // Returns `to`, not `path`: a rotation from 350 to 10 heads for 370 but must finish on 10.
    if (e == 1.0f) return to;
    if (e == 0.0f) return from;
    return from + (path - from) * e;
}

Vector3 Mix(const Vector3& from, const Vector3& path, const Vector3& to, float e) {
    return {Mix(from.x, path.x, to.x, e), Mix(from.y, path.y, to.y, e), Mix(from.z, path.z, to.z, e)};
}

Color Mix(const Color& from, const Color& to, float e) {
    if (e == 1.0f) return to;
    if (e == 0.0f) return from;
    return Color::Lerp(from, to, e);
}

// Writes one axis (or all) of a vector property: read, replace, write back.
Vector3 WithAxis(Vector3 current, const TweenState& t, float e) {
    // A one-axis tween keeps its values in x whatever the axis, and the other two axes keep what
    // the object has now. Separate tweens on x and y of one object can therefore run side by side.
    if (t.axis < 0) return Mix(t.from, t.path, t.to, e);
    Axis(current, t.axis) = Mix(t.from.x, t.path.x, t.to.x, e);
    return current;
}

// Copies a single axis into all three components, so that WithAxis finds it in x.
Vector3 Capture(const Vector3& current, int axis) {
    if (axis < 0) return current;
    float v = Axis(current, axis);
    return {v, v, v};
}

bool IsRotation(TweenKind kind) {
    return kind == TweenKind::RotateLocal;
}

}  // namespace

// The object is looked up by id each time, so no pointer to it has to outlive a frame.
GameObject* LiveTarget(const TweenState& t) {
    if (t.targetId == 0) return nullptr;
    GameObject* o = GameObject::FromInstanceId(t.targetId);
    return (o && !o->destroyed()) ? o : nullptr;
}

TweenManager* TweenManager::Current() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    return Install(*engine);
}

TweenManager* TweenManager::Install(Engine& engine) {
    // A manager left from another engine is not reused; the new one takes its place as the
    // installed manager.
    if (auto existing = Installed().lock(); existing && existing->engine_ == &engine) return existing.get();
    auto manager = std::make_shared<TweenManager>(&engine);
    engine.AddSystem(FramePhase::Tweens, "tweens", [manager] { manager->Step(); });
    Installed() = manager;
    return manager.get();
}

// Counts up and wraps from INT_MAX to 1, so 0 is not handed out; ids still held by running tweens
// are skipped.
TweenId TweenManager::NextId() {
    do {
        lastId_ = lastId_ == INT_MAX ? 1 : lastId_ + 1;
    } while (byId_.count(lastId_) != 0);
    return lastId_;
}

// States live on the heap, so the returned reference and the pointer in byId_ stay valid when the
// vector grows.
TweenState& TweenManager::Add(std::unique_ptr<TweenState> tween) {
    tween->id = NextId();
    TweenState& t = *tween;
    byId_[t.id] = &t;
    tweens_.push_back(std::move(tween));
    return t;
}

TweenState* TweenManager::Find(TweenId id) {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

// The state is marked done and its id dropped before the callback runs, so a callback that cancels
// this same tween finds nothing and cannot complete it twice.
void TweenManager::Finish(TweenState& t, bool callOnComplete) {
    if (t.done) return;
    t.done = true;
    byId_.erase(t.id);
    if (callOnComplete && t.onComplete) {
        auto onComplete = std::move(t.onComplete);
        Guarded("tween completion", onComplete);
    }
}

// Position 1 has zero offset, so Apply writes back the captured start. Before the tween has
// started there is no captured pose to return to, hence the check.
void TweenManager::RestoreShake(TweenState& t) {
    if (t.kind != TweenKind::Shake || !t.started) return;
    if (GameObject* target = LiveTarget(t)) Apply(t, target, 1.0f);
}

void TweenManager::Cancel(TweenId id, bool callOnComplete) {
    TweenState* t = Find(id);
    if (!t) return;
    // Restoring comes first so that the completion callback sees the object back in its place.
    RestoreShake(*t);
    Finish(*t, callOnComplete);
}

void TweenManager::CancelObject(const GameObject* object, bool callOnComplete) {
    if (!GameObject::IsAlive(object)) return;
    // The id is copied up front because a completion callback may destroy the object during the
    // loop.
    std::uint64_t id = object->instanceId();
    size_t n = tweens_.size();  // tweens started by the completion callbacks are kept
    for (size_t i = 0; i < n; ++i) {
        TweenState& t = *tweens_[i];
        if (t.done || t.targetId != id) continue;
        RestoreShake(t);
        Finish(t, callOnComplete);
    }
}

void TweenManager::CancelAll() {
    size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        TweenState& t = *tweens_[i];
        // Finish would ignore an ended tween, but RestoreShake would not: a finished shake
        // awaiting the sweep would pull the object back to its old start.
        if (t.done) continue;
        RestoreShake(t);
        Finish(t, false);
    }
}

bool TweenManager::IsTweeningObject(const GameObject* object) const {
    if (!GameObject::IsAlive(object)) return false;
    std::uint64_t id = object->instanceId();
    for (const auto& t : tweens_)
        if (!t->done && t->targetId == id) return true;
    return false;
}

void TweenManager::Step() {
    // A nested call from a callback must not reach the sweep below, which would free states the
    // outer pass is still using.
    if (stepping_) return;
    stepping_ = true;
    const long frame = Time::frameCount();
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    size_t n = tweens_.size();  // tweens started during the pass take their first step next frame
    for (size_t i = 0; i < n; ++i) {
        TweenState& t = *tweens_[i];
        if (t.done) continue;
        // A tween marked with the current frame gets no time yet: without a delay it only writes
        // its start value now, or ends at once if its duration is 0.
        double dt = t.createdFrame == frame ? 0.0 : (t.ignoreTimeScale ? unscaled : scaled);
        Advance(t, dt);
    }
    stepping_ = false;
    std::erase_if(tweens_, [](const std::unique_ptr<TweenState>& t) { return t->done; });
}

void TweenManager::Advance(TweenState& t, double dt) {
    GameObject* target = nullptr;
    if (t.targetId != 0 && !(target = LiveTarget(t))) {
        Finish(t, false);  // the object went away: stop without a word
        return;
    }
    if (!t.started) {
        t.waited += dt;
        if (t.waited + kTimeEpsilon < t.delay) return;
        // Time beyond the delay goes into the run: with a delay of 0.5 and 0.75 waited, the run
        // starts 0.25 in. The max covers a wait the epsilon accepted slightly early.
        dt = std::max(0.0, t.waited - t.delay);
        Begin(t, target);
        t.started = true;
    }
    t.runTime += dt;
    int runsEnded = 0;
    // One long step may end several runs: a looping tween of 0.5 s with runTime 1.25 ends two and
    // goes on 0.25 into the third.
    while (t.runTime + kTimeEpsilon >= t.duration) {
        t.runTime = std::max(0.0, t.runTime - t.duration);
        // Must be read before EndRun, which flips `reverse` for ping-pong.
        const float endOfRun = t.reverse ? 0.0f : 1.0f;
        const bool over = EndRun(t);
        // The end of a run is written exactly when the tween stops there or a callback sees it;
        // otherwise the step below writes the next run's value at once.
        if (over || t.completeOnRepeat) {
            Apply(t, target, endOfRun);
            if (t.done) return;  // a value callback cancelled it
        }
        if (over) {
            if (t.onUpdate) {
                auto onUpdate = t.onUpdate;
                Guarded("tween update", [&] { onUpdate(endOfRun); });
                if (t.done) return;
            }
            Finish(t, true);
            return;
        }
        if (t.completeOnRepeat && t.onComplete) {
            // A copy is called because the callback may cancel its own tween with completion, and
            // Finish then moves the stored function out.
            auto onComplete = t.onComplete;
            Guarded("tween completion", onComplete);
            if (t.done) return;
            // The callback may have destroyed the object, so the pointer is fetched anew before
            // Apply uses it again.
            if (t.targetId != 0 && !(target = LiveTarget(t))) {
                Finish(t, false);
                return;
            }
        }
        // A zero duration would satisfy the loop condition forever, so it gets one run per step.
        // At the cap the leftover time is dropped.
        if (t.duration <= 0 || ++runsEnded >= kMaxRunsPerStep) {
            t.runTime = 0;
            break;
        }
    }
    float fraction = t.duration > 0 ? static_cast<float>(std::min(1.0, t.runTime / t.duration)) : 1.0f;
    // On the way back a quarter of the run gives 0.75, and easing that position retraces the
    // outward curve in reverse.
    float along = t.reverse ? 1.0f - fraction : fraction;
    Apply(t, target, along);
    if (t.done) return;
    if (t.onUpdate) {
        auto onUpdate = t.onUpdate;
        Guarded("tween update", [&] { onUpdate(EaseValue(t.ease, along)); });
    }
}

// Runs once the delay is over, so a start that was not given explicitly is the object's value at
// that moment, not at creation.
void TweenManager::Begin(TweenState& t, GameObject* target) {
    if (!t.explicitFrom && target) {
        Transform& tr = target->transform();
        switch (t.kind) {
            case TweenKind::Move:
                t.from = Capture(tr.position(), t.axis);
                break;
            case TweenKind::MoveLocal:
                t.from = Capture(tr.localPosition(), t.axis);
                break;
            case TweenKind::MoveAnchored:
                if (RectTransform* rt = target->rectTransform())
                    t.from = Capture(Vector3{rt->anchoredPosition.x, rt->anchoredPosition.y, 0}, t.axis);
                else
                    t.from = t.to;
                break;
            case TweenKind::Scale:
                t.from = Capture(tr.localScale(), t.axis);
                break;
            case TweenKind::RotateLocal:
                t.from = Capture(tr.localEulerAngles(), t.axis);
                break;
            case TweenKind::Alpha:
                if (auto* a = target->GetComponent<IAlphaTarget>()) {
                    float v = a->GetAlpha();
                    t.from = {v, v, v};
                } else {
                    // With nothing to read, the start equals the end, so a component added during
                    // the run is simply given the end value.
                    t.from = t.to;
                }
                break;
            case TweenKind::Color:
                if (auto* c = target->GetComponent<IColorTarget>())
                    t.fromColor = c->GetColor();
                else
                    t.fromColor = t.toColor;
                break;
            case TweenKind::Shake:
                t.from = t.shakeKind == ShakeKind::Rotation ? tr.localEulerAngles() : tr.localPosition();
                break;
            case TweenKind::RotateAround:
            case TweenKind::ValueFloat:
            case TweenKind::ValueVector:
            case TweenKind::DelayedCall:
                break;
        }
    }
    // Taken even when `from` was given explicitly, since RotateAround turns from this rotation and
    // not from `from`.
    if (t.kind == TweenKind::RotateAround && target) t.startRotation = target->transform().localRotation();
    t.path = t.to;
    if (IsRotation(t.kind)) {
        t.path = {t.from.x + DeltaAngle(t.from.x, t.to.x), t.from.y + DeltaAngle(t.from.y, t.to.y),
                  t.from.z + DeltaAngle(t.from.z, t.to.z)};
    }
}

// Transform kinds use the target unchecked, so their tweens need a targetId; value callbacks and
// delayed calls ignore it.
void TweenManager::Apply(TweenState& t, GameObject* target, float along) {
    float e = EaseValue(t.ease, along);
    switch (t.kind) {
        case TweenKind::Move: {
            Transform& tr = target->transform();
            tr.SetPosition(WithAxis(tr.position(), t, e));
            break;
        }
        case TweenKind::MoveLocal: {
            Transform& tr = target->transform();
            tr.SetLocalPosition(WithAxis(tr.localPosition(), t, e));
            break;
        }
        case TweenKind::MoveAnchored: {
            RectTransform* rt = target->rectTransform();
            if (!rt) break;
            Vector3 v = WithAxis(Vector3{rt->anchoredPosition.x, rt->anchoredPosition.y, 0}, t, e);
            rt->anchoredPosition = {v.x, v.y};
            break;
        }
        case TweenKind::Scale: {
            Transform& tr = target->transform();
            tr.SetLocalScale(WithAxis(tr.localScale(), t, e));
            break;
        }
        case TweenKind::RotateLocal: {
            Transform& tr = target->transform();
            tr.SetLocalEulerAngles(WithAxis(tr.localEulerAngles(), t, e));
            break;
        }
        case TweenKind::RotateAround:
            // Each step is computed from the start rotation instead of adding to the last one, so
            // rounding does not build up and several full turns are possible.
            target->transform().SetLocalRotation(t.startRotation *
                                                 Quaternion::AngleAxis(t.degrees * e, t.localAxis));
            break;
        case TweenKind::Alpha:
            if (auto* a = target->GetComponent<IAlphaTarget>()) a->SetAlpha(Mix(t.from.x, t.to.x, t.to.x, e));
            break;
        case TweenKind::Color:
            if (auto* c = target->GetComponent<IColorTarget>()) c->SetColor(Mix(t.fromColor, t.toColor, e));
            break;
        case TweenKind::ValueFloat:
            if (t.onValue) {
                auto onValue = t.onValue;
                float v = Mix(t.from.x, t.to.x, t.to.x, e);
                Guarded("tween value", [&] { onValue(v); });
            }
            break;
        case TweenKind::ValueVector:
            if (t.onVector) {
                auto onVector = t.onVector;
                Vector3 v = Mix(t.from, t.to, t.to, e);
                Guarded("tween value", [&] { onVector(v); });
            }
            break;
        case TweenKind::DelayedCall:
            break;
        case TweenKind::Shake: {
            Transform& tr = target->transform();
            float offset = 0;
            // At the very end the offset stays exactly 0, so the start pose is restored without
            // rounding.
            if (along < 1.0f) {
                float envelope = Clamp01(1.0f - e);
                // A whole number of swings brings the sine back to zero at the end. With 4 swings,
                // position 0.0625 is the first peak, a quarter of a swing in; under linear easing
                // the envelope there is 0.9375.
                float swings = std::max(1.0f, std::round(t.duration * kShakeSwingsPerSecond));
                float amplitude =
                    t.shakeKind == ShakeKind::Rotation ? t.strength * kShakeDegreesPerStrength : t.strength;
                offset = amplitude * envelope * std::sin(2.0f * kPi * swings * along);
            }
            if (t.shakeKind == ShakeKind::Rotation) {
                tr.SetLocalEulerAngles(t.from + Vector3{0, 0, offset});
            } else {
                tr.SetLocalPosition(t.from + Vector3{offset, 0, 0});
            }
            break;
        }
    }
}

// Counts the run just ended: with runsLeft 3, the third call returns true. Ping-pong counts each
// direction, so there and back takes 2. A forever tween leaves the counter alone.
bool TweenManager::EndRun(TweenState& t) {
    switch (t.loop) {
        case TweenLoop::Once:
            return true;
        case TweenLoop::Clamp:
            return !t.forever && --t.runsLeft <= 0;
        case TweenLoop::PingPong:
            t.reverse = !t.reverse;
            return !t.forever && --t.runsLeft <= 0;
    }
    return true;
}

}  // namespace engine
