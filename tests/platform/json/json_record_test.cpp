// Records to JSON text and back: field order, number texts, tolerant reading, and malformed input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Log.h"
#include "platform/json/JsonRecord.h"
#include "support/HostileJson.h"

namespace {

using platform::json::FromJson;
using platform::json::ToJson;

// A small record used alone, nested and in lists. Its Fields template names each member once to a
// visitor, and that one list serves both writing and reading, so a member left out of it is
// neither saved nor loaded.
struct Sub {
    int n = 0;
    std::string name;
    template <class V>
    void Fields(V& v) {
        v("n", n);
        v("name", name);
    }
    bool operator==(const Sub&) const = default;
};

// Field names out of alphabetical order, so that declared order is visible in the text.
struct Everything {
    int zInt = 0;
    // Needs a full 64-bit path in both directions; going through a double would lose the low
    // digits of large values.
    std::int64_t big = 0;
    float aFloat = 0;
    double dbl = 0;
    bool flag = false;
    std::string text;
    std::vector<int> list;
    // std::vector<bool> packs its elements into bits, so they cannot be bound to a bool& like the
    // elements of other vectors. It is here because such a list needs its own handling.
    std::vector<bool> flags;
    std::vector<std::string> words;
    Sub sub;
    std::vector<Sub> subs;
    template <class V>
    void Fields(V& v) {
        // The order of these calls is the order of the members in the text, so moving a line
        // changes the output that the first test compares.
        v("zInt", zInt);
        v("big", big);
        v("aFloat", aFloat);
        v("dbl", dbl);
        v("flag", flag);
        v("text", text);
        v("list", list);
        v("flags", flags);
        v("words", words);
        v("sub", sub);
        v("subs", subs);
    }
    // Compares all members, so the round-trip and "keeps the field" tests notice a change in any
    // of them, but a new member must also be added to Fields to be written.
    bool operator==(const Everything&) const = default;
};

// Gives every field a value other than its default, so a field that is skipped in reading or
// writing shows up as a difference.
Everything Sample() {
    Everything e;
    e.zInt = -7;
    // This is 2^53 + 1; a detour through a double would turn it into 9007199254740992.
    e.big = 9007199254740993;  // not representable as a double
    // The float must be formatted as a float: widened to a double first, 0.1f would come out as
    // 0.10000000149011612.
    e.aFloat = 0.1f;
    e.dbl = 0.1;
    e.flag = true;
    e.text = "quote \" backslash \\ newline \n ünï";
    e.list = {1, 2, 3};
    e.flags = {true, false};
    e.words = {"a", ""};
    e.sub = {3, "three"};
    e.subs = {{1, "one"}, {2, "two"}};
    return e;
}

TEST(JsonRecord, WritesCompactTextInDeclaredOrder) {
    EXPECT_EQ(
        ToJson(Sample()),
        R"({"zInt":-7,"big":9007199254740993,"aFloat":0.1,"dbl":0.1,"flag":true,)"
        R"("text":"quote \" backslash \\ newline \n ünï","list":[1,2,3],"flags":[true,false],"words":["a",""],)"
        R"("sub":{"n":3,"name":"three"},"subs":[{"n":1,"name":"one"},{"n":2,"name":"two"}]})");
}

TEST(JsonRecord, ReadsBackWhatItWrote) {
    const Everything original = Sample();
    Everything copy;
    FromJson(ToJson(original), copy);
    EXPECT_EQ(copy, original);
}

struct Floats {
    float f = 0;
    template <class V>
    void Fields(V& v) {
        v("f", f);
    }
};

TEST(JsonRecord, FloatsAreWrittenInTheirShortestFormAndReadBackBitForBit) {
    // Whole numbers keep a ".0", so 3600 is still seen to be a floating-point value. The last
    // entry is the largest finite float.
    const std::pair<float, const char*> shown[] = {
        {0.1f, R"({"f":0.1})"},   {3600.0f, R"({"f":3600.0})"}, {0.2f, R"({"f":0.2})"},
        {-1.5f, R"({"f":-1.5})"}, {1e-7f, R"({"f":1e-07})"},    {3.4028235e38f, R"({"f":3.4028235e+38})"}};
    for (const auto& [value, text] : shown) EXPECT_EQ(ToJson(Floats{value}), text);

    // The fixed seed makes mt19937 give the same sequence in each run, so a failure can be
    // repeated.
    std::mt19937 random(12345);
    for (int i = 0; i < 20000; ++i) {
        // Random bit patterns reach both signs, tiny subnormal values and the whole range of
        // exponents, which evenly spread numbers would hardly touch.
        std::uint32_t bits = static_cast<std::uint32_t>(random());
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        // NaN and infinity have no JSON number and are covered by the next test.
        if (!std::isfinite(value)) continue;
        Floats back{-1};
        FromJson(ToJson(Floats{value}), back);
        // Compares bytes because == would take -0.0 and 0.0 for the same value.
        ASSERT_EQ(std::memcmp(&back.f, &value, sizeof value), 0) << ToJson(Floats{value});
    }
}

