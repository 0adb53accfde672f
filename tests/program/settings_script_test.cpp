// The settings played by the real program from a script (tests/data/settings.txt): the music dial
// turned with a drag, the language screen opened and closed, and the dial's angle kept once the
// settings close.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/ProgramRunner.h"
#include "support/StoredPrefs.h"

namespace fs = std::filesystem;

namespace {

TEST(SettingsScriptTest, TheMusicDialTurnsAndIsKeptWhenTheSettingsClose) {
    const fs::path dir = fs::temp_directory_path() / ("gearloft-settings-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const fs::path script = fs::path(GEARLOFT_TEST_DATA_DIR) / "settings.txt";
    testsupport::ProgramRun run =
        testsupport::RunGame("--headless --consent yes --data-dir " + testsupport::ShellQuoted(dir.string()) +
                             " --script " + testsupport::ShellQuoted(script.string()));
    ASSERT_EQ(run.status, 0) << run.output;  // every expectation of the script held
    EXPECT_NE(run.output.find("Language Button Clicked"), std::string::npos) << run.output;
    // The first-run angle was 170; the drag left the dial at the top.
    EXPECT_EQ(testsupport::StoredText(dir / "prefs.sqlite", "Music"), "90.0") << run.output;
    fs::remove_all(dir);
}

}  // namespace
