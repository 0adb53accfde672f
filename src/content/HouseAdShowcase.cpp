#include "content/HouseAdShowcase.h"

#include <cstddef>

#include "core/GameData.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "platform/ui/Theme.h"

namespace content {
namespace {

using engine::Color;

struct VehicleAd {
    const char* name;
    const char* icon;
    Color accent;
    const char* tagLine;
};
constexpr VehicleAd kVehicleAds[] = {
    {"Sedan", "car", Color::Rgb(0xF5A623), "Four wheels, one cell at a time."},
    {"Sports Car", "car", Color::Rgb(0xE5484D), "Built for speed, part by part."},
    {"Motorcycle", "motorcycle", Color::Rgb(0x2EC4B6), "Two wheels, all torque."},
    {"Robo Car", "bus", Color::Rgb(0x8E7CF0), "It drives itself. You build it."},
    {"Helicopter", "helicopter", Color::Rgb(0x5EC8F2), "Rotor by rotor, into the sky."},
    {"Yacht", "ship", Color::Rgb(0x5CCB5F), "The flagship of your garage."},
};
static_assert(std::size(kVehicleAds) == std::tuple_size_v<UnlockedVehicles>);
// Each vehicle's own picture, in the same order.
constexpr const char* kVehiclePictures[] = {"vehicle-sedan", "vehicle-sports",     "vehicle-motorcycle",
                                            "vehicle-robo",  "vehicle-helicopter", "vehicle-yacht"};
static_assert(std::size(kVehiclePictures) == std::size(kVehicleAds));

constexpr float kPictureSize = 440;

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
    size_t pick = std::size(kVehicleAds);
    for (size_t i = 0; i < unlocked.size() && pick == std::size(kVehicleAds); ++i)
        if (!unlocked[i]) pick = i;
    const bool nextUp = pick != std::size(kVehicleAds);
    if (!nextUp) pick = static_cast<size_t>(turn < 0 ? -turn : turn) % std::size(kVehicleAds);
    const VehicleAd& ad = kVehicleAds[pick];
    return {nextUp ? "NEXT UP IN GEARLOFT" : "IN YOUR GEARLOFT GARAGE", ad.name, ad.tagLine,
            theme::IconSprite(kVehiclePictures[pick], kPictureSize), ad.accent};
}

void InstallHouseAdShowcase() {
    platform::SetHouseAdShowcaseSource(
        [turn = 0]() mutable { return HouseAdShowcaseFor(RunningGameUnlocks(), turn++); });
}

}  // namespace content
