/*
 * Maintains a process-wide list of lights, filled on enable and pruned on disable or destruction,
 * and hands out a filtered copy of it.
 */
#include "platform/world/Light.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace engine {

namespace {
// Never destroyed: lights may still be torn down by static destructors at exit.
std::vector<Light*>& Enabled() {
    static auto* lights = new std::vector<Light*>;
    return *lights;
}
}  // namespace

Light::~Light() {
    std::erase(Enabled(), this);
}

void Light::OnEnable() {
    if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
}

void Light::OnDisable() {
    std::erase(Enabled(), this);
}

Vector3 Light::direction() const {
    const Transform* t = transform();
    // A light without a transform falls back to the world's forward axis.
    return t ? t->forward().normalized() : Vector3::forward();
}

std::vector<Light*> Light::activeLights() {
    std::vector<Light*> out;
    // Listed lights are checked again, so one on an inactive object is left out.
    for (Light* l : Enabled())
        if (l->isActiveAndEnabled()) out.push_back(l);
    return out;
}

}  // namespace engine
