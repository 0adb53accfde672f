#pragma once
// A part definition that can judge the player and keep its own state in the store.
#include "core/PlayerData.h"

namespace core {

class IValidation {
public:
    virtual ~IValidation() = default;
    virtual bool IsValid(const PlayerData& playerData) = 0;
    virtual void SaveData() = 0;
    virtual void LoadData() = 0;
};

}  // namespace core
