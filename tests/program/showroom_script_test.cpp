// The showroom played by the real program from a script (tests/data/showroom.txt), headless: in
// and out through the eye and back buttons, with a screenshot shared on the way.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/ProgramRunner.h"

namespace fs = std::filesystem;

namespace {

TEST(ShowroomScriptTest, InAndOutOfTheShowroomWithAScreenshotShared) {
    const fs::path dir =
        fs::temp_directory_path() / ("gearloft-showroom-script-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const fs::path script = fs::path(GEARLOFT_TEST_DATA_DIR) / "showroom.txt";
    testsupport::ProgramRun run =
        testsupport::RunGame("--headless --consent yes --data-dir " + testsupport::ShellQuoted(dir.string()) +
                             " --script " + testsupport::ShellQuoted(script.string()));
    ASSERT_EQ(run.status, 0) << run.output;  // every expectation of the script held
    EXPECT_NE(run.output.find("Eye button clicked"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("On Share Button clicked"), std::string::npos) << run.output;
    // A headless device keeps the turntable still unless the player chose a speed.
    EXPECT_NE(run.output.find("speedText\t0\u00b0/s\n"), std::string::npos) << run.output;
    // The frame went to the data folder as a picture of the whole screen.
    std::ifstream png(dir / "screen.png", std::ios::binary);
    ASSERT_TRUE(png) << "no screen.png in the data folder";
    char signature[8] = {};
    png.read(signature, sizeof signature);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    fs::remove_all(dir);
}

}  // namespace
