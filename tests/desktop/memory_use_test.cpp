#include "platform/desktop/MemoryUse.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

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

}  // namespace
}  // namespace platform::desktop
