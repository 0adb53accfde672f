/*
 * Tests rays against box and sphere shapes and keeps the list of colliders that are enabled. The
 * box test moves the ray into the object's local space, whereas the sphere test works in world
 * space with a scaled radius. Both expect a unit-length ray direction, since the ray parameter is
 * reported as the distance. A hit record is written only on success, so a caller may pass the same
 * one to several colliders and keep the last hit.
 */
#include "platform/world/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"

namespace engine {

namespace {

// Never destroyed: colliders may still be torn down by static destructors at exit.
std::vector<Collider*>& Enabled() {
    static auto* colliders = new std::vector<Collider*>;
    return *colliders;
}

float& Axis(Vector3& v, int i) {
    // Returns a reference so that an axis can be written as well as read.
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}

// A direction given in the local space of `worldToLocal` as a world-space surface normal
// (the inverse transpose keeps it perpendicular under non-uniform scale).
Vector3 NormalToWorld(const Matrix4x4& worldToLocal, Vector3 localNormal) {
    Vector3 n{worldToLocal.at(0, 0) * localNormal.x + worldToLocal.at(1, 0) * localNormal.y +
                  worldToLocal.at(2, 0) * localNormal.z,
              worldToLocal.at(0, 1) * localNormal.x + worldToLocal.at(1, 1) * localNormal.y +
                  worldToLocal.at(2, 1) * localNormal.z,
              worldToLocal.at(0, 2) * localNormal.x + worldToLocal.at(1, 2) * localNormal.y +
                  worldToLocal.at(2, 2) * localNormal.z};
    return n.normalized();
}

}  // namespace

Transform* RaycastHit::transform() const {
    // A record that has not been filled by a hit has no collider and gives null.
    return collider ? collider->transform() : nullptr;
}
GameObject* RaycastHit::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}

Collider::~Collider() {
    std::erase(Enabled(), this);
}

void Collider::OnEnable() {
    // Guards against a double entry, which would make enabledColliders() return the same shape
    // twice.
    if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
}

void Collider::OnDisable() {
    std::erase(Enabled(), this);
}

std::vector<Collider*> Collider::enabledColliders() {
    std::vector<Collider*> out;
    for (Collider* c : Enabled())
        if (c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Transform* t = transform();
    if (!t) return false;
    // In the box's own space the box is axis aligned; the ray's parameter is the same in both
    // spaces, so t stays the world distance along the (unit) world direction.
    Matrix4x4 toLocal = t->worldToLocalMatrix();
    // The origin is moved as a point, with translation, and the direction as a vector, without it.
    // Subtracting the centre makes the box symmetric about zero.
    Vector3 o = toLocal.MultiplyPoint(ray.origin) - center;
    // Must not be normalised: under a scale of 2 its length is 0.5, and that is what keeps the
    // parameter in world units.
    Vector3 d = toLocal.MultiplyVector(ray.direction);
    // A negative size would otherwise swap the faces and make the box impossible to hit.
    Vector3 half{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f};
    // The interval starts as the whole line, and each axis narrows it to the stretch between its
    // two faces.
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0;
    for (int i = 0; i < 3; ++i) {
        float oi = Axis(o, i), di = Axis(d, i), hi = Axis(half, i);
        // A ray parallel to these faces never crosses them, so it either lies between them
        // throughout or misses. This also avoids dividing by zero.
        if (std::fabs(di) < 1e-12f) {
            if (oi < -hi || oi > hi) return false;
            continue;
        }
        // With half size 1, an origin of -5 and direction 1 give 4 and 6, entering the negative
        // face. From 5 with direction -1 they come out as 6 and 4, so they are swapped and the
        // sign turns positive.
        float t1 = (-hi - oi) / di, t2 = (hi - oi) / di;
        float sign = -1;  // entering through the -axis face
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        // The latest entry over the axes is where the ray gets inside; on a tie at an edge the
        // earlier axis supplies the normal.
        if (t1 > tEnter) {
            tEnter = t1;
            enterAxis = i;
            enterSign = sign;
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return false;
    }
    // enterAxis is still -1 if the direction is close to zero on all three axes.
    if (enterAxis < 0 || tEnter < 0 || tEnter > maxDistance) return false;  // behind, inside or too far
    Vector3 localNormal{};
    Axis(localNormal, enterAxis) = enterSign;
    hit.distance = tEnter;
    hit.point = ray.GetPoint(tEnter);
    hit.normal = NormalToWorld(toLocal, localNormal);
    hit.collider = const_cast<BoxCollider*>(this);
    return true;
}

Bounds BoxCollider::bounds() const {
    const Transform* t = transform();
    Bounds local(center, size);
    return t ? local.Transformed(t->localToWorldMatrix()) : local;
}

Vector3 SphereCollider::worldCenter() const {
    const Transform* t = transform();
    return t ? t->TransformPoint(center) : center;
}

float SphereCollider::worldRadius() const {
    const Transform* t = transform();
    if (!t) return std::fabs(radius);
    Vector3 s = t->lossyScale();
    // The shape stays a sphere under uneven scale: radius 0.5 with scale (1, 3, 2) gives 1.5.
    return std::fabs(radius) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    Vector3 c = worldCenter();
    float r = worldRadius();
    Vector3 toCenter = c - ray.origin;
    if (toCenter.sqrMagnitude() <= r * r) return false;  // starts inside
    float along = Vector3::Dot(toCenter, ray.direction);
    // The origin is known to be outside, so a centre behind it means the sphere cannot lie ahead.
    if (along < 0) return false;
    // Squared distance from the centre to the ray's line, by Pythagoras. For a centre 10 ahead and
    // 3 aside with radius 5, it is 109 - 100 = 9, the half chord is 4 and the hit is at 6.
    float missBy2 = toCenter.sqrMagnitude() - along * along;
    if (missBy2 > r * r) return false;
    float t = along - std::sqrt(r * r - missBy2);
    if (t < 0 || t > maxDistance) return false;
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    hit.normal = (hit.point - c).normalized();
    hit.collider = const_cast<SphereCollider*>(this);
    return true;
}

Bounds SphereCollider::bounds() const {
    float r = worldRadius();
    return Bounds(worldCenter(), Vector3{2 * r, 2 * r, 2 * r});
}

}  // namespace engine
