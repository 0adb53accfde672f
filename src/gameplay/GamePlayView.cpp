/*
 * Maps a VehicleType to the view's fields for that vehicle: its list, tab, unlock panel, unlock
 * flag, model and camera angles. Several lookups use the enum's numeric value as an index, so
 * their tables must all keep the order sedan, sports, motorcycle, autonomous, helicopter, yacht.
 * The tab binding builds on these lookups, passing a click on to OnPanelSwitchButtonClicked with
 * the matching panel type.
 */
#include "gameplay/GamePlayView.h"

#include "core/GameData.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "gameplay/UpgradesScrollView.h"
#include "gameplay/VehicleManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

void GamePlayView::Awake() { Instance = this; }

void GamePlayView::OnDestroy() {
    // Clears the pointer only if it still refers to this view, so a view that has since taken over
    // in Awake stays reachable.
    if (Instance == this) Instance = nullptr;
}

std::vector<VehiclePartsScrollView*> GamePlayView::VehicleLists() const {
    return {organsScrollView,        supportScrollView,    motorCycleScrollView,
            autonomousCarScrollView, helicopterScrollView, yachtScrollView};
}

VehiclePartsScrollView* GamePlayView::ListOf(VehicleType vehicle) const {
    // The index is unchecked, so the value must be one of the six vehicles.
    return VehicleLists()[static_cast<size_t>(vehicle)];
}

// A plain cast, so ScrollPanelType must number the vehicle panels exactly as VehicleType does.
ScrollPanelType GamePlayView::PanelOf(VehicleType vehicle) { return static_cast<ScrollPanelType>(vehicle); }

engine::Button* GamePlayView::TabOf(VehicleType vehicle) const {
    engine::Button* tabs[] = {sedanCarScrollButton,      sportsCarScrollButton,  motorCycleScrollButton,
                              autonomousCarScrollButton, helicopterScrollButton, yachtScrollButton};
    return tabs[static_cast<int>(vehicle)];
}

engine::GameObject* GamePlayView::UnlockPanelOf(VehicleType vehicle) const {
    engine::GameObject* panels[] = {nullptr,
                                    unlockSportCarPanel,
                                    unlockMotorCyclePanel,
                                    unlockAutonomousCarPanel,
                                    unlockHelicopterPanel,
                                    unlockYachtPanel};
    return panels[static_cast<int>(vehicle)];
}

int GamePlayView::UnlockFlagOf(VehicleType vehicle) const {
    // Until gameData is set, only the sedan counts as unlocked.
    if (!gameData) return vehicle == VehicleType::SedanCar ? 1 : 0;
    switch (vehicle) {
        case VehicleType::SedanCar:
            return 1;
        case VehicleType::SportsCar:
            return gameData->unlockedSportsCar;
        case VehicleType::Motorcycle:
            return gameData->unlockedMotorCycle;
        case VehicleType::RoboCar:
            return gameData->unlockedAutonomousCar;
        case VehicleType::Helicoper:
            return gameData->unlockedHelicopter;
        case VehicleType::Yatch:
            return gameData->unlockedYacht;
    }
    return 0;
}

// Returns a reference to the field itself, so a caller can store or clear the model through it.
// The yacht case breaks to the final return, which also catches values outside the enum.
engine::GameObject*& GamePlayView::ModelFieldOf(VehicleType vehicle) {
    switch (vehicle) {
        case VehicleType::SedanCar:
            return sedanCar;
        case VehicleType::SportsCar:
            return sportsCar;
        case VehicleType::Motorcycle:
            return motorCycle;
        case VehicleType::RoboCar:
            return autonmousCar;
        case VehicleType::Helicoper:
            return helicopter;
        case VehicleType::Yatch:
            break;
    }
    return yacht;
}

const core::CameraAngleDataContainter& GamePlayView::CameraAnglesOf(VehicleType vehicle) const {
    // Pointers avoid copying the containers, and the returned reference stays tied to this view's
    // own member.
    const core::CameraAngleDataContainter* containers[] = {
        &sedanCameraAnglesDataContainer,     &sportsCameraAnglesDataContainer,
        &motorCycleCameraAnglesDataContainer, &autonomousCameraAnglesDataContainer,
        &helicopterCameraAnglesDataContainer, &yatchCameraAnglesDataContainer};
    return *containers[static_cast<int>(vehicle)];
}

std::string GamePlayView::ElementNameWithoutVehicle(core::ElementType type) {
    std::string name = core::ToString(type);
    for (const char* suffix : {"_SPORTS", "_MOTORCYCLE", "_AUTONOMOUS", "_HELICOPTER", "_YACHT"}) {
        std::string s = suffix;
        // The strict size test keeps a name that is nothing but a suffix. "TIRES_SPORTS" has 12
        // characters and the suffix 7, so the comparison starts at 5 and the first 5 are kept.
        if (name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0)
            return name.substr(0, name.size() - s.size());
    }
    return name;
}

void GamePlayView::BindVehicleTabs() {
    for (int v = 0; v < kVehicleTypeCount; ++v) {
        engine::Button* tab = TabOf(static_cast<VehicleType>(v));
        if (!tab) continue;
        // Captures v and tab by value because both are gone once the loop moves on, while the
        // click comes later.
        tab->onClick.AddListener(
            [this, v, tab] { OnPanelSwitchButtonClicked(PanelOf(static_cast<VehicleType>(v)), tab); });
    }
}

void GamePlayView::UnbindVehicleTabs() {
    // Removes every listener on the tabs, including any added elsewhere; BindVehicleTabs restores
    // only the panel switch.
    for (int v = 0; v < kVehicleTypeCount; ++v)
        if (engine::Button* tab = TabOf(static_cast<VehicleType>(v))) tab->onClick.RemoveAllListeners();
}

engine::GameObject* GamePlayView::InstanceOf(const VehicleInfo* info) { return info ? info->vehilcleInstance : nullptr; }

void GamePlayView::SetUpgradeListShown(bool shown) {
    if (upgradesScrollView) upgradesScrollView->gameObject()->SetActive(shown);
}
