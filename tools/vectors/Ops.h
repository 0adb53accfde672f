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

// Decodes the TEXT column escapes: \s space, \t tab, \n newline, \\ backslash.
std::string UnescapeText(const std::string& text);

}  // namespace vectors
