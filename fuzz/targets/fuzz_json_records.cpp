// The JSON records: the game record ("gameData") and the prestige record ("prestige") a player's
// store holds, and the part and upgrade definitions the game reads at start (their reader must
// refuse anything malformed with one ContentError, never crash). A stored record that reads must
// write back to the text it reads as, and its values the game trusts must be in range.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/Constants.h"
#include "core/ContentError.h"
#include "core/ContentLoader.h"
#include "core/GameData.h"
#include "core/PrestigeData.h"
#include "core/ServerConfig.h"
#include "platform/engine/Exceptions.h"
#include "platform/json/JsonRecord.h"

namespace {

std::vector<std::shared_ptr<core::BaseValidation>>* shippedParts = nullptr;

void Check(bool condition) {
    if (!condition) std::abort();
}

template <class Record>
void CheckRewrites(const Record& record) {
    const std::string text = platform::json::ToJson(record);
    const Record again = platform::json::FromJson<Record>(text);
    Check(platform::json::ToJson(again) == text);
}

void GameRecord(const std::string& text) {
    core::GameData record = platform::json::FromJson<core::GameData>(text);
    record.BringSparkPlugIntoRange();  // as the database does after reading it
    const float share = record.maxOfflineEnergyUserCanGet();
    Check(share >= 0.0f && share <= 1.0f);
    Check(record.sparkPlugUpateMax >= 0);
    Check(std::isfinite(record.cellProductionOnTapPercent) && record.cellProductionOnTapPercent > 0.0f);
    CheckRewrites(record);
}

void PrestigeRecord(const std::string& text) {
    const core::PrestigeData record = platform::json::FromJson<core::PrestigeData>(text);
    CheckRewrites(record);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::QuietLog();
    core::Constants::SetData(core::ServerConfig{});
    core::Constants::GAMEUPDATE_DATA = core::GameUpdateData{};
    shippedParts = new std::vector<std::shared_ptr<core::BaseValidation>>(core::ContentLoader::LoadParts(
        std::filesystem::path(GEARLOFT_ASSETS_DIR) / core::ContentLoader::kPartsFile));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int record = data[0] % 4;
    const std::string text(fuzzsupport::AsText(data + 1, size - 1));
    switch (record) {
        case 0: fuzzsupport::Expecting<engine::FormatException>([&] { GameRecord(text); }); break;
        case 1: fuzzsupport::Expecting<engine::FormatException>([&] { PrestigeRecord(text); }); break;
        case 2:
            fuzzsupport::Expecting<core::ContentError>(
                [&] { (void)core::ContentLoader::ParseUpgrades(text, "data/upgrades.json", *shippedParts); });
            break;
        default:
            fuzzsupport::Expecting<core::ContentError>(
                [&] { (void)core::ContentLoader::ParseParts(text, "data/parts.json"); });
            break;
    }
    return 0;
}
