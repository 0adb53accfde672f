#pragma once
// The prestige question: the multiplier in force, how many prestiges were taken, how the pending
// multiplier grows, and the multiplier a prestige now would give. OK (only once something was
// earned) shows the loading screen and restarts the game through the gameplay screen's
// prestige; close and the back key leave everything as it was. Every opening reads the prestige
// record afresh.
#include <functional>
#include <string>

#include "app/BaseScreen.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace core {
class PrestigeData;
}

class PrestigeView : public UIScreenManager::BaseScreen {
public:
    // ---------------------------------------------------------------- scene references
    engine::Button* closeButton = nullptr;
    engine::Button* okButton = nullptr;
    engine::Text* line0Text = nullptr;
    engine::Text* line1Text = nullptr;
    engine::Text* line2Text = nullptr;
    engine::Text* line3Text = nullptr;
    engine::Text* line4Text = nullptr;
    // The gameplay screen's prestige (clear the play-through, carry the diamonds, restart).
    std::function<void()> doPrestige;

    // The multiplier a prestige now gives: the gains add (1.05, then 1.03 more, gives 1.08).
    static float ResultingMultiplier(const core::PrestigeData& prestige);

    void PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) override;
    void PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) override;
    // Fills the five lines and decides whether OK can be pressed.
    void SetData(const core::PrestigeData& prestige);
    void OnClose();
    void OkButton();
    void BackButtonAndroid();

    void Update() override { BackButtonAndroid(); }
    bool wantsUpdate() const override { return true; }

private:
    long shownInFrame_ = -1;
};
