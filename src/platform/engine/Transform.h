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

// Every change that can move an object (a local value set, a parent changed) starts a new layout
// epoch. World values asked again within the same epoch come straight from each transform's cache;
// in a new epoch a transform checks its own inputs and its parent's result once, and recomputes
// only when one of them changed. So asking every object of a tree costs one step per object.
// Whether two values of plain floats hold the same bits (a loop the compiler unrolls in place).
template <class T>
bool SameBits(const T& a, const T& b) {
    using Bits = std::array<std::uint32_t, sizeof(T) / 4>;
    const Bits x = std::bit_cast<Bits>(a), y = std::bit_cast<Bits>(b);
    std::uint32_t difference = 0;
    for (std::size_t i = 0; i < x.size(); ++i) difference |= x[i] ^ y[i];
    return difference == 0;
}

class LayoutEpoch {
public:
    static std::uint64_t current() { return s_epoch; }
    static void Advance() { ++s_epoch; }
    // Stores `value` in `field`; a new epoch only when the bits change (the same value written
    // every frame leaves every cache valid).
    template <class T>
    static void Write(T& field, const T& value) {
        if (SameBits(field, value)) return;
        field = value;
        Advance();
    }

private:
    static inline std::uint64_t s_epoch = 1;
};

// A layout value of a RectTransform (anchors, pivot, offsets). It reads like a Vector2 (`.x`, `.y`,
// converts to Vector2) but is written only whole, so that every write starts a new layout epoch:
// `rt->sizeDelta = {w, rt->sizeDelta.y}` rather than `rt->sizeDelta.x = w`.
class LayoutVector2 {
public:
    explicit LayoutVector2(Vector2 v) : value_(v) {}
    LayoutVector2(const LayoutVector2&) = delete;
    LayoutVector2& operator=(const LayoutVector2& other) { return *this = other.value_; }
    LayoutVector2& operator=(Vector2 v) {
        LayoutEpoch::Write(value_, v);
        return *this;
    }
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
    Vector2 value_;
};

// The same for a single number (the interface depth).
class LayoutFloat {
public:
    explicit LayoutFloat(float v) : value_(v) {}
    LayoutFloat(const LayoutFloat&) = delete;
    LayoutFloat& operator=(const LayoutFloat& other) { return *this = other.value_; }
    LayoutFloat& operator=(float v) {
        LayoutEpoch::Write(value_, v);
        return *this;
    }
    operator float() const { return value_; }

private:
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
    virtual void SetLocalPosition(Vector3 p) { LayoutEpoch::Write(localPosition_, p); }
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 e) { LayoutEpoch::Write(localEuler_, e); }
    Quaternion localRotation() const { return Quaternion::Euler(localEuler_); }
    void SetLocalRotation(Quaternion q) { SetLocalEulerAngles(q.eulerAngles()); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { LayoutEpoch::Write(localScale_, s); }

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
    // Everything this object's own layout depends on, compared bit for bit.
    struct LocalInputs {
        Vector3 position, euler, scale;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        float localZ = 0;
    };
    // This object's world values, valid for `parent` at `parentGeneration` and for `inputs`.
    struct WorldCache {
        std::uint64_t checkedInEpoch = 0;  // 0: never computed
        std::uint64_t generation = 0;      // unique to each computed state, so children see a change
        const Transform* parent = nullptr;
        std::uint64_t parentGeneration = 0;
        LocalInputs inputs;
        Rect rect;  // the object's own rectangle (empty for a plain transform)
        Vector3 localPosition;
        Matrix4x4 localToWorld;
        bool worldRectReady = false;
        Rect worldRect;
    };

    // The cache, checked (and recomputed where something changed) for the current epoch.
    const WorldCache& World() const;
    virtual void ReadInputs(LocalInputs& in) const;
    // The own rectangle inside a parent rectangle (empty for a plain transform).
    virtual Rect RectIn(const Rect&) const { return {}; }
    // The local position inside a parent rectangle.
    virtual Vector3 LocalPositionIn(const Rect&) const { return localPosition_; }

    GameObject* owner_;
    Vector3 localPosition_{};
    Vector3 localEuler_{};
    Vector3 localScale_{1, 1, 1};

private:
    void Recompute(const WorldCache* parentCache, const LocalInputs& inputs) const;
    mutable WorldCache cache_;
};

class RectTransform : public Transform {
public:
    using Transform::Transform;

    LayoutVector2 anchorMin{Vector2{0.5f, 0.5f}};
    LayoutVector2 anchorMax{Vector2{0.5f, 0.5f}};
    LayoutVector2 pivot{Vector2{0.5f, 0.5f}};
    LayoutVector2 anchoredPosition{Vector2{}};
    LayoutVector2 sizeDelta{Vector2{100, 100}};
    LayoutFloat localZ{0};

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
    void ReadInputs(LocalInputs& in) const override;
    Rect RectIn(const Rect& parent) const override;
    Vector3 LocalPositionIn(const Rect& parent) const override;

private:
    Vector2 AnchorReference(const Rect& parent) const;
};

}  // namespace engine
