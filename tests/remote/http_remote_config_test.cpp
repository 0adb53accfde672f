#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "platform/desktop/HttpRemoteConfig.h"
#include "platform/engine/MainThreadQueue.h"

using platform::FetchResponse;
using platform::desktop::HttpRemoteConfig;
using namespace std::chrono_literals;

namespace {

// A loopback server on a free port, serving what each test sets up.
class LoopbackServer {
public:
    explicit LoopbackServer(std::function<void(httplib::Server&)> routes) {
        routes(server_);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~LoopbackServer() {
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

const char* kDocument =
    R"({"earning_data": "{\"EARNING_MULTIPLIER\":1.5,\"SPARK_PLUG_UPDATE_INCREMENT\":0.1,\"SPARK_PLUG_DEFAULT_PERCENT\":0.2}"})";

HttpRemoteConfig::Limits Short() {
    HttpRemoteConfig::Limits l;
    l.connectTimeout = 300ms;
    l.totalTimeout = 500ms;
    return l;
}

TEST(HttpRemoteConfigTest, ADocumentOfStringMembersIsFetched) {
    LoopbackServer server([](httplib::Server& s) {
        s.Get("/config.json", [](const httplib::Request&, httplib::Response& r) { r.set_content(kDocument, "application/json"); });
    });
    FetchResponse r = HttpRemoteConfig::Get(server.Url("/config.json"), Short());
    ASSERT_EQ(r.kind, FetchResponse::Kind::Success) << r.error;
    EXPECT_EQ(r.values.at("earning_data"),
              R"({"EARNING_MULTIPLIER":1.5,"SPARK_PLUG_UPDATE_INCREMENT":0.1,"SPARK_PLUG_DEFAULT_PERCENT":0.2})");
}

TEST(HttpRemoteConfigTest, EveryWayOfFailingIsAFailedFetch) {
    LoopbackServer server([](httplib::Server& s) {
        s.Get("/error", [](const httplib::Request&, httplib::Response& r) {
            r.status = 500;
            r.set_content("oops", "text/plain");
        });
        s.Get("/garbage", [](const httplib::Request&, httplib::Response& r) { r.set_content("<html>hello</html>", "text/html"); });
        s.Get("/array", [](const httplib::Request&, httplib::Response& r) { r.set_content("[1,2]", "application/json"); });
        s.Get("/slow", [](const httplib::Request&, httplib::Response& r) {
            std::this_thread::sleep_for(1500ms);
            r.set_content(kDocument, "application/json");
        });
    });
    struct Case {
        std::string url;
        std::string errorContains;
    };
    const Case cases[] = {
        {server.Url("/error"), "HTTP 500"},
        {server.Url("/garbage"), "not a JSON object"},
        {server.Url("/array"), "not a JSON object"},
        {server.Url("/slow"), "the request failed"},
        {"http://127.0.0.1:9/unreachable", "the request failed"},
        {"", "no remote configuration address"},
        {"file:///etc/passwd", "not http or https"},
    };
    for (const auto& c : cases) {
        auto start = std::chrono::steady_clock::now();
        FetchResponse r = HttpRemoteConfig::Get(c.url, Short());
        EXPECT_EQ(r.kind, FetchResponse::Kind::Failure) << c.url;
        EXPECT_NE(r.error.find(c.errorContains), std::string::npos) << c.url << ": " << r.error;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1200ms) << "time-outs stay short: " << c.url;
    }
}

TEST(HttpRemoteConfigTest, TheFetchRunsOffTheMainThreadAndCompletesThroughTheQueue) {
    LoopbackServer server([](httplib::Server& s) {
        s.Get("/config.json", [](const httplib::Request&, httplib::Response& r) { r.set_content(kDocument, "application/json"); });
    });
    HttpRemoteConfig client(server.Url("/config.json"), Short());
    bool defaultsSet = false;
    client.SetDefaults({{"earning_data", "{}"}}, [&] { defaultsSet = true; });
    std::optional<platform::FetchTaskStatus> fetched;
    client.Fetch(0s, [&](platform::FetchTaskStatus s) { fetched = s; });
    EXPECT_FALSE(fetched.has_value()) << "the answer comes later, on the main thread";
    for (int i = 0; i < 100 && !fetched; ++i) {
        engine::MainThreadQueue::WaitForPosted(50ms);
        engine::MainThreadQueue::RunPending();
    }
    ASSERT_TRUE(fetched.has_value());
    EXPECT_EQ(*fetched, platform::FetchTaskStatus::Completed);
    EXPECT_EQ(client.GetValue("earning_data").text, "{}") << "fetched values wait for activation";
    bool activated = false;
    client.Activate([&](bool a) { activated = a; });
    for (int i = 0; i < 10 && !activated; ++i) engine::MainThreadQueue::RunPending();
    EXPECT_TRUE(activated);
    EXPECT_NE(client.GetValue("earning_data").text.find("1.5"), std::string::npos);
    EXPECT_EQ(engine::MainThreadQueue::OutstandingOperations(), 0);
}

}  // namespace
