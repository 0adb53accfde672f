/*
 * Collects play statistics: time, touches, videos, vehicles, days, best production and the cells
 * of all runs. Update counts time and touches each frame and drives a one-second Tick, which
 * compares the game database with what was last recorded, and a periodic Save. Awake loads the
 * record; dirty_ marks unsaved changes, which OnDestroy writes. Cell amounts are kept as text and
 * parsed again when needed, and production samples are stored under a key of their own.
 */
#include "services/GameStatistics.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/BaseValidation.h"
#include "core/BodyPart.h"
#include "core/DataManager.h"
#include "core/ElementType.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "gameplay/GamePlayView.h"
#include "platform/clock/Clock.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/sdk/Services.h"
#include "services/SettingView.h"

namespace services {
namespace {

using MyCurrancy::Coin;

// Returns null until the game is initialised, so callers need a single test for "not ready".
core::GameDatabase* Database() {
    core::GameManager* manager = core::GameManager::Instance;
    return manager && manager->isGameInitialized ? manager->gameDatabase : nullptr;
}

// Text that does not parse counts as a default Coin instead of stopping the statistics.
Coin CoinOf(const std::string& text) {
    core::Decimal value;
    return core::Decimal::TryParse(text, value) ? Coin(value) : Coin();
}

// The production per second the player sees: with the factor of prestige and double speed.
Coin ShownProduction(const core::GameDatabase& database) {
    Coin produced = database.cellPerSecond;
    if (GamePlayView* view = GamePlayView::Instance) {
        try {
            produced.Multiplay(view->TIME_SCALE_FOR_COIN);
        } catch (const engine::OverflowException&) {
        }
    }
    return produced;
}

// A press of the pointer or a new finger on the screen.
int NewTouches() {
    int count = engine::Input::GetMouseButtonDown(0) ? 1 : 0;
    // Finger 0 is counted only through mouse button 0. With that button and finger 1 going down in
    // the same frame the result is 2.
    for (const engine::Touch& touch : engine::Input::touches())
        if (touch.phase == engine::TouchPhase::Began && touch.fingerId != 0) ++count;
    return count;
}

}  // namespace

Coin GameStatistics::LifetimeCells() const {
    Coin total = CoinOf(data.cellsBeforeThisRun);
    core::GameDatabase* database = Database();
    try {
        // Adds the current run to the sum of the earlier ones. While the database is not ready,
        // the value Tick last recorded takes its place.
        total.Add(database ? database->lifetimeUserCells : CoinOf(data.lastRunLifetime));
    } catch (const engine::OverflowException&) {
    }
    return total;
}

Coin GameStatistics::BestProduction() const {
    return CoinOf(data.bestProduction);
}

int GameStatistics::Prestiges() const {
    core::GameDatabase* database = Database();
    return database ? database->prestigeData.numberOfTimesPrestigeUsed : 0;
}

float GameStatistics::PrestigeMultiplier() const {
    core::GameDatabase* database = Database();
    return database ? database->prestigeData.previousPrestigeValue : 1.0f;
}

// Drops samples older than the window and also those later than the new one, which appear when the
// clock is set back. After a jump from 5000 to 4000 the sample at 5000 goes, so the list still
// ends with its latest time.
void GameStatistics::AddSample(std::vector<ProductionSample>& list, ProductionSample sample) {
    list.push_back(sample);
    const std::int64_t oldest = sample.at - kKeepSeconds;
    // Samples from before a clock went back stay in order: only the time window and the count drop.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [oldest, &sample](const ProductionSample& s) { return s.at < oldest || s.at > sample.at; }),
               list.end());
    // Cuts from the front, where the oldest samples are.
    if (list.size() > kMaxSamples) list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(kMaxSamples));
}

void GameStatistics::Awake() {
    Instance = this;
    Load();
}

void GameStatistics::OnDestroy() {
    // The scene goes (a prestige, an import, a quit): what was counted since the last save stays.
    if (dirty_) Save();
    // Another instance may have registered itself already; it must not be cleared.
    if (Instance == this) Instance = nullptr;
}

void GameStatistics::OnEnable() {
    // listening_ prevents a second listener, which would count every video twice.
    if (platform::IRewardedAds* ads = platform::Services::Get().ads; ads && !listening_) {
        videoListener_ = ads->onRewardedVideoRewarded.AddListener(
            [this](const std::string& placement) { OnVideoRewarded(placement); });
        listening_ = true;
    }
}

void GameStatistics::OnDisable() {
    if (platform::IRewardedAds* ads = platform::Services::Get().ads; ads && listening_)
        ads->onRewardedVideoRewarded.RemoveListener(videoListener_);
    // Cleared even if the ad service has gone, so the next OnEnable can register again.
    listening_ = false;
}

void GameStatistics::OnVideoRewarded(const std::string&) {
    ++data.videosWatched;
    dirty_ = true;
}

