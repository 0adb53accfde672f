#pragma once
// The spark plug's payout, shown big and bold beside the cell balance: each tap's amount counts
// up from what is already shown to the new total, so a run of quick taps adds up on one badge
// ("+12" ... "+36"); the badge pops in, holds for a moment after the last tap and fades away. The
// count always ends on exactly the cells the run paid.
//
//   sparkPayoutView->Add(paid);
#include <string>

#include "core/Coin.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace engine {
class Text;
}

class SparkPayoutView : public engine::Component {
public:
    engine::GameObject* badge = nullptr;  // what pops and fades (the label sits on it)
    engine::Text* amountText = nullptr;

    static constexpr float kCountSeconds = 0.45f;
    static constexpr float kHoldSeconds = 1.1f;  // after the count ends
    static constexpr float kFadeSeconds = 0.35f;

    // Adds a tap's payout to the run on show (a new run when none is).
    void Add(const MyCurrancy::Coin& paid);
    // The run's total so far, and what the badge shows now.
    const MyCurrancy::Coin& total() const { return total_; }
    bool showing() const { return showing_; }

    // How an amount reads on the badge: the cell display, with a tenth kept below 100 so the
    // first taps' fractions of a cell do not read "+0".
    static std::string Format(const MyCurrancy::Coin& amount);

    bool wantsUpdate() const override { return false; }

private:
    void Write(const MyCurrancy::Coin& amount);
    void Finish();
    MyCurrancy::Coin total_;
    MyCurrancy::Coin shown_;
    bool showing_ = false;
    engine::TweenId countId_ = 0;
    engine::TweenId fadeId_ = 0;
};
