#include "platform/sdk/HouseAdShowcase.h"

#include <utility>

#include "platform/ui/Theme.h"

namespace platform {
namespace {

HouseAdShowcaseSource& Source() {
    static HouseAdShowcaseSource source;
    return source;
}

HouseAdShowcase Plain() {
    return {"A GEARLOFT ORIGINAL", "Gearloft", "Build it cell by cell.", theme::IconSprite("cogs", 360),
            theme::palette::primary};
}

}  // namespace

void SetHouseAdShowcaseSource(HouseAdShowcaseSource source) {
    Source() = std::move(source);
}

HouseAdShowcase CurrentHouseAdShowcase() {
    if (!Source()) return Plain();
    HouseAdShowcase showcase = Source()();
    if (!showcase.picture) return Plain();
    return showcase;
}

}  // namespace platform
