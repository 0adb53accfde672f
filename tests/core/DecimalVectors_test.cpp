// Runs the reference-vector checker over the repository's copy of the vectors: every line of
// decimal arithmetic, conversion, number format, currency rule, rounding, time span and date must
// come out as the runtime the game was tuned with computed it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/ProgramRunner.h"

namespace {

int CountDataLines(const std::string& path) {
    std::ifstream file(path);
    int count = 0;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line[0] != '#') ++count;
    }
    return count;
}

TEST(DecimalVectorsTest, EveryReferenceLinePasses) {
    const std::string tool = std::string(GEARLOFT_TOOLS_DIR) + "/gearloft-vectors";
    const std::string vectors = std::string(GEARLOFT_TEST_DATA_DIR) + "/decimal-vectors.tsv";
    ASSERT_TRUE(std::filesystem::exists(tool)) << tool << " is missing: build the gearloft-vectors target";
    const int lines = CountDataLines(vectors);
    ASSERT_GT(lines, 300);

    const testsupport::ProgramRun run =
        testsupport::RunShell(testsupport::ShellQuoted(tool) + " " + testsupport::ShellQuoted(vectors));
    const std::string& output = run.output;
    // The summary is the last line.
    const std::string summary = std::to_string(lines) + " passed, 0 failed\n";
    EXPECT_TRUE(output == summary || output.ends_with("\n" + summary)) << output;
    EXPECT_EQ(run.status, 0) << output;
}

}  // namespace
