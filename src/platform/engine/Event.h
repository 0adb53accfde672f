#pragma once
// An event with any number of listeners. A listener is removed by the handle AddListener gave,
// or, when it was added as an object and member function, by that same pair. Listeners run in
// the order they were added; one that throws is logged and the others still run.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Guard.h"

namespace engine {

using ListenerHandle = std::uint64_t;

template <class... Args>
class Event {
public:
    ListenerHandle AddListener(std::function<void(Args...)> fn) {
        return Add(std::move(fn), nullptr, {});
    }
    template <class T>
    ListenerHandle AddListener(T* object, void (T::*method)(Args...)) {
        return Add([object, method](Args... a) { (object->*method)(a...); }, object, MethodKey(method));
    }
    void RemoveListener(ListenerHandle handle) {
        std::erase_if(listeners_, [&](const Listener& l) { return l.handle == handle; });
    }
    template <class T>
    void RemoveListener(T* object, void (T::*method)(Args...)) {
        std::string key = MethodKey(method);
        std::erase_if(listeners_, [&](const Listener& l) { return l.object == object && l.method == key; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) {
        // A listener may add or remove listeners; the call goes to the ones present at the start.
        auto snapshot = listeners_;
        for (auto& l : snapshot) {
            if (!Present(l.handle)) continue;
            Guarded("event listener", [&] { l.fn(args...); });
        }
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Listener {
        ListenerHandle handle;
        std::function<void(Args...)> fn;
        const void* object;
        std::string method;
    };
    template <class M>
    static std::string MethodKey(M method) {
        return std::string(reinterpret_cast<const char*>(&method), sizeof(method));
    }
    ListenerHandle Add(std::function<void(Args...)> fn, const void* object, std::string method) {
        ListenerHandle h = ++nextHandle_;
        listeners_.push_back({h, std::move(fn), object, std::move(method)});
        return h;
    }
    bool Present(ListenerHandle h) const {
        for (const auto& l : listeners_)
            if (l.handle == h) return true;
        return false;
    }
    std::vector<Listener> listeners_;
    ListenerHandle nextHandle_ = 0;
};

using UnityEvent = Event<>;

}  // namespace engine
