// Runs the reference-vector checker over the repository's copy of the vectors: every line of
// decimal arithmetic, conversion, number format, currency rule, rounding, time span and date must
// come out as the runtime the game was tuned with computed it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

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

    FILE* pipe = popen(("'" + tool + "' '" + vectors + "' 2>&1").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output, lastLine;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        output += buffer;
        lastLine = buffer;
    }
    const int status = pclose(pipe);

    EXPECT_EQ(lastLine, std::to_string(lines) + " passed, 0 failed\n") << output;
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
}

}  // namespace
