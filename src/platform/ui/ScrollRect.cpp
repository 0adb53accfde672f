/*
 * Scrolls a content rectangle behind a view by changing its anchored position. The drag and wheel
 * handlers move it at once, while LateUpdate does what takes time: springing back, gliding on,
 * measuring the drag speed and reporting changes. The limits come from comparing the world
 * rectangles of view and content, and OffsetFor turns a proposed move into the correction it
 * needs. The velocity and the remembered position are shared between dragging and gliding, so the
 * order of steps in LateUpdate matters.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/ui/Selectable.h"

namespace engine {

namespace {

// Absorbs rounding, so content resting exactly at its edge doesn't count as outside.
constexpr float kBoundsSlack = 0.001f;
constexpr float kStopSpeed = 1;  // canvas units per second below which movement ends

float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float MinOf(const Rect& r, int axis) {
    return axis == 0 ? r.x : r.y;
}
float SizeOf(const Rect& r, int axis) {
    return axis == 0 ? r.width : r.height;
}

// How far a list dragged `overStretching` past its end actually follows the finger.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // The share grows towards 1 but never reaches it, so the list can't be pulled further than one
    // view size. With a view of 500, a pull of 100 moves it about 50.
    float share = 1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1);
    return share * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` (the usual game smoothing step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // The polynomial approximates e^x, so this is a cheap exponential decay.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step reached or passed the target from either side; it then ends exactly there
    // with no speed left.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (viewport) return viewport;
    return gameObject() ? gameObject()->rectTransform() : nullptr;
}

ScrollRect::Bounds ScrollRect::CurrentBounds() const {
    Bounds b;
    if (RectTransform* v = ViewRect()) b.view = v->worldRect();
    if (!content) return b;
    b.content = content->worldRect();
    // A content smaller than the view counts as view-sized, kept in place at its pivot.
    float excessX = b.view.width - b.content.width;
    if (excessX > 0) {
        b.content.x -= excessX * content->pivot.x;
        b.content.width = b.view.width;
    }
    float excessY = b.view.height - b.content.height;
    if (excessY > 0) {
        // For example, content 100 high in a view 300 high with its pivot at the top: y drops by
        // 200 and the height becomes 300, so the top edge stays put.
        b.content.y -= excessY * content->pivot.y;
        b.content.height = b.view.height;
    }
    return b;
}

// World rectangles and pointer movement are divided by this scale to get units of
// anchoredPosition.
Vector2 ScrollRect::ContentUnitScale() const {
    if (!content || !content->parent()) return {1, 1};
    Vector3 s = content->parent()->lossyScale();
    return {s.x, s.y};
}

// Returns what must be added, after moving by `delta`, to make the content cover the view again.
// With a view from 0 to 300 and content from 0 to 1000, a move of 50 to the right uncovers the
// left edge and gives -50. A zero delta tells how far the content is out of place now.
Vector2 ScrollRect::OffsetFor(Vector2 delta) const {
    Vector2 offset{};
    if (!content || movementType == MovementType::Unrestricted) return offset;
    Bounds b = CurrentBounds();
    Vector2 scale = ContentUnitScale();
    Rect c = b.content;
    c.x += delta.x * scale.x;
    c.y += delta.y * scale.y;
    if (horizontal) {
        float minOffset = b.view.xMin() - c.xMin();
        float maxOffset = b.view.xMax() - c.xMax();
        if (minOffset < -kBoundsSlack) {
            offset.x = minOffset;
        } else if (maxOffset > kBoundsSlack) {
            offset.x = maxOffset;
        }
    }
    if (vertical) {
        float maxOffset = b.view.yMax() - c.yMax();
        float minOffset = b.view.yMin() - c.yMin();
        if (maxOffset > kBoundsSlack) {
            offset.y = maxOffset;
        } else if (minOffset < -kBoundsSlack) {
            offset.y = minOffset;
        }
    }
    // An axis scaled to zero can't be corrected by moving, so it gets 0 instead of a division by
    // zero.
    return {scale.x != 0 ? offset.x / scale.x : 0, scale.y != 0 ? offset.y / scale.y : 0};
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    if (!content) return;
    if (!horizontal) p.x = content->anchoredPosition.x;
    if (!vertical) p.y = content->anchoredPosition.y;
    content->anchoredPosition = p;
}

float ScrollRect::NormalizedOn(int axis) const {
    if (!content) return 0;
    Bounds b = CurrentBounds();
    float hidden = SizeOf(b.content, axis) - SizeOf(b.view, axis);
    float viewMin = MinOf(b.view, axis), contentMin = MinOf(b.content, axis);
    // Content that fits has no hidden part to divide by, so the answer is just one end or the
    // other.
    if (hidden <= kBoundsSlack) return viewMin > contentMin + kBoundsSlack ? 1.0f : 0.0f;
    // 0 means the left or bottom edges meet, 1 the right or top ones. With 700 hidden and the
    // content starting 350 before the view, this gives 0.5.
    return (viewMin - contentMin) / hidden;
}

void ScrollRect::SetNormalizedOn(int axis, float value) {
    if (!content) return;
    Bounds b = CurrentBounds();
    float hidden = SizeOf(b.content, axis) - SizeOf(b.view, axis);
    // NormalizedOn solved for the content's edge. Values outside 0..1 are not clamped and place
    // the content past its end.
    float wantedMin = MinOf(b.view, axis) - value * hidden;
    float scale = At(ContentUnitScale(), axis);
    if (scale == 0) return;
    float move = (wantedMin - MinOf(b.content, axis)) / scale;
    if (std::fabs(move) <= 0.01f) return;
    Vector2 position = content->anchoredPosition;
    At(position, axis) += move;
    // Written directly, so this also moves an axis that the user may not scroll.
    content->anchoredPosition = position;
    // Leftover speed would carry the content away from the position just set.
    At(velocity_, axis) = 0;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedOn(0, p.x);
    SetNormalizedOn(1, p.y);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!content) return;
    // Later moves are measured from this start instead of being summed up, so after a pull past
    // the end the content lines up with the finger again.
    pointerStart_ = data.position;
    contentStart_ = content->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!content || !dragging_) return;
    Vector2 scale = ContentUnitScale();
    Vector2 moved = data.position - pointerStart_;
    Vector2 position =
        contentStart_ + Vector2{scale.x != 0 ? moved.x / scale.x : 0, scale.y != 0 ? moved.y / scale.y : 0};
    Vector2 offset = OffsetFor(position - content->anchoredPosition);
    // This puts the content back at its limit, which is final for Clamped. Elastic then gives back
    // a damped part: for an offset of -50 in a view of 500, the content ends about 26 past the
    // edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        Bounds b = CurrentBounds();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, scale.x != 0 ? b.view.width / scale.x : 0);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, scale.y != 0 ? b.view.height / scale.y : 0);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!content) return;
    Vector2 delta = data.scrollDelta;
    delta.y *= -1;  // the wheel turned away from the player shows what is above
    if (vertical && !horizontal) {
        // A list with one direction follows whichever wheel axis moved more, so a sideways wheel
        // scrolls a vertical list too.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    scrolling_ = true;
    Vector2 position = content->anchoredPosition + delta * scrollSensitivity;
    // Elastic content may pass its end here; LateUpdate pulls it back.
    if (movementType == MovementType::Clamped) position += OffsetFor(position - content->anchoredPosition);
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
    // A drag cut short by disabling must not stay set, since it would keep LateUpdate from
    // springing or gliding later.
    dragging_ = false;
    scrolling_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = OffsetFor({});
    if (dt > 0 && !dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = content->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = At(velocity_, axis);
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                float current = At(content->anchoredPosition, axis);
                // While the wheel turns, the spring is three times slower, so it fights the
                // scrolling less.
                float smoothTime = scrolling_ ? elasticity * 3 : elasticity;
                At(position, axis) = SmoothDamp(current, current + At(offset, axis), speed, smoothTime, dt);
                if (std::fabs(speed) < kStopSpeed) speed = 0;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.25, two steps of half a second keep half each.
                speed *= std::pow(decelerationRate, dt);
                if (std::fabs(speed) < kStopSpeed) speed = 0;
                At(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        if (movementType == MovementType::Clamped)
            position += OffsetFor(position - content->anchoredPosition);
        SetContentAnchoredPosition(position);
    }
    if (dt > 0 && dragging_ && inertia) {
        // Sampled during the drag so that a glide has its speed at release. It needs the position
        // of the previous frame, so it must run before RememberState. Blending evens out jerky
        // input: at 60 frames per second each frame counts for about a sixth.
        Vector2 dragVelocity = (content->anchoredPosition - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, dragVelocity, std::min(1.0f, dt * 10));
    }
    Bounds b = CurrentBounds();
    if (content->anchoredPosition != prevPosition_ || !(b.view == prevView_) ||
        !(b.content == prevContent_)) {
        // Remembering comes before the call, so if a listener moves the content, the next frame
        // sees a change and reports it.
        RememberState();
        onValueChanged.Invoke(normalizedPosition());
    }
    scrolling_ = false;
}

void ScrollRect::RememberState() {
    Bounds b = CurrentBounds();
    prevView_ = b.view;
    prevContent_ = b.content;
    if (content) prevPosition_ = content->anchoredPosition;
}

void ScrollRect::RemapReferences(const CloneMap& map) {
    content = RemapRect(map, content);
    viewport = RemapRect(map, viewport);
}

}  // namespace engine
