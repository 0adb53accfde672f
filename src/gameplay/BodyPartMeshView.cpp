/*
 * Eases the cell counts held by a piece's material drivers toward the piece's own count, one step
 * per ManualUpdate. ForceUpdate skips the easing and has each driver apply its value. Both also
 * pass on the capacity, and null drivers are skipped.
 */
#include "gameplay/BodyPartMeshView.h"

#include <cstdlib>

#include "app/GameUtility.h"
#include "gameplay/MaterialProperty.h"
#include "platform/engine/Time.h"
#include "platform/world/Material.h"

std::int64_t BodyPartMeshView::NextCount(std::int64_t current, std::int64_t target, float deltaTime) {
    std::int64_t gap = target - current;
    if (std::llabs(gap) <= kSnapGap) return target;
    std::int64_t next = GameUtility::Lerp(current, target, deltaTime * kLerpRate);
    // At 60 frames a second the share is about 0.083, so a gap of 11 gives 0.9 cells, cut to 0.
    // This step makes it 1, and the next frame snaps the remaining 10.
    if (next == current) next += gap > 0 ? 1 : -1;
    // A long frame (a share above 1) must not carry the count past its target.
    if ((gap > 0 && next > target) || (gap < 0 && next < target)) next = target;
    return next;
}

void BodyPartMeshView::ManualUpdate() {
    float dt = engine::Time::deltaTime();
    for (MaterialProperty* driver : materialProperties) {
        if (!driver) continue;
        driver->maxCell = m_totalCells;
        driver->currentTotalCell = NextCount(driver->currentTotalCell, m_currentActiveCells, dt);
    }
}

void BodyPartMeshView::ForceUpdate() {
    for (MaterialProperty* driver : materialProperties) {
        if (!driver) continue;
        driver->maxCell = m_totalCells;
        driver->currentTotalCell = m_currentActiveCells;
        driver->Apply();
    }
}

void BodyPartMeshView::SetActiveSooothLerp(bool active) {
    for (MaterialProperty* driver : materialProperties)
        if (driver) driver->SetEnabled(active);
}

void BodyPartMeshView::SetTextureAlphaValue(float value) {
    for (MaterialProperty* driver : materialProperties) {
        if (!driver) continue;
        if (engine::Material* m = driver->TargetMaterial())
            m->SetFloat(MaterialProperty::kCutoffProperty, value);
    }
}

// Compares with the capacity, not the active cells: a driver that has settled at 40 of 100 is not
// complete.
bool BodyPartMeshView::IsLerpCompleted() const {
    return !materialProperties.empty() && materialProperties.front() &&
           materialProperties.front()->currentTotalCell == m_totalCells;
}
