/*
 * Stores a material's named floats and the per-shader defaults that new materials start from.
 * Defaults are copied at construction, so DeclareShader() has to run before the materials that
 * need them are made.
 */
#include "platform/world/Material.h"

#include <unordered_map>

namespace engine {

namespace {
using FloatMap = std::map<std::string, float, std::less<>>;
std::unordered_map<std::string, FloatMap>& ShaderDefaults() {
    static auto* defaults = new std::unordered_map<std::string, FloatMap>;
    return *defaults;
}
}  // namespace

Material::Material(std::string name_, std::string shaderName_, Color color_)
    : name(std::move(name_)), shaderName(std::move(shaderName_)), color(color_) {
    auto it = ShaderDefaults().find(shaderName);
    // An undeclared shader leaves the material without float properties.
    if (it != ShaderDefaults().end()) floats_ = it->second;
}

void Material::SetFloat(std::string_view property, float value) {
    // The map's transparent comparison looks up a string_view directly; a string is built only on
    // insertion.
    auto it = floats_.find(property);
    if (it != floats_.end()) {
        it->second = value;
    } else {
        floats_.emplace(std::string(property), value);
    }
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

bool Material::HasProperty(std::string_view property) const {
    return floats_.find(property) != floats_.end();
}

void Material::DeclareShader(const std::string& shaderName_, FloatMap defaults) {
    // Replaces the shader's whole earlier set instead of merging into it.
    ShaderDefaults()[shaderName_] = std::move(defaults);
}

}  // namespace engine
