#pragma once
// A pool of copies of template objects for short-lived effects (flying icons and texts). Get
// hands out a copy that was returned earlier (re-parented while inactive, then activated) or a
// new copy of the template; Return deactivates a copy and keeps it for the next Get. The pool
// holds instance ids, never pointers: copies die with their scene like any object, and the pool
// simply skips and forgets the ones that are gone.
#include <cstddef>

namespace engine {

class GameObject;

class ObjectPool {
public:
    // An active copy of `original` below `parent` (the scene root when null).
    static GameObject* Get(const GameObject& original, GameObject* parent);
    // Cancels the copy's tweens, deactivates it and keeps it. An object the pool did not make is only
    // deactivated (with a warning): the pool would not know what it is a copy of.
    static void Return(GameObject* object);

    // Returned copies of `original` waiting to be reused (live ones only).
    static std::size_t availableCount(const GameObject& original);
    // Copies of `original` the pool has made, ever.
    static std::size_t createdCount(const GameObject& original);
    // Forgets everything (objects are left as they are).
    static void Clear();
};

}  // namespace engine
