#include "platform/desktop/MemoryUse.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/resource.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace platform::desktop {
namespace {

TEST(MemoryUse, PeakIsReadFromTheSystemAndLogged) {
    const std::optional<double> peak = PeakResidentMiB();
    ASSERT_TRUE(peak) << "Linux reports VmHWM";
    EXPECT_GT(*peak, 1.0);
    const std::string line = PeakMemoryLine();
    EXPECT_EQ(line.rfind("Peak memory: ", 0), 0u) << line;
    EXPECT_NE(line.find(" MiB resident"), std::string::npos) << line;
}

TEST(MemoryUse, LibraryPagesLetGoStillRunWhenCalledAgain) {
    // The C++ library's code is let go while the test runs in it: it is read back on the next call.
    LibraryPages cpp("libstdc++");
    cpp.Release();
    EXPECT_GT(cpp.mappedBytes(), 0u) << "the test program runs on the shared C++ library";
    std::ostringstream out;
    for (int i = 0; i < 1000; ++i) out << i;
    EXPECT_EQ(out.str().size(), 2890u);
    cpp.Release();

    LibraryPages none("libnot-loaded-anywhere");
    none.Release();
    EXPECT_EQ(none.mappedBytes(), 0u);
}

#if !defined(__SANITIZE_ADDRESS__)
long MinorPageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Small objects worth `bytes`, each written through, as a screen's new objects are.
std::vector<std::unique_ptr<char[]>> Burst(std::size_t bytes) {
    constexpr std::size_t kObject = 400;
    std::vector<std::unique_ptr<char[]>> objects;
    objects.reserve(bytes / kObject);
    for (std::size_t made = 0; made < bytes; made += kObject) objects.push_back(std::make_unique<char[]>(kObject));
    return objects;
}

// The headroom's pages are mapped before the burst that uses them: the burst costs the kernel next
// to no page faults, and the same burst again, past the headroom, costs one a page. Let go, what
// is free at the top of the heap goes back.
TEST(MemoryUse, HeapHeadroomIsMappedBeforeABurstOfNewObjectsNeedsIt) {
    TuneAllocatorForWindow();
    HeapHeadroom headroom;
    for (int i = 0; i < 100 && !headroom.TopUp(50); ++i) {
    }
    ASSERT_TRUE(headroom.TopUp(1000)) << "a top-up with time enough makes all of it ready";

    const std::size_t burst = HeapHeadroom::kBytes * 3 / 4;
    const long beforeFirst = MinorPageFaults();
    auto first = Burst(burst);
    const long firstFaults = MinorPageFaults() - beforeFirst;
    const long beforeSecond = MinorPageFaults();
    auto second = Burst(burst);
    const long secondFaults = MinorPageFaults() - beforeSecond;

    const long pages = static_cast<long>(burst / 4096);
    EXPECT_LT(firstFaults, pages / 20) << "within the headroom";
    EXPECT_GT(secondFaults, pages / 2) << "past it, every page is new";

    // Let go, the free memory at the top of the heap goes back to the system.
    first.clear();
    second.clear();
    first.shrink_to_fit();
    second.shrink_to_fit();
    headroom.LetGo();
    EXPECT_FALSE(headroom.kept());
    EXPECT_LT(mallinfo2().keepcost, std::size_t{1} << 20);
}
#else
TEST(MemoryUse, HeapHeadroomIsMappedBeforeABurstOfNewObjectsNeedsIt) {
    GTEST_SKIP() << "the address sanitizer brings its own allocator; the headroom is glibc's heap";
}
#endif

}  // namespace
}  // namespace platform::desktop
