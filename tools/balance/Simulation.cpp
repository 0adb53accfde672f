/*
 * Plays the game's own logic with a scripted player on a fake clock and an in-memory store,
 * recording how balance, production, unlocks and prestiges move over simulated time. Run calls
 * PlaySecond, which pays, buys, advances the clock and records, and LeaveFor, which jumps over an
 * absence; DoPrestige takes the scene down and Boot builds it again from the store. wallSeconds_
 * counts played and absent time, activeSeconds_ the played part alone. Clock, store and several
 * game settings are process-wide, so two simulations alive at once would disturb each other.
 */
#include "Simulation.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <cmath>
#include <set>

#include "core/BaseUpgrade.h"
#include "core/BootFlags.h"
#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "core/GameUpdateData.h"
#include "core/PrestigeData.h"
#include "core/ProductionRules.h"
#include "core/RepeatableUpgradeData.h"
#include "core/RepeatableUpgradeDataContainer.h"
#include "core/ServerConfig.h"
#include "core/StorageKeys.h"
#include "core/UpgradeDatabase.h"
#include "platform/clock/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PlayerPrefs.h"

namespace balance {
namespace {

using core::BodyPart;
using core::Constants;
using core::ElementStatus;
using core::ElementType;
using MyCurrancy::Coin;

constexpr double kDay = 86400.0;
constexpr float kPrestigeTimeAfterPrestige = 180.0f;  // a new cycle may prestige again at once
constexpr double kRepeatableShareOfBalance = 0.25;    // repeatables are bought when this cheap
constexpr std::size_t kLogLinesKept = 8;

// Vehicle 0 is open from the start, so prices begin at 1. A new vehicle needs its case here, in
// DiamondPrice and in UnlockFlag; without them it would cost nothing and share the yacht's flag.
int64_t CellPrice(int vehicle) {
    switch (vehicle) {
        case 1:
            return Constants::SPORTS_CAR_UNLOCK_COST;
        case 2:
            return Constants::MOTORCYCLE_UNLOCK_COST;
        case 3:
            return Constants::AUTO_CAR_UNLOCK_COST;
        case 4:
            return Constants::HELICOPTER_UNLOCK_COST;
        case 5:
            return Constants::YACHT_UNLOCK_COST;
        default:
            return 0;
    }
}

// The sports car is sold for cells only.
int DiamondPrice(int vehicle) {
    // A result of 0 means there is no diamond price, not that the vehicle is free:
    // TryUnlockNextVehicle asks for a price above 0 before it compares it with the diamonds held.
    switch (vehicle) {
        case 2:
            return Constants::MOTORCYCLE_UNLOCK_DIAMONDS;
        case 3:
            return Constants::AUTO_CAR_UNLOCK_DIAMONDS;
        case 4:
            return Constants::HELICOPTER_UNLOCK_DIAMONDS;
        case 5:
            return Constants::YACHT_UNLOCK_DIAMONDS;
        default:
            return 0;
    }
}

// Takes a const or a mutable record and returns a reference to the field itself, so one mapping
// serves both reading and setting the flag. The fields must share one type, or the return type
// cannot be deduced.
template <class Record>
auto& UnlockFlag(Record& gameData, int vehicle) {
    switch (vehicle) {
        case 1:
            return gameData.unlockedSportsCar;
        case 2:
            return gameData.unlockedMotorCycle;
        case 3:
            return gameData.unlockedAutonomousCar;
        case 4:
            return gameData.unlockedHelicopter;
        default:
            return gameData.unlockedYacht;
    }
}

// Gives the moments of the timeline in ascending order, close together at first and days apart
// later, with `end` as the last one. TakeSample walks the list with a cursor and depends on that
// order.
std::vector<double> SampleTimes(double end, bool sessions) {
    std::vector<double> times = {60,   300,   600,   900,   1800,  2700,  3600, 5400,
                                 7200, 10800, 14400, 21600, 28800, 43200, kDay, 1.5 * kDay};
    for (int day = 2; day <= 7; ++day) times.push_back(day * kDay);
    // Days run 10, 14, 21, 28 and on by weeks, up to a week past the end. For a 30-day run 35 is
    // made too, dropped again by the erase below, and 30 itself is added last.
    for (int day = 10; day * kDay <= end + kDay * 7; day += day < 14 ? 4 : 7) times.push_back(day * kDay);
    if (sessions) {
        for (int day = 8; day * kDay <= end; ++day) times.push_back(day * kDay);
    }
    std::sort(times.begin(), times.end());
    // std::unique removes equal neighbours only, hence the sort before it; with sessions, day 10
    // for instance is in the list twice.
    times.erase(std::unique(times.begin(), times.end()), times.end());
    std::erase_if(times, [end](double t) { return t > end; });
    if (times.empty() || times.back() < end) times.push_back(end);
    return times;
}

// The timeline's moments and `perDecade` more a decade, evenly spaced on a log scale from a minute on.
std::vector<double> CurveTimes(const std::vector<double>& timeline, double end, int perDecade) {
    std::vector<double> times = timeline;
    // With 10 a decade the factor is about 1.259, giving 60, 76, 95 and so on. t itself stays
    // unrounded so the spacing does not drift, and perDecade must be above 0, which Run checks
    // before calling.
    const double step = std::pow(10.0, 1.0 / perDecade);
    for (double t = 60.0; t < end; t *= step) times.push_back(std::round(t));
    times.push_back(end);
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
    return times;
}

}  // namespace

std::string FormatDuration(double seconds) {
    if (seconds < 0) return "-";
    const auto whole = static_cast<int64_t>(seconds);
    // 90061 seconds give 1 day, 25 % 24 = 1 hour, 1 minute and 1 second: "1d 01:01:01". Fractions
    // of a second are cut off.
    const int64_t days = whole / 86400, hours = whole / 3600 % 24, minutes = whole / 60 % 60,
                  secs = whole % 60;
    if (days > 0) return fmt::format("{}d {:02}:{:02}:{:02}", days, hours, minutes, secs);
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, secs);
}

