#pragma once
// A value between minValue and maxValue shown by a fill rectangle and a handle. Setting the value
// (by code or by dragging) clamps it, rounds it with wholeNumbers, moves the fill and the handle
// and raises onValueChanged when it changed. Pressing on the slider jumps to that point; the
// handle follows the finger without a drag threshold.
#include "platform/ui/RuntimeEvent.h"
#include "platform/ui/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Cloneable<Slider, Selectable>,
               public IInitializePotentialDragHandler,
               public IDragHandler {
public:
    // The fill stretches from the start of its parent to the value; the handle is anchored at the
    // value inside its parent. Either may be missing.
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    SliderDirection direction = SliderDirection::LeftToRight;
    RuntimeEvent<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    // Changing the range or rounding re-applies them to the value (and notifies a change).
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool whole);

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    // Moves the fill and the handle to the value (done by every change; public for layouts that
    // were rebuilt).
    void UpdateVisuals();

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }
    void OnDrag(PointerEventData& data) override;
    void OnEnable() override { UpdateVisuals(); }
    void RemapReferences(const CloneMap& map) override;

private:
    bool horizontalAxis() const {
        return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    }
    bool reversed() const {
        return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    }
    float Clamped(float v) const;
    void Set(float v, bool notify);
    void FollowPointer(Vector2 point);
    RectTransform* DragArea() const;

    float min_ = 0;
    float max_ = 1;
    bool whole_ = false;
    float value_ = 0;
    float pressOffset_ = 0;  // where on the handle the finger went down, so the handle does not jump
};

}  // namespace engine
