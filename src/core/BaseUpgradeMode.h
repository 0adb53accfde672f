#pragma once
#include <cstdint>

namespace core {

// Bought once (one level of a part's chain) or again and again at a growing price.
enum class BaseUpgradeMode : int32_t { ONE_TIME = 0, REPEAT = 1 };

}  // namespace core
