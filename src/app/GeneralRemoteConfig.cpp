/*
 * Supplies one JSON record to the remote configuration and reads it back under the same key.
 * Before offers a default-constructed record as the fallback; After parses the fetched text into
 * the shared constants.
 */
#include "app/GeneralRemoteConfig.h"

#include "core/Constants.h"
#include "core/GameUpdateData.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Log.h"
#include "platform/sdk/Services.h"

void GeneralRemoteConfig::Before(platform::ConfigValues& defaults) {
    defaults[core::GameUpdateData::KEY] = core::GameUpdateData{}.ToJson();
}

void GeneralRemoteConfig::After() {
    auto* remote = platform::Services::Get().remoteConfig;
    if (!remote) return;
    std::string text = remote->GetValue(core::GameUpdateData::KEY).text;
    try {
        // FromJson throws before the assignment happens, so a bad text leaves the current record
        // whole.
        core::Constants::GAMEUPDATE_DATA = core::GameUpdateData::FromJson(text);
    } catch (const engine::FormatException& e) {
        engine::Debug::LogError("earning_data is not a valid record (" + std::string(e.what()) +
                                "); the shipped values stay in force");
        return;
    }
    engine::Debug::Log(engine::LogExcerpt(text));
}
