#pragma once
// The memory the windowed game holds: the allocator settings it runs with, and its peak, logged at
// quit beside the frame times. No SDL or GL here.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::desktop {

// Large blocks (texture pages, sound) are mapped on their own and handed back when freed: by
// default glibc raises its threshold for that after the first such block is freed, and later ones
// stay in the heap, where freeing them keeps the memory. Nothing where the allocator is not glibc's.
void TuneAllocatorForWindow();

// Free heap kept with its pages mapped, for a burst of new objects: a page touched for the first
// time costs the kernel 1-2 us here, and a screen built at once (the gameplay screen's rows: some
// 8,000 objects in 7 MiB) would pay for all of its pages in that one frame. Topped up in quiet
// frames within a time budget; while it is kept, the allocator leaves that much free at the top
// of its heap rather than handing it back. Let go, the allocator hands back as before. Nothing
// where the allocator is not glibc's.
class HeapHeadroom {
public:
    static constexpr std::size_t kBytes = std::size_t{8} << 20;
    // Makes more of the headroom resident, for at most about `budgetMs`; true when all of it is.
    bool TopUp(double budgetMs);
    // The allocator hands free memory at the top of its heap back again.
    void LetGo();
    bool kept() const { return kept_; }

private:
    bool kept_ = false;
};

// The peak resident memory of the process in MiB (VmHWM of /proc/self/status), or nothing where
// the system does not say.
std::optional<double> PeakResidentMiB();

// "Peak memory: 148.2 MiB resident", or "" where the peak is not known.
std::string PeakMemoryLine();

// The pages a shared library's code and constants keep resident. The GL driver of a software
// rasteriser compiles shaders with a compiler library of some 50 MiB, used only while it compiles;
// its pages are let go now and then (the kernel reads them back from the file cache when the
// driver compiles again). Only mappings the process never wrote to are let go: they hold exactly
// the file's bytes. Nothing happens where the system has no such mappings.
class LibraryPages {
public:
    explicit LibraryPages(std::string libraryName) : name_(std::move(libraryName)) {}
    // Lets the pages go; the mappings are looked up the first time.
    void Release();
    std::size_t mappedBytes() const;

private:
    void Find();
    std::string name_;
    bool found_ = false;
    std::vector<std::pair<std::uintptr_t, std::size_t>> ranges_;  // start, length
};

}  // namespace platform::desktop