std::string FormatMoment(const Moment& moment) {
    if (!moment.happened()) return "-";
    // In unbroken play both times agree and one is enough; after absences both are shown, as in
    // "1d 00:00:00 (02:00:00 played)".
    if (std::abs(moment.wall - moment.active) < 0.5) return FormatDuration(moment.wall);
    return FormatDuration(moment.wall) + " (" + FormatDuration(moment.active) + " played)";
}

// random_ takes its seed from options_, as `options` has been moved from by then, so options_ must
// stay declared ahead of random_. The seed and the fixed start of the clock give the same
// timetable of sessions for the same options.
Simulation::Simulation(Options options)
    : options_(std::move(options)),
      random_(options_.seed),
      store_(std::make_unique<platform::MemoryKeyValueStore>()),
      clock_(std::make_unique<platform::FakeClock>(
          platform::DateTime(2026, 1, 5, 8, 0, 0, platform::DateTimeKind::Local))) {
    const std::filesystem::path partsFile =
        options_.partsFile.empty() ? options_.assets / core::ContentLoader::kPartsFile : options_.partsFile;
    parts_ = core::ContentLoader::LoadParts(partsFile);
    // Loading the upgrades takes the parts, so the parts have to be loaded first.
    upgrades_ =
        core::ContentLoader::LoadUpgrades(options_.assets / core::ContentLoader::kUpgradesFile, parts_);
    facts_ = core::GameDatabase::LoadFactsText(options_.assets / core::GameDatabase::kFactsFile);

    engine::Debug::SetStderrEnabled(false);
    engine::Debug::BeginCapture();
    // Raw pointers to objects this simulation owns: they are installed before the engine and the
    // scene exist, and the destructor takes them out again.
    platform::PlayerPrefs::Install(store_.get());
    platform::Clock::Install(clock_.get());
    core::BootFlags::localVersionUpdate = false;
    // The loading scene installs the shipped record; the remote fetch is not simulated.
    Constants::SetData(core::ServerConfig{});
    // Process-wide like the record above, so it is set afresh and nothing an earlier simulation
    // left in it carries over.
    Constants::GAMEUPDATE_DATA = core::GameUpdateData{};
    engine_ = std::make_unique<engine::Engine>();
}

Simulation::~Simulation() {
    // The engine goes first, while the clock and the store it may still use are installed. Both
    // are then uninstalled before the members that own them are freed, so no global pointer is
    // left dangling.
    engine_.reset();
    platform::Clock::Install(nullptr);
    platform::PlayerPrefs::Install(nullptr);
    engine::Debug::EndCapture();
    engine::Debug::SetStderrEnabled(true);
}

// --- the game scene ---

void Simulation::Boot() {
    scene_ = engine::GameObject::Create("GameScene");
    upgradeDatabase_ = scene_->AddComponent<core::UpgradeDatabase>();
    // The components are wired in order of need: the database takes the upgrade database and the
    // manager takes the database.
    upgradeDatabase_->SetAuthoredData(upgrades_.baseUpgrades, upgrades_.repeatableUpgrades);
    database_ = scene_->AddComponent<core::GameDatabase>();
    database_->SetAuthoredData(facts_, parts_, upgradeDatabase_);
    manager_ = scene_->AddComponent<core::GameManager>();
    manager_->gameDatabase = database_;
    // No screen is shown: when the manager asks for the offline view, at start or on return from
    // an absence, the earnings are collected on the spot.
    manager_->displayOfflineEnergyView = [this] { CollectOfflineEarnings(); };

    // The prestige hand-over: a fresh record that keeps the diamonds.
    if (core::PrestigeData::IsPrestigeUsed) {
        // The old keys are removed before the load, so that it does not bring back the finished
        // run. The diamonds come from a static that outlived the old scene, and are saved at once
        // because the record is loaded again below.
        for (const char* key : {core::StorageKeys::OFFLINE_GAME_TIME, core::StorageKeys::GAME_DATA,
                                core::StorageKeys::USER_TOTAL_CELL, core::StorageKeys::USER_LIFETIME_CELL}) {
            core::DataManager::DeleteKey(key);
        }
        database_->LoadGameData();
        database_->gameData.userDiamonds = core::PrestigeData::userDiamonds;
        database_->SaveGameData();
    }
    core::PrestigeData::IsPrestigeUsed = false;

    database_->Init();
    database_->LoadGameData();
    database_->LoadUserTotalCells();
    database_->LoadUserLifeTimeCells();

    // The gameplay screen's set-up.
    database_->LoadPrestige();
    manager_->cellAddMultiplier = Constants::cellAddMultiplayerArray[0];
    SetUpPanels();
    manager_->GenerateRequiredText();
    manager_->LockElementsIfNotValidate();
    // The stored multiplier replaces the first array entry used while the panels were set up; a
    // fixed multiplier in the options then overrides it.
    manager_->cellAddMultiplier = database_->gameData.cellMultiplier;
    manager_->UpdateCellMultiplier(manager_->cellAddMultiplier);
    PromoteUnlockedParts();
    if (options_.multiplier > 0 && options_.multiplier != manager_->cellAddMultiplier)
        SetMultiplier(options_.multiplier);

    manager_->CalCulateCellGenerationPerSecond();
    manager_->isGameInitialized = true;
    if (manager_->ShouldINeedToDisplayOfflineCellGeneration() && manager_->IsOfflineCellGenerationUnlocked())
        CollectOfflineEarnings();
}

void Simulation::DestroyScene() {
    engine::GameObject::Destroy(scene_);
    engine_->Tick(0.0);  // the end of the frame takes the scene away (the manager saves on its way out)
    // The components went away with the scene, so what pointed at them is cleared until Boot sets
    // it again.
    scene_ = nullptr;
    upgradeDatabase_ = nullptr;
    database_ = nullptr;
    manager_ = nullptr;
}

// Each part is reset and loaded from the store; a locked part whose prerequisites are met opens.
void Simulation::SetUpPanels() {
    for (const auto& bodyPart : database_->bodyParts) {
        bodyPart->data->Init();
        bodyPart->data->LoadData();
        // Unlike PromoteUnlockedParts this does not ask whether the vehicle is open, nor does it
        // save the status. A part of a closed vehicle can therefore be Unlocked, which is why
        // BuyBestAffordable and RecordEvents check the vehicle as well.
        if (bodyPart->data->elementStatus() == ElementStatus::Locked &&
            manager_->CheckElementUnlocked(*bodyPart))
            bodyPart->data->elementStatus(ElementStatus::Unlocked);
    }
}

// The whole-screen refresh of the panels the player looks at: every unlocked vehicle's (the bot
// switches between them as it buys).
void Simulation::PromoteUnlockedParts() {
    for (const auto& bodyPart : database_->bodyParts) {
        if (!VehicleUnlocked(core::VehicleIndexOf(bodyPart->elementType))) continue;
        if (bodyPart->data->elementStatus() != ElementStatus::Locked ||
            !manager_->CheckElementUnlocked(*bodyPart))
            continue;
        bodyPart->data->elementStatus(ElementStatus::Unlocked);
        // Saved at once, since SetUpPanels reloads the parts from the store when a scene is built.
        bodyPart->data->SaveData();
    }
}

// --- one second of play ---

void Simulation::PlaySecond() {
    // Pay comes before the bot's turn, so it can spend this second's income at once. Events and
    // samples follow the clock's step and show the state at the end of the second.
    PayOneSecond();
    BotActs();
    clock_->Advance(1.0);
    wallSeconds_ += 1.0;
    activeSeconds_ += 1.0;
    // Diamonds come in fractions, held here until a whole one is due: at 24 a day that takes about
    // an hour. The remainder stays, and credit built up during an absence is paid out in the next
    // played second.
    diamondCredit_ += options_.diamondsPerDay / kDay;
    if (diamondCredit_ >= 1.0) {
        const int whole = static_cast<int>(diamondCredit_);
        diamondCredit_ -= whole;
        database_->gameData.userDiamonds += whole;
        database_->SaveGameData();
    }
    RecordEvents();
    TakeSample();
    // Last, because DoPrestige replaces the scene: the second has been recorded for the run it
    // belongs to, and nothing after this uses the old components.
    if (ShouldPrestige()) DoPrestige();
}

// What the gameplay screen does once a second: the production times the time factor, prestige
// time, the balances, and the saves.
void Simulation::PayOneSecond() {
    core::GameData& gameData = database_->gameData;
    core::PrestigeData& prestige = database_->prestigeData;
    const float factor = core::ProductionRules::TimeScaleForCoin(
        prestige.previousPrestigeValue, gameData.timerFor2xValue, gameData.permanentSpeedFactor);
    // A copy, because Multiplay changes the Coin it is called on; applied to cellPerSecond itself,
    // the factor would build up second after second.
    Coin produced = database_->cellPerSecond;
    produced.Multiplay(factor);
    core::ProductionRules::AdvancePrestigeTime(prestige);
    database_->totalUserCells.Add(produced);
    database_->lifetimeUserCells.Add(produced);
    database_->SavePrestige();
    database_->SaveUserTotalCells();
    database_->SaveUserLifeTimeCells();

    // The peaks are taken right after the pay, before the bot's purchases lower the balance.
    // Offline earnings enter them with the first second paid after the return.
    const double balance = database_->totalUserCells.Value().ToDouble();
    results_.maxBalance = std::max(results_.maxBalance, balance);
    results_.runs.back().maxBalance = std::max(results_.runs.back().maxBalance, balance);
}

