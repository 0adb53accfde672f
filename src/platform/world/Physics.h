#pragma once
// Ray casts against the colliders of the scene (Collider.h).
#include <limits>
#include <vector>

#include "platform/world/Collider.h"
#include "platform/world/Ray.h"

namespace engine {

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr int kAllLayers = -1;

    // The nearest hit within maxDistance among enabled colliders on active objects whose layer
    // is in layerMask (bit per layer).
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kAllLayers);
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = kAllLayers);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = kAllLayers);
};

}  // namespace engine
