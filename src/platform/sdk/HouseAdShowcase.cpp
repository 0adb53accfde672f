/*
 * Holds one process-wide showcase source and asks it afresh on each request, with a built-in
 * showcase as the fallback.
 */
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
    HouseAdShowcase plain;
    plain.kicker = "A GEARLOFT ORIGINAL";
    plain.title = "Gearloft";
    plain.tagLine = "Build it cell by cell.";
    plain.picture = theme::IconSprite("cogs", 360);
    plain.accent = theme::palette::primary;
    return plain;
}

}  // namespace

void SetHouseAdShowcaseSource(HouseAdShowcaseSource source) {
    Source() = std::move(source);
}

HouseAdShowcase CurrentHouseAdShowcase() {
    if (!Source()) return Plain();
    HouseAdShowcase showcase = Source()();
    // Without a picture the source's showcase is replaced whole, so its title, hints and countdown
    // are dropped too.
    if (!showcase.picture) return Plain();
    return showcase;
}

}  // namespace platform
