/*
 * Runs one payout badge through pop, count, hold and fade, with total_ as the exact sum and shown_
 * as the amount last written. Add cancels the running tweens and starts a count from shown_ to the
 * new total_; its completion calls Finish, which schedules the fade. showing_ stays true until the
 * fade completes, so a tap during the hold or the fade still joins the run.
 */
#include "gameplay/SparkPayoutView.h"

#include "core/Decimal.h"
#include "core/NumberFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

void SparkPayoutView::Add(const MyCurrancy::Coin& paid) {
    if (!badge) return;
    if (!showing_) {
        total_ = MyCurrancy::Coin();
        shown_ = MyCurrancy::Coin();
    }
    showing_ = true;
    // Read before Write changes shown_. A tap that lands when 18 of 24 is showing and pays 12
    // counts from 18 to 36, without jumping back or ahead.
    const MyCurrancy::Coin from = shown_;
    total_ = total_ + paid;
    const MyCurrancy::Coin to = total_;

    engine::Tween::Cancel(countId_);
    engine::Tween::Cancel(fadeId_);
    engine::Tween::Cancel(badge);
    badge->SetActive(true);
    // The cancelled fade may have left the group partly transparent.
    if (auto* group = badge->GetComponent<engine::CanvasGroup>()) group->alpha = 1;
    // A punch on every tap; with reduced motion the scale stays put.
    badge->transform().SetLocalScale({1.25f, 1.25f, 1});
    engine::Tween::Scale(badge, engine::Vector3::one(), 0.25f).setEase(engine::Ease::easeOutBack);

    Write(from);
    const core::Decimal gap = to.Value() - from.Value();
    countId_ = engine::Tween::Value(badge, 0.0f, 1.0f, kCountSeconds,
                                    [this, from, gap](float t) {
                                        // The gap is walked in steps the decimal holds exactly at t = 1.
                                        Write(MyCurrancy::Coin(from.Value() + gap * core::Decimal::FromFloat(t)));
                                    })
                   .setEase(engine::Ease::easeOutCubic)
                   .setOnComplete([this] { Finish(); })
                   .id();
}

void SparkPayoutView::Finish() {
    countId_ = 0;
    // Writes total_ itself, so the final amount does not rest on the last interpolated step.
    Write(total_);
    fadeId_ = engine::Tween::Alpha(badge, 1.0f, 0.0f, kFadeSeconds)
                  .setDelay(kHoldSeconds)
                  .setOnComplete([this] {
                      fadeId_ = 0;
                      showing_ = false;
                      badge->SetActive(false);
                  })
                  .id();
}

void SparkPayoutView::Write(const MyCurrancy::Coin& amount) {
    shown_ = amount;
    if (amountText) amountText->text = "<b>+" + Format(amount) + "</b>";
}

std::string SparkPayoutView::Format(const MyCurrancy::Coin& amount) {
    // The comparison is strict: 99.5 keeps its tenth, while 100 already takes the cell display.
    if (amount.CompareTo(MyCurrancy::Coin(100)) < 0) return core::FormatNumber(amount.Value(), "0.#");
    return amount.ToStringInCurrancy();
}
