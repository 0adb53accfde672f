#pragma once
// Showing and hiding scene references that may be missing: a screen's authored object that a
// scene does not have is simply left alone.
#include "platform/engine/GameObject.h"

namespace engine {

inline void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
// The object a component sits on.
inline void SetShown(Component* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

// Its own active flag is on (whatever its parents say).
inline bool IsShown(const GameObject* object) {
    return object && object->activeSelf();
}

}  // namespace engine
