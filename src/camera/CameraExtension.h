#pragma once
// Sizes of what a camera sees: the orthographic size that shows a given width or height, the
// world size of an orthographic view, and the perspective frustum's height at a distance and
// its inverses. Angles are in degrees.
#include "platform/engine/Math.h"

namespace engine {
class Camera;
}

class CameraExtension {
public:
    // width / aspect x 0.5: an orthographic size that shows `width` world units across.
    static float OrthographicSizeForWidth(float width, float aspect);
    // height x 0.5.
    static float OrthographicSizeForHeight(float height);
    // (2 x size x aspect, 2 x size).
    static engine::Vector2 CameraSizeInWorldUnits(float orthographicSize, float aspect);
    // 2 x distance x tan(fov / 2).
    static float FrustumHeightAtDistance(float distance, float fieldOfView);
    // height / 2 / tan(fov / 2).
    static float DistanceForFrustumHeight(float height, float fieldOfView);
    // 2 x atan(height / 2 / distance).
    static float FieldOfViewForHeightAtDistance(float height, float distance);

    // The same on a camera (its own aspect and field of view).
    static void SetOrthographicSizeByWidth(engine::Camera& camera, float width);
    static void SetOrthographicSizeByHeight(engine::Camera& camera, float height);
    static engine::Vector2 CameraSizeInWorldUnits(const engine::Camera& camera);
    static float FrustumHeightAtDistance(const engine::Camera& camera, float distance);
    static float DistanceForFrustumHeight(const engine::Camera& camera, float height);
    static void SetFieldOfViewForHeightAtDistance(engine::Camera& camera, float height, float distance);
};
