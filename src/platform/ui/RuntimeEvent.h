#pragma once
// The events of interface widgets (a button's onClick, a slider's onValueChanged). Listeners are
// added at run time and belong to the object they were added to: a copied widget (a row made
// from a template, an effect from a pool) starts with none, so it never calls into the
// original's listeners, which may point at objects that are gone by then.
#include "platform/engine/Event.h"

namespace engine {

template <class... Args>
class RuntimeEvent : public Event<Args...> {
public:
    RuntimeEvent() = default;
    RuntimeEvent(const RuntimeEvent&) : Event<Args...>() {}
    RuntimeEvent& operator=(const RuntimeEvent&) = delete;
};

}  // namespace engine
