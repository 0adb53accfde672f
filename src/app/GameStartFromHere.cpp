#include "app/GameStartFromHere.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/EventSystemUtility.h"
#include "app/RetaintionManager.h"
#include "app/UIManager.h"
#include "boosts/DailyRewardView.h"
#include "boosts/LoadingView.h"
#include "camera/FSCamera.h"
#include "core/BootFlags.h"
#include "core/Coin.h"
#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/NumberFormat.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "core/PrestigeData.h"
#include "core/StorageKeys.h"
#include "gameplay/GamePlayView.h"
#include "platform/clock/Clock.h"
#include "platform/engine/Application.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/RadialButton.h"
#include "services/SettingView.h"
#include "store/DailyBonusScript.h"
#include "store/StoreView.h"

namespace keys = core::StorageKeys;
using platform::PlayerPrefs;

namespace {

// The keys a reset or a prestige discards before the records are loaded again.
void DeletePlayThroughKeys() {
    for (const char* key : {keys::OFFLINE_GAME_TIME, keys::GAME_DATA, keys::USER_TOTAL_CELL, keys::USER_LIFETIME_CELL})
        core::DataManager::DeleteKey(key);
}

void DefaultInt(const char* key, int value) {
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, value);
}
void DefaultFloat(const char* key, float value) {
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetFloat(key, value);
}
void DefaultString(const char* key, const std::string& value) {
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetString(key, value);
}

// A stored dial angle as the dial's whole degrees: beyond either end it takes that end, and what is
// not a number takes the first-run angle (a cast of either to int would be undefined).
int DialAngle(const char* key, float stored, float firstRunAngle) {
    const float lowest = static_cast<float>(RadialButton::kMinAngle);
    const float highest = static_cast<float>(RadialButton::kMaxAngle);
    const float angle = std::isnan(stored) ? firstRunAngle : std::clamp(stored, lowest, highest);
    if (angle != stored)
        engine::Debug::LogWarning(
            fmt::format("The dial angle stored under \"{}\" ({}) is outside {}..{}; read as {}", key, stored,
                        lowest, highest, angle));
    return static_cast<int>(angle);
}

// A day before now, in UTC. A clock within a day of the calendar's first moment has no day
// before it: that first moment stands in (as far in the past as there is) and the start goes on.
platform::DateTime YesterdayUtc() {
    const platform::DateTime now = platform::Clock::UtcNow();
    try {
        return now.AddDays(-1);
    } catch (const engine::ArgumentException& e) {
        engine::Debug::LogWarning(fmt::format("The clock reads {}, which has no day before it ({}); the free "
                                              "boosts count from {}",
                                              now.ToIso(), e.what(), platform::DateTime::MinValue().ToIso()));
        return platform::DateTime::MinValue().WithKind(platform::DateTimeKind::Utc);
    }
}

}  // namespace

void GameStartFromHere::CheckLocalVersion() {
    std::string stored = PlayerPrefs::GetString(core::Constants::APP_LOCAL_VERSION_KEY, "0");
    core::BootFlags::localVersionUpdate = stored != core::Constants::APP_LOCAL_VERSION;
    PlayerPrefs::SetString(core::Constants::APP_LOCAL_VERSION_KEY, core::Constants::APP_LOCAL_VERSION);
}

