/*
 * Drives the HTTP client for remote configuration against a small httplib server on the loopback
 * address and checks what it makes of good, broken, oversized, slow and hostile answers. Some
 * tests call the static Get and inspect the returned response. The others use Fetch, whose
 * callback runs only when the test pumps engine::MainThreadQueue, so a fetch needs a waiting loop
 * such as the one in AwaitFetch. Route handlers run on server threads, so whatever they capture is
 * declared before the server and outlives it.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/desktop/HttpRemoteConfig.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "support/HostileJson.h"

using platform::FetchResponse;
using platform::desktop::HttpRemoteConfig;
using namespace std::chrono_literals;

namespace {

// A loopback server on a free port, serving what each test sets up.
class LoopbackServer {
public:
    // Routes are in place before the server listens, so no request can meet a half-filled table.
    // The constructor returns only once the server runs, so a test can send its request at once.
    explicit LoopbackServer(std::function<void(httplib::Server&)> routes) {
        routes(server_);
        // Binding here, not on the thread, means port_ is known before Url() can be called. The
        // system picks the port, so test runs side by side do not collide.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~LoopbackServer() {
        // The order matters: listen_after_bind returns only after stop(), so joining first would
        // wait forever.
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// Holds a handler until the test opens it (or a generous time has passed), so a request to it can
// only end by the client's own time-out.
class Gate {
public:
    // Returns at once if the gate is already open. After 60 seconds it returns anyway, so a
    // forgotten Open() delays the handler's thread but cannot hang it for good.
    void Wait() {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, 60s, [this] { return open_; });
    }
    void Open() {
        {
            // The flag changes under the mutex, so a waiter that has just found it false cannot
            // miss the notification that follows.
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        // Notifies after the lock is released, so a woken handler does not run straight into a
        // held mutex.
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

// Runs the main-thread queue until the fetch has answered (or a generous time has passed).
std::optional<platform::FetchTaskStatus> AwaitFetch(HttpRemoteConfig& client) {
    // Needs no lock: RunPending below calls the callback on this same thread. It stays empty if
    // the deadline passes, which then fails the caller's comparison instead of hanging the test.
    std::optional<platform::FetchTaskStatus> fetched;
    client.Fetch(0s, [&](platform::FetchTaskStatus s) { fetched = s; });
    const auto giveUp = std::chrono::steady_clock::now() + 60s;
    while (!fetched && std::chrono::steady_clock::now() < giveUp) {
        // Sleeps until something is posted, but at most 50 ms, so the deadline is still checked
        // when nothing arrives.
        engine::MainThreadQueue::WaitForPosted(50ms);
        engine::MainThreadQueue::RunPending();
    }
    return fetched;
}

// The value of earning_data is itself JSON text inside a string, hence the escaped quotes. Reading
// the outer document removes one layer of escapes and leaves the inner object as plain text.
const char* kDocument =
    R"({"earning_data": "{\"EARNING_MULTIPLIER\":1.5,\"SPARK_PLUG_UPDATE_INCREMENT\":0.1,\"SPARK_PLUG_DEFAULT_PERCENT\":0.2}"})";

// For the one request that must run into the client's time-out.
HttpRemoteConfig::Limits Short() {
    // Both limits lie far below the 60 seconds a Gate holds its handler, so the client gives up
    // first.
    HttpRemoteConfig::Limits l;
    l.connectTimeout = 300ms;
    l.totalTimeout = 500ms;
    return l;
}

// For every other request: a loaded machine never turns an answer into a time-out.
HttpRemoteConfig::Limits Generous() {
    HttpRemoteConfig::Limits l;
    l.connectTimeout = 30s;
    l.totalTimeout = 60s;
    return l;
}

TEST(HttpRemoteConfigTest, ADocumentOfStringMembersIsFetched) {
    LoopbackServer server([](httplib::Server& s) {
        s.Get("/config.json", [](const httplib::Request&, httplib::Response& r) { r.set_content(kDocument, "application/json"); });
    });
    FetchResponse r = HttpRemoteConfig::Get(server.Url("/config.json"), Generous());
    ASSERT_EQ(r.kind, FetchResponse::Kind::Success) << r.error;
    // The member arrives as text, unescaped once but not parsed further. at() throws if the key is
    // missing, which also fails the test.
    EXPECT_EQ(r.values.at("earning_data"),
              R"({"EARNING_MULTIPLIER":1.5,"SPARK_PLUG_UPDATE_INCREMENT":0.1,"SPARK_PLUG_DEFAULT_PERCENT":0.2})");
}

TEST(HttpRemoteConfigTest, EveryWayOfFailingIsAFailedFetch) {
    // Declared before the server, so it is destroyed after it: a handler may still be inside
    // Wait() while the server shuts down.
    Gate slowAnswer;
    LoopbackServer server([&slowAnswer](httplib::Server& s) {
        s.Get("/error", [](const httplib::Request&, httplib::Response& r) {
            r.status = 500;
            r.set_content("oops", "text/plain");
        });
        s.Get("/garbage", [](const httplib::Request&, httplib::Response& r) { r.set_content("<html>hello</html>", "text/html"); });
        s.Get("/array", [](const httplib::Request&, httplib::Response& r) { r.set_content("[1,2]", "application/json"); });
        s.Get("/big", [](const httplib::Request&, httplib::Response& r) {
            // The body is 300 * 1024 = 307200 letters plus 8 characters of JSON around them,
            // 307208 bytes in all, which is over the limit of 262144. It is well-formed, so only
            // its size can be the reason for the refusal.
            r.set_content("{\"a\":\"" + std::string(300 * 1024, 'x') + "\"}", "application/json");
        });
        s.Get("/slow", [&slowAnswer](const httplib::Request&, httplib::Response& r) {
            slowAnswer.Wait();
            r.set_content(kDocument, "application/json");
        });
    });
    struct Case {
        std::string url;
        std::string errorContains;
        HttpRemoteConfig::Limits limits = Generous();
    };
    // "/garbage" and "/array" tell two refusals apart: text that is no JSON, and valid JSON whose
    // top level is not an object. Port 9 stands for an address where nothing is expected to
    // listen.
    const Case cases[] = {
        {server.Url("/error"), "the server answered HTTP 500"},
        {server.Url("/garbage"), "the remote configuration document cannot be read: JSON parse error"},
        {server.Url("/array"), "the remote configuration document cannot be read: JSON text is not an object"},
        {server.Url("/big"), "the remote configuration document is too large (more than 262144 bytes)"},
        {server.Url("/slow"), "the request timed out", Short()},
        {"http://127.0.0.1:9/unreachable", "the request failed"},
        {"", "no remote configuration address"},
        {"file:///etc/passwd", "not http or https"},
    };
    for (const auto& c : cases) {
        FetchResponse r = HttpRemoteConfig::Get(c.url, c.limits);
        // EXPECT, not ASSERT, so that one wrong case does not hide the rest and the loop always
        // reaches the Open() below.
        EXPECT_EQ(r.kind, FetchResponse::Kind::Failure) << c.url;
        EXPECT_NE(r.error.find(c.errorContains), std::string::npos) << c.url << ": " << r.error;
    }
    // The "/slow" handler is still waiting although its client has gone. Without this the server's
    // destructor would wait for it until the gate's own 60 seconds are over.
    slowAnswer.Open();
}

TEST(HttpRemoteConfigTest, TheCauseOfAFailedFetchReachesTheFetchRecord) {
    LoopbackServer server([](httplib::Server& s) {
        s.Get("/busy", [](const httplib::Request&, httplib::Response& r) {
            r.status = 503;
            r.set_content("later", "text/plain");
        });
        s.Get("/config.json", [](const httplib::Request&, httplib::Response& r) { r.set_content(kDocument, "application/json"); });
    });
    HttpRemoteConfig failing(server.Url("/busy"), Generous());
    EXPECT_EQ(AwaitFetch(failing), platform::FetchTaskStatus::Faulted);
    // The reason is only a coarse category; the detail checked next carries the text that names
    // the HTTP status.
    EXPECT_EQ(failing.Info().lastFetchFailureReason, platform::FetchFailureReason::Error);
    EXPECT_EQ(failing.Info().lastFetchFailureDetail, "the server answered HTTP 503");

    HttpRemoteConfig working(server.Url("/config.json"), Generous());
    EXPECT_EQ(AwaitFetch(working), platform::FetchTaskStatus::Completed);
    EXPECT_EQ(working.Info().lastFetchFailureDetail, "") << "no cause after a success";
}

TEST(HttpRemoteConfigTest, HostileDocumentsAreRefusedOnTheFetchThread) {
    const std::vector<testsupport::HostileJson> documents = testsupport::HostileJsonDocuments("earning_data");
    LoopbackServer server([&documents](httplib::Server& s) {
        // The digits in the path are the index into documents. Handlers only read the vector, and
        // nobody changes it after this point, so it needs no lock.
        s.Get(R"(/hostile/(\d+))", [&documents](const httplib::Request& request, httplib::Response& r) {
            r.set_content(documents.at(std::stoul(request.matches[1].str())).text, "application/json");
        });
    });
    HttpRemoteConfig::Limits roomy = Generous();
    // Room for the largest document, so that the JSON size limit is the one that answers.
    roomy.maxBodyBytes = 2 * platform::json::kMaxJsonBytes;
    engine::Debug::SetStderrEnabled(false);
    for (std::size_t i = 0; i < documents.size(); ++i) {
        SCOPED_TRACE(documents[i].name);
        // Capture starts anew for each document and before the client exists, so the count below
        // covers construction and fetch of this one alone.
        engine::Debug::BeginCapture();
        HttpRemoteConfig client(server.Url("/hostile/" + std::to_string(i)), roomy);
        const std::optional<platform::FetchTaskStatus> fetched = AwaitFetch(client);
        const std::vector<std::string> lines = engine::Debug::EndCapture();
        // An empty errorContains marks a document that must be accepted; its log lines are not
        // examined.
        if (documents[i].errorContains.empty()) {
            EXPECT_EQ(fetched, platform::FetchTaskStatus::Completed) << client.Info().lastFetchFailureDetail;
            continue;
        }
        EXPECT_EQ(fetched, platform::FetchTaskStatus::Faulted);
        EXPECT_NE(client.Info().lastFetchFailureDetail.find(documents[i].errorContains), std::string::npos)
            << client.Info().lastFetchFailureDetail;
        // Exactly one line per refusal. ASSERT, because lines[0] is read next.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("Refused the remote configuration document"), std::string::npos) << lines[0];
    }
    engine::Debug::SetStderrEnabled(true);
}

TEST(HttpRemoteConfigTest, ALongAddressIsCutInTheOptionsLine) {
    // 5 * 1024 * 1024 letters after a 23-character prefix make 5242903 bytes. The line must stay
    // under 1000 characters, yet show the beginning and that full size. Nothing is fetched here.
    const std::string address = "https://config.example/" + std::string(5 * 1024 * 1024, 'a');
    const HttpRemoteConfig client(address, Generous());
    const std::string line = client.DescribeOptions();
    EXPECT_LT(line.size(), 1000u) << "logged at every start";
    EXPECT_NE(line.find("https://config.example/aaa"), std::string::npos) << line;
    EXPECT_NE(line.find("(" + std::to_string(address.size()) + " bytes)"), std::string::npos) << line;
}

TEST(HttpRemoteConfigTest, TheFetchRunsOffTheMainThreadAndCompletesThroughTheQueue) {
    LoopbackServer server([](httplib::Server& s) {
        s.Get("/config.json", [](const httplib::Request&, httplib::Response& r) { r.set_content(kDocument, "application/json"); });
    });
    // Held by pointer so that the test can choose the moment of destruction; the reference must
    // not be used after the reset below.
    auto owned = std::make_unique<HttpRemoteConfig>(server.Url("/config.json"), Generous());
    HttpRemoteConfig& client = *owned;
    bool defaultsSet = false;
    client.SetDefaults({{"earning_data", "{}"}}, [&] { defaultsSet = true; });
    std::optional<platform::FetchTaskStatus> fetched;
    client.Fetch(0s, [&](platform::FetchTaskStatus s) { fetched = s; });
    // Holds even if the server has already answered, because nothing has pumped the queue since
    // Fetch.
    EXPECT_FALSE(fetched.has_value()) << "the answer comes later, on the main thread";
    const auto giveUp = std::chrono::steady_clock::now() + 60s;
    while (!fetched && std::chrono::steady_clock::now() < giveUp) {
        engine::MainThreadQueue::WaitForPosted(50ms);
        engine::MainThreadQueue::RunPending();
    }
    ASSERT_TRUE(fetched.has_value());
    EXPECT_EQ(*fetched, platform::FetchTaskStatus::Completed);
    // A value passes through three stages: the default, the fetched one, and the activated one.
    // Until Activate, GetValue still answers with the default.
    EXPECT_EQ(client.GetValue("earning_data").text, "{}") << "fetched values wait for activation";
    bool activated = false;
    client.Activate([&](bool a) { activated = a; });
    // At most ten rounds, ending early on success. The flag also stays false if the callback
    // reports that nothing was activated.
    for (int i = 0; i < 10 && !activated; ++i) engine::MainThreadQueue::RunPending();
    EXPECT_TRUE(activated);
    EXPECT_NE(client.GetValue("earning_data").text.find("1.5"), std::string::npos);
    // The worker ends its operation just after posting the answer; once it is joined, none is left.
    owned.reset();
    EXPECT_EQ(engine::MainThreadQueue::OutstandingOperations(), 0);
}

}  // namespace
