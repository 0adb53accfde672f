#pragma once
// An authored camera placement of the vehicle view, and the list of them one vehicle has (one per
// part in display order, the vehicle's default view last). The game manager tweens the main
// camera of the pinch-zoom rig to one of them.
#include <vector>

namespace core {

struct CameraAngleUpdate {
    float cameraPosition_x = 0.0f;
    float cameraPosition_y = 0.0f;
    float cameraPosition_z = 0.0f;
    float cameraRotation_x = 0.0f;  // Euler angles, degrees
    float cameraRotation_y = 0.0f;
    float cameraRotation_z = 0.0f;
    float fieldofView = 60.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
};

struct CameraAngleDataContainter {
    std::vector<CameraAngleUpdate> cameraAngles;
};

}  // namespace core
