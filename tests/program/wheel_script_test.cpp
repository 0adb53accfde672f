// The prize wheel played by the program through its automation script: a free spin, the screen
// kept open while the wheel turns, the prize taken with the back key, and the balances after it
// as the drawn sector says.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/storage/TempFolder.h"
#include "support/ProgramRunner.h"

namespace {

// The value the script prints for `name` the `nth` time (0 first), or "<missing>".
std::string Printed(const std::string& output, const std::string& name, int nth) {
    size_t at = 0;
    const std::string key = name + "\t";
    for (int i = 0; i <= nth; ++i) {
        at = output.find(key, i == 0 ? 0 : at + 1);
        if (at == std::string::npos) return "<missing>";
    }
    const size_t from = at + key.size();
    return output.substr(from, output.find('\n', from) - from);
}

TEST(WheelScriptTest, AFreeSpinPaysTheSectorItStopsOn) {
    testsupport::TempFolder folder;
    const std::string script = std::string(GEARLOFT_TEST_DATA_DIR) + "/wheel.txt";
    const testsupport::ProgramRun r = testsupport::RunGame(
        "--headless --consent yes --ads instant --data-dir " +
        testsupport::ShellQuoted(folder.path().string()) + " --script " + testsupport::ShellQuoted(script));
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("The spin screen stays open while the wheel turns"), std::string::npos)
        << r.output;

    std::smatch stop;
    ASSERT_TRUE(std::regex_search(r.output, stop, std::regex("Reward ---> ([0-9]+)"))) << r.output;
    const int sector = std::stoi(stop[1]);
    // The shipped sector values and kinds, round the wheel.
    const int values[] = {1, 15, 75, 2, 15, 45, 5, 60, 30, 3, 30, 2};
    const char kinds[] = "DSTDSTDTSDSF";  // diamonds, speed, time travel, free spins
    ASSERT_GE(sector, 0);
    ASSERT_LT(sector, 12);
    SCOPED_TRACE("stopped on sector " + std::to_string(sector));
    const char kind = kinds[sector];
    const int value = values[sector];

    EXPECT_EQ(Printed(r.output, "totalUserdDiamondsTextView", 0), "100");
    EXPECT_EQ(Printed(r.output, "freeSpinTextView", 0), "3");
    EXPECT_EQ(Printed(r.output, "speed2xTextView", 0), "2.00x");
    EXPECT_EQ(Printed(r.output, "totalUserdDiamondsTextView", 1),
              std::to_string(kind == 'D' ? 100 + value : 100));
    EXPECT_EQ(Printed(r.output, "freeSpinTextView", 1), std::to_string(kind == 'F' ? 2 + value : 2));
    // A boost doubles the production factor while it lasts.
    EXPECT_EQ(Printed(r.output, "speed2xTextView", 1), kind == 'S' ? "4.00x" : "2.00x");
}

}  // namespace
