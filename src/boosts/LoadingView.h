#pragma once
// An empty screen in front of everything while the game restarts (after a prestige or a language
// change) and while a new game scene builds behind it; the boot sequence hides it.
#include "app/BaseScreen.h"

class LoadingView : public UIScreenManager::BaseScreen {
public:
    bool wantsUpdate() const override { return false; }
};
