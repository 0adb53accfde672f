#pragma once
// A remote-configuration service whose fetch result the test sets. By default a fetch fails the
// way a run without a configured address or network does, so the shipped defaults stay in force.
#include <deque>
#include <string>

#include "platform/headless/CallLog.h"
#include "platform/sdk/RemoteConfig.h"

namespace platform::headless {

class FakeRemoteConfig : public RemoteConfigBase {
public:
    explicit FakeRemoteConfig(UtcClock clock = SystemUtcNow);

    std::string DescribeOptions() const override;
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetDefaults(ConfigValues defaults, std::function<void()> done) override;
    void Fetch(std::chrono::seconds cacheAge, std::function<void(FetchTaskStatus)> done) override;
    void Activate(std::function<void(bool activated)> done) override;

    // --- driven by the test ---
    void SetDependencyStatus(DependencyStatus status) { dependencyStatus_ = status; }
    // Every later fetch that reaches the "server" gets this answer.
    void RespondWith(FetchResponse response) { response_ = std::move(response); }
    // While held, fetches wait until ReleaseFetch answers them (oldest first).
    void HoldFetches(bool hold) { hold_ = hold; }
    int heldFetches() const { return static_cast<int>(held_.size()); }
    // Answers the oldest held fetch with the configured response (or `response`). False if none.
    bool ReleaseFetch();
    bool ReleaseFetch(FetchResponse response);

    int requestsSent() const { return requestsSent_; }
    const ConfigValues& defaults() const { return defaults_; }
    const CallLog& log() const { return log_; }

protected:
    void RequestValues(FetchReply reply) override;
    DependencyStatus CheckDependencies() override { return dependencyStatus_; }

private:
    DependencyStatus dependencyStatus_ = DependencyStatus::Available;
    FetchResponse response_ = FetchResponse::Failure("no remote configuration address in a headless run");
    bool hold_ = false;
    std::deque<FetchReply> held_;
    int requestsSent_ = 0;
    ConfigValues defaults_;
    CallLog log_;
};

}  // namespace platform::headless
