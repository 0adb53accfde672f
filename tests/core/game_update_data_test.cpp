// The remote production record: every tunable is checked when it is read, and a value that is not
// a number or lies outside its range keeps the shipped value, with one log line naming it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFixture.h"
#include "core/GameUpdateData.h"
#include "platform/engine/Log.h"

namespace {

using core::GameUpdateData;

// The second test reads the captured log without starting a capture of its own, so log capture has
// to be on already when a test body begins.
class GameUpdateDataTest : public testsupport::CoreFixture {};

// The shipped value of a tunable.
float Shipped(const std::string& key) {
    // A default-constructed record carries the shipped values, so expectations built on this
    // follow a changed default. A key that matches neither comparison falls through to
    // SPARK_PLUG_DEFAULT_PERCENT; a new tunable needs a branch here and in ValueOf, or its cases
    // would check the wrong field.
    const GameUpdateData shipped;
    if (key == "EARNING_MULTIPLIER") return shipped.EARNING_MULTIPLIER;
    if (key == "SPARK_PLUG_UPDATE_INCREMENT") return shipped.SPARK_PLUG_UPDATE_INCREMENT;
    return shipped.SPARK_PLUG_DEFAULT_PERCENT;
}

float ValueOf(const GameUpdateData& record, const std::string& key) {
    if (key == "EARNING_MULTIPLIER") return record.EARNING_MULTIPLIER;
    if (key == "SPARK_PLUG_UPDATE_INCREMENT") return record.SPARK_PLUG_UPDATE_INCREMENT;
    return record.SPARK_PLUG_DEFAULT_PERCENT;
}

TEST_F(GameUpdateDataTest, EachServedValueIsInForceOnlyWhenItIsANumberInItsRange) {
    struct Case {
        std::string key;
        // Pasted into the record unquoted, so a string case brings its own quotes: "\"2\"" is
        // served as {"EARNING_MULTIPLIER":"2"}.
        std::string served;  // the member's JSON text
        bool accepted;
        float inForce;  // when accepted
    };
    // The rows sit on the edges: 100 and 1 are accepted while 100.5 and 1.01 are not, and 0 is
    // refused for the multiplier and the percent. 1e+30 still fits a float, so only the range
    // check can stop it.
    const Case cases[] = {
        {"EARNING_MULTIPLIER", "-5", false, 0},
        {"EARNING_MULTIPLIER", "0", false, 0},
        {"EARNING_MULTIPLIER", "-0.0", false, 0},
        {"EARNING_MULTIPLIER", "1e+30", false, 0},
        {"EARNING_MULTIPLIER", "100.5", false, 0},
        {"EARNING_MULTIPLIER", "1e+39", false, 0},  // beyond a float
        {"EARNING_MULTIPLIER", "\"2\"", false, 0},
        {"EARNING_MULTIPLIER", "null", false, 0},
        {"EARNING_MULTIPLIER", "true", false, 0},
        {"EARNING_MULTIPLIER", "[1]", false, 0},
        {"EARNING_MULTIPLIER", "1.5", true, 1.5f},
        {"EARNING_MULTIPLIER", "100", true, 100.0f},
        {"SPARK_PLUG_DEFAULT_PERCENT", "-0.5", false, 0},
        {"SPARK_PLUG_DEFAULT_PERCENT", "0", false, 0},
        {"SPARK_PLUG_DEFAULT_PERCENT", "1.01", false, 0},
        {"SPARK_PLUG_DEFAULT_PERCENT", "1", true, 1.0f},
        {"SPARK_PLUG_DEFAULT_PERCENT", "0.35", true, 0.35f},
        {"SPARK_PLUG_UPDATE_INCREMENT", "-0.1", false, 0},
        {"SPARK_PLUG_UPDATE_INCREMENT", "1e+30", false, 0},
        {"SPARK_PLUG_UPDATE_INCREMENT", "2", false, 0},
        {"SPARK_PLUG_UPDATE_INCREMENT", "0.05", true, 0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " = " + c.served);
        // Restarted for each case, because the line counts below must not include what earlier
        // cases logged.
        engine::Debug::BeginCapture();
        const GameUpdateData record = GameUpdateData::FromJson("{\"" + c.key + "\":" + c.served + "}");
        const std::vector<std::string> lines = engine::Debug::Captured();
        EXPECT_FLOAT_EQ(ValueOf(record, c.key), c.accepted ? c.inForce : Shipped(c.key));
        int naming = 0;
        // The log has to repeat the served text as it was written: "-0.0" logged as "-0" would not
        // be found.
        for (const std::string& line : lines)
            if (line.find(c.key + " = " + c.served) != std::string::npos) ++naming;
        EXPECT_EQ(naming, c.accepted ? 0 : 1) << "one line names the key and the served value";
        // Together with the count above, this means a refused value logs its own line and nothing
        // else, and an accepted one, or a key missing from the record, logs nothing.
        EXPECT_EQ(lines.size(), c.accepted ? 0u : 1u);
        // The other tunables are untouched by one bad value.
        for (const char* other :
             {"EARNING_MULTIPLIER", "SPARK_PLUG_UPDATE_INCREMENT", "SPARK_PLUG_DEFAULT_PERCENT"}) {
            // The key is a std::string, so this compares the text and not two pointers.
            if (other == c.key) continue;
            EXPECT_FLOAT_EQ(ValueOf(record, other), Shipped(other)) << other;
        }
    }
}

TEST_F(GameUpdateDataTest, ABadValueLeavesTheGoodOnesOfTheSameRecordInForce) {
    const GameUpdateData record = GameUpdateData::FromJson(
        R"({"EARNING_MULTIPLIER":-5,"SPARK_PLUG_UPDATE_INCREMENT":0.2,"SPARK_PLUG_DEFAULT_PERCENT":-1})");
    // Literals here, not Shipped(), so changing a shipped default fails this test.
    EXPECT_FLOAT_EQ(record.EARNING_MULTIPLIER, 0.85f);
    EXPECT_FLOAT_EQ(record.SPARK_PLUG_UPDATE_INCREMENT, 0.2f);
    // This 0.2 is the shipped percent, kept because -1 was refused; it only happens to equal the
    // increment served beside it.
    EXPECT_FLOAT_EQ(record.SPARK_PLUG_DEFAULT_PERCENT, 0.2f);
    EXPECT_TRUE(engine::Debug::CapturedContains("EARNING_MULTIPLIER = -5 is outside (0, 100]"));
    EXPECT_TRUE(engine::Debug::CapturedContains("SPARK_PLUG_DEFAULT_PERCENT = -1 is outside (0, 1]"));
}

}  // namespace
