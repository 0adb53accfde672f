/*
 * Hands completions from worker threads to the main thread through a mutex-protected queue, and
 * separately counts operations still in progress. Post and EndOperation both signal the condition
 * variable, so WaitForPosted wakes for new work or for the end of the last operation.
 */
#include "platform/engine/MainThreadQueue.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "platform/engine/Guard.h"

namespace engine {
namespace {

struct QueueState {
    std::mutex mutex;
    std::condition_variable posted;
    std::deque<std::function<void()>> calls;
    std::atomic<int> outstanding{0};
};

QueueState& State() {
    static QueueState state;
    return state;
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> call) {
    QueueState& s = State();
    {
        std::lock_guard lock(s.mutex);
        s.calls.push_back(std::move(call));
    }
    s.posted.notify_all();
}

int MainThreadQueue::RunPending() {
    QueueState& s = State();
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(s.mutex);
        // Taking the whole batch lets calls run without the lock, so they may Post themselves;
        // what they add waits for the next RunPending.
        batch.swap(s.calls);
    }
    for (auto& call : batch) Guarded("main-thread completion", call);
    return static_cast<int>(batch.size());
}

void MainThreadQueue::BeginOperation() { ++State().outstanding; }
void MainThreadQueue::EndOperation() {
    --State().outstanding;
    State().posted.notify_all();
}
int MainThreadQueue::OutstandingOperations() { return State().outstanding.load(); }

bool MainThreadQueue::WaitForPosted(std::chrono::milliseconds timeout) {
    QueueState& s = State();
    std::unique_lock lock(s.mutex);
    // Also stops waiting once no operation is outstanding, in which case the result can be false
    // before the timeout.
    s.posted.wait_for(lock, timeout, [&] { return !s.calls.empty() || s.outstanding.load() == 0; });
    return !s.calls.empty();
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(State().mutex);
    State().calls.clear();
}

}  // namespace engine