TEST(JsonRecord, NonFiniteNumbersAreWrittenAsNullAndReadAsMissing) {
    EXPECT_EQ(ToJson(Floats{std::numeric_limits<float>::quiet_NaN()}), R"({"f":null})");
    EXPECT_EQ(ToJson(Floats{-std::numeric_limits<float>::infinity()}), R"({"f":null})");
    // Starts from 4 so that a null read as zero would be noticed.
    Floats back{4.0f};
    FromJson(R"({"f":null})", back);
    EXPECT_EQ(back.f, 4.0f);
}

TEST(JsonRecord, MissingFieldsKeepTheirValuesAndUnknownMembersAreIgnored) {
    Everything e = Sample();
    // The nested record is filled in place: only sub.name changes and sub.n stays 3, instead of
    // the whole record being replaced.
    FromJson(R"({"zInt":5,"unknown":{"deep":[1,2]},"sub":{"name":"renamed"}})", e);
    Everything expected = Sample();
    expected.zInt = 5;
    expected.sub.name = "renamed";  // n was not in the text
    EXPECT_EQ(e, expected);
}

TEST(JsonRecord, ValuesOfAnotherTypeKeepTheField) {
    struct Case {
        const char* text;
    };
    // Several rows would pass a careless cast: 4294967296 is 2^32 and would be cut to 0,
    // 18446744073709551615 is 2^64 - 1 and would become -1, and 1e300 is a valid double but too
    // large for a float. In each case the old value must remain.
    const Case cases[] = {
        {R"({"zInt":"5"})"},
        {R"({"zInt":2.5})"},
        {R"({"zInt":4294967296})"},
        {R"({"zInt":true})"},
        {R"({"big":1e30})"},
        {R"({"aFloat":"x"})"},
        {R"({"aFloat":1e300})"},
        {R"({"flag":1})"},
        {R"({"text":3})"},
        {R"({"list":{}})"},
        {R"({"sub":[1]})"},
        {R"({"text":null})"},
        {R"({"big":18446744073709551615})"},
    };
    for (const Case& c : cases) {
        Everything e = Sample();
        FromJson(c.text, e);
        EXPECT_EQ(e, Sample()) << c.text;
    }
}

