#pragma once
// The memory the windowed game holds: the allocator settings it runs with, and its peak, logged at
// quit beside the frame times. No SDL or GL here.
#include <optional>
#include <string>

namespace platform::desktop {

// Large blocks (texture pages, frame planes, sound) are mapped on their own and handed back when
// freed: by default glibc raises its threshold for that after the first such block is freed, and
// later ones stay in the heap, where freeing them keeps the memory. One arena for the threads the
// GL driver starts. Nothing where the allocator is not glibc's.
void TuneAllocatorForWindow();

// The peak resident memory of the process in MiB (VmHWM of /proc/self/status), or nothing where
// the system does not say.
std::optional<double> PeakResidentMiB();

// "Peak memory: 148.2 MiB resident", or "" where the peak is not known.
std::string PeakMemoryLine();

}  // namespace platform::desktop
