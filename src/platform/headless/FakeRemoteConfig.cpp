/*
 * Remote configuration that a test controls. The public operations are logged and then passed to
 * RemoteConfigBase, while RequestValues answers with a prepared response or queues the reply until
 * ReleaseFetch.
 */
#include "platform/headless/FakeRemoteConfig.h"

#include <fmt/format.h>

namespace platform::headless {

FakeRemoteConfig::FakeRemoteConfig(UtcClock clock) : RemoteConfigBase(std::move(clock)) {}

std::string FakeRemoteConfig::DescribeOptions() const {
    return "headless remote configuration (test-driven)";
}

void FakeRemoteConfig::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    log_.Add("CheckAndFixDependencies");
    RemoteConfigBase::CheckAndFixDependencies(std::move(done));
}

void FakeRemoteConfig::SetDefaults(ConfigValues defaults, std::function<void()> done) {
    log_.Add("SetDefaults", {fmt::format("{}", defaults.size())});
    // Copied before the base call below moves the values away.
    defaults_ = defaults;
    RemoteConfigBase::SetDefaults(std::move(defaults), std::move(done));
}

void FakeRemoteConfig::Fetch(std::chrono::seconds cacheAge, std::function<void(FetchTaskStatus)> done) {
    log_.Add("Fetch", {fmt::format("{}", cacheAge.count())});
    RemoteConfigBase::Fetch(cacheAge, std::move(done));
}

void FakeRemoteConfig::Activate(std::function<void(bool activated)> done) {
    log_.Add("Activate");
    RemoteConfigBase::Activate(std::move(done));
}

void FakeRemoteConfig::RequestValues(FetchReply reply) {
    // Counts held requests too. Without a hold, the reply runs before this method returns.
    ++requestsSent_;
    if (hold_) {
        held_.push_back(std::move(reply));
        return;
    }
    reply(response_);
}

bool FakeRemoteConfig::ReleaseFetch() {
    // Uses the response as it is at release, not as it was when the request came in.
    return ReleaseFetch(response_);
}

bool FakeRemoteConfig::ReleaseFetch(FetchResponse response) {
    if (held_.empty()) return false;
    // Oldest first, and taken off the queue before it is called, so a reply that triggers another
    // request finds the queue already up to date.
    FetchReply reply = std::move(held_.front());
    held_.pop_front();
    reply(std::move(response));
    return true;
}

}  // namespace platform::headless
