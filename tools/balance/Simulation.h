#pragma once
// The balance simulator: the game's own database, manager, part and upgrade code, booted as the
// game scene boots and paid second by second as the gameplay screen pays, driven by a bot at
// accelerated time. Sessions end with the application going to the background and begin with
// the return, so the manager saves on leaving and asks for the offline payout itself.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/BaseValidation.h"
#include "core/Coin.h"
#include "core/ContentLoader.h"
#include "core/ElementType.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
namespace platform {
class FakeClock;
class MemoryKeyValueStore;
}  // namespace platform
namespace core {
class GameDatabase;
class GameManager;
class UpgradeDatabase;
class BodyPart;
}  // namespace core

namespace balance {

enum class PrestigePolicy {
    Never,
    AfterActiveHours,  // once `prestigeValue` hours of active play have passed in the run
    AtValue,           // once the pending prestige value reaches `prestigeValue`
    AfterVehicles,     // once `prestigeValue` vehicles are complete (6: all of them)
};

struct Options {
    std::filesystem::path assets;     // the assets folder (data/parts.json, data/upgrades.json)
    std::filesystem::path partsFile;  // another parts file to try (empty: the shipped one)
    double hours = 4.0;               // simulated wall-clock time
    // Play pattern: 0 sessions means one session for the whole run (continuous active play).
    int sessionsPerDay = 0;
    double sessionMinutes = 30.0;
    double jitter = 0.2;  // session lengths and starts vary by up to this share
    uint32_t seed = 1;
    int multiplier = 10;    // the cell-add multiplier the bot keeps; 0 chooses per tap
    int tapsPerSecond = 5;  // purchases the bot can make per second of play
    int sparkTapsPerSecond = 0;
    double diamondsPerDay = 0;      // diamonds earned besides the record's starting ones
    bool offlineWithVideo = false;  // collect the offline payout multiplied by the video offer
    // When the bot unlocks the next vehicle: once the open ones are complete, or as soon as it can
    // (saving for it once its price is `saveMinutes` of production away).
    bool unlockEarly = false;
    double saveMinutes = 10.0;
    PrestigePolicy prestigePolicy = PrestigePolicy::Never;
    double prestigeValue = 0.0;
    int maxPrestiges = 20;
    bool stopAtLastPrestige = false;  // end once the run after the last prestige has built everything
    // Also sample the curve for a picture: this many points a decade of time, from the first minute
    // on, besides the timeline's own moments (0: no curve).
    int curvePointsPerDecade = 0;
};

// When something first happened: wall-clock seconds since the start and active seconds played.
struct Moment {
    double wall = -1.0;
    double active = -1.0;
    bool happened() const { return wall >= 0.0; }
};

struct PartEvents {
    core::ElementType type{};
    Moment available;  // its vehicle is unlocked and the part can take cells
    Moment completed;
};

struct RunReport {
    int index = 0;  // 0 before the first prestige
    Moment started;
    Moment ended;  // the prestige that ended it, or the end of the simulation
    float prestigeValueAtEnd = 1.0f;
    float previousPrestigeValue = 1.0f;  // the permanent multiplier the run played with
    std::array<Moment, 6> vehicleUnlocked{};
    std::array<Moment, 6> vehicleCompleted{};
    std::vector<PartEvents> parts;  // in content order
    double maxBalance = 0.0;
};

struct Sample {
    double wall = 0.0;
    double active = 0.0;
    double balance = 0.0;
    double paidPerSecond = 0.0;  // production per second times the time factor
    std::string balanceText;
    std::string paidText;
    int prestiges = 0;
    int vehiclesComplete = 0;
    float previousPrestigeValue = 1.0f;
};

struct Results {
    std::vector<RunReport> runs;
    std::vector<Sample> samples;  // the timeline's moments
    std::vector<Sample> curve;    // with curvePointsPerDecade: the timeline's moments and the points between
    double maxBalance = 0.0;
    MyCurrancy::Coin firstTapCost;  // ten tyre cells at the first price, times the start multiplier
    MyCurrancy::Coin startingCells;
    double offlineCellsPaid = 0.0;
    float finalOfflineShare = 0.0f;  // the record at the end
    float finalOfflineCap = 0.0f;
    int finalDiamonds = 0;
    int offlineReturns = 0;
    std::vector<std::string> logLines;  // what the game code logged (first few distinct lines)
    int logLineCount = 0;
};

class Simulation {
public:
    explicit Simulation(Options options);
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    Results Run();

private:
    // The game scene's start: prestige hand-over, database, records, panels, first production.
    void Boot();
    void DestroyScene();
    void SetUpPanels();
    void PromoteUnlockedParts();

    // One second of play: the bot acts, then the per-second payout.
    void PlaySecond();
    void PayOneSecond();
    void BotActs();
    bool TryUnlockNextVehicle();
    bool SavingForNextVehicle() const;
    int NextLockedVehicle() const;
    bool OpenVehiclesComplete(int next) const;
    bool BuyBestAffordable();
    bool BuyRepeatableUpgrades();
    void TapSparkPlug();
    void TapPart(core::BodyPart& bodyPart, int multiplier);
    void SetMultiplier(int multiplier);
    void AfterProductionChange();

    // Leaving and coming back.
    void LeaveFor(double seconds);
    void CollectOfflineEarnings();

    bool ShouldPrestige() const;
    bool Finished() const;
    void DoPrestige();

    bool VehicleUnlocked(int vehicle) const;
    bool VehicleComplete(int vehicle) const;
    int VehiclesComplete() const;
    void RecordEvents();
    void TakeSample();
    Sample MakeSample() const;
    double NextSampleTime() const;
    double Wall() const { return wallSeconds_; }

    Options options_;
    std::mt19937 random_;
    std::vector<std::shared_ptr<core::BaseValidation>> parts_;
    core::UpgradeContent upgrades_;
    std::string facts_;

    std::unique_ptr<platform::MemoryKeyValueStore> store_;
    std::unique_ptr<platform::FakeClock> clock_;
    std::unique_ptr<engine::Engine> engine_;
    engine::GameObject* scene_ = nullptr;
    core::UpgradeDatabase* upgradeDatabase_ = nullptr;
    core::GameDatabase* database_ = nullptr;
    core::GameManager* manager_ = nullptr;

    double wallSeconds_ = 0.0;
    double activeSeconds_ = 0.0;
    double runActiveStart_ = 0.0;
    double diamondCredit_ = 0.0;
    Results results_;
    std::vector<double> sampleTimes_;
    std::size_t nextSample_ = 0;
    std::vector<double> curveTimes_;
    std::size_t nextCurve_ = 0;
};

// "1d 02:03:04", "02:03:04"; "-" for a moment that did not happen.
std::string FormatDuration(double seconds);
std::string FormatMoment(const Moment& moment);

}  // namespace balance
