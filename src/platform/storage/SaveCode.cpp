/*
 * Turns a store's entries into a text code that can be pasted, and back. Encoding serializes the
 * entries, puts a header before the compressed payload and writes the whole as base64 behind a
 * prefix and version. Decoding undoes these steps in reverse and stops at the first failure, so
 * each step relies on what the earlier ones checked. The two directions share one byte order and
 * record layout, so a change to either side needs the same change in the other.
 */
#include "platform/storage/SaveCode.h"

#include <zlib.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

namespace platform {
namespace {

constexpr std::string_view kPrefix = "GEARLOFT-";
constexpr std::string_view kMagic = "GLSV";
// Four bytes for each field, so the length sits at offset 4, the checksum at 8 and the zlib stream
// starts at 12.
constexpr std::size_t kHeaderBytes = 12;  // magic, length, CRC-32
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Lowest byte first on any machine: 258 is written as 02 01 00 00.
void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

// Does no bounds check: the caller must know that four bytes are there from `at` on. The unsigned
// char cast keeps bytes from 0x80 up from sign-extending over the higher ones.
std::uint32_t GetU32(std::string_view in, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return v;
}

std::uint32_t Crc32(std::string_view bytes) {
    return static_cast<std::uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

// ---------------------------------------------------------------- payload: one record an entry
// kind ('i', 'f', 't'), key length (4 bytes), key, then 4 bytes of int or float, or a text's
// length (4 bytes) and its bytes.

std::string Serialize(const StoreEntries& entries) {
    // An int 5 under the key "hp" becomes 'i', 02 00 00 00, "hp", 05 00 00 00: eleven bytes.
    std::string out;
    for (const auto& [key, value] : entries) {
        if (std::holds_alternative<int>(value)) {
            out += 'i';
        } else if (std::holds_alternative<float>(value)) {
            out += 'f';
        } else {
            out += 't';
        }
        PutU32(out, static_cast<std::uint32_t>(key.size()));
        out += key;
        if (const int* i = std::get_if<int>(&value)) {
            // A negative int travels as its 32-bit pattern, -1 as ff ff ff ff, and the cast in
            // Deserialize turns it back.
            PutU32(out, static_cast<std::uint32_t>(*i));
        } else if (const float* f = std::get_if<float>(&value)) {
            // The bits are copied, not a decimal text, so the float comes back without rounding.
            PutU32(out, std::bit_cast<std::uint32_t>(*f));
        } else {
            const std::string& text = std::get<std::string>(value);
            PutU32(out, static_cast<std::uint32_t>(text.size()));
            out += text;
        }
    }
    return out;
}

std::optional<StoreEntries> Deserialize(std::string_view in) {
    StoreEntries entries;
    std::size_t at = 0;
    // Each advance of `at` is tested here first, so `at` never passes the end and the subtraction
    // cannot wrap.
    auto take = [&](std::size_t n) { return in.size() - at >= n; };
    while (at < in.size()) {
        // The five bytes are the kind and the key length. The entry count is tested before another
        // record is read.
        if (entries.size() >= SaveCodeLimits::kMaxEntries || !take(5)) return std::nullopt;
        const char kind = in[at];
        const std::uint32_t keyLength = GetU32(in, at + 1);
        at += 5;
        // Four bytes more than the key are required because every kind has a word there: the
        // number itself or a text's length.
        if (keyLength > SaveCodeLimits::kMaxKeyBytes || !take(keyLength + 4)) return std::nullopt;
        std::string key(in.substr(at, keyLength));
        at += keyLength;
        const std::uint32_t word = GetU32(in, at);
        at += 4;
        StoredValue value;
        if (kind == 'i') {
            value = static_cast<int>(word);
        } else if (kind == 'f') {
            value = std::bit_cast<float>(word);
        } else if (kind == 't') {
            if (!take(word)) return std::nullopt;
            value = std::string(in.substr(at, word));
            at += word;
        } else {
            return std::nullopt;
        }
        // Keys come in order and once each, as the encoder writes them.
        if (!entries.empty() && !(entries.rbegin()->first < key)) return std::nullopt;
        // The order check above makes this key the largest so far, so the end is the right hint
        // and no duplicate can be silently dropped.
        entries.emplace_hint(entries.end(), std::move(key), std::move(value));
    }
    return entries;
}

// ---------------------------------------------------------------- base64

std::string Base64(std::string_view bytes) {
    std::string out;
    // Each started group of three bytes takes four characters: 4 bytes need 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Up to three bytes are packed into 24 bits and cut into four groups of six, missing bytes
        // counting as zero. The single byte 0x47 gives the groups 17 and 48, hence "Rw==".
        std::uint32_t n = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
    }
    return out;
}

// The inverse of kAlphabet, so the two must agree; -1 marks a character outside it.
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Strict: padding only at the end, blanks skipped, anything else refused.
std::optional<std::string> FromBase64(std::string_view text) {
    std::string out;
    std::uint32_t bits = 0;
    int count = 0, padding = 0;
    for (char c : text) {
        if (IsBlank(c)) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const int v = Base64Value(c);
        if (v < 0 || padding > 0) return std::nullopt;
        bits = (bits << 6) | static_cast<std::uint32_t>(v);
        if (++count == 4) {
            out += static_cast<char>((bits >> 16) & 0xff);
            out += static_cast<char>((bits >> 8) & 0xff);
            out += static_cast<char>(bits & 0xff);
            bits = 0;
            count = 0;
        }
    }
    // One leftover character carries six bits, less than a byte. Leftovers and padding must fill a
    // group of four: "Rw==" passes, "Rw" and "Rw=" do not.
    if (count == 1 || padding > 2 || (count != 0 && count + padding != 4) || (count == 0 && padding != 0))
        return std::nullopt;
    // Two characters hold 12 bits, the low four being filler: "Rw" gives 1136, and 1136 >> 4 is
    // 0x47.
    if (count == 2) out += static_cast<char>((bits >> 4) & 0xff);
    // Three characters hold 18 bits: two bytes and two filler bits at the bottom.
    if (count == 3) {
        out += static_cast<char>((bits >> 10) & 0xff);
        out += static_cast<char>((bits >> 2) & 0xff);
    }
    return out;
}

// ---------------------------------------------------------------- zlib

std::string Deflate(std::string_view bytes) {
    // The worst-case size comes first; compress2 then sets `size` to the bytes it used, and the
    // string is cut to that.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION);
    out.resize(size);
    return out;
}

// Inflates to exactly `length` bytes: a stream that wants to give more, or less, is refused.
std::optional<std::string> Inflate(std::string_view compressed, std::size_t length) {
    std::string out(length, '\0');
    std::array<char, 1> spare{};
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    int rc = inflate(&stream, Z_FINISH);
    if (rc == Z_BUF_ERROR && stream.avail_out == 0) {
        // Full: one more byte tells whether the stream ends here.
        stream.next_out = reinterpret_cast<Bytef*>(spare.data());
        // This byte is only a probe: if it gets filled, the stream holds more than `length` bytes.
        stream.avail_out = 1;
        rc = inflate(&stream, Z_FINISH);
        if (stream.avail_out == 0) rc = Z_DATA_ERROR;
    }
    // The input must be used up as well, so extra bytes behind a complete stream are refused.
    // inflateEnd comes before both returns to free zlib's state.
    const bool whole = rc == Z_STREAM_END && stream.total_out == length && stream.avail_in == 0;
    inflateEnd(&stream);
    if (!whole) return std::nullopt;
    return out;
}

}  // namespace

const char* SaveCodeErrorKey(SaveCodeError error) {
    switch (error) {
        case SaveCodeError::Empty: return "SaveCode_empty";
        case SaveCodeError::TooLong: return "SaveCode_too_long";
        case SaveCodeError::NotASaveCode: return "SaveCode_not_a_code";
        case SaveCodeError::NewerVersion: return "SaveCode_newer";
        case SaveCodeError::Damaged: return "SaveCode_damaged";
        case SaveCodeError::BadChecksum: return "SaveCode_checksum";
    }
    // Reached only by a value outside the listed cases.
    return "SaveCode_damaged";
}

const char* SaveCodeErrorText(SaveCodeError error) {
    switch (error) {
        case SaveCodeError::Empty: return "the code is empty";
        case SaveCodeError::TooLong: return "the code is too long to be a save";
        case SaveCodeError::NotASaveCode: return "the text is not a save code";
        case SaveCodeError::NewerVersion: return "the code comes from a newer version of the game";
        case SaveCodeError::Damaged: return "the code is damaged";
        case SaveCodeError::BadChecksum: return "the code fails its checksum";
    }
    return "the code is damaged";
}

std::string EncodeSaveCode(const StoreEntries& entries) {
    const std::string payload = Serialize(entries);
    std::string data(kMagic);
    // Length and checksum describe the payload before compression: the decoder sizes its output by
    // the one and tests the unpacked bytes with the other.
    PutU32(data, static_cast<std::uint32_t>(payload.size()));
    PutU32(data, Crc32(payload));
    data += Deflate(payload);
    return std::string(kPrefix) + std::to_string(SaveCodeLimits::kVersion) + "-" + Base64(data);
}

std::variant<StoreEntries, SaveCodeError> DecodeSaveCode(std::string_view text) {
    // Measured before trimming, so blanks around the code count towards the limit.
    if (text.size() > SaveCodeLimits::kMaxCodeLength) return SaveCodeError::TooLong;
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) return SaveCodeError::Empty;
    if (text.substr(0, kPrefix.size()) != kPrefix) return SaveCodeError::NotASaveCode;
    text.remove_prefix(kPrefix.size());
    // The version: one to four digits, then '-'.
    std::size_t digits = 0;
    int version = 0;
    // Reading up to five digits lets a number that is too long show as digits > 4, while the value
    // stays at most 99999 and fits an int. "0001" reads as 1.
    while (digits < text.size() && digits < 5 && text[digits] >= '0' && text[digits] <= '9')
        version = version * 10 + (text[digits++] - '0');
    if (digits == 0 || digits > 4 || digits >= text.size() || text[digits] != '-' || version < 1)
        return SaveCodeError::NotASaveCode;
    // Tested before the body is decoded, so a code with a higher version gets this answer whatever
    // its body holds.
    if (version > SaveCodeLimits::kVersion) return SaveCodeError::NewerVersion;
    const std::optional<std::string> data = FromBase64(text.substr(digits + 1));
    if (!data) return SaveCodeError::NotASaveCode;
    // The size test comes first because the header reads below need all twelve bytes.
    if (data->size() < kHeaderBytes || std::string_view(*data).substr(0, kMagic.size()) != kMagic)
        return SaveCodeError::Damaged;
    const std::uint32_t length = GetU32(*data, 4);
    const std::uint32_t checksum = GetU32(*data, 8);
    // The declared length bounds the inflation: no code makes the game unpack more than this.
    if (length > SaveCodeLimits::kMaxPayloadBytes) return SaveCodeError::Damaged;
    const std::optional<std::string> payload = Inflate(std::string_view(*data).substr(kHeaderBytes), length);
    if (!payload) return SaveCodeError::Damaged;
    // A match shows that the bytes are the ones the header describes, not that the records are
    // well formed; Deserialize still tests that.
    if (Crc32(*payload) != checksum) return SaveCodeError::BadChecksum;
    std::optional<StoreEntries> entries = Deserialize(*payload);
    if (!entries) return SaveCodeError::Damaged;
    return std::move(*entries);
}

}  // namespace platform
