// The log file: appended to, cut into a fresh file with one old copy before it grows too large.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/engine/Log.h"
#include "platform/storage/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends and padding bytes as they are on disk.
std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test logs into its own temporary folder, with stderr silenced meanwhile.
class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Debug::SetStderrEnabled(false); }
    void TearDown() override {
        // Debug's settings outlive the test, so the log is detached here, before the folder member
        // is destroyed.
        engine::Debug::SetLogFile({});
        engine::Debug::SetStderrEnabled(true);
    }
    fs::path Log() const { return folder_.path() / "log.txt"; }
    fs::path OldLog() const { return folder_.path() / "log.txt.1"; }
    testsupport::TempFolder folder_;
};

TEST_F(LogFileTest, AFileAboutToGrowBeyondItsLimitIsMovedAsideAndOneOldCopyKept) {
    constexpr std::size_t kLimit = 1000;
    engine::Debug::SetLogFile(Log(), kLimit);
    const std::string line(99, 'x');  // 100 bytes with its line end
    for (int i = 0; i < 45; ++i) engine::Debug::Log(line.substr(0, 90) + std::to_string(1000000 + i));
    engine::Debug::Log("the last line");

    EXPECT_LE(fs::file_size(Log()), kLimit);
    EXPECT_LE(fs::file_size(OldLog()), kLimit);
    EXPECT_GT(fs::file_size(OldLog()), kLimit - 100) << "the old copy was filled up to the limit";
    EXPECT_FALSE(fs::exists(folder_.path() / "log.txt.2"));
    EXPECT_NE(Contents(Log()).find("the last line\n"), std::string::npos);
    EXPECT_NE(Contents(OldLog()).find(std::to_string(1000000 + 39)), std::string::npos)
        << "the newest lines of the old file are in the copy";
}

TEST_F(LogFileTest, AFileLeftLargeByAnEarlierRunIsMovedAsideAtOpen) {
    { std::ofstream(Log()) << "an earlier run\n"; }
    // Pads the file with zero bytes to one byte above the default limit, the smallest size that
    // must be moved aside.
    fs::resize_file(Log(), engine::kLogFileMaxBytes + 1);
    { std::ofstream(OldLog()) << "the oldest run\n"; }

    engine::Debug::SetLogFile(Log());
    engine::Debug::Log("this run");

    EXPECT_EQ(Contents(Log()), "this run\n");
    EXPECT_EQ(fs::file_size(OldLog()), engine::kLogFileMaxBytes + 1);
    // Looks at the start only, since padding follows the text. It also proves that the former old
    // copy was replaced.
    EXPECT_EQ(Contents(OldLog()).rfind("an earlier run", 0), 0u) << "only one old copy is kept";
}

TEST_F(LogFileTest, ASmallFileIsAppendedTo) {
    { std::ofstream(Log()) << "an earlier run\n"; }
    engine::Debug::SetLogFile(Log());
    engine::Debug::Log("this run");
    EXPECT_EQ(Contents(Log()), "an earlier run\nthis run\n");
    EXPECT_FALSE(fs::exists(OldLog()));
}

TEST(LogExcerpt, LongTextsAreCutWithTheirLength) {
    struct Case {
        std::string text;
        std::size_t maxBytes;
        std::string expected;
    };
    // The limit counts bytes of the text itself; the ellipsis and length come on top. A text of
    // exactly 200 bytes stays whole. In "abécd" the third byte is the first half of é, so the cut
    // falls back to two.
    const Case cases[] = {
        {"short", 200, "short"},
        {std::string(200, 'a'), 200, std::string(200, 'a')},
        {std::string(201, 'a'), 200, std::string(200, 'a') + "\u2026 (201 bytes)"},
        {"ab\u00e9cd", 3, "ab\u2026 (6 bytes)"},  // never half of the two-byte é
        {std::string(5 * 1024 * 1024, 'v'), 200, std::string(200, 'v') + "\u2026 (5242880 bytes)"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::LogExcerpt(c.text, c.maxBytes), c.expected);
}

}  // namespace
