#include "core/GameData.h"

#include <algorithm>
#include <cmath>

#include "core/Constants.h"

namespace core {
namespace {

float ClampShare(float share) {
    if (std::isnan(share)) return 0.0f;  // a damaged value pays nothing rather than NaN cells
    return std::clamp(share, 0.0f, 1.0f);
}

}  // namespace

GameData::GameData() : freeSpinCount(Constants::DEFAULT_FREE_SPINS) {}

GameData GameData::NewRecord() {
    GameData record;
    record.userDiamonds = Constants::DEFAULT_DIAMONDS;
    record.cellProductionOnTapPercent = Constants::InstalledGameUpdateData().SPARK_PLUG_DEFAULT_PERCENT;
    record.freeSpinCount = Constants::DEFAULT_FREE_SPINS;
    return record;
}

float GameData::maxOfflineEnergyUserCanGet() const {
    return ClampShare(m_maxOfflineEnergyUserCanGet);
}

void GameData::maxOfflineEnergyUserCanGet(float share) {
    m_maxOfflineEnergyUserCanGet = ClampShare(share);
}

}  // namespace core
