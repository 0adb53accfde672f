/*
 * Measures a text's size and bracket depth without parsing it. FindExcessSize and FindExcess only
 * return the reason as text, and Refuse alone logs and throws it, so both public checks fail in
 * the same way. The size comes first, so an oversized text is not scanned at all.
 */
#include "platform/json/JsonLimits.h"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Log.h"

namespace platform::json {
namespace {

// Why a text of that size is refused, or nothing.
std::optional<std::string> FindExcessSize(std::size_t bytes) {
    if (bytes <= kMaxJsonBytes) return std::nullopt;
    return fmt::format("JSON text of {} bytes is refused: the limit is {} bytes", bytes, kMaxJsonBytes);
}

// Why the text is refused, or nothing. One pass over the bytes; brackets inside strings (with
// their escapes) do not count.
std::optional<std::string> FindExcess(std::string_view text) {
    if (auto excess = FindExcessSize(text.size())) return excess;
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The byte after a backslash is passed over, whatever it is, so an escaped quote does
            // not end the string and a bracket behind it stays uncounted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                // 64 open levels pass; the 65th is refused at its opening bracket, without reading
                // on.
                if (++depth > kMaxJsonDepth)
                    return fmt::format("JSON text nested deeper than {} levels is refused", kMaxJsonDepth);
                break;
            case ']':
            case '}':
                // Depth is unsigned: stray closing brackets would wrap it to a huge value, and
                // merely malformed text could then be refused as too deep.
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return std::nullopt;
}

[[noreturn]] void Refuse(std::string_view what, std::size_t bytes, const std::string& excess) {
    engine::Debug::LogWarning(fmt::format("Refused {} ({} bytes): {}", what, bytes, excess));
    throw engine::FormatException(excess);
}

}  // namespace

void CheckJsonLimits(std::string_view text, std::string_view what) {
    if (const std::optional<std::string> excess = FindExcess(text)) Refuse(what, text.size(), *excess);
}

void CheckJsonSize(std::size_t bytes, std::string_view what) {
    if (const std::optional<std::string> excess = FindExcessSize(bytes)) Refuse(what, bytes, *excess);
}

}  // namespace platform::json