void GameStartFromHere::WriteFirstRunDefaults() {
    DefaultFloat(keys::SOUND, kDefaultSoundAngle);
    DefaultFloat(keys::MUSIC, kDefaultMusicAngle);
    for (const char* key : {keys::TUTORIAL_CAR, keys::TUTORIAL_SPARK_PLUG, keys::TUTORIAL_TIME_TRAVEL,
                            keys::TUTORIAL_2X_SPEED, keys::TUTORIAL_UPGRADE, keys::TUTORIAL_FREE_2X,
                            keys::TUTORIAL_FREE_TIME_TRAVEL, keys::TUTORIAL_STORE, keys::TUTORIAL_YACHT,
                            keys::TUTORIAL_HELICOPTER, keys::NOTIFICATION, keys::WATCH_REWARD_COUNT})
        DefaultInt(key, 0);
    DefaultFloat(keys::CAR_ROTATION_SPEED,
                 engine::SystemInfo::systemMemorySize() > kRotatingCameraMemoryMb ? kDefaultRotationSpeed : 0.0f);
    DefaultInt(keys::TUTORIAL_LANDSCAPE, 1);
    // A day in the past makes the free boosts available at the first start.
    std::string yesterday = YesterdayUtc().ToString("U");
    DefaultString(keys::FREE_TIME_TRAVEL_TIME, yesterday);
    DefaultString(keys::FREE_2X_SPEED_TIME, PlayerPrefs::GetString(keys::FREE_TIME_TRAVEL_TIME, yesterday));
    DefaultString(keys::DAILY_REWARD_TIME, platform::Clock::UtcNow().ToString("U"));
}

void GameStartFromHere::Awake() { CheckLocalVersion(); }

void GameStartFromHere::Start() { StartCoroutine(StartRoutine()); }

engine::Routine GameStartFromHere::StartRoutine() {
    // 0: defaults (after a confirmed reset the store holds only the consent answers).
    if (reporterObject && reporterObject->activeSelf()) reporterObject->SetActive(false);
    ApplyPendingReset();
    WriteFirstRunDefaults();
    co_await engine::NextFrame{};

    // 1: no input while the game is half built.
    EventSystemUtility::SetActiveInput(false);
    co_await engine::NextFrame{};

    // 2: screens, and the prestige hand-over.
    UIScreenManager::UIManager::Init();
    ApplyPrestigeHandOver();
    co_await engine::NextFrame{};

    // 3: the database and the balances.
    core::GameManager* manager = core::GameManager::Instance;
    core::GameDatabase* database = manager ? manager->gameDatabase : nullptr;
    if (!database) {
        engine::Debug::LogError("The game scene has no game database; the game cannot start");
        co_return;
    }
    database->Init();
    database->LoadGameData();
    database->LoadUserTotalCells();
    database->LoadUserLifeTimeCells();
    co_await engine::NextFrame{};

    // 4: the gameplay screen.
    auto* gamePlay = UIScreenManager::UIManager::GetScreen<GamePlayView>();
    UIScreenManager::UIManagerExtension::Display(gamePlay);
    gamePlay->Init();
    co_await engine::NextFrame{};

    // 5: the first production; from now on leaving the game saves the balances.
    manager->CalCulateCellGenerationPerSecond();
    manager->isGameInitialized = true;
    co_await engine::NextFrame{};

    FinishStart();
}

void GameStartFromHere::ApplyPendingReset() {
    if (!SettingView::resetProgress) return;
    SettingView::resetProgress = false;
    DeletePlayThroughKeys();
}

void GameStartFromHere::ApplyPrestigeHandOver() {
    prestigeUsed_ = false;
    selectedVehicle_ = "sedan";
    lastPart_ = "tires";
    if (core::PrestigeData::IsPrestigeUsed) {
        selectedVehicle_ = core::PrestigeData::currentSelectedVehicle;
        lastPart_ = core::PrestigeData::lastvehiclePart;
        DeletePlayThroughKeys();
        if (core::GameManager* manager = core::GameManager::Instance; manager && manager->gameDatabase) {
            manager->gameDatabase->LoadGameData();
            manager->gameDatabase->gameData.userDiamonds = core::PrestigeData::userDiamonds;
            manager->gameDatabase->SaveGameData();
        }
        prestigeUsed_ = true;
    }
    core::PrestigeData::IsPrestigeUsed = false;
}

