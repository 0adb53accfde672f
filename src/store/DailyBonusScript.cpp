/*
 * Runs the wait between bonus cycles from two stored values, a date and a played flag.
 * InitVideoAdBonus seeds them on the first run, SetBonusCompleted moves the date ahead, and Update
 * polls CheckDateAndTimeAndGiveCoins until that date is reached. IsBonusAvailable switches between
 * the two phases: false keeps the polling going, true stops it.
 */
#include "store/DailyBonusScript.h"

#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "core/StorageKeys.h"
#include "platform/clock/Clock.h"
#include "platform/clock/TimeSpan.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Shown.h"
#include "platform/ui/Text.h"

using core::DataManager;
namespace keys = core::StorageKeys;

using engine::SetShown;

namespace {

constexpr double kCounterResetHours = 24.0;


}  // namespace

void DailyBonusScript::InitVideoAdBonus() {
    const platform::DateTime now = platform::Clock::LocalNow();
    if (!DataManager::HasKey(keys::NEXT_DAILY_REWARD)) {
        DataManager::SetDate(keys::NEXT_DAILY_REWARD, now);
        DataManager::SetInt(keys::IS_DAILY_BONUS_PLAYED, 0);
    }
    IsBonusAvailable = false;
    CheckDateAndTimeAndGiveCoins();
    // During a wait the date lies ahead, so the difference is negative and nothing is reset. A
    // date of yesterday 09:00 and a start today at 10:00 give 25 hours: the counter returns to 0,
    // and the date moves to now so that the next reset needs another 24.
    if ((now - GetDate(keys::NEXT_DAILY_REWARD, now)).TotalHours() >= kCounterResetHours) {
        DataManager::SetDate(keys::NEXT_DAILY_REWARD, now);
        if (core::GameManager* manager = core::GameManager::Instance; manager && manager->gameDatabase) {
            manager->gameDatabase->gameData.diamondAdCounter = 0;
            manager->gameDatabase->SaveGameData();
        }
    }
}

void DailyBonusScript::CheckDateAndTimeAndGiveCoins() {
    const platform::DateTime now = platform::Clock::LocalNow();
    const platform::DateTime next = GetDate(keys::NEXT_DAILY_REWARD, now);
    if (next > now) {
        if (dailyBonusRemainingTimeTextObject)
            dailyBonusRemainingTimeTextObject->text = (next - now).ToString("hh\\:mm\\:ss");
    } else {
        DataManager::SetInt(keys::IS_DAILY_BONUS_PLAYED, 0);
        DataManager::Save();
        IsBonusAvailable = true;
    }
    // Read after the branch above, so the call that ends the wait already swaps the countdown for
    // the counter.
    const bool played = DataManager::GetInt(keys::IS_DAILY_BONUS_PLAYED) == 1;
    SetShown(timerObject, played);
    SetShown(adCounterObject, !played);
}

void DailyBonusScript::SetBonusCompleted() {
    DataManager::SetInt(keys::IS_DAILY_BONUS_PLAYED, 1);
    // Sets Update polling again, which brings up the countdown.
    IsBonusAvailable = false;
    DataManager::SetDate(keys::NEXT_DAILY_REWARD,
                         platform::Clock::LocalNow().AddHours(core::Constants::DIAMOND_RV_WAIT_TIME_HOURS));
}

void DailyBonusScript::Update() {
    // Stopping once the bonus is available also keeps the flag from being written and saved in
    // each frame.
    if (!IsBonusAvailable) CheckDateAndTimeAndGiveCoins();
}

platform::DateTime DailyBonusScript::GetDate(const std::string& key, const platform::DateTime& defaultValue) {
    return DataManager::GetDate(key, defaultValue);
}

platform::DateTime DailyBonusScript::StringToDateTime(const std::string& text) {
    return DataManager::StringToDateTime(text);
}

std::string DailyBonusScript::DateTimeToString(const platform::DateTime& dateTime) {
    return DataManager::DateTimeToString(dateTime);
}
