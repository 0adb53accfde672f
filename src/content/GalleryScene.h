#pragma once
// The widget gallery (gearloft --gallery): one screen with every widget kind and state, a
// sentence in each of the game's languages, the palette, the icons and a small 3D model whose
// pieces reveal with a slider. People and screenshot tests judge the renderer with it.
//
// Fixed places that tests read: the palette swatches (theme::kSwatches, left to right) are plain
// squares kGallerySwatchSize wide at GallerySwatchCentre(i), canvas units from the lower left.
#include "platform/engine/Math.h"
#include "platform/engine/Scene.h"

namespace content {

constexpr float kGallerySwatchSize = 44;
engine::Vector2 GallerySwatchCentre(int index);
// The canvas rectangle (lower-left origin) of the Japanese sample sentence's label.
engine::Rect GalleryJapaneseLabelRect();

void BuildGalleryScene(engine::Scene& scene);

}  // namespace content
