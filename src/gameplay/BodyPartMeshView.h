#pragma once
// The 3D piece of one part of a vehicle model. It holds the part's cell count and capacity (the
// vehicle registry copies them in every frame) and moves its material drivers toward them: a
// large gap closes smoothly, a small one at once, so pieces grow after big purchases and snap
// for single cells.
#include <cstdint>
#include <vector>

#include "core/ElementType.h"
#include "platform/engine/Component.h"

class MaterialProperty;

class BodyPartMeshView : public engine::Component {
public:
    // Gaps of more than this many cells close smoothly, smaller ones at once.
    static constexpr std::int64_t kSnapGap = 10;
    // Share of the gap closed per second while closing smoothly.
    static constexpr float kLerpRate = 5.0f;

    std::vector<MaterialProperty*> materialProperties;  // one per material of the piece
    core::ElementType elementType = core::ElementType::STOMACH;
    std::int64_t m_currentActiveCells = 0;
    std::int64_t m_totalCells = 0;
    std::int64_t temp = 0;  // kept for the scene data; nothing reads it

    // One frame's step of every driver toward the cell count.
    void ManualUpdate();
    // Every driver takes the cell count at once, and its material shows it at once.
    void ForceUpdate();
    // Starts or stops the drivers (a stopped driver no longer writes its material).
    void SetActiveSooothLerp(bool active);
    // Writes "_Cutoff" on every material of the piece.
    void SetTextureAlphaValue(float value);
    // The first driver shows the whole capacity.
    bool IsLerpCompleted() const;

    // A driver's count after one frame of `deltaTime` seconds, moving from `current` to `target`.
    // A smooth step always advances by at least one cell: the truncating interpolation alone
    // stalls on a short frame (at 60 frames a second a gap of 11 would never close).
    static std::int64_t NextCount(std::int64_t current, std::int64_t target, float deltaTime);

    bool wantsUpdate() const override { return false; }
};
