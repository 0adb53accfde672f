// gearloft-vectors FILE: checks every line of a reference-vector file against the game's own number,
// currency and date code. Prints one line per mismatch and a last line "N passed, N failed"; the
// exit status is 1 when any line failed (2 when the file cannot be read).
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "Ops.h"
#include "platform/engine/Exceptions.h"

namespace {

using vectors::Columns;

// How many columns after the op name are inputs; the rest are the expected outputs.
std::size_t InputCount(const std::string& op, std::size_t columns) {
    static const std::map<std::string, std::size_t> kInputs = {
        {"dec_d", 1},      {"dec_fd", 1},     {"dec_f", 1},  {"add", 2},      {"sub", 2},     {"mul", 2},
        {"div", 2},        {"tostr", 3},      {"cmp", 2},    {"parse", 1},    {"parse_e", 1}, {"sfmt", 2},
        {"fnc", 1},        {"cur", 2},        {"ftostr", 1}, {"dtostr", 1},   {"fmulk", 2},   {"ts_s", 1},
        {"ts_f", 1},       {"dt_fmt", 2},     {"dt_U", 2},   {"dt_parse", 1}, {"roundq", 2},  {"round", 2},
        {"roundmul_f", 2}, {"roundmul_d", 2},
    };
    if (op == "fmt") return columns == 2 ? 1 : 2;  // "fmt X" is the currency display of X
    const auto found = kInputs.find(op);
    return found == kInputs.end() ? 0 : found->second;
}

Columns SplitTabs(const std::string& line) {
    Columns parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        parts.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return parts;
        start = tab + 1;
    }
}

std::string Join(const Columns& columns) {
    std::string text;
    for (std::size_t i = 0; i < columns.size(); ++i) text += (i == 0 ? "\"" : " \"") + columns[i] + "\"";
    return text;
}

// What our code answers, exceptions written the way the vector file writes them.
Columns Evaluate(const vectors::OpFn& op, const Columns& inputs) {
    try {
        return op(inputs);
    } catch (const engine::OverflowException&) {
        return {"OVERFLOW"};
    } catch (const engine::GameException& e) {
        return {std::string("ERROR:") + e.TypeName()};
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: gearloft-vectors FILE\n";
        return 2;
    }
    std::ifstream file(argv[1]);
    if (!file) {
        std::cerr << "gearloft-vectors: cannot read " << argv[1] << "\n";
        return 2;
    }
    vectors::OpTable table;
    vectors::RegisterNumberOps(table);
    vectors::RegisterDateOps(table);

    int passed = 0, failed = 0;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const Columns parts = SplitTabs(line);
        const std::string& opName = parts[0];
        const Columns columns(parts.begin() + 1, parts.end());
        const std::size_t inputCount = InputCount(opName, columns.size());
        const auto op = table.find(opName);
        std::string problem;
        if (op == table.end() || inputCount == 0) {
            problem = "unknown op";
        } else if (columns.size() <= inputCount) {
            problem = "no expected output";
        } else {
            const Columns inputs(columns.begin(), columns.begin() + static_cast<std::ptrdiff_t>(inputCount));
            const Columns expected(columns.begin() + static_cast<std::ptrdiff_t>(inputCount), columns.end());
            try {
                const Columns actual = Evaluate(op->second, inputs);
                if (actual != expected) problem = "expected " + Join(expected) + ", got " + Join(actual);
            } catch (const std::exception& e) {
                problem = std::string("cannot evaluate: ") + e.what();
            }
        }
        if (problem.empty()) {
            ++passed;
        } else {
            ++failed;
            std::cout << "line " << number << ": " << opName << " " << Join(columns) << ": " << problem
                      << "\n";
        }
    }
    std::cout << passed << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}
