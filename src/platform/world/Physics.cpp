/*
 * Casts a ray by testing it against the enabled colliders one after another, skipping those whose
 * layer is not in the mask. RaycastAll gathers the hits and sorts them, while Raycast keeps the
 * nearest in a single pass.
 */
#include "platform/world/Physics.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace engine {

namespace {
bool InMask(const Collider* c, int layerMask) {
    int layer = c->gameObject()->layer;
    // The range test comes first because shifting by a negative count or by 32 and more is
    // undefined. Mask 5 admits layers 0 and 2.
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(layerMask) & (1u << layer)) != 0;
}
}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    for (Collider* c : Collider::enabledColliders()) {
        if (!InMask(c, layerMask)) continue;
        RaycastHit hit;
        if (c->Raycast(ray, maxDistance, hit)) hits.push_back(hit);
    }
    // Stable, so hits at equal distance keep the collider order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    bool found = false;
    for (Collider* c : Collider::enabledColliders()) {
        if (!InMask(c, layerMask)) continue;
        RaycastHit candidate;
        // On a tie the earlier collider wins. Without a hit the caller's `hit` stays untouched.
        if (c->Raycast(ray, maxDistance, candidate) && (!found || candidate.distance < hit.distance)) {
            hit = candidate;
            found = true;
        }
    }
    return found;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit ignored;
    return Raycast(ray, ignored, maxDistance, layerMask);
}

}  // namespace engine
