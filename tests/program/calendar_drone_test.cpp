// The calendar and the drone played by the real program through their automation script, with
// videos that end at once and a clock set by hand: a day later the calendar pays a doubled gift,
// and three minutes after the tips the drone's box pays its time travel once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/storage/TempFolder.h"
#include "support/ProgramRunner.h"

namespace {

// Every number printed for `name` ("NAME\t1,137 cells" gives 1137), in order.
std::vector<long> Printed(const std::string& output, const std::string& name) {
    std::vector<long> values;
    const std::string key = name + "\t";
    for (size_t at = output.find(key); at != std::string::npos; at = output.find(key, at + 1)) {
        if (at > 0 && output[at - 1] != '\n') continue;
        std::string digits;
        for (size_t i = at + key.size(); i < output.size() && output[i] != '\n' && output[i] != ' '; ++i)
            if (output[i] != ',') digits += output[i];
        try {
            values.push_back(std::stol(digits));
        } catch (const std::exception&) {
            values.push_back(-1);
        }
    }
    return values;
}

TEST(CalendarDroneProgramTest, TheCalendarPaysDoubledADayLaterAndTheDronesBoxPaysOnce) {
    testsupport::TempFolder folder;
    const std::string script = std::string(GEARLOFT_TEST_DATA_DIR) + "/calendar-drone.txt";
    const testsupport::ProgramRun r = testsupport::RunGame(
        "--headless --consent yes --ads instant --clock 2026-12-30T09:00:00 --data-dir " +
        testsupport::ShellQuoted(folder.path().string()) + " --script " + testsupport::ShellQuoted(script));
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("Reward routed to daily reward"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Reward routed to random offer"), std::string::npos) << r.output;

    const std::vector<long> gift = Printed(r.output, "DailyRewardView/timeTravelUnitsEarnedText");
    const std::vector<long> offer = Printed(r.output, "RandomRVView/timeTravelSecondsText");
    const std::vector<long> cells = Printed(r.output, "totalUserCellsTextView");
    const std::vector<long> diamonds = Printed(r.output, "totalUserdDiamondsTextView");
    ASSERT_EQ(gift.size(), 1u) << r.output;
    ASSERT_EQ(offer.size(), 1u) << r.output;
    ASSERT_EQ(cells.size(), 4u) << r.output;
    ASSERT_GT(gift[0], 0);
    ASSERT_GT(offer[0], 0);
    // Each claim pays its amount (doubled for the calendar), beside a second or two of production.
    const long doubled = cells[1] - cells[0];
    EXPECT_GE(doubled, 2 * gift[0]) << r.output;
    EXPECT_LE(doubled, 2 * gift[0] + 10) << r.output;
    const long boxed = cells[3] - cells[2];
    EXPECT_GE(boxed, offer[0]) << r.output;
    EXPECT_LE(boxed, offer[0] + 10) << r.output;
    EXPECT_EQ(Printed(r.output, "claimUnitText"), offer);
    // Spins and time travel leave the diamonds alone.
    ASSERT_EQ(diamonds.size(), 2u) << r.output;
    EXPECT_EQ(diamonds[0], 100);
    EXPECT_EQ(diamonds[1], 100);
}

}  // namespace
