/*
 * Moves remote values through three stages. Fetch hands a FetchReply to the transport's
 * RequestValues, the answer is posted to the main thread, OnResponse stores it as the fetched set,
 * and Activate copies that set to the active one, where GetValue looks before the defaults.
 * Completions go through the poster, so they are queued and dropped once the object is gone. The
 * state has no lock: it changes in the caller's thread or in a posted answer, so callers belong on
 * the main thread.
 */
#include "platform/sdk/RemoteConfig.h"

#include <utility>

#include "platform/engine/MainThreadQueue.h"

namespace platform {

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // None of the enums here has an Unknown member, so this text means a value outside the
    // enumerators.
    return "Unknown";
}

const char* ToString(FetchTaskStatus status) {
    switch (status) {
        case FetchTaskStatus::Completed:
            return "Completed";
        case FetchTaskStatus::Canceled:
            return "Canceled";
        case FetchTaskStatus::Faulted:
            return "Faulted";
    }
    return "Unknown";
}

const char* ToString(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success:
            return "Success";
        case LastFetchStatus::Failure:
            return "Failure";
        case LastFetchStatus::Pending:
            return "Pending";
    }
    return "Unknown";
}

const char* ToString(FetchFailureReason reason) {
    switch (reason) {
        case FetchFailureReason::None:
            return "None";
        case FetchFailureReason::Throttled:
            return "Throttled";
        case FetchFailureReason::Error:
            return "Error";
    }
    return "Unknown";
}

const char* ToString(ValueSource source) {
    switch (source) {
        case ValueSource::Static:
            return "Static";
        case ValueSource::Default:
            return "Default";
        case ValueSource::Remote:
            return "Remote";
    }
    return "Unknown";
}

FetchResponse FetchResponse::Success(ConfigValues values) {
    FetchResponse r;
    r.kind = Kind::Success;
    r.values = std::move(values);
    return r;
}

FetchResponse FetchResponse::Failure(std::string error) {
    FetchResponse r;
    r.kind = Kind::Failure;
    r.error = std::move(error);
    return r;
}

FetchResponse FetchResponse::Throttled(UtcTime until) {
    FetchResponse r;
    r.kind = Kind::Throttled;
    r.throttledUntil = until;
    return r;
}

FetchResponse FetchResponse::Canceled() {
    FetchResponse r;
    r.kind = Kind::Canceled;
    return r;
}

// --- FetchReply ---

FetchReply::FetchReply(std::function<void(FetchResponse)> deliver) : deliver_(std::move(deliver)) {
    // Paired with EndOperation in operator(). The move operations do not count again, because the
    // one operation travels with the callback.
    engine::MainThreadQueue::BeginOperation();
}

// A moved-from std::function has an unspecified state, so the exchange sets null explicitly; null
// is what marks a reply as answered.
FetchReply::FetchReply(FetchReply&& other) noexcept : deliver_(std::exchange(other.deliver_, nullptr)) {}

FetchReply& FetchReply::operator=(FetchReply&& other) noexcept {
    if (this != &other) {
        // The reply about to be overwritten still owes an answer; without this its caller would
        // never hear back and its operation would stay counted.
        if (deliver_) (*this)(FetchResponse::Canceled());
        deliver_ = std::exchange(other.deliver_, nullptr);
    }
    return *this;
}

FetchReply::~FetchReply() {
    if (deliver_) (*this)(FetchResponse::Canceled());
}

void FetchReply::operator()(FetchResponse response) {
    if (!deliver_) return;  // answered already: a second answer would count the operation twice
    // Emptied before the call, so answered() is already true while deliver runs and the destructor
    // finds nothing left to cancel.
    auto deliver = std::exchange(deliver_, nullptr);
    // Post first, then end the operation: a waiting frame loop then finds the completion queued.
    deliver(std::move(response));
    engine::MainThreadQueue::EndOperation();
}

// --- RemoteConfigBase ---

RemoteConfigBase::RemoteConfigBase(UtcClock clock) : clock_(std::move(clock)) {}

void RemoteConfigBase::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    // The check itself runs at once in the calling thread; only its result is posted.
    DependencyStatus status = CheckDependencies();
    poster_.Post([status, done = std::move(done)] {
        if (done) done(status);
    });
}

void RemoteConfigBase::ApplyDefaultSettings(std::function<void()> done) {
    poster_.Post([done = std::move(done)] {
        if (done) done();
    });
}

void RemoteConfigBase::SetDefaults(ConfigValues defaults, std::function<void()> done) {
    // Replaces the whole map at once, before done runs; a key missing from the new map loses its
    // old default.
    defaults_ = std::move(defaults);
    poster_.Post([done = std::move(done)] {
        if (done) done();
    });
}

bool RemoteConfigBase::CacheIsFresh(std::chrono::seconds cacheAge) const {
    // With a cacheAge of 60 s, values 59 s old are fresh and values exactly 60 s old are not.
    // Before the first success fetchTime is still the epoch, so hasFetched_ is tested first.
    return hasFetched_ && cacheAge.count() > 0 && Now() - info_.fetchTime < cacheAge;
}

