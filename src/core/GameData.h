#pragma once
// The game record: everything about the current play-through that is not a balance or a part, kept
// as JSON under "gameData". The JSON object has exactly the members of Fields(), in that order.
#include <string>

namespace core {

class GameData {
public:
    // A record made here has a tap share of 0.1 and no diamonds; the database's load fallback
    // gives a fresh game its starting diamonds, tap share and free spins (NewRecord()).
    GameData();

    // The record a new play-through starts with: the constructor's values with the starting
    // diamonds, the shipped spark-plug tap share and the starting free spins of the installed tuning.
    static GameData NewRecord();

    // The share of production paid for offline time, kept within 0..1 on both read and write (a
    // damaged stored value above 1 pays as 1, a negative one pays nothing).
    float maxOfflineEnergyUserCanGet() const;
    void maxOfflineEnergyUserCanGet(float share);

    // Brings the spark-plug values a bad tuning record may have left in a stored record back into
    // range (each change logged): a negative upgrade count reads as 0; a tap share that is not above
    // 0, or above what the largest accepted tuning gives for that count, is made again from the
    // count with the tuning in force.
    void BringSparkPlugIntoRange();

    float maxOfflineAllowedTimeInSecond = 3600.0f;  // cap on creditable offline seconds
    int permanentSpeedFactor = 2;                   // multiplies all production; always 2
    int userDiamonds = 0;
    bool isSingleSparkPlug = true;  // the spark-plug upgrade is offered for cells (else by video)
    int unlockedSportsCar = 0;      // 1 once the vehicle is unlocked
    int unlockedMotorCycle = 0;
    int unlockedAutonomousCar = 0;
    int unlockedHelicopter = 0;
    int unlockedYacht = 0;
    float timerFor2xValue = 0.0f;              // remaining double-speed seconds
    float cellProductionOnTapOnHuman = 10.0f;  // kept in the record; nothing reads it
    float cellProductionOnTapPercent = 0.1f;   // seconds of production one spark-plug tap pays
    int cellMultiplier = 10;                   // the cell-add multiplier setting
    int freeSpinCount;                         // DEFAULT_FREE_SPINS when made
    int sparkPlugUpateMax = 0;                 // spark-plug upgrades applied
    int dailyRewardDay = 1;
    int diamondAdCounter = 0;
    int watchRewarded = 0;  // kept in the record; nothing reads it
    std::string currentSelectedVehicle;
    std::string lastvehiclePart;

    template <class V>
    void Fields(V& v) {
        v("m_maxOfflineEnergyUserCanGet", m_maxOfflineEnergyUserCanGet);
        v("maxOfflineAllowedTimeInSecond", maxOfflineAllowedTimeInSecond);
        v("permanentSpeedFactor", permanentSpeedFactor);
        v("userDiamonds", userDiamonds);
        v("isSingleSparkPlug", isSingleSparkPlug);
        v("unlockedSportsCar", unlockedSportsCar);
        v("unlockedMotorCycle", unlockedMotorCycle);
        v("unlockedAutonomousCar", unlockedAutonomousCar);
        v("unlockedHelicopter", unlockedHelicopter);
        v("unlockedYacht", unlockedYacht);
        v("timerFor2xValue", timerFor2xValue);
        v("cellProductionOnTapOnHuman", cellProductionOnTapOnHuman);
        v("cellProductionOnTapPercent", cellProductionOnTapPercent);
        v("cellMultiplier", cellMultiplier);
        v("freeSpinCount", freeSpinCount);
        v("sparkPlugUpateMax", sparkPlugUpateMax);
        v("dailyRewardDay", dailyRewardDay);
        v("diamondAdCounter", diamondAdCounter);
        v("watchRewarded", watchRewarded);
        v("currentSelectedVehicle", currentSelectedVehicle);
        v("lastvehiclePart", lastvehiclePart);
    }

private:
    // Written to JSON as stored; every reader goes through the clamping accessor.
    float m_maxOfflineEnergyUserCanGet = 0.1f;
};

}  // namespace core
