// The browser build's reading of a fetch's answer for the remote configuration, checked natively:
// the same document the desktop client accepts, and each way an answer fails named in the log.
#include <gtest/gtest.h>

#include <string>

#include "platform/web/FetchAnswer.h"

namespace {

using platform::FetchResponse;
using platform::web::FetchFailure;
using platform::web::InterpretFetchAnswer;

TEST(FetchAnswer, AServedDocumentGivesItsMembers) {
    const FetchResponse answer = InterpretFetchAnswer(
        200, R"({"earning_data":"{\"EARNING_MULTIPLIER\":1.5}","ad_interval":"90"})", 4096);
    ASSERT_EQ(answer.kind, FetchResponse::Kind::Success) << answer.error;
    EXPECT_EQ(answer.values.size(), 2u);
    // The member's value is JSON text inside a string. Its escapes are resolved, but it stays text
    // and is not parsed further.
    EXPECT_EQ(answer.values.at("earning_data"), R"({"EARNING_MULTIPLIER":1.5})");
    EXPECT_EQ(answer.values.at("ad_interval"), "90");
}

TEST(FetchAnswer, EveryOtherAnswerFailsAndSaysWhy) {
    struct Case {
        int status;
        std::string body;
        std::size_t limit;
        // A fragment that the error text must contain, not the whole message.
        std::string why;
    };
    // Each body isolates one cause: the 500 carries a readable object, so the status alone must
    // fail it; the 5002 byte body would be a valid document if it were shorter; and the array is
    // valid JSON but not an object with members.
    const Case cases[] = {
        {404, "{}", 4096, "the server answered HTTP 404"},
        {500, R"({"a":"b"})", 4096, "HTTP 500"},
        {200, std::string(5000, ' ') + "{}", 4096, "too large (more than 4096 bytes)"},
        {200, "<html>not json</html>", 4096, "cannot be read"},
        {200, "[1, 2]", 4096, "cannot be read"},
        {200, "", 4096, "cannot be read"},
    };
    for (const Case& c : cases) {
        const FetchResponse answer = InterpretFetchAnswer(c.status, c.body, c.limit);
        EXPECT_EQ(answer.kind, FetchResponse::Kind::Failure) << c.status << " " << c.body.substr(0, 40);
        EXPECT_NE(answer.error.find(c.why), std::string::npos) << answer.error;
        // A failure must not hand over values, even where the body held some.
        EXPECT_TRUE(answer.values.empty());
    }
}

TEST(FetchAnswer, NoAnswerAtAllIsToldApartFromTheServersRefusal) {
    // Status 0 stands for a request that got no reply, so its message must not read like an HTTP
    // status.
    EXPECT_NE(FetchFailure(0).error.find("no answer"), std::string::npos);
    EXPECT_EQ(FetchFailure(503).error, "the server answered HTTP 503");
    EXPECT_EQ(FetchFailure(0).kind, FetchResponse::Kind::Failure);
}

}  // namespace
