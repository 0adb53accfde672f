// Runs the time-span and date lines of the reference vectors through the checker's own date ops.
// The vectors were made with TZ=UTC, so the test runs in that zone.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ScopedTimeZone.h"
#include "platform/engine/Exceptions.h"

// The checker's date ops, compiled into the tests as well.
#include "../../../tools/vectors/DateOps.cpp"

namespace {

struct VectorLine {
    int lineNumber = 0;
    std::string op;
    std::vector<std::string> columns;  // inputs then expected outputs
};

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        parts.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return parts;
        start = tab + 1;
    }
}

std::vector<VectorLine> ReadDateLines() {
    std::ifstream file(std::string(GEARLOFT_TEST_DATA_DIR) + "/decimal-vectors.tsv");
    std::vector<VectorLine> lines;
    std::string text;
    for (int number = 1; std::getline(file, text); ++number) {
        if (text.rfind("ts_", 0) != 0 && text.rfind("dt_", 0) != 0) continue;
        std::vector<std::string> parts = SplitTabs(text);
        VectorLine line{number, parts.front(), {parts.begin() + 1, parts.end()}};
        lines.push_back(std::move(line));
    }
    return lines;
}

std::size_t InputCount(const std::string& op) {
    return op == "dt_fmt" || op == "dt_U" ? 2 : 1;
}

// What the op answers, with exceptions written the way the vector file writes them.
std::vector<std::string> RunOp(const vectors::OpFn& op, const vectors::Columns& inputs) {
    try {
        return op(inputs);
    } catch (const engine::OverflowException&) {
        return {"OVERFLOW"};
    } catch (const engine::GameException& e) {
        return {std::string("ERROR:") + e.TypeName()};
    }
}

TEST(DateVectors, EveryTimeSpanAndDateLineMatches) {
    testsupport::ScopedTimeZone utc("UTC");
    vectors::OpTable table;
    vectors::RegisterDateOps(table);

    const std::vector<VectorLine> lines = ReadDateLines();
    ASSERT_GE(lines.size(), 30u) << "the vector file was not found or lost its date lines";
    for (const VectorLine& line : lines) {
        SCOPED_TRACE("vector line " + std::to_string(line.lineNumber) + ": " + line.op);
        ASSERT_TRUE(table.count(line.op)) << "no op registered";
        const std::size_t inputs = InputCount(line.op);
        ASSERT_GE(line.columns.size(), inputs + 1);
        const vectors::Columns in(line.columns.begin(), line.columns.begin() + inputs);
        const std::vector<std::string> expected(line.columns.begin() + inputs, line.columns.end());
        EXPECT_EQ(RunOp(table.at(line.op), in), expected);
    }
}

}  // namespace
