#pragma once
// Position, rotation and scale of a scene object relative to its parent. Interface objects use
// RectTransform, whose local position follows from anchors, pivot and anchored position inside
// the parent's rectangle, as in a 2D layout system.
#include "platform/engine/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    virtual ~Transform() = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const;

    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 e) { localEuler_ = e; }
    Quaternion localRotation() const { return Quaternion::Euler(localEuler_); }
    void SetLocalRotation(Quaternion q) { localEuler_ = q.eulerAngles(); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    // World space (for interface objects: canvas units, origin at the canvas's lower-left corner).
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void Rotate(Vector3 eulerDegrees) { SetLocalRotation(localRotation() * Quaternion::Euler(eulerDegrees)); }
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 worldTarget);
    void Translate(Vector3 delta) { SetLocalPosition(localPosition() + delta); }

    // Copies the local values (used when an object is copied).
    virtual void CopyFrom(const Transform& other);

protected:
    GameObject* owner_;
    Vector3 localPosition_{};
    Vector3 localEuler_{};
    Vector3 localScale_{1, 1, 1};
};

class RectTransform : public Transform {
public:
    using Transform::Transform;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100, 100};
    float localZ = 0;

    // The rectangle in this object's own space, relative to its pivot.
    Rect rect() const;
    // The rectangle of the parent that anchors refer to (the parent's rect, or empty).
    Rect parentRect() const;
    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 p) override;
    // The four corners in world space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    // The axis-aligned world rectangle covering this object (used for hit tests and masks).
    Rect worldRect() const;

    void SetSizeWithCurrentAnchors(bool horizontal, float size);
    // Fills the parent: anchors 0..1, no offsets.
    void Stretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {0, 0};
        anchoredPosition = {0, 0};
    }
    void CopyFrom(const Transform& other) override;

private:
    Vector2 AnchorReference(const Rect& parent) const;
};

}  // namespace engine
