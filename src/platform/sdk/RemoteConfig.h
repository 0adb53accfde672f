#pragma once
// The remote-configuration service: shipped defaults, a fetch of the remote values, activation,
// and the values as text. Every completion runs on the main thread.
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/sdk/Async.h"

namespace platform {

enum class DependencyStatus { Available, UnavailableMissing, UnavailableDisabled, UnavailableOther };
// How the fetch call itself ended.
enum class FetchTaskStatus { Completed, Canceled, Faulted };
// What the service remembers of the latest fetch.
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };
// Where a value comes from: nothing set (empty text), the defaults, or the activated remote values.
enum class ValueSource { Static, Default, Remote };

const char* ToString(DependencyStatus status);
const char* ToString(FetchTaskStatus status);
const char* ToString(LastFetchStatus status);
const char* ToString(FetchFailureReason reason);
const char* ToString(ValueSource source);

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
    UtcTime fetchTime{};         // when the values now fetched were received; epoch before any
    UtcTime throttledEndTime{};  // with Throttled: no fetch goes out before this
    // With Error: what went wrong, for the log ("the request timed out: ...", "the server answered
    // HTTP 503", a parse error, a refused address). Empty otherwise.
    std::string lastFetchFailureDetail;
};

struct ConfigValue {
    std::string text;
    ValueSource source = ValueSource::Static;
};

using ConfigValues = std::map<std::string, std::string>;

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    // One line describing the client's options, for the log.
    virtual std::string DescribeOptions() const = 0;
    virtual void ApplyDefaultSettings(std::function<void()> done) = 0;
    virtual void SetDefaults(ConfigValues defaults, std::function<void()> done) = 0;
    // Fetches the remote values unless the last successful fetch is younger than cacheAge
    // (zero: always fetch). Fetched values take effect only after Activate.
    virtual void Fetch(std::chrono::seconds cacheAge, std::function<void(FetchTaskStatus)> done) = 0;
    // done(true) when fetched values that were not active yet became active.
    virtual void Activate(std::function<void(bool activated)> done) = 0;
    virtual ConfigInfo Info() const = 0;
    virtual ConfigValue GetValue(const std::string& key) const = 0;
};

// What a transport got for one fetch.
struct FetchResponse {
    enum class Kind { Success, Failure, Throttled, Canceled };
    Kind kind = Kind::Failure;
    ConfigValues values;       // Success
    std::string error;         // Failure: why, for the log
    UtcTime throttledUntil{};  // Throttled

    static FetchResponse Success(ConfigValues values);
    static FetchResponse Failure(std::string error);
    static FetchResponse Throttled(UtcTime until);
    static FetchResponse Canceled();
};

// The answer slot of one outstanding fetch. Call it exactly once, from any thread; dropping it
// unanswered answers Canceled, so a fetch never stays outstanding for ever. Counts as an
// outstanding operation of the main-thread queue until answered.
class FetchReply {
public:
    explicit FetchReply(std::function<void(FetchResponse)> deliver);
    FetchReply(FetchReply&& other) noexcept;
    FetchReply& operator=(FetchReply&& other) noexcept;
    FetchReply(const FetchReply&) = delete;
    FetchReply& operator=(const FetchReply&) = delete;
    ~FetchReply();

    void operator()(FetchResponse response);
    bool answered() const { return !deliver_; }

private:
    std::function<void(FetchResponse)> deliver_;
};

// Everything but the transport: defaults, fetched and active values, the last fetch record, the
// cache age, and main-thread delivery. A transport implements RequestValues.
class RemoteConfigBase : public IRemoteConfig {
public:
    explicit RemoteConfigBase(UtcClock clock = SystemUtcNow);

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void ApplyDefaultSettings(std::function<void()> done) override;
    void SetDefaults(ConfigValues defaults, std::function<void()> done) override;
    void Fetch(std::chrono::seconds cacheAge, std::function<void(FetchTaskStatus)> done) override;
    void Activate(std::function<void(bool activated)> done) override;
    ConfigInfo Info() const override { return info_; }
    ConfigValue GetValue(const std::string& key) const override;

    void SetClock(UtcClock clock) { clock_ = std::move(clock); }

protected:
    // Starts getting the remote values; answer `reply` once, from any thread.
    virtual void RequestValues(FetchReply reply) = 0;
    virtual DependencyStatus CheckDependencies() { return DependencyStatus::Available; }
    UtcTime Now() const { return clock_(); }
    const MainThreadPoster& poster() const { return poster_; }

private:
    void OnResponse(const FetchResponse& response, const std::function<void(FetchTaskStatus)>& done);
    bool CacheIsFresh(std::chrono::seconds cacheAge) const;

    UtcClock clock_;
    ConfigValues defaults_;
    ConfigValues fetched_;
    ConfigValues active_;
    bool hasFetched_ = false;
    bool fetchedIsActive_ = false;
    ConfigInfo info_;
    int outstandingFetches_ = 0;
    FetchFailureReason failureBeforeFetch_ = FetchFailureReason::None;
    std::string detailBeforeFetch_;
    LastFetchStatus statusBeforeFetch_ = LastFetchStatus::Pending;
    MainThreadPoster poster_;
};

}  // namespace platform
