#pragma once
// Position, rotation and scale of a scene object relative to its parent. Interface objects use
// RectTransform, whose local position follows from anchors, pivot and anchored position inside
// the parent's rectangle, as in a 2D layout system.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "platform/engine/Math.h"

namespace engine {

class GameObject;
class Transform;

// Each transform caches its world values (rectangle, local position, world matrix, world
// rectangle). A change to a local value, or a new parent, marks the transform and everything below
// it as changed (stopping where a part below is already marked: everything below a marked
// transform is marked too); asking a marked transform recomputes it from its parent's cache. So
// asking every object of a tree costs one step per object, and an unchanged object answers at once.

// Whether two values of plain floats hold the same bits (a loop the compiler unrolls in place).
template <class T>
bool SameBits(const T& a, const T& b) {
    using Bits = std::array<std::uint32_t, sizeof(T) / 4>;
    const Bits x = std::bit_cast<Bits>(a), y = std::bit_cast<Bits>(b);
    std::uint32_t difference = 0;
    for (std::size_t i = 0; i < x.size(); ++i) difference |= x[i] ^ y[i];
    return difference == 0;
}

// A layout value of a RectTransform (anchors, pivot, offsets). It reads like a Vector2 (`.x`, `.y`,
// converts to Vector2) but is written only whole, so that no write goes unseen by the caches:
// `rt->sizeDelta = {w, rt->sizeDelta.y}` rather than `rt->sizeDelta.x = w`.
class LayoutVector2 {
public:
    LayoutVector2(Transform* owner, Vector2 v) : owner_(owner), value_(v) {}
    LayoutVector2(const LayoutVector2&) = delete;
    LayoutVector2& operator=(const LayoutVector2& other) { return *this = other.value_; }
    inline LayoutVector2& operator=(Vector2 v);  // after Transform
    LayoutVector2& operator+=(Vector2 d) { return *this = value_ + d; }
    LayoutVector2& operator-=(Vector2 d) { return *this = value_ - d; }

    operator Vector2() const { return value_; }
    Vector2 get() const { return value_; }
    const float& x = value_.x;
    const float& y = value_.y;

    Vector2 operator+(Vector2 o) const { return value_ + o; }
    Vector2 operator-(Vector2 o) const { return value_ - o; }
    Vector2 operator*(float s) const { return value_ * s; }
    Vector2 operator/(float s) const { return value_ / s; }
    Vector2 operator-() const { return -value_; }
    bool operator==(Vector2 o) const { return value_ == o; }

private:
    Transform* owner_;
    Vector2 value_;
};

// The same for a single number (the interface depth).
class LayoutFloat {
public:
    LayoutFloat(Transform* owner, float v) : owner_(owner), value_(v) {}
    LayoutFloat(const LayoutFloat&) = delete;
    LayoutFloat& operator=(const LayoutFloat& other) { return *this = other.value_; }
    inline LayoutFloat& operator=(float v);  // after Transform
    operator float() const { return value_; }

private:
    Transform* owner_;
    float value_;
};

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    virtual ~Transform() = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const;

    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 p) { Write(localPosition_, p); }
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 e) { Write(localEuler_, e); }
    Quaternion localRotation() const { return Quaternion::Euler(localEuler_); }
    void SetLocalRotation(Quaternion q) { SetLocalEulerAngles(q.eulerAngles()); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { Write(localScale_, s); }

    // Marks this transform and everything below it as changed (the engine calls it when the
    // parent changes; every setter and layout value calls it).
    void LayoutChanged();
    // Stores `value` in a local `field`; marks the layout changed only when the bits change (the
    // same value written every frame leaves every cache valid).
    template <class T>
    void Write(T& field, const T& value) {
        if (SameBits(field, value)) return;
        field = value;
        LayoutChanged();
    }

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
    friend class RectTransform;  // reads its parent's cached rectangle
    // This object's world values, valid while `changed_` is false.
    struct WorldCache {
        Rect rect;  // the object's own rectangle (empty for a plain transform)
        Vector3 localPosition;
        Matrix4x4 localToWorld;
        bool worldRectReady = false;
        Rect worldRect;
    };

    // The cache, recomputed first when this transform was marked as changed.
    const WorldCache& World() const;
    // The own rectangle inside a parent rectangle (empty for a plain transform).
    virtual Rect RectIn(const Rect&) const { return {}; }
    // The local position inside a parent rectangle.
    virtual Vector3 LocalPositionIn(const Rect&) const { return localPosition_; }

    GameObject* owner_;
    Vector3 localPosition_{};
    Vector3 localEuler_{};
    Vector3 localScale_{1, 1, 1};

private:
    void Recompute(const WorldCache* parentCache) const;
    mutable WorldCache cache_;
    mutable bool changed_ = true;
};

LayoutVector2& LayoutVector2::operator=(Vector2 v) {
    owner_->Write(value_, v);
    return *this;
}

LayoutFloat& LayoutFloat::operator=(float v) {
    owner_->Write(value_, v);
    return *this;
}

class RectTransform : public Transform {
public:
    using Transform::Transform;

    LayoutVector2 anchorMin{this, Vector2{0.5f, 0.5f}};
    LayoutVector2 anchorMax{this, Vector2{0.5f, 0.5f}};
    LayoutVector2 pivot{this, Vector2{0.5f, 0.5f}};
    LayoutVector2 anchoredPosition{this, Vector2{}};
    LayoutVector2 sizeDelta{this, Vector2{100, 100}};
    LayoutFloat localZ{this, 0};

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

protected:
    Rect RectIn(const Rect& parent) const override;
    Vector3 LocalPositionIn(const Rect& parent) const override;

private:
    Vector2 AnchorReference(const Rect& parent) const;
};

}  // namespace engine
