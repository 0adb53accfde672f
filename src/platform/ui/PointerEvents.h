#pragma once
// What the event system tells the components under a finger or the mouse. A component takes part
// by deriving from the handler interfaces it needs (besides Component); the event system looks
// for them from the object hit up through its parents, and only calls components that are
// enabled on active objects.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Math.h"

namespace engine {

struct PointerEventData {
    int pointerId = 0;
    Vector2 position{};  // canvas units
    Vector2 delta{};     // movement since the previous event of this pointer
    Vector2 pressPosition{};
    Vector2 scrollDelta{};                        // wheel notches (scroll events only)
    GameObject* pointerCurrentRaycast = nullptr;  // topmost object under the pointer
    GameObject* pointerPress = nullptr;           // object that took the press
    GameObject* pointerDrag = nullptr;            // object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
    // A handler of the potential drag may clear this to start dragging at the first movement.
    bool useDragThreshold = true;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

namespace ExecuteEvents {

// The handlers of type H on `object` that may be called now.
template <class H>
std::vector<H*> HandlersOn(const GameObject* object) {
    std::vector<H*> found;
    if (!object || object->destroyed()) return found;
    for (const auto& c : object->components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->isActiveAndEnabled()) found.push_back(h);
    return found;
}

template <class H>
bool CanHandle(const GameObject* object) {
    return !HandlersOn<H>(object).empty();
}

// The first object from `start` up through its parents that has a handler of type H.
template <class H>
GameObject* GetEventHandler(GameObject* start) {
    for (GameObject* o = start; o; o = o->parent())
        if (CanHandle<H>(o)) return o;
    return nullptr;
}

// Calls every handler of type H on `object`; true when there was one.
template <class H>
bool Execute(GameObject* object, PointerEventData& data, void (H::*handler)(PointerEventData&)) {
    auto handlers = HandlersOn<H>(object);
    for (H* h : handlers) {
        auto* component = dynamic_cast<Component*>(h);
        if (component && !component->isActiveAndEnabled()) continue;  // an earlier handler turned it off
        Guarded("pointer event", [&] { (h->*handler)(data); });
    }
    return !handlers.empty();
}

// Execute on the first object from `start` upwards that handles H; returns that object.
template <class H>
GameObject* ExecuteHierarchy(GameObject* start, PointerEventData& data,
                             void (H::*handler)(PointerEventData&)) {
    GameObject* target = GetEventHandler<H>(start);
    if (target) Execute<H>(target, data, handler);
    return target;
}

}  // namespace ExecuteEvents

}  // namespace engine