void Simulation::BotActs() {
    for (int i = 0; i < options_.sparkTapsPerSecond; ++i) TapSparkPlug();
    // One action is one purchase, tried in order of priority: a vehicle, then a cheap repeatable,
    // then the best cells or upgrade. When the bot is saving or can afford nothing it gives up the
    // remaining actions, as no income arrives before the next second.
    for (int action = 0; action < options_.tapsPerSecond; ++action) {
        if (TryUnlockNextVehicle()) continue;
        if (SavingForNextVehicle()) return;
        if (BuyRepeatableUpgrades()) continue;
        if (!BuyBestAffordable()) return;
    }
}

int Simulation::NextLockedVehicle() const {
    // Stops at the first closed vehicle, so the ones below the result are open. With all of them
    // open it gives kVehicleCount, which callers test for before using it as an index.
    int next = 1;
    while (next < core::kVehicleCount && VehicleUnlocked(next)) ++next;
    return next;
}

bool Simulation::OpenVehiclesComplete(int next) const {
    for (int vehicle = 0; vehicle < next; ++vehicle)
        if (!VehicleComplete(vehicle)) return false;
    return true;
}

bool Simulation::TryUnlockNextVehicle() {
    const int next = NextLockedVehicle();
    if (next >= core::kVehicleCount) return false;
    if (!options_.unlockEarly && !OpenVehiclesComplete(next)) return false;
    core::GameData& gameData = database_->gameData;
    const int diamonds = DiamondPrice(next);
    // Diamonds go first when they suffice, which leaves the cells for parts; otherwise the full
    // price is paid in cells, as the two are not mixed.
    if (diamonds > 0 && gameData.userDiamonds >= diamonds) {
        gameData.userDiamonds -= diamonds;
    } else {
        const Coin price(CellPrice(next));
        if (!(database_->totalUserCells >= price)) return false;
        manager_->SubtractFromTotalUserCoin(price);
    }
    // The flag has to be set before PromoteUnlockedParts, which passes over parts of closed
    // vehicles.
    UnlockFlag(gameData, next) = 1;
    database_->SaveGameData();
    PromoteUnlockedParts();
    return true;
}

// Once every part of the open vehicles is full the bot saves for the next one; unlocking early,
// it already saves once the price is a few minutes of production away.
bool Simulation::SavingForNextVehicle() const {
    const int next = NextLockedVehicle();
    if (next >= core::kVehicleCount) return false;
    if (OpenVehiclesComplete(next)) return true;
    if (!options_.unlockEarly) return false;

    const double missing =
        static_cast<double>(CellPrice(next)) - database_->totalUserCells.Value().ToDouble();
    const float factor = core::ProductionRules::TimeScaleForCoin(
        database_->prestigeData.previousPrestigeValue, database_->gameData.timerFor2xValue,
        database_->gameData.permanentSpeedFactor);
    const double income = database_->cellPerSecond.Value().ToDouble() * factor;
    // With 6000 cells missing and 20 coming in a second the price is 300 seconds away, so
    // saveMinutes of 5 or more starts the saving. Without income the bot goes on buying, and the
    // division is not reached.
    return income > 0 && missing / income <= options_.saveMinutes * 60.0;
}

// Among the cells and one-time upgrades the balance covers, the one with the most production
// per cell spent.
bool Simulation::BuyBestAffordable() {
    // Cells and one-time upgrades compete on the same ratio, extra production for a cell spent. At
    // the end at most one of bestPart and bestUpgrade is set.
    const Coin& balance = database_->totalUserCells;
    double bestRatio = -1.0;
    BodyPart* bestPart = nullptr;
    int bestMultiplier = 0;
    std::shared_ptr<core::UpgradeData> bestUpgrade;

    for (const auto& bodyPart : database_->bodyParts) {
        const core::BaseValidation& part = *bodyPart->data;
        // Asking for Unlocked leaves out both locked and completed parts.
        if (part.elementStatus() != ElementStatus::Unlocked || bodyPart->GetRemainingMeshCells() <= 0)
            continue;
        if (!VehicleUnlocked(core::VehicleIndexOf(bodyPart->elementType))) continue;
        const Coin price = part.GetCurrentCost();
        int multiplier = 0;
        // The largest step the balance covers wins, and the count is capped by the cells left:
        // with 7 left at 50 each, a step of 100 costs 350, not 5000. With a fixed multiplier in
        // the options no other step is tried.
        for (int candidate : {100, 10, 1}) {
            if (options_.multiplier > 0 && candidate != manager_->cellAddMultiplier) continue;
            Coin cost = price;
            cost.Multiplay(std::min(candidate, bodyPart->GetRemainingMeshCells()));
            if (!manager_->IsHigherThenTotalCells(cost)) {
                multiplier = candidate;
                break;
            }
        }
        if (multiplier == 0) continue;
        // Worked out for a single cell; cost and gain grow together, so the size of the step does
        // not change the ratio.
        const double ratio = part.cellsBoostPerUpgrade.ToDouble() / price.Value().ToDouble();
        // Strictly greater, so a tie keeps the earlier part, and a part wins over an upgrade of
        // equal ratio.
        if (ratio > bestRatio) {
            bestRatio = ratio;
            bestPart = bodyPart.get();
            bestMultiplier = multiplier;
            bestUpgrade.reset();
        }
    }

    for (const auto& chain : upgradeDatabase_->upgradeData) {
        std::shared_ptr<core::UpgradeData> next = chain->GetNextUpgrade();
        if (!next) continue;
        const core::BaseValidation& part = *database_->GetBodyPart(next->elementType).data;
        if (part.currentTotalActiveCells < 1) continue;  // its row is hidden until the part has a cell
        if (!(balance >= next->cost)) continue;
        // The upgrade acts on the cells already placed: 30 cells at 2 each with an upgradeValue of
        // 0.5 gain 30. At a price of 600 the ratio is 0.05, which beats a cell adding 2 for 50, at
        // 0.04.
        const double gain =
            part.currentTotalActiveCells * part.cellsBoostPerUpgrade.ToDouble() * next->upgradeValue;
        const double ratio = gain / next->cost.Value().ToDouble();
        if (ratio > bestRatio) {
            bestRatio = ratio;
            bestUpgrade = next;
            bestPart = nullptr;
        }
    }

    if (bestUpgrade) {
        // The upgrade panel's cell purchase of a one-time level.
        bestUpgrade->isUsed = true;
        manager_->SubtractFromTotalUserCoin(bestUpgrade->cost);
        bestUpgrade->SaveData();
        // The effect has to be in place before AfterProductionChange adds up the production, or
        // the coming seconds would be paid at the old rate.
        manager_->ReflectUpgradeIntoGame(*bestUpgrade);
        AfterProductionChange();
        return true;
    }
    if (!bestPart) return false;
    TapPart(*bestPart, bestMultiplier);
    return true;
}

// The offline upgrades only pay with offline gaps, the spark-plug one only with spark taps.
bool Simulation::BuyRepeatableUpgrades() {
    const auto& container = upgradeDatabase_->repeatableUpgradeData;
    if (!container) return false;
    const core::GameData& gameData = database_->gameData;
    const double balance = database_->totalUserCells.Value().ToDouble();
    for (const auto& upgrade : container->repeatableUpgrades) {
        // `continue` moves on to the next upgrade, while `break` just leaves the switch and goes
        // on to the price. Types without a case go straight to the price.
        switch (upgrade->repeatableUpgradeTypes) {
            case core::RepeatableUpgradeTypes::UPGRADE_ID_CELL_PRODUCTION_ON_TAP:
                if (options_.sparkTapsPerSecond == 0 || !gameData.isSingleSparkPlug) continue;
                break;
            case core::RepeatableUpgradeTypes::UPGRADE_ID_OFFLINE_CELL_PRODUCTION:
                // Once the stored share has reached its limit a further level would bring nothing,
                // so it is passed over; the case for the allowed time does the same.
                if (options_.sessionsPerDay == 0 ||
                    gameData.maxOfflineEnergyUserCanGet() >=
                        Constants::DEFAULT_MAX_OFFLINE_UNIT_PERCENT_USER_CAN_GET_LIMIT)
                    continue;
                break;
            case core::RepeatableUpgradeTypes::UPGRADE_ID_OFFLINE_CELL_PRODUCTION_TIME:
                if (options_.sessionsPerDay == 0 ||
                    gameData.maxOfflineAllowedTimeInSecond >=
                        Constants::DEFAULT_MAX_OFFLINE_ALLOWED_TIME_IN_SECOND_LIMIT)
                    continue;
                break;
        }
        upgrade->CalculateCost();
        // With a balance of 10,000 an upgrade may cost up to 2,500. The first one cheap enough is
        // bought, so the order of the container decides between several.
        if (upgrade->cost.Value().ToDouble() > balance * kRepeatableShareOfBalance) continue;
        // The upgrade panel's cell purchase of a repeatable upgrade.
        upgrade->isUsed = false;
        // Paid before CalculateNextCost, while cost is still the price just compared with the
        // balance.
        manager_->SubtractFromTotalUserCoin(upgrade->cost);
        upgrade->CalculateNextCost();
        upgrade->SaveData();
        manager_->ReflectUpgradeIntoGame(*upgrade);
        AfterProductionChange();
        return true;
    }
    return false;
}

void Simulation::TapSparkPlug() {
    // Tap income goes into both totals, as the pay does: purchases lower the user's total, while
    // the lifetime total keeps growing within a run.
    const Coin amount = manager_->GetUnitsVaue(database_->gameData.cellProductionOnTapPercent);
    database_->totalUserCells.Add(amount);
    database_->SaveUserTotalCells();
    database_->lifetimeUserCells.Add(amount);
    database_->SaveUserLifeTimeCells();
}

// The add-cells action of a part row, its economic steps in order.
void Simulation::TapPart(BodyPart& bodyPart, int multiplier) {
    // The price below uses the part's own cellAddMultiplier and the count further down the
    // manager's, so the two have to be in step before anything is bought.
    if (multiplier != manager_->cellAddMultiplier) SetMultiplier(multiplier);
    Coin cost = bodyPart.data->GetCurrentCost();
    cost.Multiplay(bodyPart.cellAddMultiplier);
    if (manager_->IsHigherThenTotalCells(cost)) return;
    manager_->SubtractFromTotalUserCoin(cost);
    // A step of 100 with 7 cells left adds 7, so the part is not filled beyond its size.
    const int cells = std::min(manager_->cellAddMultiplier, bodyPart.GetRemainingMeshCells());
    for (int i = 0; i < cells; ++i) manager_->AddCell(bodyPart);
    bodyPart.data->SaveData();
    if (manager_->CheckIsCompleted(bodyPart)) manager_->MaskAsCompleted(bodyPart);
    AfterProductionChange();
    manager_->UpdateCellMultiplier(manager_->cellAddMultiplier);
    database_->SaveGameData();
    // New cells or a completed part may meet another part's prerequisites, which is checked once
    // the purchase is done.
    PromoteUnlockedParts();
}