TEST(JsonRecord, NumbersConvertWhereNothingIsLost) {
    Everything e;
    // 3.0 is accepted for an int because it is whole, unlike 2.5 above. The value for big is the
    // lowest 64-bit integer, whose magnitude has no positive counterpart, so reading the digits
    // first and negating afterwards would overflow.
    FromJson(R"({"zInt":3.0,"big":-9223372036854775808,"aFloat":2,"dbl":7})", e);
    EXPECT_EQ(e.zInt, 3);
    EXPECT_EQ(e.big, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(e.aFloat, 2.0f);
    EXPECT_EQ(e.dbl, 7.0);
}

TEST(JsonRecord, ListsAreReplacedAndStrayElementsReadAsDefaults) {
    Everything e = Sample();
    // Elements start from defaults, not from what the list held before: the first sub gets an
    // empty name although the sample had "one" there. A stray element still takes its place, so
    // the 8 stays at index 2.
    FromJson(R"({"list":[9,"x",8],"subs":[{"n":5},7]})", e);
    EXPECT_EQ(e.list, (std::vector<int>{9, 0, 8}));
    EXPECT_EQ(e.subs, (std::vector<Sub>{{5, ""}, {0, ""}}));
}

TEST(JsonRecord, MalformedTextThrowsFormatException) {
    // Besides broken syntax, the list holds valid JSON whose top level is not an object, a number
    // too large for a double and a byte that is not UTF-8.
    const char* cases[] = {
        "",     "##", "{",         R"({"zInt":})",      R"({"zInt":1} trailing)", "[1,2]",
        "null", "5",  R"("text")", R"({"zInt":1e400})", "{\"text\":\"\xff\"}",    R"({'zInt':1})"};
    for (const char* text : cases) {
        Everything e = Sample();
        EXPECT_THROW(FromJson(text, e), engine::FormatException) << text;
    }
}

TEST(JsonRecord, InvalidUtf8InATextIsReplacedNotThrown) {
    // Writing is more lenient than reading: the bad byte becomes U+FFFD, the bytes EF BF BD, while
    // the same byte in text being read throws.
    Sub s{1, "bad \xff byte"};
    EXPECT_EQ(ToJson(s), "{\"n\":1,\"name\":\"bad \xEF\xBF\xBD byte\"}");
}

TEST(JsonStringMembers, ReadsTheRemoteConfigurationDocument) {
    const auto members = platform::json::ReadStringMembers(
        R"({"earning_data":"{\"a\":1}","plain":"x","number":5,"object":{"k":[1,true]}})");
    // A string member comes back unescaped, so JSON carried inside a string can be parsed in a
    // second step. Members of other types come back as their JSON text.
    EXPECT_EQ(members.at("earning_data"), R"({"a":1})");
    EXPECT_EQ(members.at("plain"), "x");
    EXPECT_EQ(members.at("number"), "5");
    EXPECT_EQ(members.at("object"), R"({"k":[1,true]})");
    EXPECT_EQ(members.size(), 4u);
}

TEST(JsonStringMembers, RejectsWhatIsNotAnObject) {
    for (const char* text : {"", "[]", "\"x\"", "{", R"({"a":1e400})"})
        EXPECT_THROW(platform::json::ReadStringMembers(text), engine::FormatException) << text;
}

TEST(JsonStringMembers, WritesWhatItReads) {
    const std::map<std::string, std::string> members{{"earning_data", R"({"a":1})"}, {"b", "two"}};
    const std::string text = platform::json::WriteStringMembers(members);
    // std::map iterates by key, so "b" is written before "earning_data" whatever the order of
    // insertion.
    EXPECT_EQ(text, R"({"b":"two","earning_data":"{\"a\":1}"})");
    EXPECT_EQ(platform::json::ReadStringMembers(text), members);
}

// Each way in reads the hostile table; `read` returns what it read of the member "key".
struct JsonEntryPoint {
    // Used for more than the trace: the limits test compares it with "FromJson" to choose the log
    // wording it expects.
    std::string name;
    std::function<std::string(const std::string& text)> read;
};

struct Nested {
    std::string key = "unread";
    template <class V>
    void Fields(V& v) {
        v("key", key);
    }
};

// Two of the readers are handed the label "a stored record", which then appears in their log line;
// FromJson gets none and is expected to say "a JSON record".
const JsonEntryPoint kJsonEntryPoints[] = {
    {"Reader",
     [](const std::string& text) {
         platform::json::Reader reader(text, "a stored record");
         return std::to_string(
             platform::json::Reader::Size(platform::json::Reader::Member(reader.Root(), "key")));
     }},
    {"FromJson", [](const std::string& text) { return FromJson<Nested>(text).key; }},
    {"ReadStringMembers",
     [](const std::string& text) {
         return platform::json::ReadStringMembers(text, "a stored record").at("key");
     }},
};

TEST(JsonLimits, HostileDocumentsAreRefusedCleanlyByEveryReader) {
    for (const JsonEntryPoint& entry : kJsonEntryPoints) {
        for (const testsupport::HostileJson& document : testsupport::HostileJsonDocuments("key")) {
            SCOPED_TRACE(entry.name + ": " + document.name);
            engine::Debug::SetStderrEnabled(false);
            engine::Debug::BeginCapture();
            std::string error;
            try {
                entry.read(document.text);
            } catch (const engine::FormatException& e) {
                error = e.what();
            }
            const std::vector<std::string> lines = engine::Debug::EndCapture();
            engine::Debug::SetStderrEnabled(true);
            // An empty errorContains marks a document within the limits, which must be read with
            // neither an error nor a log line.
            if (document.errorContains.empty()) {
                EXPECT_EQ(error, "") << "within the limits, the document is read";
                EXPECT_TRUE(lines.empty());
                continue;
            }
            EXPECT_NE(error.find(document.errorContains), std::string::npos) << error;
            // Must end the test if the count differs, since the checks below index lines[0].
            ASSERT_EQ(lines.size(), 1u) << "one line names what was refused";
            EXPECT_NE(
                lines[0].find(entry.name == "FromJson" ? "Refused a JSON record" : "Refused a stored record"),
                std::string::npos)
                << lines[0];
            EXPECT_NE(lines[0].find(document.errorContains), std::string::npos) << lines[0];
        }
    }
}

}  // namespace
