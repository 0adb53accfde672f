#pragma once
// Base of every full-screen view and popup. The screen is shown exactly when its content
// object is active; screens fill and bind themselves in PrepareForInAnimation.
#include "app/UScreen.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace UIScreenManager {

class BaseScreen : public engine::Component, public UScreen {
public:
    engine::GameObject* contextObject = nullptr;

    bool IsScreenActive() const override { return contextObject && contextObject->activeSelf(); }
    void PrepareForInAnimation(const DataBundle*) override {}
    void PrepareForOutAnimation(const DataBundle*) override {}
    void RunScreenInAnimation(const DataBundle* bundle, ScreenAction action) override;
    void RunScreenOutAnimation(const DataBundle* bundle, ScreenAction action) override;

    void RemapReferences(const engine::CloneMap& map) override { contextObject = map.Remap(contextObject); }

protected:
    UScreenAnimation* Transition() const;
};

}  // namespace UIScreenManager