// The command bar's multiplier button, pressed until it shows `multiplier`.
void Simulation::SetMultiplier(int multiplier) {
    // Written to the manager for the purchases of this scene and to the saved record, from which
    // Boot takes it again.
    manager_->cellAddMultiplier = multiplier;
    database_->gameData.cellMultiplier = multiplier;
    database_->SaveGameData();
    manager_->UpdateCellMultiplier(multiplier);
}

void Simulation::AfterProductionChange() {
    // Pay, samples and offline earnings read the stored cellPerSecond, so it must be worked out
    // again after each purchase that changes production.
    manager_->CalCulateCellGenerationPerSecond();
}

// --- leaving and coming back ---

void Simulation::LeaveFor(double seconds) {
    engine_->SetApplicationPaused(true);  // the manager saves the balances and the time of leaving
    const double until = wallSeconds_ + seconds;
    // Samples that fall into the absence show the game as it was left.
    for (double next = NextSampleTime(); next <= until; next = NextSampleTime()) {
        // Moving the time to the due moment lets TakeSample stamp the row with it and advance its
        // cursor, which is what ends this loop. With nothing left to sample NextSampleTime is
        // infinite.
        wallSeconds_ = next;
        TakeSample();
    }
    wallSeconds_ = until;
    // The clock moves between pause and resume, so the game meets the whole absence in one step on
    // its return. Resuming before the clock moved would leave no time away to pay for.
    clock_->Advance(seconds);
    diamondCredit_ += options_.diamondsPerDay * seconds / kDay;
    engine_->SetApplicationPaused(false);  // the manager asks for the offline screen
    RecordEvents();
}

void Simulation::CollectOfflineEarnings() {
    manager_->CalCulateCellGenerationPerSecond();
    // The time of leaving comes from the game's own record and not from LeaveFor, so the one
    // calculation serves both a return and a freshly built scene.
    const double away = (platform::Clock::LocalNow() - database_->GetGameOfflineTime()).TotalSeconds();
    const int64_t elapsed = core::ProductionRules::ElapsedWholeSeconds(away);
    // An absence below the minimum pays nothing and is not counted in offlineReturns either.
    if (Constants::MIN_TIME_REQUIRED_FOR_OFFLINE_IN_SECOND > static_cast<float>(elapsed)) return;
    const core::GameData& gameData = database_->gameData;
    Coin cells =
        core::ProductionRules::OfflineCells(elapsed, gameData.maxOfflineAllowedTimeInSecond,
                                            gameData.maxOfflineEnergyUserCanGet(), database_->cellPerSecond);
    if (options_.offlineWithVideo) cells.Multiplay(Constants::GET_MORE_OFFLINE_UNITS_AFTER_WATCHING_AD);
    database_->totalUserCells.Add(cells);
    database_->lifetimeUserCells.Add(cells);
    results_.offlineCellsPaid += cells.Value().ToDouble();
    ++results_.offlineReturns;
}

// --- prestige ---

bool Simulation::ShouldPrestige() const {
    const core::PrestigeData& prestige = database_->prestigeData;
    // There is one more run than prestiges done, so with maxPrestiges 2 the third run is the last
    // and may not prestige.
    if (static_cast<int>(results_.runs.size()) > options_.maxPrestiges) return false;
    if (prestige.prestigeTime < static_cast<float>(Constants::PRESTIGE_TIME_LIMIT))
        return false;                                    // no button
    if (!(prestige.prestigeValue > 1.0f)) return false;  // nothing to gain: OK stays disabled
    // What options_.prestigeValue means depends on the policy: hours played in this run, the
    // prestige value to reach, or a number of complete vehicles.
    switch (options_.prestigePolicy) {
        case PrestigePolicy::Never:
            return false;
        case PrestigePolicy::AfterActiveHours:
            return activeSeconds_ - runActiveStart_ >= options_.prestigeValue * 3600.0;
        case PrestigePolicy::AtValue:
            return prestige.prestigeValue >= static_cast<float>(options_.prestigeValue);
        case PrestigePolicy::AfterVehicles:
            return VehiclesComplete() >= static_cast<int>(options_.prestigeValue);
    }
    return false;
}

