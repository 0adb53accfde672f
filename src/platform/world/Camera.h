#pragma once
// A camera of the 3D view. It looks along its transform's forward axis (+z), with +y up.
// Screen points are in pixels from the lower-left corner of the screen (SystemInfo's screen
// size); viewport points are 0..1 across the camera's own rectangle `rect`. Projection follows
// the usual graphics convention: view space looks down -z and clip space spans -1..1.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/world/Ray.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Cloneable<Camera> {
public:
    Camera() = default;
    Camera(const Camera& other) = default;
    ~Camera() override;

    float fieldOfView = 60.0f;  // vertical, degrees
    // When above 0: on a view narrower than this aspect the vertical field of view widens so the
    // view is as wide as it would be at this aspect (a taller screen shows more above and below,
    // never less at the sides).
    float keepWidthOfAspect = 0;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units
    Rect rect{0, 0, 1, 1};          // part of the screen drawn to, 0..1
    float depth = 0;                // cameras draw in increasing depth
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = Color::Rgb(0x314D79);
    int cullingMask = -1;  // layers drawn (bit per layer)

    // The enabled camera tagged "MainCamera", else the first enabled camera, else null.
    static Camera* main();
    // Enabled cameras on active objects, in drawing order (depth, then enabling order).
    static std::vector<Camera*> allCameras();

    // The camera's rectangle on the screen in pixels, and its width over height.
    Rect pixelRect() const;
    float aspect() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;
    // The vertical field of view used at `aspect` (fieldOfView, widened by keepWidthOfAspect).
    float FieldOfViewAt(float aspect) const;
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4x4 Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane);

    // A ray from the near plane through the point (z ignored).
    Ray ScreenPointToRay(Vector3 screenPoint) const;
    Ray ViewportPointToRay(Vector3 viewportPoint) const;
    // Screen (or viewport) x and y, and z = the distance in front of the camera (negative behind).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // The world point at viewport/screen x, y and z units in front of the camera.
    Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;

    void OnEnable() override;
    void OnDisable() override;
    bool wantsUpdate() const override { return false; }

private:
    Vector3 ScreenToViewport(Vector3 screenPoint) const;
    // The camera-space point (x right, y up, z forward) at viewport x, y and depth z.
    Vector3 ViewportToCameraSpace(Vector3 viewportPoint) const;
};

}  // namespace engine
