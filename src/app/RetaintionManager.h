#pragma once
// Keeps the first start time and one flag per retention day (1, 3, 7, 14): a day's flag is set,
// and a "retention" event sent to both analytics services, the first time the game starts on
// that day after the first start.
#include "platform/engine/Component.h"

class RetaintionManager : public engine::Component {
public:
    static constexpr int kDays[] = {1, 3, 7, 14};

    void CheckRetaintion_SetEvent();
    bool wantsUpdate() const override { return false; }
};
