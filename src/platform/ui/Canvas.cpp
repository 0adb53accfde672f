/*
 * Keeps the list of enabled canvases and the shared sorting layers, and maps between window pixels
 * and canvas units. The reference height is shared state: root layout and CanvasViewport::Fit both
 * read it, so SetReferenceHeight must come before either for them to agree.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"

namespace engine {

namespace {

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default", "UI"};
    return layers;
}

const Canvas* CanvasAbove(const GameObject* object) {
    for (const GameObject* o = object ? object->parent() : nullptr; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

}  // namespace

bool Canvas::isRootCanvas() const {
    return CanvasAbove(gameObject()) == nullptr;
}

// Climbs canvas by canvas until one overrides sorting or has none above it.
const Canvas* Canvas::sortingCanvas() const {
    if (overrideSorting) return this;
    const Canvas* above = CanvasAbove(gameObject());
    return above ? above->sortingCanvas() : this;
}

int Canvas::sortingLayerIndex() const {
    const auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), sortingLayerName);
    return it == layers.end() ? 0 : static_cast<int>(it - layers.begin());
}

namespace {
float gReferenceHeight = Canvas::kReferenceHeight;
}  // namespace

float Canvas::referenceHeight() {
    return gReferenceHeight;
}

void Canvas::SetReferenceHeight(float height) {
    gReferenceHeight = std::max(height, kReferenceHeight);
}

float Canvas::HeightFilling(float windowWidth, float windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return kReferenceHeight;
    // A 1080 x 2400 window gives 720 * 2400 / 1080 = 1600; a wide one falls back to the minimum.
    return std::max(kReferenceHeight, std::round(kReferenceWidth * windowHeight / windowWidth));
}

void Canvas::ApplyReferenceLayout() const {
    if (!gameObject() || !isRootCanvas()) return;
    RectTransform* rt = gameObject()->rectTransform();
    if (!rt) return;
    // With both anchors on one corner, sizeDelta is the full size whatever the parent measures.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->sizeDelta = {kReferenceWidth, referenceHeight()};
    rt->anchoredPosition = {0, 0};
}

void Canvas::OnEnable() {
    ApplyReferenceLayout();
    auto& list = Registry();
    // Enabling again without a disable keeps the single entry and its place in the order.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
}

const std::vector<Canvas*>& Canvas::enabledCanvases() {
    return Registry();
}

void Canvas::SetSortingLayers(std::vector<std::string> namesBottomToTop) {
    Layers() = std::move(namesBottomToTop);
}

const std::vector<std::string>& Canvas::sortingLayers() {
    return Layers();
}

CanvasViewport CanvasViewport::Fit(float windowWidth, float windowHeight) {
    CanvasViewport v;
    if (windowWidth <= 0 || windowHeight <= 0) return v;
    const float height = Canvas::referenceHeight();
    // The smaller ratio makes the whole canvas fit: at height 1280, a 1440 x 1280 window gives
    // scale 1 and offset (360, 0).
    v.scale = std::min(windowWidth / Canvas::kReferenceWidth, windowHeight / height);
    v.offset = {(windowWidth - Canvas::kReferenceWidth * v.scale) / 2, (windowHeight - height * v.scale) / 2};
    return v;
}

Vector2 CanvasViewport::WindowToCanvas(Vector2 windowPixel, float windowHeight) const {
    // Window y points down and canvas y up, so y is flipped before the offset is removed; in that
    // same window, pixel (360, 1280) becomes canvas (0, 0).
    Vector2 fromLowerLeft{windowPixel.x, windowHeight - windowPixel.y};
    return (fromLowerLeft - offset) / scale;
}

Vector2 CanvasViewport::CanvasToWindow(Vector2 canvasPoint, float windowHeight) const {
    Vector2 fromLowerLeft = canvasPoint * scale + offset;
    return {fromLowerLeft.x, windowHeight - fromLowerLeft.y};
}

}  // namespace engine
