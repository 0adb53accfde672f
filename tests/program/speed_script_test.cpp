// Double speed and time travel played by the real program from a script (tests/data/speed.txt),
// headless, with videos that end at once.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ProgramRunner.h"

namespace fs = std::filesystem;

namespace {

// Every text printed for `name` ("NAME\tTEXT" lines), in order.
std::vector<std::string> Printed(const std::string& output, const std::string& name) {
    std::vector<std::string> texts;
    const std::string marker = name + "\t";
    for (size_t at = output.find(marker); at != std::string::npos; at = output.find(marker, at + 1)) {
        if (at > 0 && output[at - 1] != '\n') continue;
        const size_t from = at + marker.size();
        texts.push_back(output.substr(from, output.find('\n', from) - from));
    }
    return texts;
}

// "hh:mm:ss" in seconds; -1 when it is not such a text.
long Seconds(const std::string& text) {
    int h = 0, m = 0, s = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%d:%d:%d%c", &h, &m, &s, &tail) != 3) return -1;
    return h * 3600L + m * 60L + s;
}

// A whole number written with thousands separators ("1,024"); -1 when the text is not one.
long Number(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c != ',') digits += c;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stol(digits);
}

TEST(SpeedScriptTest, AFreeBoostShowsFourTimesAndCountsDownAndATravelForDiamondsPaysOnOk) {
    const fs::path dir = fs::temp_directory_path() / ("gearloft-speed-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const fs::path script = fs::path(GEARLOFT_TEST_DATA_DIR) / "speed.txt";
    testsupport::ProgramRun run =
        testsupport::RunGame("--headless --ads instant --data-dir " + testsupport::ShellQuoted(dir.string()) +
                             " --script " + testsupport::ShellQuoted(script.string()));
    ASSERT_EQ(run.status, 0) << run.output;  // every expectation of the script held ("4.00x" among them)

    // The free minute counts down while the game runs, and the video adds another.
    const std::vector<std::string> popupTimer = Printed(run.output, "speed2XPopupTimerTextView");
    const std::vector<std::string> buttonTimer = Printed(run.output, "speed2XButtonTimerTextView");
    ASSERT_EQ(popupTimer.size(), 2u) << run.output;
    ASSERT_EQ(buttonTimer.size(), 1u) << run.output;
    const long afterFree = Seconds(popupTimer[0]);
    const long afterClose = Seconds(buttonTimer[0]);
    const long afterVideo = Seconds(popupTimer[1]);
    EXPECT_GT(afterFree, 55) << run.output;
    EXPECT_LE(afterFree, 60) << run.output;
    EXPECT_LT(afterClose, afterFree) << run.output;
    EXPECT_GT(afterVideo, afterClose + 55) << run.output;
    EXPECT_LE(afterVideo, 120) << run.output;

    // Fifteen diamonds for the thousand-second travel; OK adds what the result screen shows.
    const std::vector<std::string> diamonds = Printed(run.output, "totalUserdDiamondsTextView");
    ASSERT_EQ(diamonds.size(), 2u) << run.output;
    EXPECT_EQ(Number(diamonds[0]) - Number(diamonds[1]), 15) << run.output;
    const std::vector<std::string> paid = Printed(run.output, "cellText");
    const std::vector<std::string> balance = Printed(run.output, "totalUserCellsTextView");
    ASSERT_EQ(paid.size(), 1u) << run.output;
    ASSERT_EQ(balance.size(), 2u) << run.output;
    const long payout = Number(paid[0]);
    ASSERT_GT(payout, 0) << run.output;
    // Within two frames at most one second of production (a few cells) comes on top.
    const long grown = Number(balance[1]) - Number(balance[0]);
    EXPECT_GE(grown, payout) << run.output;
    EXPECT_LE(grown, payout + 10) << run.output;
    fs::remove_all(dir);
}

}  // namespace
