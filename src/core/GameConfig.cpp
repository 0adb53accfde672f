#include "core/GameConfig.h"

namespace core {

void GameConfig::SetData(const GameConfig& gameConfig) {
    if (&gameConfig == this) return;
    // Slicing on purpose: only the tunable fields of the base record are copied.
    GameConfig::operator=(gameConfig);
}

}  // namespace core
