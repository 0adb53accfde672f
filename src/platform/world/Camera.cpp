/*
 * Tracks enabled cameras and converts points between screen, viewport, camera and world space.
 * Screen points become viewport points, then camera-space points, and are finally rotated and
 * moved by the transform; the world-to-screen path runs the other way. These conversions count z
 * as positive in front of the camera, while the matrices use a view space that looks down -z. Both
 * sides take the perspective angle from FieldOfViewAt() and the shape from aspect(), so changing
 * one without the other would make picking disagree with the projection.
 */
#include "platform/world/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"

namespace engine {

namespace {

// Enabled cameras in the order they were enabled. Never destroyed: cameras may still be torn
// down by static destructors at exit.
std::vector<Camera*>& Enabled() {
    static auto* cameras = new std::vector<Camera*>;
    return *cameras;
}

// Erasing a camera that is not in the list does nothing, so OnDisable() followed by the destructor
// is fine.
void Forget(Camera* c) {
    std::erase(Enabled(), c);
}

}  // namespace

Camera::~Camera() {
    Forget(this);
}

void Camera::OnEnable() {
    // The search keeps a repeated enable from listing the camera twice, which would also repeat it
    // in allCameras().
    if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
}

void Camera::OnDisable() {
    Forget(this);
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Enabled()) {
        if (!c->isActiveAndEnabled()) continue;
        // Among several tagged cameras the one enabled earliest wins.
        if (c->gameObject()->tag == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Enabled())
        if (c->isActiveAndEnabled()) out.push_back(c);
    // Stability keeps the enabling order for equal depths: A, B, C with depths 1, 0, 1 come out as
    // B, A, C.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(SystemInfo::screenWidth());
    float h = static_cast<float>(SystemInfo::screenHeight());
    // On a 1920 x 1080 screen, a rect of {0.5, 0, 0.5, 1} gives x 960, width 960 and height 1080.
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    Rect px = pixelRect();
    // The fallback of 1 avoids a division by zero when the view has no height.
    return px.height > 0 ? px.width / px.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    // Unit scale is used so that scaling the camera's object does not stretch the view.
    Matrix4x4 cameraToWorld = t ? Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()) : Matrix4x4{};
    Matrix4x4 flipZ;
    flipZ.at(2, 2) = -1;
    // The flip is applied after the inverse, so a point 5 units ahead gets view-space z = -5.
    return flipZ * cameraToWorld.Inverse();
}

Matrix4x4 Camera::Perspective(float fovDegrees, float aspect_, float nearPlane, float farPlane) {
    Matrix4x4 m;
    float f = 1.0f / std::tan(fovDegrees * kDeg2Rad * 0.5f);
    m.at(0, 0) = f / aspect_;
    m.at(1, 1) = f;
    // Together with the next term this maps the near plane to -1 and the far plane to 1. For near
    // 1 and far 3 the terms are -2 and -3: z = -1 gives -1 / 1, and z = -3 gives 3 / 3.
    m.at(2, 2) = (farPlane + nearPlane) / (nearPlane - farPlane);
    m.at(2, 3) = 2.0f * farPlane * nearPlane / (nearPlane - farPlane);
    // Puts the distance in front of the camera into w, so the later divide shrinks far things. The
    // 1 in the default matrix's last cell must then be cleared.
    m.at(3, 2) = -1.0f;
    m.at(3, 3) = 0.0f;
    return m;
}

