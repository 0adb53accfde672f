#pragma once
// Base of everything attached to a scene object. The engine calls the lifecycle functions in
// this order: Awake (when added to an active object, or when the object first becomes active),
// OnEnable, Start (before the first Update), then every frame FixedUpdate (0.02 s steps),
// Update and LateUpdate while the component is enabled and its object active; OnApplicationPause
// and OnApplicationQuit when the application goes to the background, comes back or quits;
// OnDisable and OnDestroy at the end.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Component;

using RoutineId = unsigned long;

// Maps the objects and components of an original hierarchy to their copies, so a copied
// component can point at the copied children rather than at the original ones. Each original is
// added once. A copy of a list row adds a few dozen pairs and looks a few up: a list of pairs,
// sorted at the first look-up, costs no allocation a pair where a hash map costs one.
class CloneMap {
public:
    void Add(const void* original, void* copy) {
        pairs_.emplace_back(original, copy);
        sorted_ = false;
    }
    template <class T>
    T* Remap(T* original) const {
        if (!original) return nullptr;
        void* copy = Find(original);
        return copy ? static_cast<T*>(copy) : original;
    }

private:
    using Pair = std::pair<const void*, void*>;
    static bool Before(const Pair& a, const Pair& b) { return std::less<const void*>{}(a.first, b.first); }
    void* Find(const void* original) const {
        if (!sorted_) std::sort(pairs_.begin(), pairs_.end(), Before);
        sorted_ = true;
        auto it = std::lower_bound(pairs_.begin(), pairs_.end(), Pair{original, nullptr}, Before);
        return it != pairs_.end() && it->first == original ? it->second : nullptr;
    }
    mutable std::vector<Pair> pairs_;
    mutable bool sorted_ = true;
};

class Component {
public:
    Component() = default;
    // A copy belongs to no object yet and has run no lifecycle step.
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Step-wise routines owned by this component.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Timed calls. The name is used to cancel or to ask whether a call is pending.
    void Invoke(const std::string& name, std::function<void()> call, float delaySeconds);
    void InvokeRepeating(const std::string& name, std::function<void()> call, float delaySeconds, float rateSeconds);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    // Copies this component for a copied object (pools, templates). Components that hold
    // references into their own hierarchy remap them in RemapReferences.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    virtual void RemapReferences(const CloneMap&) {}

    // Lifecycle.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Which of the per-frame calls this type wants; the engine skips the others.
    virtual bool wantsUpdate() const { return true; }

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    bool destroyed() const { return destroyed_; }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;
    size_t updateIndex_ = static_cast<size_t>(-1);  // place in the engine's update list
    size_t startIndex_ = static_cast<size_t>(-1);   // place in the engine's list of pending starts
};

// Gives a component type its Clone by copy construction.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine
