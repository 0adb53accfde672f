/*
 * Scans and prints the small pieces of a format pattern; the caller owns the position, which only
 * ReadQuoted moves.
 */
#include "platform/clock/FormatPattern.h"

#include <fmt/format.h>

#include "platform/engine/Exceptions.h"

namespace platform::pattern {

std::size_t RepeatCount(std::string_view format, std::size_t pos) {
    std::size_t end = pos;
    while (end < format.size() && format[end] == format[pos]) ++end;
    return end - pos;
}

std::string ReadQuoted(std::string_view format, std::size_t& pos) {
    const char quote = format[pos++];
    std::string text;
    while (pos < format.size()) {
        char c = format[pos++];
        if (c == quote) return text;
        if (c == '\\') {
            // A backslash at the very end has nothing to escape, so it counts as an unclosed quote
            // and reaches the throw below.
            if (pos >= format.size()) break;
            c = format[pos++];
        }
        text += c;
    }
    ThrowFormat(fmt::format("Cannot find a matching quote character for the character '{}'.", quote));
}

// The width is a minimum: 123 with width 2 prints "123".
void AppendPadded(std::string& out, std::int64_t value, int width) {
    out += fmt::format("{:0{}}", value, width);
}

void ThrowFormat(const std::string& message) {
    throw engine::FormatException(message);
}

}  // namespace platform::pattern
