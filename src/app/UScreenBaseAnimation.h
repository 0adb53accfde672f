#pragma once
// The plain transition: nothing to prepare, and the screen is in or out at once.
#include "app/UScreen.h"
#include "platform/engine/Component.h"

namespace UIScreenManager {

class UScreenBaseAnimation : public engine::Cloneable<UScreenBaseAnimation>, public UScreenAnimation {
public:
    void PrepareForInAnimation(BaseScreen*, const DataBundle*) override {}
    void PrepareForOutAnimation(BaseScreen*, const DataBundle*) override {}
    void RunScreenInAnimation(BaseScreen*, const DataBundle*, ScreenAction action) override {
        if (action) action();
    }
    void RunScreenOutAnimation(BaseScreen*, const DataBundle*, ScreenAction action) override {
        if (action) action();
    }
    bool wantsUpdate() const override { return false; }
};

}  // namespace UIScreenManager
