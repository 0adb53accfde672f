/*
 * Finds the nearest enabled canvas at or above a graphic, or null without one.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/Canvas.h"

namespace engine {

Canvas* Graphic::canvas() const {
    for (const GameObject* o = gameObject(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

}  // namespace engine
