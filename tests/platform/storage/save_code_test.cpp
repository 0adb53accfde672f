// Save codes: a store goes out and comes back exactly; every kind of bad code is refused with its
// own reason, including codes built to make the reader unpack far more than a save holds.
#include <gtest/gtest.h>
#include <zlib.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/storage/SaveCode.h"

namespace {

using platform::DecodeSaveCode;
using platform::EncodeSaveCode;
using platform::SaveCodeError;
using platform::SaveCodeLimits;
using platform::StoreEntries;

// The position of a character is its six-bit value: A is 0, a is 26, 0 is 52.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The test's own base64 and framing, so that it can build codes the encoder never writes.
std::string Base64(const std::string& bytes) {
    std::string out;
    // Three bytes become four characters. "GLS" is 0x474C53, which splits into 17, 52, 49 and 19
    // and gives "R0xT".
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // The cast to unsigned char keeps bytes from 0x80 upwards from becoming negative and
        // spoiling the higher bits.
        std::uint32_t n = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        // A missing second or third byte is shown by "=", so a single leftover byte gives two
        // characters and "==".
        out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
    }
    return out;
}

void PutU32(std::string& out, std::uint32_t v) {
    // Lowest byte first: 1024 is written as 00 04 00 00.
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

std::string Deflated(const std::string& bytes) {
    // compressBound gives the worst case for the buffer. compress2 then overwrites size with the
    // length really used, to which the text is cut afterwards.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              static_cast<uLong>(bytes.size()), 9);
    out.resize(size);
    return out;
}

// A code around `payload` with the given declared length and checksum.
std::string Framed(const std::string& payload, std::uint32_t declaredLength, std::uint32_t checksum,
                   const std::string& version = "1") {
    // Twelve bytes precede the compressed payload: the magic, the length and the checksum. The
    // last two are taken as given and not computed, so that a test can make them disagree with the
    // payload.
    std::string data = "GLSV";
    PutU32(data, declaredLength);
    PutU32(data, checksum);
    data += Deflated(payload);
    return "GEARLOFT-" + version + "-" + Base64(data);
}

std::uint32_t Crc(const std::string& bytes) {
    // Taken over the payload before compression, starting from 0 as zlib expects for a new
    // checksum.
    return static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

// One text entry as the payload holds it.
std::string TextRecord(const std::string& key, const std::string& value) {
    // The layout is kind, key length, key, value length, value. For "user_total_cell" and "100"
    // that is 1 + 4 + 15 + 4 + 3 = 27 bytes.
    std::string out = "t";
    PutU32(out, static_cast<std::uint32_t>(key.size()));
    out += key;
    PutU32(out, static_cast<std::uint32_t>(value.size()));
    return out + value;
}

// Entries of all three kinds, with values that a careless format would lose: the smallest int, the
// smallest float above zero, bytes that are not valid text, and an empty key.
StoreEntries ASave() {
    return StoreEntries{
        {"user_total_cell", std::string("123456789012345678901234.50")},
        {"gameData", std::string(R"({"userDiamonds":100,"currentSelectedVehicle":"sedan"})")},
        {"TIRES-currentTotalActiveCells", 10},
        {"negative", std::numeric_limits<int>::min()},
        {"Sound", 0.1f},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"odd bytes", std::string("a\0b\xff\xfe", 5)},
        {"", std::string("an empty key is still a key")},
    };
}

TEST(SaveCode, GivesBackExactlyTheEntriesItWasMadeOf) {
    const StoreEntries save = ASave();
    const std::string code = EncodeSaveCode(save);
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(code.rfind("GEARLOFT-1-", 0), 0u) << code;
    auto decoded = DecodeSaveCode(code);
    ASSERT_TRUE(std::holds_alternative<StoreEntries>(decoded));
    EXPECT_EQ(std::get<StoreEntries>(decoded), save);
    // Pasted with line breaks and blanks around it, it still reads.
    std::string wrapped = "\n  " + code.substr(0, 30) + "\r\n" + code.substr(30) + "  \n";
    auto rewrapped = DecodeSaveCode(wrapped);
    ASSERT_TRUE(std::holds_alternative<StoreEntries>(rewrapped));
    EXPECT_EQ(std::get<StoreEntries>(rewrapped), save);
    // A float's bits survive, NaN included.
    StoreEntries nan{{"nan", std::numeric_limits<float>::quiet_NaN()}};
    auto nanBack = DecodeSaveCode(EncodeSaveCode(nan));
    ASSERT_TRUE(std::holds_alternative<StoreEntries>(nanBack));
    // NaN is unequal even to itself, so comparing the two maps would fail although the value came
    // back.
    EXPECT_TRUE(std::isnan(std::get<float>(std::get<StoreEntries>(nanBack).at("nan"))));
    // An empty store is a save too.
    auto empty = DecodeSaveCode(EncodeSaveCode({}));
    ASSERT_TRUE(std::holds_alternative<StoreEntries>(empty));
    EXPECT_TRUE(std::get<StoreEntries>(empty).empty());
}

TEST(SaveCode, RefusesEveryBadCodeWithItsReason) {
    const std::string good = EncodeSaveCode(ASave());
    // The part after the prefix is reused below behind other versions, so those codes differ from
    // a good one in nothing else.
    const std::string body = good.substr(std::string("GEARLOFT-1-").size());
    std::string flipped = good;
    // Chooses a letter that differs from the one present, so the code is certain to change.
    flipped[flipped.size() / 2] = flipped[flipped.size() / 2] == 'A' ? 'B' : 'A';
    const std::string payload = TextRecord("user_total_cell", "100");
    struct Case {
        const char* what;
        std::string code;
        SaveCodeError error;
    };
    // The row that is far too long lacks the prefix as well, yet must give TooLong, so length is
    // judged before form. The framed rows start from the 27-byte payload: the wrong lengths
    // declare 26 and 28, and the doubled key makes 54 bytes. Where a row changes the payload, its
    // checksum is computed anew, so that the checksum is not what gets it refused.
    const Case cases[] = {
        {"nothing", "", SaveCodeError::Empty},
        {"blanks", " \n\t ", SaveCodeError::Empty},
        {"far too long", std::string(SaveCodeLimits::kMaxCodeLength + 1, 'A'), SaveCodeError::TooLong},
        {"some other text", "hello, world", SaveCodeError::NotASaveCode},
        {"no version", "GEARLOFT--" + body, SaveCodeError::NotASaveCode},
        {"version zero", "GEARLOFT-0-" + body, SaveCodeError::NotASaveCode},
        {"not base64", "GEARLOFT-1-" + body.substr(0, 8) + "*!" + body.substr(8), SaveCodeError::NotASaveCode},
        {"padding inside", "GEARLOFT-1-AB==" + body, SaveCodeError::NotASaveCode},
        {"a newer game's", "GEARLOFT-2-" + body, SaveCodeError::NewerVersion},
        {"a much newer game's", "GEARLOFT-1234-" + body, SaveCodeError::NewerVersion},
        {"cut short", good.substr(0, good.size() - 12), SaveCodeError::Damaged},
        {"one letter changed", flipped, SaveCodeError::Damaged},
        {"no header", "GEARLOFT-1-" + Base64("GLS"), SaveCodeError::Damaged},
        {"another magic", "GEARLOFT-1-" + Base64("XXXX" + std::string(8, '\0') + Deflated(payload)), SaveCodeError::Damaged},
        {"a wrong checksum", Framed(payload, payload.size(), Crc(payload) ^ 1), SaveCodeError::BadChecksum},
        {"a length too short", Framed(payload, payload.size() - 1, Crc(payload)), SaveCodeError::Damaged},
        {"a length too long", Framed(payload, payload.size() + 1, Crc(payload)), SaveCodeError::Damaged},
        {"entries that run past the end",
         Framed(payload.substr(0, payload.size() - 1), payload.size() - 1, Crc(payload.substr(0, payload.size() - 1))),
         SaveCodeError::Damaged},
        {"an unknown kind", Framed("x" + payload.substr(1), payload.size(), Crc("x" + payload.substr(1))),
         SaveCodeError::Damaged},
        {"a key twice", Framed(payload + payload, 2 * payload.size(), Crc(payload + payload)), SaveCodeError::Damaged},
    };
    for (const Case& c : cases) {
        auto result = DecodeSaveCode(c.code);
        // Asserted, because std::get throws when the result holds entries instead of an error.
        ASSERT_TRUE(std::holds_alternative<SaveCodeError>(result)) << c.what;
        EXPECT_EQ(std::get<SaveCodeError>(result), c.error) << c.what << ": " << platform::SaveCodeErrorText(std::get<SaveCodeError>(result));
        // Each error in the table must also have a key that is not empty.
        EXPECT_NE(std::string(platform::SaveCodeErrorKey(c.error)), "") << c.what;
    }
}

// A small code that would unpack into gigabytes: the declared length bounds what is inflated, and
// a stream longer than it declares is refused.
TEST(SaveCode, ABombIsRefusedWithoutBeingUnpacked) {
    const std::string zeros(8 * 1024 * 1024, '\0');  // 8 MB of zeros deflate to about 8 KB
    // Length and checksum are both true here, so the refusal can rest only on the size, 8388608
    // bytes.
    const std::string overDeclared = Framed(zeros, static_cast<std::uint32_t>(zeros.size()), Crc(zeros));
    // Ensures that the code is not turned away merely for its own length.
    EXPECT_LT(overDeclared.size(), SaveCodeLimits::kMaxCodeLength);
    auto big = DecodeSaveCode(overDeclared);
    ASSERT_TRUE(std::holds_alternative<SaveCodeError>(big));
    EXPECT_EQ(std::get<SaveCodeError>(big), SaveCodeError::Damaged);

    // The checksum fits the first 1024 zeros. A reader that stopped at the declared length would
    // find everything in order, so it has to notice that the stream goes on.
    const std::string underDeclared = Framed(zeros, 1024, Crc(zeros.substr(0, 1024)));
    auto lying = DecodeSaveCode(underDeclared);
    ASSERT_TRUE(std::holds_alternative<SaveCodeError>(lying));
    EXPECT_EQ(std::get<SaveCodeError>(lying), SaveCodeError::Damaged);

    // Declares 4294967295 bytes, the most the field can hold, for a payload of 16. The number must
    // be refused and not taken as a size to reserve.
    const std::string hugeDeclared = Framed(zeros.substr(0, 16), 0xffffffffu, 0);
    auto huge = DecodeSaveCode(hugeDeclared);
    ASSERT_TRUE(std::holds_alternative<SaveCodeError>(huge));
    EXPECT_EQ(std::get<SaveCodeError>(huge), SaveCodeError::Damaged);
}

// A typical save of the game: a few hundred keys, most of them numbers, code of a few kilobytes.
TEST(SaveCode, ATypicalSaveMakesAShortCode) {
    StoreEntries save;
    // Four keys for each of 106 parts make 424 entries.
    for (int part = 0; part < 106; ++part) {
        const std::string name = "PART_" + std::to_string(part);
        // The remainder is taken first, so the values run from 0 to 60 in tens; part 8 gives 10.
        save[name + "-currentTotalActiveCells"] = part % 7 * 10;
        // A 1 followed by up to 19 zeros, kept as text because the longest do not fit an int. Part
        // 25 gives "100000".
        save[name + "-currentCostAdded"] = std::string("1") + std::string(static_cast<std::size_t>(part % 20), '0');
        save[name + "-elementStatus"] = part % 3;
        save[name + "-cellsBoostPerUpgrade"] = std::string("0");
    }
    const std::string code = EncodeSaveCode(save);
    EXPECT_LT(code.size(), 8000u) << code.size();
    auto back = DecodeSaveCode(code);
    ASSERT_TRUE(std::holds_alternative<StoreEntries>(back));
    EXPECT_EQ(std::get<StoreEntries>(back), save);
}

}  // namespace
