/*
 * Works out world matrices, positions, rotations and rectangles from local values. Writes end in
 * LayoutChanged, which marks a subtree; reads go through World, which brings the parent's cache up
 * to date first and then fills its own. Recompute calls the virtual RectIn and LocalPositionIn, so
 * plain and rectangle transforms share one path. World rotation and lossy scale are not cached and
 * walk up the parents on each call.
 */
#include "platform/engine/Transform.h"

#include "platform/engine/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_ ? owner_->parent() : nullptr;
    return p ? &p->transform() : nullptr;
}

void Transform::LayoutChanged() {
    if (changed_) return;  // everything below is marked already
    changed_ = true;
    if (!owner_) return;
    for (const auto& child : owner_->children()) child->transform().LayoutChanged();
}

const Transform::WorldCache& Transform::World() const {
    if (!changed_) return cache_;
    const Transform* p = parent();
    // Asking the parent first clears every marked ancestor before this one. Clearing this
    // transform under a marked ancestor would break the rule LayoutChanged stops on, and later
    // changes above would not reach it.
    Recompute(p ? &p->World() : nullptr);
    changed_ = false;
    return cache_;
}

// The same arithmetic, in the same order, as working it out from the root each time: the cached
// values are bit for bit what an uncached walk gives.
void Transform::Recompute(const WorldCache* parentCache) const {
    const Rect parentRect = parentCache ? parentCache->rect : Rect{};
    cache_.rect = RectIn(parentRect);
    cache_.localPosition = LocalPositionIn(parentRect);
    const Matrix4x4 local = Matrix4x4::TRS(cache_.localPosition, localRotation(), localScale_);
    cache_.localToWorld = parentCache ? parentCache->localToWorld * local : local;
    // The world rectangle comes from the matrix just replaced; without this reset worldRect()
    // would go on returning the old one.
    cache_.worldRectReady = false;
}

Matrix4x4 Transform::localToWorldMatrix() const { return World().localToWorld; }

Vector3 Transform::position() const {
    const WorldCache& world = World();
    if (Transform* p = parent()) return p->World().localToWorld.MultiplyPoint(world.localPosition);
    return world.localPosition;
}

void Transform::SetPosition(Vector3 world) {
    if (Transform* p = parent()) {
        // Goes through the virtual setter, so a RectTransform stores the result as an anchored
        // position and depth.
        SetLocalPosition(p->worldToLocalMatrix().MultiplyPoint(world));
    } else {
        SetLocalPosition(world);
    }
}

Quaternion Transform::rotation() const {
    if (Transform* p = parent()) return p->rotation() * localRotation();
    return localRotation();
}

void Transform::SetRotation(Quaternion world) {
    if (Transform* p = parent()) {
        // Solves parent * local = world for local: under a parent turned 90 degrees about z, a
        // world turn of 120 about z is stored as 30.
        SetLocalRotation(p->rotation().Inverse() * world);
    } else {
        SetLocalRotation(world);
    }
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    // Multiplies scales per axis and ignores rotation: x scale 2 under a parent with x scale 3
    // gives 6.
    for (Transform* p = parent(); p; p = p->parent()) s = Vector3::Scale(s, p->localScale());
    return s;
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 worldTarget) { SetRotation(Quaternion::LookRotation(worldTarget - position())); }

// Writes the fields directly and marks once at the end. The owner is not copied, so this transform
// keeps its own place in the tree.
void Transform::CopyFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localEuler_ = other.localEuler_;
    localScale_ = other.localScale_;
    LayoutChanged();
}

// A plain transform's cached rectangle is empty, as the parent rectangle of a child under it is.
Rect RectTransform::parentRect() const {
    const Transform* p = parent();
    return p ? p->World().rect : Rect{};
}

// The point in the parent's space from which anchoredPosition is measured: the pivot's fraction of
// the way between the anchors. For a parent with x -50 and width 100, anchors 0 to 1 and pivot
// 0.25 give -50 + 100 * 0.25 = -25.
Vector2 RectTransform::AnchorReference(const Rect& P) const {
    Vector2 aMin{P.x + anchorMin.x * P.width, P.y + anchorMin.y * P.height};
    Vector2 aMax{P.x + anchorMax.x * P.width, P.y + anchorMax.y * P.height};
    return {aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y};
}

Rect RectTransform::rect() const { return World().rect; }

Rect RectTransform::RectIn(const Rect& P) const {
    // sizeDelta is added to the span between the anchors: parent width 200, anchors 0.25 to 0.75
    // and sizeDelta 20 give 100 + 20 = 120, and pivot 0.5 puts the left edge at -60.
    float w = (anchorMax.x - anchorMin.x) * P.width + sizeDelta.x;
    float h = (anchorMax.y - anchorMin.y) * P.height + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Vector3 RectTransform::localPosition() const { return World().localPosition; }

Vector3 RectTransform::LocalPositionIn(const Rect& parent) const {
    Vector2 ref = AnchorReference(parent);
    return {ref.x + anchoredPosition.x, ref.y + anchoredPosition.y, localZ};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    // The reverse of LocalPositionIn, using the parent's rectangle as it is now; if the parent is
    // resized later, the anchored position is kept and the local position may move.
    Vector2 ref = AnchorReference(parentRect());
    anchoredPosition = {p.x - ref.x, p.y - ref.y};
    localZ = p.z;
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    const WorldCache& world = World();
    const Rect& r = world.rect;
    const Matrix4x4& m = world.localToWorld;
    corners[0] = m.MultiplyPoint({r.xMin(), r.yMin(), 0});
    corners[1] = m.MultiplyPoint({r.xMin(), r.yMax(), 0});
    corners[2] = m.MultiplyPoint({r.xMax(), r.yMax(), 0});
    corners[3] = m.MultiplyPoint({r.xMax(), r.yMin(), 0});
}

Rect RectTransform::worldRect() const {
    const WorldCache& world = World();
    if (world.worldRectReady) return world.worldRect;
    Vector3 c[4];
    GetWorldCorners(c);
    // Takes the extremes of all four corners because rotation can make any of them the outermost:
    // a square of side 100 turned by 45 degrees gets a rectangle about 141 wide.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    // Only the cache's own fields change; the layout stays the same.
    WorldCache& cache = const_cast<WorldCache&>(world);
    cache.worldRect = {x0, y0, x1 - x0, y1 - y0};
    cache.worldRectReady = true;
    return cache.worldRect;
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    Rect P = parentRect();
    if (horizontal) {
        // RectIn solved for sizeDelta: size 300 in a parent 400 wide with anchors 0 to 1 stores
        // -100, and RectIn then gives 400 - 100 = 300.
        sizeDelta = {size - (anchorMax.x - anchorMin.x) * P.width, sizeDelta.y};
    } else {
        sizeDelta = {sizeDelta.x, size - (anchorMax.y - anchorMin.y) * P.height};
    }
}

void RectTransform::CopyFrom(const Transform& other) {
    Transform::CopyFrom(other);
    // A plain source has no layout values, so the anchors, pivot and offsets here stay as they
    // were.
    if (auto* r = dynamic_cast<const RectTransform*>(&other)) {
        anchorMin = r->anchorMin;
        anchorMax = r->anchorMax;
        pivot = r->pivot;
        anchoredPosition = r->anchoredPosition;
        sizeDelta = r->sizeDelta;
        localZ = r->localZ;
    }
}

}  // namespace engine
