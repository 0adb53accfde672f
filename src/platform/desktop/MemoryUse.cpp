#include "platform/desktop/MemoryUse.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform::desktop {

void TuneAllocatorForWindow() {
#if defined(__GLIBC__)
    constexpr int kMapOwnBlocksFrom = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kMapOwnBlocksFrom);  // a fixed threshold is never raised
    mallopt(M_ARENA_MAX, 1);
#endif
}

std::optional<double> PeakResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) != 0) continue;
        std::istringstream fields(line.substr(6));
        long kib = 0;
        if (fields >> kib) return static_cast<double>(kib) / 1024.0;
    }
    return std::nullopt;
}

std::string PeakMemoryLine() {
    const std::optional<double> peak = PeakResidentMiB();
    return peak ? fmt::format("Peak memory: {:.1f} MiB resident", *peak) : std::string();
}

}  // namespace platform::desktop
