#pragma once
// A scene component with one static instance: the instance is the component that woke last,
// and it is cleared when that component is destroyed.
#include "platform/engine/Component.h"

namespace app {

template <class T>
class Singleton : public engine::Component {
public:
    static inline T* Instance = nullptr;

    void Awake() override {
        Instance = static_cast<T*>(this);
        OnSingletonAwake();
    }
    void OnDestroy() override {
        OnSingletonDestroy();
        if (Instance == static_cast<T*>(this)) Instance = nullptr;
    }

protected:
    virtual void OnSingletonAwake() {}
    virtual void OnSingletonDestroy() {}
};

}  // namespace app
