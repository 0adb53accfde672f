/*
 * Turns a cell count into a material cut-off, which Apply writes to the material that
 * TargetMaterial finds and keeps.
 */
#include "gameplay/MaterialProperty.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"

float MaterialProperty::CutoffFor(std::int64_t current, std::int64_t max,
                                  const engine::AnimationCurve& curve) {
    float share = 0;
    // With the straight curve, 25 of 50 gives 0.5, an empty part 1.01 and a full one -0.01, just
    // outside 0..1 at both ends.
    if (max > 0)
        share = static_cast<float>(std::clamp<std::int64_t>(current, 0, max)) / static_cast<float>(max);
    return 1.01f - 1.02f * curve.Evaluate(share);
}

engine::Material* MaterialProperty::TargetMaterial() {
    if (!material)
        if (auto* renderer = GetComponent<engine::MeshRenderer>()) material = renderer->material();
    return material;
}

void MaterialProperty::Apply() {
    if (engine::Material* m = TargetMaterial())
        m->SetFloat(kCutoffProperty, CutoffFor(currentTotalCell, maxCell, curve));
}
