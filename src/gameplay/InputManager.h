#pragma once
// The game scene's list of interface panels that sit above the gameplay screen (popups, the
// unlock celebration, the tester's screen, ...). While one of them is shown the back key and the
// drone leave the gameplay screen alone.
#include <vector>

#include "platform/engine/Component.h"

class InputManager : public engine::Component {
public:
    static inline InputManager* Instance = nullptr;

    std::vector<engine::GameObject*> uiObjects;

    // One of the panels is shown.
    bool IsAnyPanelShown() const;
    static bool AnyPanelShown() { return Instance && Instance->IsAnyPanelShown(); }

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
    bool wantsUpdate() const override { return false; }
};
