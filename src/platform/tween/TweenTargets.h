#pragma once
// What an alpha or colour tween writes to. Interface widgets (images, texts, canvas groups) and
// mesh renderers implement these next to being components, so a tween finds its target on an
// object with GetComponent<IAlphaTarget>() without knowing the widget types. The getters are
// named Get... so that a widget may keep plain `color` / `alpha` fields.
#include "platform/engine/Math.h"

namespace engine {

class IAlphaTarget {
public:
    virtual ~IAlphaTarget() = default;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

class IColorTarget {
public:
    virtual ~IColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

}  // namespace engine
