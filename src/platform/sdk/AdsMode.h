#pragma once
// How the house rewarded-video SDK behaves, chosen on the command line (--ads).
#include <optional>
#include <string_view>

namespace platform {

enum class AdsMode {
    Normal,   // videos load after a short while and play for a few seconds
    Instant,  // a shown video ends at once, rewarded (tests and scripts)
    None,     // no video is ever available
};

constexpr const char* ToString(AdsMode mode) {
    switch (mode) {
        case AdsMode::Instant:
            return "instant";
        case AdsMode::None:
            return "none";
        case AdsMode::Normal:
            break;
    }
    return "normal";
}

constexpr std::optional<AdsMode> ParseAdsMode(std::string_view text) {
    for (AdsMode mode : {AdsMode::Normal, AdsMode::Instant, AdsMode::None})
        if (text == ToString(mode)) return mode;
    return std::nullopt;
}

}  // namespace platform
