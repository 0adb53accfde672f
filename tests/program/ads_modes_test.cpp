// The program's --ads option in headless runs: the tester's test video ends at once, after its
// five seconds, or never starts because no video is ever ready.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/storage/TempFolder.h"
#include "support/ProgramRunner.h"

namespace fs = std::filesystem;

namespace {

TEST(AdsModesTest, TheAdsOptionDecidesHowTheTestersVideoPlays) {
    struct Case {
        const char* mode;
        // Time between the tap that starts the video and the end of the run. The two normal cases,
        // 4.5 and 5.5, lie on either side of the video's five seconds, so the first must show it
        // started but not yet finished.
        double secondsAfterTheTap;
        const char* expected;
        // Text that must not be in the log, or null when the case has nothing to rule out.
        const char* absent;
    };
    const Case cases[] = {
        {"instant", 0.2, "ads: house video watched to the end", nullptr},
        {"normal", 4.5, "ads: showing a house video for TesterVideo", "ads: house video watched to the end"},
        {"normal", 5.5, "ads: house video watched to the end", nullptr},
        {"none", 6, "Tester video: no video is ready yet", "ads: showing a house video"},
    };
    // The process id keeps test processes running at the same time out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("gearloft-ads-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + ", " + std::to_string(c.secondsAfterTheTap) + " s after the tap");
        // Named by mode and tenths of a second, so the two normal cases get normal45 and normal55
        // and do not share a log.
        fs::path dir =
            root / (std::string(c.mode) + std::to_string(static_cast<int>(c.secondsAfterTheTap * 10)));
        // An old log.txt could already hold the expected line, so each case starts from an empty
        // folder.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The stream is a temporary that closes at the end of this statement, so the whole script
        // is on disk before the program reads it.
        std::ofstream(dir / "video.txt")
            << "wait 6\n"
            << "tap completionChip\ntap completionChip\ntap completionChip\n"
            << "tap completionChip\ntap completionChip\ntap debugButton\nwait 1\n"
            << "tap playTestVideoButton\nwait " << c.secondsAfterTheTap << "\nquit\n";
        testsupport::ProgramRun r =
            testsupport::RunGame("--headless --ads " + std::string(c.mode) + " --data-dir '" + dir.string() +
                                 "' --script '" + (dir / "video.txt").string() + "'");
        // A failure here leaves the test at once: the remaining cases do not run and the folders
        // stay on disk.
        ASSERT_EQ(r.status, 0) << r.output;
        std::ifstream in(dir / "log.txt");
        std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(log.find(c.expected), std::string::npos) << log;
        // The guard is needed because find must not be given a null pointer.
        if (c.absent) {
            EXPECT_EQ(log.find(c.absent), std::string::npos) << log;
        }
    }
    fs::remove_all(root);
}

TEST(AdsModesTest, AnUnknownModeStopsTheStartWithTheUsage) {
    testsupport::ProgramRun r = testsupport::RunGame("--headless --ads sometimes");
    // The program must refuse the value with status 2, quote it in the message and list the
    // accepted modes.
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("--ads takes instant, none or normal, not 'sometimes'"), std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("--ads instant|none|normal"), std::string::npos) << r.output;
}

// The store played through its automation scripts: with videos that end at once the free diamonds
// and the round's counter move on and a cell pack pays on Collect; with no videos the popup says so.
TEST(AdsModesTest, TheStoreScriptsPlayWithInstantVideosAndWithNone) {
    struct Case {
        const char* mode;
        const char* script;
        const char* diamondsBefore;
        // Null when the final balance cannot be known in advance, which also selects the checks
        // made after the run.
        const char* diamondsAfter;
    };
    const Case cases[] = {
        {"instant", "store.txt", "100", nullptr},  // the paid amount is drawn from 2 to 5
        {"none", "store-no-video.txt", "100", "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // A new data folder for each case, so what one run earns does not change the balance the
        // next one starts with.
        testsupport::TempFolder folder;
        const std::string script = std::string(GEARLOFT_TEST_DATA_DIR) + "/" + c.script;
        const testsupport::ProgramRun r =
            testsupport::RunGame("--headless --consent yes --ads " + std::string(c.mode) + " --data-dir " +
                                 testsupport::ShellQuoted(folder.path().string()) + " --script " +
                                 testsupport::ShellQuoted(script));
        ASSERT_EQ(r.status, 0) << r.output;
        // The tab before the number and the line break after it make the match exact: 100 does not
        // match 1000 or 2100.
        EXPECT_NE(r.output.find(std::string("diamondBalanceText\t") + c.diamondsBefore + "\n"),
                  std::string::npos)
            << r.output;
        if (c.diamondsAfter) {
            EXPECT_NE(r.output.rfind(std::string("diamondBalanceText\t") + c.diamondsAfter + "\n"),
                      std::string::npos);
            EXPECT_EQ(r.output.find("ads: showing a house video"), std::string::npos) << r.output;
        } else {
            // The amount paid varies, so the reward is recognised by the popup's text and by the
            // line that says where it went.
            EXPECT_NE(r.output.find("have been added to your balance."), std::string::npos) << r.output;
            EXPECT_NE(r.output.find("Reward routed to store"), std::string::npos) << r.output;
        }
    }
}

}  // namespace
