#pragma once
// An upgrade and the panel row that shows it.
#include <memory>

#include "core/UpgradeData.h"

// The upgrade panel's row base type (declared by the gameplay screen).
class UpgradeScrollViewElementView;

namespace core {

struct UpgradeModel {
    std::shared_ptr<UpgradeData> upgradeData;
    UpgradeScrollViewElementView* scrollItem = nullptr;  // not owned
};

}  // namespace core
