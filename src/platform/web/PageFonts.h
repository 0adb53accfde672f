#pragma once
// The page's fonts: the files scripts/web/fonts writes, packed below the assets folder. They stand
// where fontconfig stands on a desktop. Only Noto Sans has a bold file; every other style is
// emboldened or slanted by SDL2_ttf.
#include "platform/desktop/Fonts.h"

namespace platform::web {

// The file of `family` in the given style; false when the page has none of that family.
bool LookupPageFont(const char* family, bool bold, bool italic, desktop::FaceFile& out);

}  // namespace platform::web
