/*
 * Keeps a value inside its range and mirrors it in the anchors of the fill and the handle. Setters
 * and pointer input all end in Set, which limits the value, moves the parts and then notifies if
 * asked. Pointer positions become a fraction of the drag area's length, flipped for reversed
 * directions, before they reach Set.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/ui/Image.h"

namespace engine {

float Slider::Clamped(float v) const {
    // std::clamp would let NaN through, since comparisons with NaN are false.
    if (std::isnan(v)) v = min_;
    // The limits may be set in either order, but std::clamp needs lo <= hi.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    return whole_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    float next = Clamped(v);
    bool changed = next != value_;
    value_ = next;
    // Runs even for an unchanged value: raising the maximum from 10 to 20 keeps a 5 but moves its
    // fraction from 0.5 to 0.25. Listeners called below find the parts already moved.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    whole_ = whole;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // A collapsed range would divide by zero; it counts as the start.
    if (std::fabs(max_ - min_) < 1e-12f) return 0;
    return Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float t) {
    SetValue(LerpUnclamped(min_, max_, Clamp01(t)));
}

void Slider::UpdateVisuals() {
    float along = reversed() ? 1 - normalizedValue() : normalizedValue();
    bool h = horizontalAxis();
    if (fillRect) {
        Vector2 lo{0, 0}, hi{1, 1};
        auto* filled = fillRect->gameObject()->GetComponent<Image>();
        if (filled && filled->type == ImageType::Filled) {
            // A filled image keeps its full anchors and gets the fraction unflipped, even for
            // reversed directions.
            filled->SetFillAmount(normalizedValue());
        } else if (reversed()) {
            (h ? lo.x : lo.y) = along;
        } else {
            (h ? hi.x : hi.y) = along;
        }
        fillRect->anchorMin = lo;
        fillRect->anchorMax = hi;
    }
    if (handleRect) {
        Vector2 lo{0, 0}, hi{1, 1};
        (h ? lo.x : lo.y) = along;
        (h ? hi.x : hi.y) = along;
        handleRect->anchorMin = lo;
        handleRect->anchorMax = hi;
    }
}

RectTransform* Slider::DragArea() const {
    for (RectTransform* part : {handleRect, fillRect})
        if (part && part->gameObject()->parent()) return part->gameObject()->parent()->rectTransform();
    return gameObject() ? gameObject()->rectTransform() : nullptr;
}

void Slider::FollowPointer(Vector2 point) {
    RectTransform* area = DragArea();
    if (!area) return;
    Rect r = area->worldRect();
    bool h = horizontalAxis();
    float length = h ? r.width : r.height;
    if (length <= 0) return;
    // With an area that starts at 100 and is 200 long, a pointer at 150 and no offset give 0.25,
    // which a reversed slider turns into 0.75.
    float t = ((h ? point.x - r.x : point.y - r.y) - pressOffset_) / length;
    t = Clamp01(t);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    Selectable::OnPointerDown(data);
    pressOffset_ = 0;
    if (handleRect && handleRect->worldRect().Contains(data.position)) {
        Vector2 centre = handleRect->worldRect().center();
        // Pressing on the handle leaves the value alone; only the offset is stored, and later
        // drags subtract it.
        pressOffset_ = horizontalAxis() ? data.position.x - centre.x : data.position.y - centre.y;
        return;
    }
    FollowPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    FollowPointer(data.position);
}

void Slider::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    fillRect = RemapRect(map, fillRect);
    handleRect = RemapRect(map, handleRect);
}

}  // namespace engine
