#pragma once
// The reference-vector checker: each op name of a vector file maps to a function that takes the
// input columns and returns the output columns as our code computes them. An exception thrown by
// the op is turned into "OVERFLOW" (engine::OverflowException) or "ERROR:<TypeName>" by the caller.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vectors {

using Columns = std::vector<std::string>;
using OpFn = std::function<Columns(const Columns& inputs)>;
using OpTable = std::map<std::string, OpFn>;

// Decimal arithmetic, conversions, number formats and rounding (dec_*, add, sub, mul, div, tostr,
// cmp, parse*, fmt, sfmt, fnc, cur, ftostr, dtostr, fmulk, roundq, round, roundmul_*).
void RegisterNumberOps(OpTable& table);
// Time spans and dates (ts_*, dt_*).
void RegisterDateOps(OpTable& table);

// Decodes the TEXT column escapes: \s space, \t tab, \n newline, \\ backslash. Inline, so the unit
// tests that run single ops need not link the checker's main program.
inline std::string UnescapeText(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        switch (text[++i]) {
            case 's': out += ' '; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case '\\': out += '\\'; break;
            default:
                out += '\\';
                out += text[i];
                break;
        }
    }
    return out;
}

}  // namespace vectors
