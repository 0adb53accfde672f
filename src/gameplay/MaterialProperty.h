#pragma once
// Drives the reveal of one material of a part's 3D piece: every frame its "_Cutoff" follows how
// full the part is, 1.01 - 1.02 x curve(currentTotalCell / maxCell). An empty part is invisible,
// a full part wholly drawn. The piece's view (BodyPartMeshView) moves the counts; this only
// turns them into the material value.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/world/AnimationCurve.h"

namespace engine {
class Material;
}

class MaterialProperty : public engine::Component {
public:
    static constexpr const char* kCutoffProperty = "_Cutoff";

    // The renderer's own material (not shared with another piece); null: the first material of
    // the mesh renderer on this object, taken when the driver first writes.
    engine::Material* material = nullptr;
    // Maps the filled share (0..1) to the shown share; a straight line by default.
    engine::AnimationCurve curve = engine::AnimationCurve::Identity();
    std::int64_t maxCell = 0;
    std::int64_t currentTotalCell = 0;

    // The cut-off for a count; the count is clamped to the capacity, a capacity of 0 shows nothing.
    static float CutoffFor(std::int64_t current, std::int64_t max, const engine::AnimationCurve& curve);
    // The material written (resolving the renderer's one on first use).
    engine::Material* TargetMaterial();
    // Writes the cut-off of the present counts.
    void Apply();

    void Update() override { Apply(); }
};