void GameStatistics::Load() {
    data = StatisticsData{};
    samples.clear();
    // The statistics are read before the samples: if only the samples fail, the statistics already
    // read are kept.
    try {
        if (auto stored = core::DataManager::GetObject<StatisticsData>(kKey)) data = *stored;
        if (auto stored = core::DataManager::GetObject<ProductionSamples>(kSamplesKey)) samples = stored->samples;
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("The statistics could not be read; they start again: ") + e.what());
    }
    if (samples.size() > kMaxSamples) samples.erase(samples.begin(), samples.end() - kMaxSamples);
}

void GameStatistics::Save() {
    // A confirmed reset clears the store; nothing of the old game may be written back.
    if (SettingView::resetProgress) return;
    // Samples are not written here; Tick stores them whenever it adds one.
    core::DataManager::SetObject(kKey, data);
    dirty_ = false;
}

void GameStatistics::OnApplicationPause(bool paused) {
    // A paused mobile app can be ended without further notice, so this may be the last chance to
    // save.
    if (paused) Save();
}

void GameStatistics::Update() {
    // Time before the game is initialised does not count as play.
    if (!Database()) return;
    const double step = engine::Time::unscaledDeltaTime();
    data.playSeconds += step;
    if (const int touches = NewTouches()) {
        data.taps += touches;
        dirty_ = true;
    }
    sinceTick_ += step;
    sinceSave_ += step;
    // Advanced here but tested in Tick, so a sample is always taken on a tick.
    sinceSample_ += step;
    if (sinceTick_ >= 1.0) {
        // The remainder is dropped: a frame of three seconds gives one tick, while playSeconds
        // still gets all three.
        sinceTick_ = 0;
        Tick();
    }
    if (sinceSave_ >= kSaveEverySeconds) {
        sinceSave_ = 0;
        Save();
    }
}

void GameStatistics::Tick() {
    core::GameDatabase* database = Database();
    if (!database) return;
    // A run that starts again (after a prestige) has fewer lifetime cells than the last one seen:
    // the last run's cells go to the earlier runs' sum.
    const Coin lifetime = database->lifetimeUserCells;
    const Coin lastSeen = CoinOf(data.lastRunLifetime);
    // If 500 cells were last seen and the run now has 20, the 500 move to the earlier runs and the
    // total is 520. This has to happen before lastRunLifetime is overwritten below. If the sum
    // overflows, the old one stays.
    if (lifetime.CompareTo(lastSeen) < 0) {
        try {
            data.cellsBeforeThisRun = (CoinOf(data.cellsBeforeThisRun) + lastSeen).ToString();
        } catch (const engine::OverflowException&) {
        }
    }
    data.lastRunLifetime = lifetime.ToString();
    const Coin production = ShownProduction(*database);
    if (production.CompareTo(BestProduction()) > 0) data.bestProduction = production.ToString();
    CountVehicles();
    CountDay();
    if (sinceSample_ >= kSampleEverySeconds) {
        sinceSample_ = 0;
        AddSample(samples, {platform::Clock::UtcNow().UnixSeconds(), production.Value().ToDouble()});
        // Writes the whole list each time, already trimmed by AddSample.
        core::DataManager::SetObject(kSamplesKey, ProductionSamples{samples});
    }
    dirty_ = true;
}

// Relies on Tick having checked the database; it is not tested for null here.
void GameStatistics::CountVehicles() {
    core::GameDatabase* database = Database();
    int parts[core::kVehicleCount] = {};
    int complete[core::kVehicleCount] = {};
    for (const auto& part : database->bodyParts) {
        const int vehicle = core::VehicleIndexOf(part->elementType);
        // Parts that belong to no vehicle or have no data affect neither count.
        if (vehicle < 0 || !part->data) continue;
        ++parts[vehicle];
        if (part->data->elementStatus() == core::ElementStatus::Completed) ++complete[vehicle];
    }
    for (int v = 0; v < core::kVehicleCount; ++v) {
        // Each vehicle has one bit, so vehicle 2 uses the value 4. The bit remembers that the
        // finished vehicle was counted, otherwise every tick would count it again.
        const int bit = 1 << v;
        // A vehicle with no parts would otherwise pass as complete, with 0 of 0.
        const bool done = parts[v] > 0 && complete[v] == parts[v];
        if (done && !(data.vehiclesCompleteMask & bit)) {
            ++data.vehiclesBuilt;
            data.vehiclesCompleteMask |= bit;
        } else if (!done) {
            data.vehiclesCompleteMask &= ~bit;  // a new run builds it again
        }
    }
}

void GameStatistics::CountDay() {
    const platform::DateTime now = platform::Clock::LocalNow();
    const std::string today = fmt::format("{:04}-{:02}-{:02}", now.Year(), now.Month(), now.Day());
    // The day is the player's local date, and further ticks on the same date change nothing.
    if (today == data.lastDay) return;
    data.lastDay = today;
    ++data.daysPlayed;
}

}  // namespace services
