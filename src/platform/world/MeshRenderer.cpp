/*
 * Holds a renderer's material slots and gives it a private copy of a shared material the first
 * time one is asked for. own_ runs parallel to materials_ and marks the slots already copied, so
 * both must change together. Colour reads use the shared slot and copy nothing, while colour
 * writes go through material() and so detach the first slot.
 */
#include "platform/world/MeshRenderer.h"

#include "platform/engine/GameObject.h"

namespace engine {

MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Cloneable<MeshRenderer>(other),
      IAlphaTarget(other),
      IColorTarget(other),
      materials_(other.materials_),
      own_(other.materials_.size(), false) {}

// Replaces the first slot only. Clearing its flag makes the next material() call copy the new
// material instead of changing the shared one.
void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        own_.push_back(false);
    } else {
        materials_[0] = std::move(material);
        own_[0] = false;
    }
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    own_.assign(materials_.size(), false);
}

Material* MeshRenderer::OwnCopy(size_t index) {
    if (index >= materials_.size() || !materials_[index]) return nullptr;
    if (!own_[index]) {
        // The slot owns the copy; callers get a plain pointer that does not keep it alive.
        auto copy = std::make_shared<Material>(*materials_[index]);
        copy->name += " (Instance)";
        materials_[index] = std::move(copy);
        own_[index] = true;
    }
    return materials_[index].get();
}

Material* MeshRenderer::material() {
    return OwnCopy(0);
}

std::vector<Material*> MeshRenderer::materials() {
    std::vector<Material*> out;
    // An empty slot yields a null entry, so positions in the result match the slots.
    for (size_t i = 0; i < materials_.size(); ++i) out.push_back(OwnCopy(i));
    return out;
}

const Mesh* MeshRenderer::mesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh.get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Transform* t = transform();
    if (!t) return Bounds{};
    const Mesh* m = mesh();
    if (!m) return Bounds(t->position(), Vector3{});
    return m->bounds().Transformed(t->localToWorldMatrix());
}

float MeshRenderer::GetAlpha() const {
    return GetColor().a;
}

void MeshRenderer::SetAlpha(float alpha) {
    if (Material* m = material()) m->color.a = alpha;
}

Color MeshRenderer::GetColor() const {
    const Material* m = sharedMaterial();
    return m ? m->color : Color::white();
}

void MeshRenderer::SetColor(Color color) {
    if (Material* m = material()) m->color = color;
}

}  // namespace engine
