#pragma once
// The remote-configuration client of the desktop: one HTTP(S) GET of a JSON document whose
// members are the remote keys with string values ({"earning_data": "{...}"}). The request runs on
// a worker thread with short time-outs and TLS verification on; the answer reaches the game on
// the main thread. No address, no network, an HTTP error or a body that is not such a document
// all end as a failed fetch, so the shipped values stay in force.
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdk/RemoteConfig.h"

namespace platform::desktop {

// A few seconds in all, so a dead network never holds the loading screen for long.
struct HttpLimits {
    std::chrono::milliseconds connectTimeout{2000};
    std::chrono::milliseconds totalTimeout{4000};
    std::size_t maxBodyBytes = 256 * 1024;
};

class HttpRemoteConfig final : public RemoteConfigBase {
public:
    using Limits = HttpLimits;

    explicit HttpRemoteConfig(std::string url, Limits limits = {}, UtcClock clock = SystemUtcNow);
    ~HttpRemoteConfig() override;

    std::string DescribeOptions() const override;
    const std::string& url() const { return url_; }

    // The whole request, on the calling thread (the worker uses it; tests may too).
    static FetchResponse Get(const std::string& url, const Limits& limits);

protected:
    void RequestValues(FetchReply reply) override;

private:
    std::string url_;
    Limits limits_;
    std::mutex workersMutex_;
    std::vector<std::thread> workers_;
};

}  // namespace platform::desktop
