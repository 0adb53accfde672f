#pragma once
// How a mesh is drawn: a shader by name ("Lit", "Reveal", "Progress", ...), a main colour, an
// optional texture name and named float properties such as "_Cutoff". A material is shared by
// the renderers that use it; MeshRenderer::material() gives a renderer its own copy first.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"

namespace engine {

class Material {
public:
    Material() = default;
    Material(std::string name, std::string shaderName, Color color = Color::white());

    std::string name;
    std::string shaderName = "Lit";
    Color color = Color::white();
    std::string mainTexture;  // asset name; empty: none

    // Float properties. Names are case-sensitive ("_Cutoff" and "_CutOff" are two properties).
    // A property the material lacks reads as 0.
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    bool HasProperty(std::string_view property) const;
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }

    // The floats a shader starts with: a new material of that shader has these properties.
    static void DeclareShader(const std::string& shaderName,
                              std::map<std::string, float, std::less<>> defaults);

private:
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace engine
