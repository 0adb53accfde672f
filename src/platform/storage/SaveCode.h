#pragma once
// A save as a text code the player can keep or move to another device:
//   "GEARLOFT-<version>-" then base64 of: "GLSV", the payload's length and CRC-32 (4 bytes each,
//   little-endian), then the payload compressed with zlib.
// The payload lists every key with its kind and value. Reading a code is a pure function of its
// text: a code from outside is bounded (its length, the payload's declared and actual length, the
// number and size of entries) before anything is inflated, and any fault gives an error, never a
// partial result.
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "platform/storage/StoreBackups.h"

namespace platform {

struct SaveCodeLimits {
    static constexpr int kVersion = 1;
    static constexpr std::size_t kMaxCodeLength = 512 * 1024;      // characters of pasted text
    static constexpr std::size_t kMaxPayloadBytes = 4 * 1024 * 1024;  // inflated
    static constexpr std::size_t kMaxEntries = 100'000;
    static constexpr std::size_t kMaxKeyBytes = 1024;
};

enum class SaveCodeError {
    Empty,         // nothing but blanks
    TooLong,       // longer than kMaxCodeLength
    NotASaveCode,  // no "GEARLOFT-<n>-" in front, or not base64
    NewerVersion,  // written by a newer game
    Damaged,       // the data does not inflate or does not hold entries
    BadChecksum,   // inflates, but not to what was written
};

// The language-table key of the message the player reads for `error`.
const char* SaveCodeErrorKey(SaveCodeError error);
// A plain English line for the log.
const char* SaveCodeErrorText(SaveCodeError error);

std::string EncodeSaveCode(const StoreEntries& entries);

// Leading and trailing blanks and line breaks inside the base64 are allowed (a pasted code).
std::variant<StoreEntries, SaveCodeError> DecodeSaveCode(std::string_view text);

}  // namespace platform
