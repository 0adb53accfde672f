#pragma once
// The root of an interface hierarchy. A root canvas lays itself out as the 720 x 1280 portrait
// reference rectangle with its origin at the lower-left corner, so canvas units are the world
// units of interface objects. Canvases are drawn, and hit-tested, in the order of their sorting
// layer, then their sorting order; a nested canvas with `overrideSorting` sorts on its own,
// otherwise it is drawn as part of its parent canvas.
#include "platform/tween/TweenTargets.h"
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Canvas : public Cloneable<Canvas> {
public:
    static constexpr float kReferenceWidth = 720;
    static constexpr float kReferenceHeight = 1280;
    // The height root canvases are laid out at: kReferenceHeight, or more on a window taller than
    // 9:16, so a tall phone is filled instead of showing bars above and below. Set once, when the
    // window is made; the width stays kReferenceWidth.
    static float referenceHeight();
    static void SetReferenceHeight(float height);
    // The canvas height that fills a window of that size (never below kReferenceHeight).
    static float HeightFilling(float windowWidth, float windowHeight);

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool overrideSorting = false;  // for nested canvases

    // A canvas with no canvas above it.
    bool isRootCanvas() const;
    // The canvas whose sorting this one's content follows (itself when root or overriding).
    const Canvas* sortingCanvas() const;
    // Sorting layer position of `sortingLayerName` (0 for unknown names).
    int sortingLayerIndex() const;

    // Gives a root canvas the reference rectangle; the draw list calls it every time, so the
    // rectangle holds even when something moved the canvas.
    void ApplyReferenceLayout() const;

    void Awake() override { ApplyReferenceLayout(); }
    void OnEnable() override;
    void OnDisable() override;
    bool wantsUpdate() const override { return false; }

    // Enabled canvases in the order they were enabled.
    static const std::vector<Canvas*>& enabledCanvases();
    // Sorting layers from bottom to top; "Default" and "UI" unless set otherwise.
    static void SetSortingLayers(std::vector<std::string> namesBottomToTop);
    static const std::vector<std::string>& sortingLayers();
};

// Fades, disables or lets touches through everything below its object.
class CanvasGroup : public Cloneable<CanvasGroup>, public IAlphaTarget {
public:
    float alpha = 1;             // multiplies the alpha of every graphic below
    bool interactable = true;    // false: buttons and sliders below do not respond
    bool blocksRaycasts = true;  // false: touches pass through the graphics below
    bool ignoreParentGroups = false;
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
    bool wantsUpdate() const override { return false; }
};

// How the reference canvas sits in a window of another size: scaled to fit and centred, with
// bars at the sides or at the top and bottom. Window pixels have y pointing down.
struct CanvasViewport {
    float scale = 1;
    Vector2 offset{};  // window pixels from the window's lower-left corner to the canvas origin

    static CanvasViewport Fit(float windowWidth, float windowHeight);
    Vector2 WindowToCanvas(Vector2 windowPixel, float windowHeight) const;
    Vector2 CanvasToWindow(Vector2 canvasPoint, float windowHeight) const;
};

}  // namespace engine
