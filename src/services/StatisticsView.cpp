/*
 * Fills a screen of counters and a bar chart from the GameStatistics singleton. Opening the screen
 * binds the close button and fills everything at once; while it stays active, Update refills it
 * about once a second and closes it on Escape. Refresh reads the counters directly and passes the
 * samples through BarHeights, whose results set the bars, the top label and the empty notice.
 */
#include "services/StatisticsView.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "app/UIManager.h"
#include "core/Coin.h"
#include "core/CurrancyConvertor.h"
#include "core/Decimal.h"
#include "core/NumberFormat.h"
#include "core/TextLookup.h"
#include "platform/clock/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Shown.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/ScreenButtons.h"

namespace services {
namespace {

// Floor for the height of a bar that has a sample. The lowest bar stands at 1 / (1 + decades
// between lowest and highest), so the floor takes over once the range passes 24 decades: 1 / 25 =
// 0.04.
constexpr float kSliver = 0.04f;

std::string Count(std::int64_t n) {
    return MyCurrancy::CurrancyConvertor::ToCurrencyFormat(n);
}

std::string PerSecond(double cells) {
    return core::TextLookup::GetText("Stats_per_second",
                                     MyCurrancy::Coin(cells < 0 ? 0.0 : cells).ToStringInCurrancy());
}

}  // namespace

std::vector<float> StatisticsView::BarHeights(const std::vector<ProductionSample>& samples, std::int64_t now,
                                              double& low, double& high) {
    std::vector<double> best(kBars, 0.0);
    const std::int64_t start = now - kBars * kBarSeconds;
    for (const ProductionSample& s : samples) {
        // The negated test also drops a NaN, which `s.cells <= 0` would let through.
        if (s.at < start || s.at > now || !(s.cells > 0)) continue;
        // The window is 42 * 14400 = 604800 s long. A sample taken exactly at `now` would land in
        // slot 42, so it is put into the last one, 41.
        const auto bar = std::min<std::int64_t>(kBars - 1, (s.at - start) / kBarSeconds);
        best[static_cast<std::size_t>(bar)] = std::max(best[static_cast<std::size_t>(bar)], s.cells);
    }
    low = 0;
    high = 0;
    for (double v : best) {
        if (v <= 0) continue;
        // Zero means "no low yet"; only positive values get here, so it cannot be a real minimum.
        low = low == 0 ? v : std::min(low, v);
        high = std::max(high, v);
    }
    std::vector<float> heights(kBars, 0.0f);
    // With no bar filled, `low` is still 0 and has no finite logarithm.
    if (high <= 0) return heights;
    // One decade of room below the lowest bar, so that it still shows.
    const double bottom = std::log10(low) - 1.0;
    // Bars of 100 and 10000 give a bottom of 1 and a span of 3, so heights of 1/3 and 1. A single
    // value gives a span of 1 and a full bar.
    const double span = std::max(1e-9, std::log10(high) - bottom);
    for (int i = 0; i < kBars; ++i) {
        if (best[static_cast<std::size_t>(i)] <= 0) continue;
        const double h = (std::log10(best[static_cast<std::size_t>(i)]) - bottom) / span;
        heights[static_cast<std::size_t>(i)] = std::clamp(static_cast<float>(h), kSliver, 1.0f);
    }
    return heights;
}

std::string StatisticsView::PlayTimeText(double seconds) {
    // Whole minutes, the rest dropped: 11100 s are 185 minutes, shown as 3 and 05.
    const auto total = static_cast<std::int64_t>(std::max(0.0, seconds)) / 60;
    return core::TextLookup::GetText("Stats_hours_minutes", std::to_string(total / 60),
                                     fmt::format("{:02}", total % 60));
}

void StatisticsView::PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForInAnimation(bundle);
    BindPress(closeButton, [this] { Close(); });
    Refresh();
}

void StatisticsView::PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForOutAnimation(bundle);
    Unbind(closeButton);
}

void StatisticsView::Update() {
    if (!IsScreenActive()) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        Close();
        return;
    }
    sinceRefresh_ += engine::Time::unscaledDeltaTime();
    if (sinceRefresh_ >= 1.0) Refresh();
}

void StatisticsView::Refresh() {
    // Reset before the check for statistics, so that while there are none the retry comes once a
    // second and not in each frame.
    sinceRefresh_ = 0;
    GameStatistics* stats = GameStatistics::Instance;
    if (!stats) return;
    const StatisticsData& d = stats->data;
    SetText(playTimeText, PlayTimeText(d.playSeconds));
    SetText(tapsText, Count(d.taps));
    SetText(lifetimeText, stats->LifetimeCells().ToStringInCurrancy());
    SetText(bestProductionText, PerSecond(stats->BestProduction().Value().ToDouble()));
    SetText(prestigesText, Count(stats->Prestiges()));
    SetText(multiplierText, core::FormatNumber(core::Decimal::FromDouble(stats->PrestigeMultiplier()), "0.00") + "x");
    SetText(vehiclesText, Count(d.vehiclesBuilt));
    SetText(videosText, Count(d.videosWatched));
    SetText(daysText, Count(d.daysPlayed));

    double low = 0, high = 0;
    const std::vector<float> heights = BarHeights(stats->samples, platform::Clock::UtcNow().UnixSeconds(), low, high);
    for (std::size_t i = 0; i < chartBars.size() && i < heights.size(); ++i) {
        engine::Image* bar = chartBars[i];
        if (!bar) continue;
        engine::SetShown(bar, heights[i] > 0);
        if (engine::RectTransform* rt = bar->rectTransform()) rt->sizeDelta = {rt->sizeDelta.x, heights[i] * chartHeight};
    }
    const bool empty = high <= 0;
    engine::SetShown(chartEmptyText, empty);
    SetText(chartTopText, empty ? "" : PerSecond(high));
}

void StatisticsView::Close() {
    UIScreenManager::UIManagerExtension::Hide(this);
}

}  // namespace services