void GameStartFromHere::FinishStart() {
    if (auto* loading = UIScreenManager::UIManager::TryGetScreen<LoadingView>())
        UIScreenManager::UIManagerExtension::Hide(loading);
    EventSystemUtility::SetActiveInput(true);

    core::GameManager* manager = core::GameManager::Instance;
    bool offlineShown = false;
    if (manager->ShouldINeedToDisplayOfflineCellGeneration() && manager->IsOfflineCellGenerationUnlocked()) {
        if (manager->displayOfflineEnergyView) {
            manager->displayOfflineEnergyView();
            offlineShown = true;
        } else {
            engine::Debug::Log("Offline earnings are due; the offline screen is not part of this build");
        }
    }
    // The offline screen opens the calendar when it closes; without it the calendar opens now.
    if (!offlineShown)
        if (auto* calendar = UIScreenManager::UIManager::TryGetScreen<DailyRewardView>()) calendar->ShowIfDue();

    float music = PlayerPrefs::GetFloat(keys::MUSIC);
    float sound = PlayerPrefs::GetFloat(keys::SOUND);
    engine::Debug::Log("Angle Start MUSIC: " + core::FloatToString(music));
    engine::Debug::Log("Angle Start SFX: " + core::FloatToString(sound));
    SetVolumesFromDials(DialAngle(keys::MUSIC, music, kDefaultMusicAngle),
                        DialAngle(keys::SOUND, sound, kDefaultSoundAngle));

    CarRotationSpeed();
    if (prestigeUsed_) {
        engine::Debug::Log("Prestige taken with " + selectedVehicle_ + ", last part " + lastPart_);
        prestigeUsed_ = false;
    }
    core::Constants::MAX_NITRO_TIMER = core::Constants::TIMER_VALUE_2X_NITRO * 5;
    Invoke("WaitMethods", [this] { WaitMethods(); }, 3);
    finished_ = true;
    // Wall time, not the engine's real time: a headless run makes game time far faster than it passes.
    engine::Debug::Log(fmt::format("The game is ready, {:.2f} s of wall time after the start of the process",
                                   engine::Application::wallSecondsSinceStart()));
}

void GameStartFromHere::SetVolumesFromDials(int musicAngle, int soundAngle) {
    if (!musicRadial || !sfxRadial) {
        engine::Debug::LogError("The settings screen's volume dials are missing; the volumes stay as they are");
        return;
    }
    // The dials stand at the stored angles whether or not the settings were ever opened.
    musicRadial->SetSoundDefaults(musicAngle);
    sfxRadial->SetSoundDefaults(soundAngle);
    SettingView* settings = musicRadial->_settingView;
    if (!settings) settings = UIScreenManager::UIManager::TryGetScreen<SettingView>();
    if (!settings) {
        engine::Debug::LogError("There is no settings screen to set the volumes; they stay as they are");
        return;
    }
    settings->SetMusicVolume(musicRadial->_volumeValue);
    settings->SetSFXVolume(sfxRadial->_volumeValue);
}

void GameStartFromHere::WaitMethods() {
    RewardDiamondTimerReset();
    StartGameEvents();
    if (_rManager) _rManager->CheckRetaintion_SetEvent();
}

void GameStartFromHere::RewardDiamondTimerReset() {
    auto* store = UIScreenManager::UIManager::TryGetScreen<StoreView>();
    if (auto* bonus = store ? store->GetComponent<DailyBonusScript>() : nullptr) bonus->InitVideoAdBonus();
}

void GameStartFromHere::StartGameEvents() {
    // The experiment-group report goes to no service; the log keeps the group for testers.
    engine::Debug::Log("Experiment group: " + engine::Application::version() + " " +
                       core::Constants::AB_EXPERIMENT_GROUP);
}

void GameStartFromHere::CarRotationSpeed() {
    if (fSCamera) fSCamera->speed = PlayerPrefs::GetFloat(keys::CAR_ROTATION_SPEED);
}

void GameStartFromHere::AddUnit() {
    engine::Debug::Log("Added");
    if (core::GameManager* manager = core::GameManager::Instance; manager && manager->gameDatabase)
        manager->gameDatabase->totalUserCells.Add(static_cast<int64_t>(1'000'000'000'000'000'000));
}
