#pragma once
// What a headless service was asked, in order, for tests to read back.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace platform::headless {

struct Call {
    std::string name;               // the interface operation, e.g. "Play"
    std::vector<std::string> args;  // its arguments as text

    bool operator==(const Call&) const = default;
};

class CallLog {
public:
    void Add(std::string name, std::vector<std::string> args = {}) {
        calls_.push_back({std::move(name), std::move(args)});
    }
    const std::vector<Call>& calls() const { return calls_; }
    int Count(std::string_view name) const {
        return static_cast<int>(
            std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.name == name; }));
    }
    int Count(std::string_view name, std::string_view firstArg) const {
        return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) {
            return c.name == name && !c.args.empty() && c.args.front() == firstArg;
        }));
    }
    // The latest call of that name, or nullptr.
    const Call* Last(std::string_view name) const {
        auto it = std::find_if(calls_.rbegin(), calls_.rend(), [&](const Call& c) { return c.name == name; });
        return it == calls_.rend() ? nullptr : &*it;
    }
    void Clear() { calls_.clear(); }

private:
    std::vector<Call> calls_;
};

}  // namespace platform::headless
