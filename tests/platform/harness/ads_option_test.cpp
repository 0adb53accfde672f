/*
 * Feeds argument lists to the command line parser and compares the error text and the ad mode it
 * returns; at the end it looks for the option's syntax in the usage text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/harness/CommandLine.h"

namespace {

using platform::AdsMode;

TEST(AdsOptionTest, ChoosesHowRewardedVideosBehave) {
    struct Case {
        std::vector<std::string> args;
        AdsMode mode;
        std::string error;
    };
    // Values match by exact case, so "None" is refused while "none" is accepted. The mode in a row
    // with an error is never compared.
    const Case cases[] = {
        {{}, AdsMode::Normal, ""},
        {{"--ads", "normal"}, AdsMode::Normal, ""},
        {{"--ads", "instant", "--headless"}, AdsMode::Instant, ""},
        {{"--ads", "none"}, AdsMode::None, ""},
        {{"--ads", "fast"}, AdsMode::Normal, "--ads takes instant, none or normal, not 'fast'"},
        {{"--ads", "None"}, AdsMode::Normal, "--ads takes instant, none or normal, not 'None'"},
        {{"--ads"}, AdsMode::Normal, "--ads needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.empty() ? "(nothing)" : c.args.back());
        harness::ParseResult r = harness::ParseCommandLine(c.args);
        EXPECT_EQ(r.error, c.error);
        if (c.error.empty()) {
            EXPECT_EQ(r.options.ads, c.mode);
        }
    }
    EXPECT_NE(harness::UsageText().find("--ads instant|none|normal"), std::string::npos);
}

}  // namespace
