#pragma once
// Small pieces shared by the date and time-span pattern code (not part of the public clock API).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::pattern {

// How many times the character at `pos` repeats from there ("hh" -> 2).
std::size_t RepeatCount(std::string_view format, std::size_t pos);

// Reads the 'quoted' or "quoted" text that starts at `pos` (the opening quote); a backslash inside
// escapes the next character. Moves `pos` past the closing quote. Throws engine::FormatException
// when the quote is not closed.
std::string ReadQuoted(std::string_view format, std::size_t& pos);

// Appends `value` (not negative) with leading zeros up to `width` digits.
void AppendPadded(std::string& out, std::int64_t value, int width);

// Throws engine::FormatException with the given message.
[[noreturn]] void ThrowFormat(const std::string& message);

}  // namespace platform::pattern
