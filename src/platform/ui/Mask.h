#pragma once
// Rectangular clipping: what lies below the object is drawn, and can be touched, only inside the
// object's rectangle. RectMask2D clips; Mask also clips, and can hide its own graphic (which then
// still takes touches) with showMaskGraphic = false.
#include "platform/engine/Component.h"

namespace engine {

class RectMask2D : public Cloneable<RectMask2D> {
public:
    bool wantsUpdate() const override { return false; }
};

class Mask : public Cloneable<Mask> {
public:
    bool showMaskGraphic = true;
    bool wantsUpdate() const override { return false; }
};

}  // namespace engine
