/*
 * Splits a screen transition into a prepare and a run step for each direction, both for the screen
 * itself and for an animation that is handed the screen to move.
 */
#pragma once
// What a screen and its transition component offer to the screen manager.
#include <functional>

#include "app/DataBundle.h"

namespace UIScreenManager {

class BaseScreen;
using ScreenAction = std::function<void()>;

class UScreen {
public:
    virtual ~UScreen() = default;
    virtual void PrepareForInAnimation(const DataBundle* bundle) = 0;
    virtual void PrepareForOutAnimation(const DataBundle* bundle) = 0;
    // Both arguments may be null, as UIManagerExtension passes them, so an implementation has to
    // test the action before calling it, as UScreenBaseAnimation does.
    virtual void RunScreenInAnimation(const DataBundle* bundle, ScreenAction action) = 0;
    virtual void RunScreenOutAnimation(const DataBundle* bundle, ScreenAction action) = 0;
    virtual bool IsScreenActive() const = 0;
};

class UScreenAnimation {
public:
    virtual ~UScreenAnimation() = default;
    virtual void PrepareForInAnimation(BaseScreen* screen, const DataBundle* bundle) = 0;
    virtual void PrepareForOutAnimation(BaseScreen* screen, const DataBundle* bundle) = 0;
    virtual void RunScreenInAnimation(BaseScreen* screen, const DataBundle* bundle, ScreenAction action) = 0;
    virtual void RunScreenOutAnimation(BaseScreen* screen, const DataBundle* bundle, ScreenAction action) = 0;
};

}  // namespace UIScreenManager
