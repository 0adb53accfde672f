#pragma once
// A sprite (or a plain coloured rectangle when it has none) drawn in its object's rectangle.
// Filled images show only part of the picture: `fillAmount` (0..1) of it, cut straight
// (horizontal, vertical) or as a pie (radial 90, 180, 360) from `fillOrigin`.
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Values of `fillOrigin` for each fill method.
enum class OriginHorizontal { Left = 0, Right = 1 };
enum class OriginVertical { Bottom = 0, Top = 1 };
enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

class Image : public Cloneable<Image, Graphic> {
public:
    SpritePtr sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1 (NaN counts as 0).
    void SetFillAmount(float amount);

    // Sizes the rectangle to the sprite's native size (anchors drawn together at their minimum).
    void SetNativeSize();

    // The part of `rect` the picture covers: all of it, or with preserveAspect the largest
    // centred rectangle with the sprite's proportions.
    Rect DrawRect(const Rect& rect) const;
    // The visible area in the object's local space: a rectangle for Simple, Sliced and Tiled,
    // for Filled the filled part as a triangle fan around the first point (empty when nothing
    // shows).
    std::vector<Vector2> VisibleArea() const;

private:
    float fillAmount_ = 1;
};

// The filled part of `rect` as a triangle fan around the first point (pure geometry, used by
// Image::VisibleArea and the renderer).
std::vector<Vector2> FilledArea(const Rect& rect, FillMethod method, int origin, bool clockwise,
                                float amount);

}  // namespace engine