Matrix4x4 Camera::Orthographic(float halfHeight, float aspect_, float nearPlane, float farPlane) {
    Matrix4x4 m;
    m.at(0, 0) = 1.0f / (halfHeight * aspect_);
    m.at(1, 1) = 1.0f / halfHeight;
    // Depth is linear here and w stays 1: near 1 and far 3 give terms -1 and -2, so z = -1 maps to
    // -1 and z = -3 to 1.
    m.at(2, 2) = -2.0f / (farPlane - nearPlane);
    m.at(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return m;
}

float Camera::FieldOfViewAt(float aspect_) const {
    // A view within 1 % of the kept aspect is left alone (rounding of its pixel rectangle).
    if (keepWidthOfAspect <= 0 || aspect_ <= 0 || aspect_ >= keepWidthOfAspect * 0.99f) return fieldOfView;
    // View width is proportional to the tangent of the half angle, not to the angle, so the
    // tangent is what gets scaled. With 90 degrees, a kept aspect of 2 and an actual aspect of 1,
    // the tangent goes from 1 to 2 and the result is about 126.9 degrees.
    float halfTan = std::tan(fieldOfView * kDeg2Rad * 0.5f) * keepWidthOfAspect / aspect_;
    return 2.0f * std::atan(halfTan) / kDeg2Rad;
}

Matrix4x4 Camera::projectionMatrix() const {
    return orthographic ? Orthographic(orthographicSize, aspect(), nearClipPlane, farClipPlane)
                        : Perspective(FieldOfViewAt(aspect()), aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::ScreenToViewport(Vector3 p) const {
    Rect px = pixelRect();
    float vx = px.width > 0 ? (p.x - px.x) / px.width : 0;
    float vy = px.height > 0 ? (p.y - px.y) / px.height : 0;
    return {vx, vy, p.z};
}

Vector3 Camera::ViewportToCameraSpace(Vector3 v) const {
    float nx = v.x * 2.0f - 1.0f, ny = v.y * 2.0f - 1.0f;
    if (orthographic) return {nx * orthographicSize * aspect(), ny * orthographicSize, v.z};
    // Half the view height at depth z; at 90 degrees and 10 units it is 10. The orthographic case
    // above has the same extent at any depth.
    float halfHeight = std::tan(FieldOfViewAt(aspect()) * kDeg2Rad * 0.5f) * v.z;
    return {nx * halfHeight * aspect(), ny * halfHeight, v.z};
}

Ray Camera::ViewportPointToRay(Vector3 v) const {
    const Transform* t = transform();
    Vector3 position = t ? t->position() : Vector3{};
    Quaternion rotation = t ? t->rotation() : Quaternion::identity();
    Vector3 onNear = ViewportToCameraSpace({v.x, v.y, nearClipPlane});
    // In perspective the rays fan out from the camera position, so the near-plane point is itself
    // the direction. Orthographic rays are parallel and differ only in origin.
    Vector3 direction = orthographic ? Vector3::forward() : onNear;
    return Ray(position + rotation * onNear, rotation * direction);
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
    return ViewportPointToRay(ScreenToViewport(screenPoint));
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform* t = transform();
    Vector3 position = t ? t->position() : Vector3{};
    Quaternion rotation = t ? t->rotation() : Quaternion::identity();
    Vector3 local = rotation.Inverse() * (world - position);
    float halfHeight =
        orthographic ? orthographicSize : std::tan(FieldOfViewAt(aspect()) * kDeg2Rad * 0.5f) * local.z;
    // A perspective point level with the camera has no projection; the centre is returned instead
    // of dividing by zero.
    if (std::fabs(halfHeight) < 1e-20f) return {0.5f, 0.5f, local.z};
    // Behind a perspective camera halfHeight is negative, which mirrors x and y through the
    // centre, so callers must check the sign of z.
    float nx = local.x / (halfHeight * aspect()), ny = local.y / halfHeight;
    return {(nx + 1.0f) * 0.5f, (ny + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    Rect px = pixelRect();
    return {px.x + v.x * px.width, px.y + v.y * px.height, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Transform* t = transform();
    Vector3 position = t ? t->position() : Vector3{};
    Quaternion rotation = t ? t->rotation() : Quaternion::identity();
    return position + rotation * ViewportToCameraSpace(v);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    return ViewportToWorldPoint(ScreenToViewport(screenPoint));
}

}  // namespace engine
