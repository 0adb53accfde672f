#pragma once
// Shapes that ray casts can hit. Sizes are in the object's local space and follow its world
// transform (position, rotation and scale). Only enabled colliders on active objects are hit,
// and a ray that starts inside a shape does not hit that shape.
#include <limits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/world/Mesh.h"
#include "platform/world/Ray.h"

namespace engine {

class Collider;
class GameObject;
class Transform;

struct RaycastHit {
    Vector3 point{};
    Vector3 normal{};
    float distance = 0;
    Collider* collider = nullptr;

    Transform* transform() const;
    GameObject* gameObject() const;
};

class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider& other) = default;
    ~Collider() override;

    // The nearest entry point of the ray within maxDistance.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
    // The world box around the shape.
    virtual Bounds bounds() const = 0;

    // Enabled colliders on active objects, in the order they were enabled.
    static std::vector<Collider*> enabledColliders();

    void OnEnable() override;
    void OnDisable() override;
    bool wantsUpdate() const override { return false; }
};

class BoxCollider : public Cloneable<BoxCollider, Collider> {
public:
    Vector3 center{};
    Vector3 size{1, 1, 1};

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Bounds bounds() const override;
};

class SphereCollider : public Cloneable<SphereCollider, Collider> {
public:
    Vector3 center{};
    float radius = 0.5f;  // scaled by the largest axis of the object's world scale

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Bounds bounds() const override;
    Vector3 worldCenter() const;
    float worldRadius() const;
};

}  // namespace engine
