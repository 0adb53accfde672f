#pragma once
// Where a part stands. Stored as its int value under "<part>-elementStatus".
#include <cstdint>
#include <optional>

namespace core {

enum class ElementStatus : int32_t {
    Locked = 0,                   // prerequisites not met: the row shows the prerequisite line
    Unlocked = 1,                 // cells can be added
    Completed = 2,                // every cell is in
    LockedAndNeedToActivate = 3,  // prerequisites met, but the part must be bought free first
};

// The status for a stored int; nullopt for a value that names none.
inline std::optional<ElementStatus> ElementStatusFromValue(int32_t value) {
    if (value < 0 || value > static_cast<int32_t>(ElementStatus::LockedAndNeedToActivate))
        return std::nullopt;
    return static_cast<ElementStatus>(value);
}

}  // namespace core