void Simulation::DoPrestige() {
    manager_->ClearGameDataForPrestige();
    core::PrestigeData& prestige = database_->prestigeData;
    // This reference is used only until push_back below, which may move the reports in memory.
    RunReport& run = results_.runs.back();
    run.ended = {Wall(), activeSeconds_};
    run.prestigeValueAtEnd = prestige.prestigeValue;

    prestige.numberOfTimesPrestigeUsed += 1;
    // Only the part above 1 is added: from 1.0, a run ending at 1.4 gives 1.4, and a next one
    // ending at 1.5 gives 1.9.
    prestige.previousPrestigeValue += prestige.prestigeValue - 1.0f;
    prestige.prestigeTime = kPrestigeTimeAfterPrestige;
    prestige.prestigeValue = 1.0f;
    // Saved before the scene goes, because Boot reads the prestige record back from the store.
    database_->SavePrestige();
    // Statics outlive the scene. Boot takes the diamonds from here, and the flag tells it to begin
    // with a fresh record.
    core::PrestigeData::currentSelectedVehicle = database_->gameData.currentSelectedVehicle;
    core::PrestigeData::lastvehiclePart = database_->gameData.lastvehiclePart;
    core::PrestigeData::userDiamonds = database_->gameData.userDiamonds;
    core::PrestigeData::IsPrestigeUsed = true;

    // `prestige` belongs to the scene destroyed here, so the new run's value is read through
    // database_ after Boot.
    DestroyScene();
    RunReport next;
    next.index = run.index + 1;
    next.started = {Wall(), activeSeconds_};
    results_.runs.push_back(std::move(next));
    runActiveStart_ = activeSeconds_;
    Boot();
    results_.runs.back().previousPrestigeValue = database_->prestigeData.previousPrestigeValue;
    RecordEvents();
}

// --- bookkeeping ---

bool Simulation::VehicleUnlocked(int vehicle) const {
    if (vehicle == 0) return true;
    // An index out of range counts as closed, which keeps UnlockFlag from answering for it with
    // the yacht's flag.
    if (vehicle < 0 || vehicle >= core::kVehicleCount) return false;
    return UnlockFlag(database_->gameData, vehicle) != 0;
}

bool Simulation::VehicleComplete(int vehicle) const {
    // Walks the enum values from first to last, so the parts of a vehicle must stay next to each
    // other in ElementType.
    for (int t = static_cast<int>(core::FirstPartOfVehicle(vehicle));
         t <= static_cast<int>(core::LastPartOfVehicle(vehicle)); ++t) {
        if (database_->GetBodyPart(static_cast<ElementType>(t)).data->elementStatus() !=
            ElementStatus::Completed)
            return false;
    }
    return true;
}

int Simulation::VehiclesComplete() const {
    int complete = 0;
    for (int vehicle = 0; vehicle < core::kVehicleCount; ++vehicle)
        complete += VehicleComplete(vehicle) ? 1 : 0;
    return complete;
}

void Simulation::RecordEvents() {
    // Looks at the state instead of being told of changes: the first call that finds something
    // true stamps it, and happened() keeps later calls from moving the moment. It must run after
    // whatever may change a status.
    RunReport& run = results_.runs.back();
    const Moment now{Wall(), activeSeconds_};
    if (run.parts.empty()) {
        for (const auto& bodyPart : database_->bodyParts)
            run.parts.push_back({bodyPart->elementType, {}, {}});
    }
    for (std::size_t i = 0; i < run.parts.size(); ++i) {
        PartEvents& events = run.parts[i];
        // The reports were made in the order of bodyParts, so index i pairs a report with its
        // part.
        const BodyPart& bodyPart = *database_->bodyParts[i];
        const ElementStatus status = bodyPart.data->elementStatus();
        if (!events.available.happened() && status != ElementStatus::Locked &&
            VehicleUnlocked(core::VehicleIndexOf(bodyPart.elementType)))
            events.available = now;
        if (!events.completed.happened() && status == ElementStatus::Completed) events.completed = now;
    }
    // Vehicle 0 counts as open, so the first call of a run stamps it with the run's start.
    for (int vehicle = 0; vehicle < core::kVehicleCount; ++vehicle) {
        if (!run.vehicleUnlocked[vehicle].happened() && VehicleUnlocked(vehicle))
            run.vehicleUnlocked[vehicle] = now;
        if (!run.vehicleCompleted[vehicle].happened() && VehicleComplete(vehicle))
            run.vehicleCompleted[vehicle] = now;
    }
}

// The earliest moment still to sample, of the timeline or the curve.
double Simulation::NextSampleTime() const {
    // Infinity stands for nothing left, so the loop in LeaveFor ends without a special case.
    double next = std::numeric_limits<double>::infinity();
    if (nextSample_ < sampleTimes_.size()) next = sampleTimes_[nextSample_];
    if (nextCurve_ < curveTimes_.size()) next = std::min(next, curveTimes_[nextCurve_]);
    return next;
}

void Simulation::TakeSample() {
    const bool timelineDue = nextSample_ < sampleTimes_.size() && Wall() >= sampleTimes_[nextSample_];
    const bool curveDue = nextCurve_ < curveTimes_.size() && Wall() >= curveTimes_[nextCurve_];
    if (!timelineDue && !curveDue) return;
    // One sample serves both lists, so a moment they share shows the same figures in each.
    const Sample sample = MakeSample();
    // The cursor passes over all moments already reached, so several that fall due in the same
    // second give one row.
    if (timelineDue) {
        while (nextSample_ < sampleTimes_.size() && sampleTimes_[nextSample_] <= Wall()) ++nextSample_;
        results_.samples.push_back(sample);
    }
    if (curveDue) {
        while (nextCurve_ < curveTimes_.size() && curveTimes_[nextCurve_] <= Wall()) ++nextCurve_;
        results_.curve.push_back(sample);
    }
}

