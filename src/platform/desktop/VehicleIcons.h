#pragma once
// The pictures of the six vehicles ("icon:vehicle-sedan", "icon:vehicle-sports", "icon:vehicle-
// motorcycle", "icon:vehicle-robo", "icon:vehicle-helicopter", "icon:vehicle-yacht"): side views
// in one style, drawn from simple shapes (a solid body, its wheels set off by a gap, windows cut
// out), white with antialiased alpha like the icon glyphs, so they take the tint of their image.
#include <string_view>

#include "platform/desktop/Fonts.h"

namespace platform::desktop {

bool IsVehicleIcon(std::string_view name);
// The picture fitted into `width` x `height` texels, centred, keeping its proportions.
Bitmap DrawVehicleIcon(std::string_view name, int width, int height);

}  // namespace platform::desktop
