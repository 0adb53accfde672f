// The real program switched to Japanese and back through the language screen by a script
// (tests/data/language.txt): each switch restarts the game in the new language.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/ProgramRunner.h"

namespace fs = std::filesystem;

namespace {

// Starts the real game with different languages and language tables and judges it by its exit
// status and printed text. The first test leaves most checks to the script, whose failure shows in
// the status; the second writes a short script of its own, and the third gives the game a damaged
// copy of the assets. Each test clears its folder at the start as well, because a failed ASSERT
// returns before the removal at the end.
TEST(LanguageScriptTest, ToJapaneseAndBackThroughTheLanguageScreen) {
    const fs::path dir = fs::temp_directory_path() / ("gearloft-language-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const fs::path script = fs::path(GEARLOFT_TEST_DATA_DIR) / "language.txt";
    testsupport::ProgramRun run = testsupport::RunGame("--headless --consent yes --data-dir " +
                                                       testsupport::ShellQuoted(dir.string()) + " --script " +
                                                       testsupport::ShellQuoted(script.string()));
    EXPECT_EQ(run.status, 0) << run.output;  // every expectation of the script held
    // The escapes spell the Japanese word for tyres. The tab before it and the line break after it
    // make the match cover the whole printed text, not just a part.
    EXPECT_NE(run.output.find("TIRES/titleTextView\t\u30bf\u30a4\u30e4\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Japanese Button Clicked"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("English Button Clicked"), std::string::npos) << run.output;
    fs::remove_all(dir);
}

TEST(LanguageScriptTest, TheLanguageOptionStartsInThatLanguageAndRefusesAnUnknownId) {
    const fs::path dir = fs::temp_directory_path() / ("gearloft-language-option-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path script = dir / "print.txt";
    {
        std::FILE* file = std::fopen(script.c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs("wait 8\nprint TIRES/titleTextView\nquit\n", file);
        std::fclose(file);
    }
    const std::string data = " --data-dir " + testsupport::ShellQuoted((dir / "data").string());
    testsupport::ProgramRun german = testsupport::RunGame("--headless --consent yes --language 7" + data +
                                                          " --script " + testsupport::ShellQuoted(script.string()));
    EXPECT_EQ(german.status, 0) << german.output;
    EXPECT_NE(german.output.find("TIRES/titleTextView\tReifen\n"), std::string::npos) << german.output;
    // 9 is the first id past the end of the range 0 to 8. The status is 2, as for other refused
    // options, so the game must not start and fall back to some language.
    testsupport::ProgramRun refused = testsupport::RunGame("--headless --language 9" + data);
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.output.find("--language takes a language id from 0 to 8, not '9'"), std::string::npos)
        << refused.output;
    fs::remove_all(dir);
}

TEST(LanguageScriptTest, AMalformedShippedTableStopsStartUpNamingItsLine) {
    const fs::path dir = fs::temp_directory_path() / ("gearloft-language-table-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The damage is done to a copy, which the game is pointed to through GEARLOFT_ASSETS_DIR, so
    // the shipped assets stay whole for other tests.
    fs::copy(GEARLOFT_ASSETS_DIR, dir / "assets", fs::copy_options::recursive);
    const fs::path table = dir / "assets" / "i18n" / "languages.tsv";
    std::string text = testsupport::FileText(table);
    const size_t secondLine = text.find('\n') + 1;
    const size_t lastTab = text.rfind('\t', text.find('\n', secondLine));
    text.erase(lastTab, text.find('\n', secondLine) - lastTab);  // the first entry loses its last language
    {
        std::FILE* file = std::fopen(table.c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs(text.c_str(), file);
        std::fclose(file);
    }
    testsupport::ProgramRun run =
        testsupport::RunGame("--headless --seconds 1 --data-dir " + testsupport::ShellQuoted((dir / "data").string()),
                             "GEARLOFT_ASSETS_DIR=" + testsupport::ShellQuoted((dir / "assets").string()));
    // The command line itself is valid here, so the status is 1 and not 2. The message counts
    // lines from 1 and leaves the key out of the count: 8 texts remain of 9.
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("gearloft: i18n/languages.tsv, line 2 (Speedometer_t7): 8 texts, 9 expected"),
              std::string::npos)
        << run.output;
    fs::remove_all(dir);
}

}  // namespace
