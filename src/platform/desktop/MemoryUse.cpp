#include "platform/desktop/MemoryUse.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform::desktop {

void TuneAllocatorForWindow() {
#if defined(__GLIBC__)
    constexpr int kMapOwnBlocksFrom = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, kMapOwnBlocksFrom);  // a fixed threshold is never raised
#endif
}

namespace {
#if defined(__GLIBC__)
// glibc's own: free memory at the top of the heap beyond this goes back to the system.
constexpr int kDefaultKeepFreeAtTop = 128 << 10;
// While the headroom is kept: it stays, and a heap top much larger (a scene freed) still goes back.
constexpr int kHeadroomKeepFreeAtTop = static_cast<int>(HeapHeadroom::kBytes + (std::size_t{4} << 20));
#endif
}  // namespace

void HeapHeadroom::LetGo() {
    if (!kept_) return;
    kept_ = false;
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, kDefaultKeepFreeAtTop);
    // The allocator looks at its top when a block of this size is freed: what is left of the
    // headroom goes back now rather than at the next such free.
    constexpr std::size_t kLargeFree = std::size_t{256} << 10;
    void* volatile block = std::malloc(kLargeFree);  // volatile: the pair is not left out
    std::free(block);
#endif
}

bool HeapHeadroom::TopUp(double budgetMs) {
#if defined(__GLIBC__) && defined(__linux__)
    // Blocks well under the size that is mapped on its own, so they come from the heap; freed last
    // to first, they go back into its top, pages and all.
    constexpr std::size_t kBlock = std::size_t{1} << 20;
    if (!kept_) mallopt(M_TRIM_THRESHOLD, kHeadroomKeepFreeAtTop);
    kept_ = true;
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const auto began = std::chrono::steady_clock::now();
    std::vector<void*> blocks;
    blocks.reserve(kBytes / kBlock);
    bool whole = true;
    for (std::size_t held = 0; held < kBytes; held += kBlock) {
        if (std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count() > budgetMs) {
            whole = false;
            break;
        }
        void* block = std::malloc(kBlock);
        if (!block) {
            whole = false;
            break;
        }
        // One write a page maps it (a page already mapped costs nothing); volatile, so it is done.
        volatile char* bytes = static_cast<volatile char*>(block);
        for (std::size_t at = 0; at < kBlock; at += page) bytes[at] = 0;
        blocks.push_back(block);
    }
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) std::free(*it);
    return whole;
#else
    (void)budgetMs;
    return true;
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

void LibraryPages::Find() {
    found_ = true;
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    std::uintptr_t start = 0, end = 0;
    bool candidate = false;
    auto keep = [&](long anonymousKib) {
        if (candidate && anonymousKib == 0) ranges_.emplace_back(start, end - start);
        candidate = false;
    };
    while (std::getline(smaps, line)) {
        // "7f12a000-7f12b000 r-xp 00000000 08:01 1234  /usr/lib/.../libLLVM-15.so.1"
        std::istringstream fields(line);
        std::string range, perms;
        if (line.rfind("Anonymous:", 0) == 0) {
            long kib = -1;
            std::istringstream(line.substr(10)) >> kib;
            keep(kib);
            continue;
        }
        if (!(fields >> range >> perms) || range.find('-') == std::string::npos || perms.size() != 4) continue;
        candidate = false;
        if (perms[1] == 'w' || line.find(name_) == std::string::npos) continue;
        try {
            const size_t dash = range.find('-');
            start = static_cast<std::uintptr_t>(std::stoull(range.substr(0, dash), nullptr, 16));
            end = static_cast<std::uintptr_t>(std::stoull(range.substr(dash + 1), nullptr, 16));
            candidate = end > start;
        } catch (const std::exception&) {
        }
    }
}

void LibraryPages::Release() {
    if (!found_) Find();
#if defined(__linux__)
    for (const auto& [start, length] : ranges_) madvise(reinterpret_cast<void*>(start), length, MADV_DONTNEED);
#endif
}

std::size_t LibraryPages::mappedBytes() const {
    std::size_t total = 0;
    for (const auto& range : ranges_) total += range.second;
    return total;
}

}  // namespace platform::desktop