Sample Simulation::MakeSample() const {
    // The same factor as in PayOneSecond, so the sample shows what a second really pays and not
    // the bare production.
    const float factor = core::ProductionRules::TimeScaleForCoin(
        database_->prestigeData.previousPrestigeValue, database_->gameData.timerFor2xValue,
        database_->gameData.permanentSpeedFactor);
    Coin paid = database_->cellPerSecond;
    paid.Multiplay(factor);
    Sample sample;
    sample.wall = Wall();
    sample.active = activeSeconds_;
    sample.balance = database_->totalUserCells.Value().ToDouble();
    sample.balanceText = database_->totalUserCells.ToStringInCurrancy();
    sample.paidPerSecond = paid.Value().ToDouble();
    sample.paidText = paid.ToStringInCurrancy();
    sample.prestiges = database_->prestigeData.numberOfTimesPrestigeUsed;
    sample.vehiclesComplete = VehiclesComplete();
    sample.previousPrestigeValue = database_->prestigeData.previousPrestigeValue;
    return sample;
}

// --- the run ---

// With stopAtLastPrestige: once the run after the last allowed prestige has built every vehicle.
bool Simulation::Finished() const {
    // More runs than allowed prestiges means the last run is under way; with maxPrestiges 0 that
    // is the first one.
    return options_.stopAtLastPrestige && static_cast<int>(results_.runs.size()) > options_.maxPrestiges &&
           VehiclesComplete() == core::kVehicleCount;
}

// Meant to be called once for a Simulation: times, cursors and results build up in members that
// are not reset here.
Results Simulation::Run() {
    const double end = options_.hours * 3600.0;
    sampleTimes_ = SampleTimes(end, options_.sessionsPerDay > 0);
    if (options_.curvePointsPerDecade > 0) curveTimes_ = CurveTimes(sampleTimes_, end, options_.curvePointsPerDecade);
    // The first report has to exist before play begins, as recording and paying write to the last
    // entry of runs.
    results_.runs.push_back(RunReport{});
    results_.runs.back().started = {0.0, 0.0};
    Boot();
    results_.startingCells = database_->totalUserCells;
    {
        const BodyPart& tires = database_->GetBodyPart(ElementType::TIRES);
        results_.firstTapCost = tires.data->GetCurrentCost();
        results_.firstTapCost.Multiplay(
            std::min(database_->gameData.cellMultiplier, tires.GetRemainingMeshCells()));
    }
    // Stamps what is open from the start with time 0; otherwise it would first be seen after a
    // second of play.
    RecordEvents();

    if (options_.sessionsPerDay <= 0) {
        while (Wall() < end && !Finished()) PlaySecond();
    } else {
        std::uniform_real_distribution<double> unit(-1.0, 1.0);
        // Four sessions a day start 21600 seconds apart. A jitter of 0.2 then moves a start by up
        // to 2160 seconds either way, half the spacing times the jitter.
        const double spacing = kDay / options_.sessionsPerDay;
        for (int session = 0; Wall() < end && !Finished(); ++session) {
            double start = session * spacing;
            if (session > 0) start += unit(random_) * options_.jitter * spacing * 0.5;
            // At least a minute after the last session, however long that ran, so sessions do not
            // overlap and the absence is longer than zero. The first session is set back to 0
            // below.
            start = std::max(start, Wall() + 60.0);
            if (session == 0) start = 0.0;
            if (start >= end) break;
            if (start > Wall()) LeaveFor(start - Wall());
            // 30 minutes with a jitter of 0.2 last from 24 to 36. The minimum of a minute below
            // makes time pass in a session even when the jitter takes away its whole length.
            const double length = options_.sessionMinutes * 60.0 * (1.0 + unit(random_) * options_.jitter);
            const double stop = std::min(end, Wall() + std::max(60.0, length));
            while (Wall() < stop && !Finished()) PlaySecond();
        }
        // The player comes back once more at the end, so the last row shows the absence paid.
        if (Wall() < end && !Finished()) LeaveFor(end - Wall());
    }

    // The run still open is closed here with the value it has reached, as DoPrestige does for the
    // others.
    RunReport& last = results_.runs.back();
    last.ended = {Wall(), activeSeconds_};
    last.prestigeValueAtEnd = database_->prestigeData.prestigeValue;
    results_.finalOfflineShare = database_->gameData.maxOfflineEnergyUserCanGet();
    results_.finalOfflineCap = database_->gameData.maxOfflineAllowedTimeInSecond;
    results_.finalDiamonds = database_->gameData.userDiamonds;
    if (nextSample_ < sampleTimes_.size() || nextCurve_ < curveTimes_.size()) {
        if (nextSample_ < sampleTimes_.size()) nextSample_ = sampleTimes_.size() - 1;
        if (nextCurve_ < curveTimes_.size()) nextCurve_ = curveTimes_.size() - 1;
        TakeSample();
    }

    std::set<std::string> distinct;
    for (const std::string& line : engine::Debug::Captured()) {
        // All lines are counted, while of the texts only the first few different ones are kept, in
        // the order they came, so one repeated message does not crowd out the others.
        ++results_.logLineCount;
        if (distinct.insert(line).second && results_.logLines.size() < kLogLinesKept)
            results_.logLines.push_back(line);
    }
    return results_;
}

}  // namespace balance
