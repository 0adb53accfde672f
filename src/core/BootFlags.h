#pragma once
// Process-wide start-up flags that outlive a scene load.
namespace core {

struct BootFlags {
    // True for the whole run when the stored local data version differed from the current one at
    // start. The boot component sets it before any part is loaded; parts then migrate the
    // production per cell that earlier data versions kept as a float.
    static inline bool localVersionUpdate = false;
};

}  // namespace core
