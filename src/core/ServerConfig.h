#pragma once
// The configuration the game ships with. The loading scene installs it into Constants; the three
// addresses come from the deployment settings (privacy policy, help page, support mail).
#include "core/GameConfig.h"

namespace core {

class ServerConfig : public GameConfig {
public:
    // Reads the addresses from platform::Settings::Current() (empty when the settings lack them).
    ServerConfig();
};

}  // namespace core
