#pragma once
// The statistics screen: what GameStatistics counted, one line each, and a chart of production
// over the last seven days (one bar each four hours, the best sample of those hours, log scale).
#include <cstdint>
#include <string>
#include <vector>

#include "app/BaseScreen.h"
#include "services/GameStatistics.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace services {

class StatisticsView : public UIScreenManager::BaseScreen {
public:
    static constexpr int kBars = 42;  // seven days of four hours
    static constexpr std::int64_t kBarSeconds = 4 * 3600;

    engine::Text* playTimeText = nullptr;
    engine::Text* tapsText = nullptr;
    engine::Text* lifetimeText = nullptr;
    engine::Text* bestProductionText = nullptr;
    engine::Text* prestigesText = nullptr;
    engine::Text* multiplierText = nullptr;
    engine::Text* vehiclesText = nullptr;
    engine::Text* videosText = nullptr;
    engine::Text* daysText = nullptr;
    std::vector<engine::Image*> chartBars;  // kBars, oldest at the left
    float chartHeight = 200;
    engine::Text* chartTopText = nullptr;  // the highest production shown
    engine::Text* chartEmptyText = nullptr;
    engine::Button* closeButton = nullptr;

    // The bars' heights, 0..1, from the samples up to `now`: the best sample of each four hours
    // on a log scale between the lowest and the highest bar (a bar with no sample is 0; every
    // bar with one is at least a sliver). `low` and `high` get the range.
    static std::vector<float> BarHeights(const std::vector<ProductionSample>& samples, std::int64_t now,
                                         double& low, double& high);
    // "3 h 05 min"
    static std::string PlayTimeText(double seconds);

    void PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) override;
    void PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) override;
    void Update() override;
    void Refresh();

private:
    void Close();
    double sinceRefresh_ = 0;
};

}  // namespace services
