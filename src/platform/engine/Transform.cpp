#include "platform/engine/Transform.h"

#include "platform/engine/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_ ? owner_->parent() : nullptr;
    return p ? &p->transform() : nullptr;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition(), localRotation(), localScale_);
    if (Transform* p = parent()) return p->localToWorldMatrix() * local;
    return local;
}

Vector3 Transform::position() const {
    if (Transform* p = parent()) return p->localToWorldMatrix().MultiplyPoint(localPosition());
    return localPosition();
}

void Transform::SetPosition(Vector3 world) {
    if (Transform* p = parent()) {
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
        SetLocalRotation(p->rotation().Inverse() * world);
    } else {
        SetLocalRotation(world);
    }
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (Transform* p = parent(); p; p = p->parent()) s = Vector3::Scale(s, p->localScale());
    return s;
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 worldTarget) { SetRotation(Quaternion::LookRotation(worldTarget - position())); }

void Transform::CopyFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localEuler_ = other.localEuler_;
    localScale_ = other.localScale_;
}

Rect RectTransform::parentRect() const {
    Transform* p = parent();
    if (auto* pr = dynamic_cast<RectTransform*>(p)) return pr->rect();
    return {};
}

Vector2 RectTransform::AnchorReference(const Rect& P) const {
    Vector2 aMin{P.x + anchorMin.x * P.width, P.y + anchorMin.y * P.height};
    Vector2 aMax{P.x + anchorMax.x * P.width, P.y + anchorMax.y * P.height};
    return {aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y};
}

Rect RectTransform::rect() const {
    Rect P = parentRect();
    float w = (anchorMax.x - anchorMin.x) * P.width + sizeDelta.x;
    float h = (anchorMax.y - anchorMin.y) * P.height + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Vector3 RectTransform::localPosition() const {
    Vector2 ref = AnchorReference(parentRect());
    return {ref.x + anchoredPosition.x, ref.y + anchoredPosition.y, localZ};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    Vector2 ref = AnchorReference(parentRect());
    anchoredPosition = {p.x - ref.x, p.y - ref.y};
    localZ = p.z;
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    Rect r = rect();
    Matrix4x4 m = localToWorldMatrix();
    corners[0] = m.MultiplyPoint({r.xMin(), r.yMin(), 0});
    corners[1] = m.MultiplyPoint({r.xMin(), r.yMax(), 0});
    corners[2] = m.MultiplyPoint({r.xMax(), r.yMax(), 0});
    corners[3] = m.MultiplyPoint({r.xMax(), r.yMin(), 0});
}

Rect RectTransform::worldRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    Rect P = parentRect();
    if (horizontal) {
        sizeDelta.x = size - (anchorMax.x - anchorMin.x) * P.width;
    } else {
        sizeDelta.y = size - (anchorMax.y - anchorMin.y) * P.height;
    }
}

void RectTransform::CopyFrom(const Transform& other) {
    Transform::CopyFrom(other);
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
