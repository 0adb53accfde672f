#pragma once
// Every call the engine makes into game code goes through Guarded: an exception becomes one log
// line ("<where>: <message>") and the caller (the frame) goes on.
#include <exception>
#include <string_view>
#include <utility>

#include "platform/engine/Log.h"

namespace engine {

void LogGuardedException(std::string_view where, std::exception_ptr error);

template <class F>
bool Guarded(std::string_view where, F&& call) noexcept {
    try {
        std::forward<F>(call)();
        return true;
    } catch (...) {
        LogGuardedException(where, std::current_exception());
        return false;
    }
}

}  // namespace engine
