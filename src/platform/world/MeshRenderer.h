#pragma once
// A mesh on an object (MeshFilter) and how it is drawn (MeshRenderer). The renderer's materials
// are shared with other renderers until material() / materials() is called: then this renderer
// gets its own copies, and changes to them touch no other object.
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/tween/TweenTargets.h"
#include "platform/world/Material.h"
#include "platform/world/Mesh.h"

namespace engine {

class MeshFilter : public Cloneable<MeshFilter> {
public:
    std::shared_ptr<Mesh> sharedMesh;
    bool wantsUpdate() const override { return false; }
};

class MeshRenderer : public Cloneable<MeshRenderer>, public IAlphaTarget, public IColorTarget {
public:
    MeshRenderer() = default;
    // A copy shares the original's materials, its own copies included, until it makes its own.
    MeshRenderer(const MeshRenderer& other);

    // The first material slot and all of them, shared.
    Material* sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0].get(); }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // This renderer's own copy of the first slot (made on first use), or null with no material.
    Material* material();
    // Own copies of every slot.
    std::vector<Material*> materials();
    // Whether slot `index` is this renderer's own copy.
    bool HasOwnMaterial(size_t index = 0) const { return index < own_.size() && own_[index]; }

    // The mesh of the MeshFilter on the same object, or null.
    const Mesh* mesh() const;
    // The mesh's bounds in world space (empty at the object's position without a mesh).
    Bounds bounds() const;

    // Alpha and colour tweens work on the first material's colour (through its own copy).
    float GetAlpha() const override;
    void SetAlpha(float alpha) override;
    Color GetColor() const override;
    void SetColor(Color color) override;

    bool wantsUpdate() const override { return false; }

private:
    Material* OwnCopy(size_t index);
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> own_;
};

}  // namespace engine
