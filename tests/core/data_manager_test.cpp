// The typed encodings the game keeps in the key-value store.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "CoreFixture.h"
#include "core/DataManager.h"
#include "core/Decimal.h"
#include "platform/clock/Clock.h"
#include "platform/engine/Exceptions.h"

namespace {

using core::DataManager;
using core::Decimal;
using platform::DateTime;

// Pins how typed values are written to the key-value store and what comes back when the stored
// text is missing or damaged. Tests either write through DataManager and inspect the raw entry
// with store(), or plant raw text and read it through DataManager. The answer to bad data depends
// on the type: decimals and longs quietly give the caller's default, dates give the default or the
// current time and leave a log entry, and broken object text throws. The fixture adds nothing to
// its base, and tests that need a fixed time install a fake clock themselves.
class DataManagerTest : public testsupport::CoreFixture {};

TEST_F(DataManagerTest, DecimalsKeepEveryStoredDigit) {
    // The trailing zero must survive, so the scale is stored along with the value; 1234.5 would be
    // numerically equal but a different text.
    DataManager::SetDecimal("d", Decimal::Parse("1234.50"));
    EXPECT_EQ(store().GetString("d"), "1234.50");
    // The default of 7 differs from the stored value, so a failed read can't pass unnoticed.
    const Decimal back = DataManager::GetDecimal("d", Decimal(7));
    EXPECT_EQ(back.ToString(), "1234.50");

    DataManager::SetDecimal("big", Decimal::MaxValue());
    EXPECT_EQ(DataManager::GetDecimal("big", Decimal()), Decimal::MaxValue());
    DataManager::SetDecimal("neg", Decimal::Parse("-0.0000001"));
    EXPECT_EQ(DataManager::GetDecimal("neg", Decimal()).ToString(), "-0.0000001");
}

TEST_F(DataManagerTest, UnreadableDecimalTextGivesTheDefault) {
    const Decimal fallback = Decimal::Parse("42.5");
    // The long number is 2^96, one more than 96 bits can hold, so it stands for overflow. The
    // others cover empty text, letters, a second point, an exponent without digits and a doubled
    // sign.
    for (const char* text : {"", "abc", "1.2.3", "1e", "79228162514264337593543950336", "--1"}) {
        store().SetString("d", text);
        EXPECT_EQ(DataManager::GetDecimal("d", fallback), fallback) << '"' << text << '"';
    }
    EXPECT_EQ(DataManager::GetDecimal("absent", fallback), fallback);
    store().SetFloat("float", 3.5f);  // another kind reads as absent
    EXPECT_EQ(DataManager::GetDecimal("float", fallback), fallback);
    // Surrounding spaces are tolerated, unlike the malformed texts above.
    store().SetString("spaced", " 12.5 ");
    EXPECT_EQ(DataManager::GetDecimal("spaced", fallback), Decimal::Parse("12.5"));
}

TEST_F(DataManagerTest, LongsAreDecimalDigitsAndBadTextGivesTheDefault) {
    // The smallest 64-bit value is written as a subtraction because its digits without the sign
    // don't fit a signed 64-bit literal.
    DataManager::SetLong("l", -9'223'372'036'854'775'807LL - 1);
    EXPECT_EQ(store().GetString("l"), "-9223372036854775808");
    EXPECT_EQ(DataManager::GetLong("l", 5), -9'223'372'036'854'775'807LL - 1);
    DataManager::SetLong("l", 10'000'000'000'000LL);
    EXPECT_EQ(DataManager::GetLong("l", 5), 10'000'000'000'000LL);

    // Spaces around the number and a single sign are accepted. A decimal point, trailing letters,
    // two signs, a hex prefix or 9223372036854775808, one above the largest value, all give the
    // default 5.
    const struct {
        const char* text;
        int64_t expected;
    } cases[] = {{" 42 ", 42}, {"+7", 7},  {"-7", -7}, {"", 5},
                 {"4.0", 5},   {"12a", 5}, {"+-1", 5}, {"9223372036854775808", 5},
                 {"0x10", 5}};
    for (const auto& c : cases) {
        store().SetString("l", c.text);
        EXPECT_EQ(DataManager::GetLong("l", 5), c.expected) << '"' << c.text << '"';
    }
    EXPECT_EQ(DataManager::GetLong("absent", -3), -3);
}

TEST_F(DataManagerTest, BooleansAreOneAndZero) {
    DataManager::SetBool("b", true);
    // Reading with -1 as default tells a stored 0 or 1 from an absent key.
    EXPECT_EQ(store().GetInt("b", -1), 1);
    DataManager::SetBool("b", false);
    EXPECT_EQ(store().GetInt("b", -1), 0);
    EXPECT_TRUE(DataManager::GetBool("absent", true));
    EXPECT_FALSE(DataManager::GetBool("absent", false));
    // Only 1 means true. The default is true here, so the false result shows that a stored 2 is
    // read as a value and not treated as absent.
    store().SetInt("two", 2);
    EXPECT_FALSE(DataManager::GetBool("two", true));
    store().SetInt("one", 1);
    EXPECT_TRUE(DataManager::GetBool("one", false));
}

TEST_F(DataManagerTest, TextsReadEmptyWhenAbsent) {
    EXPECT_EQ(DataManager::GetString("absent"), "");
    EXPECT_EQ(DataManager::GetString("absent", "##"), "##");
    DataManager::SetString("t", "value");
    EXPECT_EQ(DataManager::GetString("t"), "value");
    EXPECT_TRUE(DataManager::HasKey("t"));
    DataManager::DeleteKey("t");
    EXPECT_FALSE(DataManager::HasKey("t"));
    // Entries of two kinds are stored to show that the wipe is not limited to texts.
    DataManager::SetInt("i", 3);
    DataManager::SetFloat("f", 1.5f);
    DataManager::DeleteAllData();
    EXPECT_FALSE(DataManager::HasKey("i"));
    EXPECT_FALSE(DataManager::HasKey("f"));
}

TEST_F(DataManagerTest, DatesUseTheInvariantPatternWithoutZone) {
    // With day 5 and month 3 the stored text 03/05/2026 shows that the month comes first.
    DataManager::SetDate("when", DateTime(2026, 3, 5, 14, 7, 9));
    EXPECT_EQ(store().GetString("when"), "03/05/2026 14:07:09");
    const DateTime back = DataManager::GetDate("when");
    EXPECT_EQ(back, DateTime(2026, 3, 5, 14, 7, 9));
    // A three-digit year must be padded to 0987 to fit the fixed-width pattern and to be readable
    // again.
    DataManager::SetDate("early", DateTime(987, 12, 31, 0, 0, 1));
    EXPECT_EQ(store().GetString("early"), "12/31/0987 00:00:01");
    EXPECT_EQ(DataManager::GetDate("early"), DateTime(987, 12, 31, 0, 0, 1));
}

TEST_F(DataManagerTest, AnAbsentDateIsNowOrTheDefault) {
    platform::FakeClock clock(DateTime(2030, 6, 1, 8, 30, 0, platform::DateTimeKind::Local));
    // The clock is a local object, so it has to be uninstalled before the test returns or the
    // global pointer would outlive it.
    platform::Clock::Install(&clock);
    EXPECT_EQ(DataManager::GetDate("offline_game_time"), clock.LocalNow());
    const DateTime fallback(2001, 1, 1);
    EXPECT_EQ(DataManager::GetDate("offline_game_time", fallback), fallback);
    platform::Clock::Install(nullptr);
}

TEST_F(DataManagerTest, ACorruptDateReadsAsAbsentAndIsLogged) {
    platform::FakeClock clock(DateTime(2030, 6, 1, 8, 30, 0, platform::DateTimeKind::Local));
    platform::Clock::Install(&clock);
    // Besides empty and meaningless text, the list holds a year-first date, a month of 13 and a
    // date without leading zeros, so the pattern is matched strictly.
    for (const char* text :
         {"", "garbage", "2026-03-05 14:07:09", "13/05/2026 14:07:09", "3/5/2026 14:07:09"}) {
        store().SetString("offline_game_time", text);
        EXPECT_EQ(DataManager::GetDate("offline_game_time"), clock.LocalNow()) << text;
        EXPECT_EQ(DataManager::GetDate("offline_game_time", DateTime(2001, 1, 1)), DateTime(2001, 1, 1))
            << text;
    }
    // The log has to name the key, so a damaged entry can be traced.
    EXPECT_TRUE(engine::Debug::CapturedContains("offline_game_time"));
    platform::Clock::Install(nullptr);
    // The converter itself throws; it is GetDate that turns bad text into a fallback.
    EXPECT_THROW(DataManager::StringToDateTime("garbage"), engine::FormatException);
}

// A minimal serialisable record. Its initialisers double as the values a member keeps when the
// stored JSON lacks it.
struct Sample {
    int count = 0;
    std::string name = "fresh";
    float share = 0.1f;
    // One visitor function serves both writing and reading, so the references must be mutable. The
    // order of the calls is the order of members in the stored JSON.
    template <class V>
    void Fields(V& v) {
        v("count", count);
        v("name", name);
        v("share", share);
    }
};

TEST_F(DataManagerTest, ObjectsAreJsonAndNullWhenEmpty) {
    EXPECT_FALSE(DataManager::GetObject<Sample>("absent").has_value());
    // An empty text counts as no object, the same as an absent key, and does not throw.
    store().SetString("empty", "");
    EXPECT_FALSE(DataManager::GetObject<Sample>("empty").has_value());

    DataManager::SetObject("rec", Sample{3, "gear", 0.5f});
    // Compares the exact text, which fixes the member order and the absence of spaces. The share
    // of 0.5 has an exact binary form, so its printed digits are not in doubt.
    EXPECT_EQ(store().GetString("rec"), R"({"count":3,"name":"gear","share":0.5})");
    const std::optional<Sample> back = DataManager::GetObject<Sample>("rec");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->count, 3);
    EXPECT_EQ(back->name, "gear");
    EXPECT_FLOAT_EQ(back->share, 0.5f);

    // Only count is present, so name must still hold its initial "fresh".
    store().SetString("partial", R"({"count":9})");
    EXPECT_EQ(DataManager::GetObject<Sample>("partial")->name, "fresh");
    // Non-empty text that isn't JSON throws instead of reading as absent.
    store().SetString("broken", "##");
    EXPECT_THROW(DataManager::GetObject<Sample>("broken"), engine::FormatException);
}

}  // namespace
