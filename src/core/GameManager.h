#pragma once
// The game logic of the game scene: production per second, balance checks, the rules that fill,
// complete, lock and unlock parts, the prerequisite lines, the effect of upgrades, the offline
// check, saving on pause, quit and destruction, the prestige and reset clearing and the camera
// moves between authored angles.
//
// What needs a screen or the camera rig is reached through the hooks below, which the gameplay
// and camera code set when they are built; an unset hook is logged, never taken for done.
#include <functional>
#include <string>

#include "core/BodyPart.h"
#include "core/CameraAngleUpdate.h"
#include "core/Coin.h"
#include "core/ElementType.h"
#include "platform/engine/Component.h"

class UIEffects;
class GamePlayView;
class UpgradeScrollViewElementUsingCell;

namespace engine {
class Camera;
}

namespace core {

class GameDatabase;
class UpgradeData;
class RepeatableUpgradeData;

// Title casing of the "en-US" culture for the part names: each word starts with a capital and
// continues in lower case (an apostrophe stays inside its word).
class TextInfo {
public:
    std::string ToTitleCase(const std::string& text) const;
};

class GameManager : public engine::Component {
public:
    // Set when the component is created (each new game scene replaces it); cleared when that
    // component is destroyed.
    static inline GameManager* Instance = nullptr;

    // --- fields ---
    GameDatabase* gameDatabase = nullptr;  // the scene's database, not owned
    int cellAddMultiplier = 1;             // the multiplier chosen on the gameplay screen
    bool isGameInitialized = false;        // set by the boot sequence; guards the save handlers
    UIEffects* uiEffects = nullptr;        // the gameplay screen's flying effects, not owned
    bool isAdAvailable = false;            // kept by the ad manager
    GamePlayView* gamePlayView = nullptr;  // the gameplay screen, not owned
    TextInfo textInfo;                     // "en-US" title casing

    // --- hooks set by the screens and the camera rig ---
    // Shows the offline earnings screen (on return from the background after an absence).
    std::function<void()> displayOfflineEnergyView;
    // The main camera of the pinch-zoom rig, which ChangeCameraAngle moves.
    std::function<engine::Camera*()> pinchZoomMainCamera;
    // Writes a price text into the small button text of an upgrade's cell-price row.
    std::function<void(UpgradeScrollViewElementUsingCell*, const std::string&)> setUpgradeRowCostText;

    // --- production ---
    // cellPerSecond = (sum of cells x production per cell + DEFAULT_UNIT_GENERAION_PER_SECOND) x
    // EARNING_MULTIPLIER; every added cell produces, finished part or not. A rate beyond the
    // decimal is logged and held at the decimal maximum, so no caller ever stops here.
    void CalCulateCellGenerationPerSecond();
    // The production per second (recomputed) times `seconds`, without the screen's time factor.
    MyCurrancy::Coin GetUnitsVaue(float seconds);

    // --- balance ---
    // Subtracts only when the balance covers the price.
    void SubtractFromTotalUserCoin(const MyCurrancy::Coin& coin);
    // A price equal to the balance counts as too high.
    bool IsHigherThenTotalCells(const MyCurrancy::Coin& coin) const;
    bool IsEnoughCellsAvailableToActivate(const BodyPart& bodyPart) const;

    // --- parts ---
    // One cell more, then the next price; the caller keeps within GetRemainingMeshCells().
    void AddCell(BodyPart& bodyPart);
    float CheckAverage(const BodyPart& bodyPart) const;
    bool CheckIsCompleted(const BodyPart& bodyPart) const;
    void MaskAsCompleted(BodyPart& bodyPart);
    // Every prerequisite holds at least its required cells (true without prerequisites).
    bool CheckElementUnlocked(const BodyPart& bodyPart) const;
    // At start: a Completed part that is not full becomes Unlocked, then a part whose prerequisites
    // are not met becomes Locked. Nothing is saved.
    void LockElementsIfNotValidate();
    // The part shows its paint: `elementType` is its own type and that part holds a cell.
    bool CheckElementPaintElement(const BodyPart& part, ElementType elementType) const;
    // Each part's per-tap amount: 1 awaiting activation, the capacity when completed, otherwise
    // the smaller of `mul` and the cells still missing.
    void UpdateCellMultiplier(int mul);
    void GenerateRequiredText();
    // "Unlocks at <color=#3E4142>5 Tires</color> | <color=green>10 Chassis</color>" (the title
    // localized), or the "all max" title for a paint part.
    std::string GenerateRequiredText(const BodyPart& bodyPart) const;
    // "TIRES_SPORTS" gives "TIRES"; "FUEL_TANK" gives "FUEL TANK".
    std::string GetUPPERElementNameFromType(ElementType elementType) const;
    std::string ToTitleCase(const std::string& title) const;

    // --- upgrades ---
    // The part's production per cell times (upgradeValue + 1); the part is saved.
    void ReflectUpgradeIntoGame(const UpgradeData& upgradeData);
    // The spark-plug share, the offline time cap or the offline share grows; the record is saved.
    void ReflectUpgradeIntoGame(const RepeatableUpgradeData& upgradeData);

    // --- offline time ---
    // The whole seconds since the stored time of leaving reach MIN_TIME_REQUIRED_FOR_OFFLINE_IN_SECOND.
    bool ShouldINeedToDisplayOfflineCellGeneration() const;
    // The first part of the first vehicle (TIRES) holds a cell.
    bool IsOfflineCellGenerationUnlocked() const;

    // --- reset ---
    // Deletes the game keys, every part's and upgrade's keys, then flushes the store; the prestige
    // record stays.
    void ClearGameDataForPrestige();
    // The same, and the prestige record too.
    void ClearGameData();

    // --- camera ---
    // The last angle of the container (the vehicle's default view).
    void SetDefaultCameraAngle(const CameraAngleDataContainter& cameraAngleDataContainter);
    // Six 0.8 s tweens of the pinch-zoom rig's main camera: viewport y offset to 0, local rotation,
    // local position, field of view, near and far clip, each ending exactly on its target.
    void ChangeCameraAngle(const CameraAngleUpdate& angle);

    // --- analytics ---
    // The diamond-transaction hook; by design it sends nothing.
    void DDNA_DiamondTransactionEvent(const std::string& transaction_type, const std::string& context,
                                      const std::string& item_name, int item_quantity);

    // --- lifecycle ---
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
    bool wantsUpdate() const override { return false; }

private:
    // The rate as CalCulateCellGenerationPerSecond describes it; engine::OverflowException when it
    // does not fit the decimal.
    MyCurrancy::Coin ProductionPerSecond() const;
    // Balances, game record and the time of leaving, once the game is initialised.
    void SaveForLeaving();
    void OfferOfflineEarnings();
    void ApplyOfflineShareUpgrade(float upgradeValue);
    void ApplyOfflineTimeUpgrade(float upgradeValue);
    void ApplySparkPlugUpgrade();

    bool productionOverflowLogged_ = false;  // the overflow is logged once until the rate fits again
};

}  // namespace core
