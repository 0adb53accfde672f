#pragma once
// A light of the 3D view, as data for the renderer. Directional lights shine along their
// transform's forward axis.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

enum class LightType { Directional };

class Light : public Cloneable<Light> {
public:
    Light() = default;
    Light(const Light& other) = default;
    ~Light() override;

    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.0f;

    // The direction the light travels in world space (unit length).
    Vector3 direction() const;

    // Enabled lights on active objects, in the order they were enabled.
    static std::vector<Light*> activeLights();

    void OnEnable() override;
    void OnDisable() override;
    bool wantsUpdate() const override { return false; }
};

}  // namespace engine
