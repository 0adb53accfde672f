/*
 * Picks one vehicle to advertise and fills a showcase with its translated texts, icon and colour.
 * The installed source runs this on request: it reads the unlock flags from the running game, then
 * hands them to the picker with a turn counter. Flags and table rows share one index, so both must
 * keep the same vehicle order.
 */
#include "content/HouseAdShowcase.h"

#include <cstddef>

#include "core/GameData.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "core/TextLookup.h"
#include "localization/LocalizationUIText.h"
#include "platform/ui/Theme.h"

namespace content {
namespace {

using engine::Color;

// The name and the tag line are language-table keys.
struct VehicleAd {
    const char* nameKey;
    const char* icon;
    Color accent;
    const char* tagLineKey;
};
constexpr VehicleAd kVehicleAds[] = {
    {"Sedan_title_1", "vehicle-sedan", Color::Rgb(0xF5A623), "HouseAd_t3"},
    {"Sports_Car_title_1", "vehicle-sports", Color::Rgb(0xE5484D), "HouseAd_t4"},
    {"Motorcycle_title_1", "vehicle-motorcycle", Color::Rgb(0x2EC4B6), "HouseAd_t5"},
    {"Robo_car_title_1", "vehicle-robo", Color::Rgb(0x8E7CF0), "HouseAd_t6"},
    {"Helicopter_title_1", "vehicle-helicopter", Color::Rgb(0x5EC8F2), "HouseAd_t7"},
    {"Yacht_title_1", "vehicle-yacht", Color::Rgb(0x5CCB5F), "HouseAd_t8"},
};
// Compares the lengths only: swapping two rows still compiles, but pairs a vehicle with another
// one's unlock flag.
static_assert(std::size(kVehicleAds) == std::tuple_size_v<UnlockedVehicles>);

constexpr float kPictureSize = 440;

// Without a manager or database only the sedan counts as unlocked, so the picker answers with the
// sports car.
UnlockedVehicles RunningGameUnlocks() {
    UnlockedVehicles unlocked{true, false, false, false, false, false};
    core::GameManager* manager = core::GameManager::Instance;
    if (!manager || !manager->gameDatabase) return unlocked;
    const core::GameData& data = manager->gameDatabase->gameData;
    unlocked[1] = data.unlockedSportsCar != 0;
    unlocked[2] = data.unlockedMotorCycle != 0;
    unlocked[3] = data.unlockedAutonomousCar != 0;
    unlocked[4] = data.unlockedHelicopter != 0;
    unlocked[5] = data.unlockedYacht != 0;
    return unlocked;
}

}  // namespace

platform::HouseAdShowcase HouseAdShowcaseFor(const UnlockedVehicles& unlocked, int turn) {
    // The table size, 6, stands for "none found" and keeps the loop going until the first locked
    // vehicle: flags true, true, false give 2, the motorcycle, whatever follows.
    size_t pick = std::size(kVehicleAds);
    for (size_t i = 0; i < unlocked.size() && pick == std::size(kVehicleAds); ++i)
        if (!unlocked[i]) pick = i;
    const bool nextUp = pick != std::size(kVehicleAds);
    // With everything unlocked the turn wraps round the table: turn 8 gives 8 % 6 = 2.
    if (!nextUp) pick = static_cast<size_t>(turn < 0 ? -turn : turn) % std::size(kVehicleAds);
    const VehicleAd& ad = kVehicleAds[pick];
    platform::HouseAdShowcase showcase;
    showcase.kicker = LocalizationUIText::ToUpper(core::Localized(nextUp ? "HouseAd_t1" : "HouseAd_t2"));
    showcase.title = core::Localized(ad.nameKey);
    showcase.tagLine = core::Localized(ad.tagLineKey);
    showcase.picture = theme::IconSprite(ad.icon, kPictureSize);
    showcase.accent = ad.accent;
    showcase.watchHint = core::Localized("HouseAd_t9");
    showcase.rewardEarned = core::Localized("HouseAd_t10");
    showcase.collectHint = core::TextLookup::GetText("HouseAd_t11", "\xE2\x9C\x95");
    showcase.countdown = [](int seconds) { return core::TextLookup::GetText("HouseAd_t12", std::to_string(seconds)); };
    return showcase;
}

void InstallHouseAdShowcase() {
    // The counter lives inside the registered function and also rises while a locked vehicle is
    // shown and the turn goes unused.
    platform::SetHouseAdShowcaseSource(
        [turn = 0]() mutable { return HouseAdShowcaseFor(RunningGameUnlocks(), turn++); });
}

}  // namespace content
