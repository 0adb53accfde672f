#pragma once
// The result of a time travel or a cell pack: a short travelling panel, then the result panel with
// the cells it pays. The cells are credited by OK; the pending payout is held in onPopupClosed
// and empties itself when it runs, so a second OK pays nothing.
#include <functional>

#include "app/BaseScreen.h"
#include "core/Coin.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class TimeTraveledView : public UIScreenManager::BaseScreen {
public:
    // ---------------------------------------------------------------- scene references
    engine::GameObject* timeTravelLoadingPopup = nullptr;  // the travelling panel
    engine::GameObject* timeTravelPopup = nullptr;         // the result panel
    engine::Button* okButtonView = nullptr;
    engine::Text* cellText = nullptr;
    engine::Text* timeTravelTimeText = nullptr;
    engine::GameObject* timeTravelParticles = nullptr;  // carries a ParticleSystem

    // The pending payout; empty when none.
    std::function<void()> onPopupClosed;

    // OK and the back key.
    void OkButtonClicked();
    void PlaySound();
    // The travelling panel or the result panel.
    void ShowTravelling();
    void ShowResult();

    // Makes `cells` the pending payout: OK adds them to the balance and the lifetime total, saves
    // both and closes the screen. The payout empties the slot before it pays.
    void HoldPayout(MyCurrancy::Coin cells);
    // The time-travel sequence's screen: the travelling panel, the cells `payout` for `seconds` of
    // production held for OK, and the screen shown. The caller switches to the result panel
    // (ShowResult) after the travel.
    void ShowTimeTravel(MyCurrancy::Coin payout, int seconds);

    void PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) override;
    void PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) override;
    void Update() override;
    bool wantsUpdate() const override { return true; }

private:
    long shownInFrame_ = -1;
};
