// The remote configuration document: an object of texts ({"earning_data": "{...}"}) fetched over
// the network, and the production record inside it. Whatever is served, the record the game runs
// with holds only values inside their ranges, and a fresh game made with it has a usable tap.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "FuzzSupport.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/GameUpdateData.h"
#include "core/ServerConfig.h"
#include "platform/engine/Exceptions.h"
#include "platform/json/JsonRecord.h"

namespace {

using core::GameUpdateData;

void Check(bool condition) {
    if (!condition) std::abort();
}

void Use(const GameUpdateData& record) {
    Check(GameUpdateData::InRange("EARNING_MULTIPLIER", record.EARNING_MULTIPLIER));
    Check(GameUpdateData::InRange("SPARK_PLUG_UPDATE_INCREMENT", record.SPARK_PLUG_UPDATE_INCREMENT));
    Check(GameUpdateData::InRange("SPARK_PLUG_DEFAULT_PERCENT", record.SPARK_PLUG_DEFAULT_PERCENT));
    core::Constants::GAMEUPDATE_DATA = record;
    core::GameData fresh = core::GameData::NewRecord();
    fresh.BringSparkPlugIntoRange();
    Check(fresh.cellProductionOnTapPercent > 0.0f);
    // What the game writes is what it reads.
    const GameUpdateData again = GameUpdateData::FromJson(record.ToJson());
    Check(again.ToJson() == record.ToJson());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::QuietLog();
    core::Constants::SetData(core::ServerConfig{});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string document(fuzzsupport::AsText(data, size));
    // As the fetch reads the served document, then the tuning inside it.
    fuzzsupport::Expecting<engine::FormatException>([&] {
        const std::map<std::string, std::string> members =
            platform::json::ReadStringMembers(document, "the remote configuration document");
        const auto served = members.find(GameUpdateData::KEY);
        if (served != members.end())
            fuzzsupport::Expecting<engine::FormatException>([&] { Use(GameUpdateData::FromJson(served->second)); });
    });
    // The record on its own, as a test server or a cached value gives it.
    fuzzsupport::Expecting<engine::FormatException>([&] { Use(GameUpdateData::FromJson(document)); });
    return 0;
}
