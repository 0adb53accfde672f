#pragma once
// The start of the game scene: the local data version check when the component is created, then
// a step-wise start routine that writes the first-run defaults, applies a pending reset or
// prestige, builds the database, loads the balances, opens the gameplay screen, computes the first
// production, and only then gives the screen to the player.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

class RadialButton;
class FSCamera;
class RetaintionManager;

class GameStartFromHere : public engine::Component {
public:
    // Scene references.
    RadialButton* musicRadial = nullptr;  // the settings screen's dials
    RadialButton* sfxRadial = nullptr;
    FSCamera* fSCamera = nullptr;
    RetaintionManager* _rManager = nullptr;
    engine::GameObject* reporterObject = nullptr;  // the on-screen log viewer, off at start

    // Memory above which the turntable turns by itself at first start (MB).
    static constexpr int kRotatingCameraMemoryMb = 4099;
    static constexpr float kDefaultRotationSpeed = 16.0f;
    // The dial angles of a first start.
    static constexpr float kDefaultSoundAngle = 90.0f;
    static constexpr float kDefaultMusicAngle = 170.0f;

    // The first-run defaults: each key is written only when the store does not hold it yet.
    static void WriteFirstRunDefaults();
    // "local_version" against the current data version (sets BootFlags::localVersionUpdate).
    static void CheckLocalVersion();

    void WaitMethods();
    void RewardDiamondTimerReset();
    void StartGameEvents();
    void CarRotationSpeed();
    void AddUnit();

    // True once the last step has run (input is on again).
    bool finished() const { return finished_; }

    void Awake() override;
    void Start() override;
    bool wantsUpdate() const override { return false; }

private:
    engine::Routine StartRoutine();
    void ApplyPendingReset();
    void ApplyPrestigeHandOver();
    void FinishStart();
    // Puts both dials at their stored angles and gives their volumes to the settings screen.
    void SetVolumesFromDials(int musicAngle, int soundAngle);

    bool prestigeUsed_ = false;
    std::string selectedVehicle_ = "sedan";
    std::string lastPart_ = "tires";
    bool finished_ = false;
};
