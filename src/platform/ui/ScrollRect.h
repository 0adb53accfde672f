#pragma once
// A scrolling list: the player drags `content` inside `viewport` (its own rectangle when not
// set). Elastic lists stretch past their ends while dragged and spring back; with inertia the
// content keeps moving after release and slows down by `decelerationRate` per second. The
// normalized position runs from 0 (left / bottom) to 1 (right / top); onValueChanged reports it
// whenever the content moved, also when code moved it.
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RuntimeEvent.h"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Cloneable<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second
    float scrollSensitivity = 40;     // canvas units per wheel notch
    RuntimeEvent<Vector2> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return NormalizedOn(0); }
    float verticalNormalizedPosition() const { return NormalizedOn(1); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedOn(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedOn(1, v); }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    void OnEnable() override { RememberState(); }
    void OnDisable() override;
    void LateUpdate() override;
    void RemapReferences(const CloneMap& map) override;

private:
    struct Bounds {
        Rect view;     // canvas units
        Rect content;  // as large as the view at least, see ContentBounds
    };
    Bounds CurrentBounds() const;
    RectTransform* ViewRect() const;
    // Canvas units per unit of the content's anchored position, on each axis.
    Vector2 ContentUnitScale() const;
    // How far the content (moved by `delta`, anchored units) would have to move back to stay in
    // the view; zero when it is within bounds or the list is unrestricted.
    Vector2 OffsetFor(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 p);
    float NormalizedOn(int axis) const;
    void SetNormalizedOn(int axis, float value);
    void RememberState();

    Vector2 velocity_{};
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStart_{};
    Vector2 contentStart_{};
    Vector2 prevPosition_{};
    Rect prevView_{};
    Rect prevContent_{};
};

}  // namespace engine
