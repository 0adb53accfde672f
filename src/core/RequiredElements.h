#pragma once
// One prerequisite of a part: another part must hold at least `requiredValue` added cells.
#include <cstdint>

#include "core/ElementType.h"

namespace core {

struct RequiredElements {
    ElementType elementType = ElementType::STOMACH;
    int64_t requiredValue = 0;
    bool operator==(const RequiredElements&) const = default;
};

}  // namespace core
