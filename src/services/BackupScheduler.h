#pragma once
// Takes a backup of the store every few minutes of play (time the game runs, not time away).
#include "platform/engine/Component.h"

namespace services {

class BackupScheduler : public engine::Component {
public:
    static constexpr double kEverySeconds = 5 * 60;

    void Update() override;

private:
    double sinceLast_ = 0;
};

}  // namespace services