void RemoteConfigBase::Fetch(std::chrono::seconds cacheAge, std::function<void(FetchTaskStatus)> done) {
    // Moves done away, so it can be used once per Fetch; both uses return right after it.
    auto answerNow = [this, &done](FetchTaskStatus status) {
        poster_.Post([status, done = std::move(done)] {
            if (done) done(status);
        });
    };
    if (CacheIsFresh(cacheAge)) {
        answerNow(FetchTaskStatus::Completed);
        return;
    }
    // Applies even when cacheAge is zero. With an end time of 12:05 a fetch at 12:04 is refused
    // and one at 12:05 goes out.
    if (info_.lastFetchFailureReason == FetchFailureReason::Throttled && Now() < info_.throttledEndTime) {
        // Still throttled: the service would refuse, so no request goes out.
        info_.lastFetchStatus = LastFetchStatus::Failure;
        answerNow(FetchTaskStatus::Faulted);
        return;
    }
    // Only the first of several overlapping fetches saves the record; a second would save the
    // Pending that the first has just set.
    if (outstandingFetches_++ == 0) {
        statusBeforeFetch_ = info_.lastFetchStatus;
        failureBeforeFetch_ = info_.lastFetchFailureReason;
        detailBeforeFetch_ = info_.lastFetchFailureDetail;
    }
    info_.lastFetchStatus = LastFetchStatus::Pending;
    // The transport may answer from a worker thread after this object is gone, so the reply
    // carries a detached poster instead of reaching poster_ through this.
    auto post = poster_.Detached();
    FetchReply reply([this, post, done = std::move(done)](FetchResponse response) {
        post([this, response = std::move(response), done] {
            // Runs only while the object lives, which keeps this valid. The count drops first
            // because the Canceled case in OnResponse tests it for zero.
            --outstandingFetches_;
            OnResponse(response, done);
        });
    });
    RequestValues(std::move(reply));
}

// Each case finishes its changes to the state before calling done, so the callback can read Info,
// activate or start another fetch.
void RemoteConfigBase::OnResponse(const FetchResponse& response,
                                  const std::function<void(FetchTaskStatus)>& callerDone) {
    auto done = [&](FetchTaskStatus status) {
        if (callerDone) callerDone(status);
    };
    switch (response.kind) {
        case FetchResponse::Kind::Success:
            fetched_ = response.values;
            hasFetched_ = true;
            // Cleared even if the new values equal the active ones, so the next Activate reports
            // true.
            fetchedIsActive_ = false;
            info_.lastFetchStatus = LastFetchStatus::Success;
            info_.lastFetchFailureReason = FetchFailureReason::None;
            info_.lastFetchFailureDetail.clear();
            // Only a success moves fetchTime; a failed fetch leaves the earlier values and their
            // age alone.
            info_.fetchTime = Now();
            done(FetchTaskStatus::Completed);
            return;
        case FetchResponse::Kind::Failure:
            info_.lastFetchStatus = LastFetchStatus::Failure;
            info_.lastFetchFailureReason = FetchFailureReason::Error;
            info_.lastFetchFailureDetail = response.error.empty() ? "no cause given" : response.error;
            done(FetchTaskStatus::Faulted);
            return;
        case FetchResponse::Kind::Throttled:
            info_.lastFetchStatus = LastFetchStatus::Failure;
            info_.lastFetchFailureReason = FetchFailureReason::Throttled;
            info_.lastFetchFailureDetail.clear();
            info_.throttledEndTime = response.throttledUntil;
            done(FetchTaskStatus::Faulted);
            return;
        case FetchResponse::Kind::Canceled:
            // A canceled fetch leaves the record as it was before the fetch went out.
            if (outstandingFetches_ == 0) {
                // If two fetches are out and both are canceled, the first leaves Pending in place
                // and the second, at count zero, puts the saved record back.
                info_.lastFetchStatus = statusBeforeFetch_;
                info_.lastFetchFailureReason = failureBeforeFetch_;
                info_.lastFetchFailureDetail = detailBeforeFetch_;
            }
            done(FetchTaskStatus::Canceled);
            return;
    }
}

void RemoteConfigBase::Activate(std::function<void(bool activated)> done) {
    // True once per successful fetch: a second Activate with nothing newly fetched reports false
    // and changes nothing.
    bool activated = hasFetched_ && !fetchedIsActive_;
    if (activated) {
        active_ = fetched_;
        fetchedIsActive_ = true;
    }
    poster_.Post([activated, done = std::move(done)] {
        if (done) done(activated);
    });
}

ConfigValue RemoteConfigBase::GetValue(const std::string& key) const {
    // An active key wins even when its text is empty, so the source, not the text, tells whether a
    // value was set.
    if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::Default};
    return {"", ValueSource::Static};
}

}  // namespace platform
