/*
 * Pays out rewards by changing the game record or the cell balances and then saving them. Grant
 * picks the payout by kind, and each payout looks the database up anew and pays nothing when the
 * manager or its database is absent. Cells go through PayCells, where the balance decides whether
 * the payment succeeds and the lifetime total merely follows.
 */
#include "boosts/RewardPayouts.h"

#include "core/Constants.h"
#include "core/GameData.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Log.h"

namespace boosts {
namespace {

core::GameDatabase* Database() {
    core::GameManager* manager = core::GameManager::Instance;
    return manager ? manager->gameDatabase : nullptr;
}

}  // namespace

void DiamondLogic(int diamonds) {
    if (core::GameDatabase* db = Database()) {
        db->gameData.userDiamonds += diamonds;
        db->SaveGameData();
    }
}

// Changes the record in memory only; the caller has to save afterwards, as SpeedLogic does.
void SetMAXTimerValue() {
    core::GameDatabase* db = Database();
    if (!db) return;
    if (db->gameData.timerFor2xValue >= core::Constants::MAX_NITRO_TIMER)
        db->gameData.timerFor2xValue = core::Constants::MAX_NITRO_TIMER;
}

void SpeedLogic(int seconds) {
    core::GameDatabase* db = Database();
    if (!db) return;
    db->gameData.timerFor2xValue += static_cast<float>(seconds);
    SetMAXTimerValue();
    db->SaveGameData();
}

void SpinLogic(int spins) {
    if (core::GameDatabase* db = Database()) {
        db->gameData.freeSpinCount += spins;
        db->SaveGameData();
    }
}

bool PayCells(const MyCurrancy::Coin& cells) {
    core::GameDatabase* db = Database();
    if (!db) return false;
    try {
        // The sum is built on a copy, so an Add that throws leaves the stored balance untouched
        // and nothing is saved.
        MyCurrancy::Coin total = db->totalUserCells;
        total.Add(cells);
        db->totalUserCells = total;
    } catch (const engine::OverflowException&) {
        engine::Debug::LogWarning(
            "A reward would take the cell balance past its largest value; the balance stays");
        return false;
    }
    db->SaveUserTotalCells();
    // The balance is already paid and saved here, so an overflow of the lifetime total is
    // swallowed and the payment still counts as made.
    try {
        db->lifetimeUserCells.Add(cells);
    } catch (const engine::OverflowException&) {
        // The lifetime total stays at its largest value.
    }
    db->SaveUserLifeTimeCells();
    return true;
}

MyCurrancy::Coin TimeTraveLogic(int seconds) {
    core::GameManager* manager = core::GameManager::Instance;
    if (!manager) return {};
    const MyCurrancy::Coin payout = manager->GetUnitsVaue(static_cast<float>(seconds));
    // An empty coin tells the caller that nothing was paid.
    return PayCells(payout) ? payout : MyCurrancy::Coin();
}

void Grant(RewardType type, int amount) {
    switch (type) {
        case RewardType::Diamond:
            DiamondLogic(amount);
            break;
        case RewardType::Speed:
            SpeedLogic(amount);
            break;
        case RewardType::TimeTravel:
            TimeTraveLogic(amount);
            break;
        case RewardType::Spin:
            SpinLogic(amount);
            break;
    }
}

}  // namespace boosts
