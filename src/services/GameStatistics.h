#pragma once
// What the player has done, counted as the game runs and saved with it: play time, taps, cells
// earned over every run, the best production, vehicles built, videos watched, days played, and a
// bounded series of production samples for the statistics screen's chart. Prestiges and their
// multiplier come from the prestige record. A reset clears the statistics with the rest; a prestige
// keeps them.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Coin.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace services {

struct ProductionSample {
    std::int64_t at = 0;  // UTC seconds since 1970
    double cells = 0;     // production per second then
    template <class V>
    void Fields(V& v) {
        v("t", at);
        v("c", cells);
    }
};

struct StatisticsData {
    double playSeconds = 0;
    std::int64_t taps = 0;
    std::string cellsBeforeThisRun = "0";  // lifetime cells of the runs before the last prestige
    std::string lastRunLifetime = "0";     // this run's lifetime cells when last seen
    std::string bestProduction = "0";      // per second
    int vehiclesBuilt = 0;
    int vehiclesCompleteMask = 0;  // the vehicles complete in this run (bit per vehicle)
    int videosWatched = 0;
    int daysPlayed = 0;
    std::string lastDay;  // local "yyyy-MM-dd" of the last day played
    template <class V>
    void Fields(V& v) {
        v("playSeconds", playSeconds);
        v("taps", taps);
        v("cellsBeforeThisRun", cellsBeforeThisRun);
        v("lastRunLifetime", lastRunLifetime);
        v("bestProduction", bestProduction);
        v("vehiclesBuilt", vehiclesBuilt);
        v("vehiclesCompleteMask", vehiclesCompleteMask);
        v("videosWatched", videosWatched);
        v("daysPlayed", daysPlayed);
        v("lastDay", lastDay);
    }
};

struct ProductionSamples {
    std::vector<ProductionSample> samples;  // oldest first
    template <class V>
    void Fields(V& v) {
        v("samples", samples);
    }
};

class GameStatistics : public engine::Component {
public:
    static inline GameStatistics* Instance = nullptr;
    static constexpr const char* kKey = "statistics";
    static constexpr const char* kSamplesKey = "statistics_samples";
    static constexpr double kSampleEverySeconds = 15 * 60;  // four samples an hour of play
    static constexpr std::int64_t kKeepSeconds = 7 * 24 * 3600;
    static constexpr std::size_t kMaxSamples = 7 * 24 * 4;
    static constexpr double kSaveEverySeconds = 5;

    StatisticsData data;
    std::vector<ProductionSample> samples;

    // Cells earned over every run, this one included.
    MyCurrancy::Coin LifetimeCells() const;
    MyCurrancy::Coin BestProduction() const;
    int Prestiges() const;
    float PrestigeMultiplier() const;

    // Appends `sample` and drops what is older than kKeepSeconds before it or beyond kMaxSamples.
    static void AddSample(std::vector<ProductionSample>& samples, ProductionSample sample);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { Save(); }
    void OnDestroy() override;

    void Load();
    void Save();
    // Once a second while the game runs: production, vehicles, lifetime cells, days, samples.
    void Tick();

private:
    void CountVehicles();
    void CountDay();
    void OnVideoRewarded(const std::string& placement);

    double sinceTick_ = 0;
    double sinceSave_ = 0;
    double sinceSample_ = kSampleEverySeconds;  // the first tick samples
    bool dirty_ = false;
    engine::ListenerHandle videoListener_{};
    bool listening_ = false;
};

}  // namespace services
