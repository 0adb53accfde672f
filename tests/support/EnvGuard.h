#pragma once
// Sets or clears environment variables for the life of the object, then puts the old values back.
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class EnvGuard {
public:
    EnvGuard() = default;
    // Each name to its value; no value clears the variable.
    explicit EnvGuard(const std::map<std::string, std::optional<std::string>>& values) {
        for (const auto& [name, value] : values) Put(name, value);
    }
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;
    ~EnvGuard() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) Apply(it->first, it->second);
    }

    void Set(const std::string& name, const std::string& value) { Put(name, value); }
    void Unset(const std::string& name) { Put(name, std::nullopt); }

private:
    static void Apply(const std::string& name, const std::optional<std::string>& value) {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    void Put(const std::string& name, const std::optional<std::string>& value) {
        const char* old = std::getenv(name.c_str());
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        Apply(name, value);
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace testsupport
