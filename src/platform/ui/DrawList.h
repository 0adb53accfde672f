#pragma once
// Everything the interface draws, in drawing order (first drawn first, the last item is on top):
// canvases by sorting layer and sorting order, then each canvas's objects depth first in
// hierarchy order. Hit testing walks the same list from the top down, so what is drawn on top
// is what a touch reaches. Built on demand (the renderer once a frame, the event system on input
// events); placements are computed top-down in one pass.
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace engine {

class Canvas;
class Graphic;
class ParticleSystem;

struct UIDrawItem {
    Graphic* graphic = nullptr;           // a graphic, or
    ParticleSystem* particles = nullptr;  // a particle effect
    GameObject* object = nullptr;
    const Canvas* canvas = nullptr;  // the canvas whose sorting the item follows
    int sortingLayer = 0;
    int sortingOrder = 0;
    Matrix4x4 localToWorld;
    Rect rect;       // in the object's local space
    Rect worldRect;  // axis-aligned, canvas units
    bool clipped = false;
    Rect clipRect;                // canvas units; only inside it is drawn or hit
    float alpha = 1;              // canvas groups above
    bool blocksRaycasts = true;   // false when a canvas group lets touches through
    bool visible = true;          // false for a mask's hidden graphic (still hit)
    Color tint = Color::white();  // state tint of the widget that targets this graphic

    // Whether a touch at `point` lands on this item's rectangle, inside its clipping.
    bool Contains(Vector2 point) const;
};

std::vector<UIDrawItem> BuildUIDrawList();

// The rectangle and local position a RectTransform gets inside a parent rectangle (the same
// rules as RectTransform::rect and localPosition, without walking up the hierarchy).
Rect RectInParent(const RectTransform& rt, const Rect& parentRect);
Vector3 LocalPositionInParent(const RectTransform& rt, const Rect& parentRect);

}  // namespace engine
