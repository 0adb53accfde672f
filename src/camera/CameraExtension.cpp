/*
 * Converts between view sizes, distances and angles. The formulas work on plain numbers, and the
 * overloads taking a camera feed its values into them, so the maths stands in one place. Aspect,
 * distance and the tangent of half the angle serve as divisors and must not be zero.
 */
#include "camera/CameraExtension.h"

#include <cmath>

#include "platform/world/Camera.h"

float CameraExtension::OrthographicSizeForWidth(float width, float aspect) {
    // A width of 16 at aspect 2 gives 4: the view is then 8 high and 16 wide.
    return width / aspect * 0.5f;
}

float CameraExtension::OrthographicSizeForHeight(float height) {
    return height * 0.5f;
}

engine::Vector2 CameraExtension::CameraSizeInWorldUnits(float orthographicSize, float aspect) {
    return {2.0f * orthographicSize * aspect, 2.0f * orthographicSize};
}

float CameraExtension::FrustumHeightAtDistance(float distance, float fieldOfView) {
    // At distance 10 and 90 degrees the tangent of 45 is 1, so the height is 20.
    return 2.0f * distance * std::tan(fieldOfView * 0.5f * engine::kDeg2Rad);
}

float CameraExtension::DistanceForFrustumHeight(float height, float fieldOfView) {
    return height * 0.5f / std::tan(fieldOfView * 0.5f * engine::kDeg2Rad);
}

float CameraExtension::FieldOfViewForHeightAtDistance(float height, float distance) {
    // Height 20 at distance 10 gives atan(1), 45 degrees, doubled to 90.
    return 2.0f * std::atan(height * 0.5f / distance) * engine::kRad2Deg;
}

void CameraExtension::SetOrthographicSizeByWidth(engine::Camera& camera, float width) {
    // The aspect is read once here, so a later change of aspect needs another call to keep the
    // width.
    camera.orthographicSize = OrthographicSizeForWidth(width, camera.aspect());
}

void CameraExtension::SetOrthographicSizeByHeight(engine::Camera& camera, float height) {
    camera.orthographicSize = OrthographicSizeForHeight(height);
}

engine::Vector2 CameraExtension::CameraSizeInWorldUnits(const engine::Camera& camera) {
    return CameraSizeInWorldUnits(camera.orthographicSize, camera.aspect());
}

float CameraExtension::FrustumHeightAtDistance(const engine::Camera& camera, float distance) {
    return FrustumHeightAtDistance(distance, camera.fieldOfView);
}

float CameraExtension::DistanceForFrustumHeight(const engine::Camera& camera, float height) {
    return DistanceForFrustumHeight(height, camera.fieldOfView);
}

void CameraExtension::SetFieldOfViewForHeightAtDistance(engine::Camera& camera, float height,
                                                        float distance) {
    camera.fieldOfView = FieldOfViewForHeightAtDistance(height, distance);
}
