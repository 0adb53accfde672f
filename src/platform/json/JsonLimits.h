#pragma once
// Limits on JSON that comes from outside the game (the remote document, a settings file, a stored
// record). A text is checked before any parser sees it: the parser's own recursion (and the
// dumping of a parsed value) could otherwise run out of stack on a document of many thousand
// nested arrays. The game's own records nest a handful of levels and weigh a few kilobytes.
#include <cstddef>
#include <string_view>

namespace platform::json {

// Arrays and objects inside one another, counting the root.
inline constexpr std::size_t kMaxJsonDepth = 64;
// The whole text, in bytes.
inline constexpr std::size_t kMaxJsonBytes = 8 * 1024 * 1024;

// Throws engine::FormatException naming the depth or size limit when `text` goes beyond either,
// after one log line naming `what` was refused ("the remote configuration document"). Text that is
// merely malformed passes: the parser reports it.
void CheckJsonLimits(std::string_view text, std::string_view what);
// The size check alone, for a file that should not even be read into memory when too large.
void CheckJsonSize(std::size_t bytes, std::string_view what);

}  // namespace platform::json
