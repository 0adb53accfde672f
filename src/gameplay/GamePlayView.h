#pragma once
// The main screen of the game: the vehicle being built, one list of part cards per vehicle, the
// upgrade list, the balances and the command bar. It stays displayed for as long as the game runs;
// every other screen opens on top of it while it keeps producing underneath.
//
// The sources are split by concern: GamePlayView.Setup.cpp (set-up and bindings),
// GamePlayView.Loops.cpp (per-frame step, per-second loop, timers, whole-screen refresh),
// GamePlayView.Panels.cpp (part cards and the add-cells action), GamePlayView.Vehicles.cpp
// (models, unlocking, selection, doors, drag to turn), GamePlayView.Upgrades.cpp (the upgrade
// list), GamePlayView.CommandBar.cpp (spark plug, multiplier, command buttons, back key,
// prestige), GamePlayView.Showroom.cpp (the eye button, the fades and the camera switch).
#include <memory>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/BaseScreen.h"
#include "core/BodyPart.h"
#include "core/CameraAngleUpdate.h"
#include "core/Coin.h"
#include "core/ElementType.h"
#include "gameplay/ScrollPanelType.h"
#include "gameplay/UIScrollView.h"
#include "gameplay/VehicleType.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Sprite.h"

namespace engine {
class Button;
class Camera;
class Image;
class Text;
class ScrollRect;
class Material;
class RectTransform;
class Transform;
}  // namespace engine

namespace core {
class GameManager;
class GameDatabase;
class GameData;
class PrestigeData;
class UpgradeData;
}  // namespace core

class BaseBehaviour;
class UIEffects;
class SparkPayoutView;
class ScrollViewElementItemView;
class UpgradesScrollView;
class UpgradeScrollViewElementView;
class UpgradeScrollViewElementUsingCell;
class UpgradeScrollViewElementUsingADs;
class VehicleManager;
struct VehicleInfo;
class VehicleSelectionPanel;
class DragAndDrop3D;
class GameTutorials;
class FSCamera;

class GamePlayView : public UIScreenManager::BaseScreen {
public:
    // ---------------------------------------------------------------- references taken at set-up
    core::GameManager* gameManager = nullptr;
    core::GameDatabase* gameDatabase = nullptr;
    core::GameData* gameData = nullptr;
    core::PrestigeData* prestigeData = nullptr;

    // ---------------------------------------------------------------- state
    bool isInitialized = false;
    float TIME_SCALE_FOR_COIN = 1.0f;  // the production factor of prestige and double speed
    float time = 0.0f;                 // seconds since Init
    int timerFTUE = 0;
    std::string totalUserCellsInText;
    float completePercent = 0.0f;
    static inline bool exitFromGame = false;  // the exit question is shown
    std::vector<BaseBehaviour*> loopBehavioursList;
    float fillTime = 0.3f;
    engine::TweenId valueId = 0;  // the running fill tween
    int tempIndex = -1;           // the camera angle last applied
    VehicleType vehicleTypeForBoosts = VehicleType::SedanCar;
    int sparkCount = 0;
    MyCurrancy::Coin sparkEarned;
    int sparkMultiplier = 0;
    bool isClose = false;
    float timeDebug = 0.0f;

    // ---------------------------------------------------------------- scene references
    // panel tab buttons
    engine::Button* sedanCarScrollButton = nullptr;
    engine::Button* sportsCarScrollButton = nullptr;
    engine::Button* motorCycleScrollButton = nullptr;
    engine::Button* autonomousCarScrollButton = nullptr;
    engine::Button* helicopterScrollButton = nullptr;
    engine::Button* yachtScrollButton = nullptr;
    engine::Button* updatesScrollButton = nullptr;
    // list panels
    OrgansScrollView* organsScrollView = nullptr;
    SupportScrollView* supportScrollView = nullptr;
    MotoroCycleScrollView* motorCycleScrollView = nullptr;
    AutonomousCarScrollView* autonomousCarScrollView = nullptr;
    HelicopterScrollView* helicopterScrollView = nullptr;
    YachtScrollView* yachtScrollView = nullptr;
    UpgradesScrollView* upgradesScrollView = nullptr;
    // balances and rates
    engine::Text* cellPerSecondsTextView = nullptr;
    engine::Text* totalUserCellsTextView = nullptr;
    engine::Text* totalUserdDiamondsTextView = nullptr;
    engine::Text* freeSpinTextView = nullptr;
    engine::Text* prestigeTextView = nullptr;
    engine::Text* speed2xTextView = nullptr;
    engine::Text* speed2XButtonTimerTextView = nullptr;
    engine::Text* speed2XPopupTimerTextView = nullptr;
    engine::Text* cellAddMulTextView = nullptr;
    engine::Text* factsTextView = nullptr;
    // unlock banner (the parent of unlockedElementView is the sliding banner image)
    engine::Text* unlockedElementView = nullptr;
    engine::SpritePtr unlcokedElementSpriteSedan;
    engine::SpritePtr unlcokedElementSpriteSports;
    engine::SpritePtr unlcokedElementSpriteMotorCycle;
    engine::SpritePtr unlcokedElementSpriteAutonomous;
    engine::SpritePtr unlcokedElementSpriteHelicopter;
    engine::SpritePtr unlcokedElementSpriteYacht;
    // per-vehicle progress: two labels and the whole-model progress material ("_CutOff")
    engine::Text* sedanCompletionText1 = nullptr;
    engine::Text* sedanCompletionText2 = nullptr;
    std::shared_ptr<engine::Material> sedanCarProgressMaterial;
    engine::Text* sportsCompletionText1 = nullptr;
    engine::Text* sportsCompletionText2 = nullptr;
    std::shared_ptr<engine::Material> sportsCarProgressMaterial;
    engine::Text* motorCycleCompletionText1 = nullptr;
    engine::Text* motorCycleCompletionText2 = nullptr;
    std::shared_ptr<engine::Material> motorCycleProgressMaterial;
    engine::Text* autonomousCompletionText1 = nullptr;
    engine::Text* autonomousCompletionText2 = nullptr;
    std::shared_ptr<engine::Material> autonomousCarProgressMaterial;
    engine::Text* helicopterCompletionText1 = nullptr;
    engine::Text* helicopterCompletionText2 = nullptr;
    std::shared_ptr<engine::Material> helicopterProgressMaterial;
    engine::Text* yachtCompletionText1 = nullptr;
    engine::Text* yachtCompletionText2 = nullptr;
    std::shared_ptr<engine::Material> yachtProgressMaterial;
    // badges and effects
    engine::Image* prestige_2X_Image = nullptr;
    engine::Image* storeExclamationImage = nullptr;
    engine::Image* upgradeExclamationImage = nullptr;
    engine::Image* speed2xImage = nullptr;
    engine::Image* sparkPlugAnimation = nullptr;
    engine::Image* multiplierButtonShineImage = nullptr;
    engine::Image* orientationTintImage = nullptr;
    engine::Image* tuthandCarImage = nullptr;            // the car tutorial's pointing hand
    engine::Image* tutoiralHelicopterImageView = nullptr;  // tutorial arrows (ArrowScrollEffect)
    engine::Image* tutoiralYachtImageView = nullptr;
    engine::Image* tutDiamondHandImage = nullptr;  // the store's diamond hand, once the store exists
    engine::GameObject* sparkParticles = nullptr;  // template of the tap burst (ParticleSystem)
    engine::SpritePtr unitSpriteView;              // the cell icon that flies on a spark-plug tap
    UIEffects* uiEffects = nullptr;
    SparkPayoutView* sparkPayoutView = nullptr;  // the bold count-up of a spark-plug run, by the balance
    // command bar
    engine::Button* cellAddMulButtonView = nullptr;
    engine::Button* settingButtonView = nullptr;
    engine::Button* storeButtonView = nullptr;
    engine::Button* timeTravelButtonView = nullptr;
    engine::Button* speed2XButtonView = nullptr;
    engine::Button* spinButtonView = nullptr;
    engine::Button* sparkPlugButtonView = nullptr;
    engine::Button* prestigeButtonView = nullptr;
    engine::Button* landscapeButtonView = nullptr;
    engine::Button* landscapeBackButtonView = nullptr;
    engine::Button* nextButtonView = nullptr;
    engine::Button* previousButtonView = nullptr;
    engine::Button* giftBoxButtonView = nullptr;
    engine::Button* dummyAmountButtonView = nullptr;
    engine::Button* debugButton = nullptr;
    engine::Button* droneButtonView = nullptr;
    engine::Button* boostsCloseButtonView = nullptr;
    engine::Button* vehicleSelectionButton = nullptr;
    engine::Button* vehicleSelectionCloseButton = nullptr;
    engine::RectTransform* boostsPanelRectTransform = nullptr;  // the header of the upgrade list
    engine::RectTransform* upperPartRectTransform = nullptr;   // the command bar above the cards
    engine::ScrollRect* vehicleScrollRect = nullptr;             // the strip of vehicle tabs
    VehicleSelectionPanel* vehicleSelectionPanel = nullptr;
    // unlock panels
    engine::GameObject* unlockSportCarPanel = nullptr;
    engine::GameObject* unlockMotorCyclePanel = nullptr;
    engine::GameObject* unlockAutonomousCarPanel = nullptr;
    engine::GameObject* unlockHelicopterPanel = nullptr;
    engine::GameObject* unlockYachtPanel = nullptr;
    engine::Button* unlockSportsCarButtonview = nullptr;
    engine::Button* unlockMotorCycleButtonview = nullptr;
    engine::Button* unlockMotorCycleButtonDiamondsview = nullptr;
    engine::Button* unlockAutonomousButtonview = nullptr;
    engine::Button* unlockAutonomousButtonDiamondsview = nullptr;
    engine::Button* unlockHelicopterButtonview = nullptr;
    engine::Button* unlockHelicopterButtonDiamondsview = nullptr;
    engine::Button* unlockYachtButtonview = nullptr;
    engine::Button* unlockYachtButtonDiamondsview = nullptr;
    engine::Button* unlockSportsCarCloseButtonView = nullptr;
    engine::Button* unlockMotorCycleCloseButtonView = nullptr;
    engine::Button* unlockAutonomousCarCloseButtonView = nullptr;
    engine::Button* unlockHelicopterCloseButtonView = nullptr;
    engine::Button* unlockYachtCloseButtonView = nullptr;
    engine::Text* unlockSportsCarCostText = nullptr;
    engine::Text* unlockMotorCycleText = nullptr;
    engine::Text* unlockAutonomousCarText = nullptr;
    engine::Text* unlockHelicopterText = nullptr;
    engine::Text* unlockYachtText = nullptr;
    engine::Text* unlockMotorCycleDiamondCostText = nullptr;
    engine::Text* unlockAutonomousCarDiamondCostText = nullptr;
    engine::Text* unlockHelicopterDiamondCostText = nullptr;
    engine::Text* unlockYachtDiamondCostText = nullptr;
    engine::Image* unlockSportCarExclamationImage = nullptr;
    engine::Image* unlockMotorcycleExclamationImage = nullptr;
    engine::Image* unlockAutonomousCarExclamationImage = nullptr;
    engine::Image* unlockHelicopterExclamationImage = nullptr;
    engine::Image* unlockYachtExclamationImage = nullptr;
    // vehicles
    VehicleManager* vehicleManager = nullptr;
    engine::GameObject* sedanCar = nullptr;  // the created model of each vehicle, or null
    engine::GameObject* sportsCar = nullptr;
    engine::GameObject* motorCycle = nullptr;
    engine::GameObject* autonmousCar = nullptr;
    engine::GameObject* helicopter = nullptr;
    engine::GameObject* yacht = nullptr;
    engine::GameObject* currentCar = nullptr;
    VehicleInfo* currentCarVehicleInfo = nullptr;
    core::CameraAngleDataContainter sedanCameraAnglesDataContainer;
    core::CameraAngleDataContainter sportsCameraAnglesDataContainer;
    core::CameraAngleDataContainter motorCycleCameraAnglesDataContainer;
    core::CameraAngleDataContainter autonomousCameraAnglesDataContainer;
    core::CameraAngleDataContainter helicopterCameraAnglesDataContainer;
    core::CameraAngleDataContainter yatchCameraAnglesDataContainer;
    // moving parts copied from the shown model's script
    engine::Transform* leftDoor = nullptr;
    engine::Transform* rightDoor = nullptr;
    engine::Transform* bootCar = nullptr;
    engine::Transform* hoodCar = nullptr;
    engine::Transform* sportsLeftDoor = nullptr;
    engine::Transform* sportsRightDoor = nullptr;
    engine::Transform* sportsBootCar = nullptr;
    engine::Transform* sportsHoodCar = nullptr;
    engine::Transform* autonomousLeftDoor = nullptr;
    engine::Transform* autonomousRightDoor = nullptr;
    engine::Transform* helicopter_Front_LeftDoor = nullptr;
    engine::Transform* helicopter_Front_RightDoor = nullptr;
    engine::Transform* helicopter_Rear_LeftDoor = nullptr;
    engine::Transform* helicopter_Rear_RightDoor = nullptr;
    engine::Transform* helicopter_topRotor = nullptr;
    engine::Transform* helicopter_tailRotor = nullptr;
    // the tutorials (hands and hints; light and skippable)
    GameTutorials* tutorials = nullptr;
    // the showroom: the two cameras, the gameplay interface it hides and its own overlay
    engine::Camera* mainCamera = nullptr;       // the gameplay camera
    engine::Camera* landScapeCamera = nullptr;  // the showroom camera, which turns around the vehicle
    engine::GameObject* gamePlayObject = nullptr;
    engine::GameObject* landscapeUI = nullptr;

    // ---------------------------------------------------------------- set-up (Setup.cpp)
    void Init();
    void InitializeScreen();
    void UpperButtonAnimation();
    void UnlockDataInitialize();
    void LoopInitialize();

    // ---------------------------------------------------------------- loops (Loops.cpp)
    void Update() override;  // the back key, then the per-frame step
    // The balances shown follow every spend and grant in the frame it happens.
    void LateUpdate() override;
    void RefreshBalanceLabels();
    void LoopPerSecond();
    void Loop10PerSecond();
    void MeshRenderLoop10PSecond() {}
    void RefreshWholeUI(bool isforceUpdate);
    void CarProgressAverage();
    static float AverageValue(float val1, float val2);
    void CheckRedNotifyStatus();
    void StoreExclamation(float percent);
    void DisplayNextFacts();
    void SparkPlugAnimationEnable();
    void ShakeSpeedImage();
    void ZoomAnimationEnable();
    void SetPositionOnNewItem(engine::RectTransform* rectTransform, int i);
    void DisableObject(engine::GameObject* go);
    std::string UnlockTitleLocalization(const std::string& inputString) const;
    void OnSedanCarScrollValueChange();
    void NewVehicleAddTutorial();

    // ---------------------------------------------------------------- part cards (Panels.cpp)
    void SedanCarPanelInitialize();
    void SportsCarPanelInitialize();
    void MotorCyclePanelInitialize();
    void AutonomousPanelInitialize();
    void HelicopterPanelInitialize();
    void YachtPanelInitialize();
    void RefreshOrgansScrollItemView(ScrollViewElementItemView* elementItemView, bool forceUpdate);
    void OnCellAddButtonClicked(ScrollViewElementItemView* elementItemView, core::BodyPart* bodyPart);
    // Raises the celebration when `part`, just filled, was the last part of its vehicle to fill.
    void CelebrateIfVehicleComplete(const core::BodyPart& part);
    void OnActivateButtonClicked(ScrollViewElementItemView* elementItemView, core::BodyPart* bodyPart);
    void DisableButtonIfUserDontHaveEnoughCoins(core::BodyPart& bodyPart);
    void OnPanelSwitchButtonClicked(ScrollPanelType scrollPanel, engine::Button* button);
    void SetCurrentDetail(const core::BodyPart& bodyPart);
    engine::Routine FillBarEnu(float val, engine::Image* image);
    void FillBar(float val, engine::Image* image);
    void SetSedanPanelSwitchButton();

    // ---------------------------------------------------------------- vehicles (Vehicles.cpp)
    VehicleInfo* GenerateVehicle(VehicleType vehicleType);
    void SetVehicleData(VehicleType vehicleType, VehicleInfo* vehicleInfo);
    void CarSelection(engine::GameObject* selectedCar, VehicleInfo* vInfo);
    void OnUnlockSportsCarButtonClicked();
    void OnUnlockMotorCylceButtonClicked();
    void OnUnlockMotorCylceButtonDiamondClicked();
    void OnUnlockAutonmousButtonClicked();
    void OnUnlockAutonmousButtonDiamondClicked();
    void OnUnlockHelicopterButtonClicked();
    void OnUnlockHelicopterButtonDiamondClicked();
    void OnUnlockYachtButtonClicked();
    void OnUnlockYachtButtonDiamondClicked();
    engine::Routine UnlockCar(float seconds);
    engine::Routine UnlockMotorCycle(float seconds, bool isDiamond);
    engine::Routine UnlockAutonomousCar(float seconds, bool isDiamond);
    engine::Routine UnlockHelicopter(float seconds, bool isDiamond);
    engine::Routine UnlockYacht(float seconds, bool isDiamond);
    void OnUnlockVehicleCloseScreenButtonClicked(engine::GameObject* go);
    void CheckSportsCarStatus();
    void CheckMotorCycleStatus();
    void CheckAutonomousCarStatus();
    void CheckHelicopterStatus();
    void CheckYachtStatus();
    void OnNextButtonClicked();
    void OnPreviousButtonClicked();
    void OnVehicleSelectionButtonClicked();
    void OnVehicleSelectionCloseButtonClicked();
    void CameraAngleSetup(ScrollViewElementItemView* elementItemView);
    void LockDoors_Sedan();
    void LockDoors_Sports();
    void LockDoors_Autonomous();
    void LockDoors_Helicopter();
    void OpenDoors_Helicopter();
    void SetDoorCloseSound();
    void SetHoodBootCloseSound();
    void OnTouchdownOverHumanBody(DragAndDrop3D* dragAndDrop);
    void OnTouchOverHumanBody(DragAndDrop3D* dragAndDrop);
    void OnTouchUpOverHumanBody(DragAndDrop3D* dragAndDrop);

    // ---------------------------------------------------------------- upgrades (Upgrades.cpp)
    void UpgradePanelInitialize();
    void OnUpgradeButtonClicked(UpgradeScrollViewElementUsingCell* upgradeScrollViewElementView,
                                core::UpgradeData* upgradeData);
    void OnUpgradeButtonClicked(UpgradeScrollViewElementUsingADs* upgradeScrollViewElementView,
                                core::UpgradeData* upgradeData);
    void OnUpgradeADButtonClicked(UpgradeScrollViewElementUsingADs* upgradeScrollViewElementView,
                                  core::UpgradeData* upgradeData);
    void RefreshUpgradeScrollViewUI();
    void RefreshUpgradeItem(UpgradeScrollViewElementView* item);
    void CheckUpgradeAvailability();
    bool GetStatusOfUpgradeAvailable(UpgradeScrollViewElementView* upgradeScrollViewElementView);
    void DisableButtonIfUserDontHaveEnoughCoins(UpgradeScrollViewElementView* upgradeScrollViewElementView);

    // ---------------------------------------------------------------- command bar (CommandBar.cpp)
    void OnSparkPlugButtonClicked();
    // Adds one tap's cells to the balance and the lifetime total and returns them; nothing (and
    // one log line a session) when the balance cannot take them.
    std::optional<MyCurrancy::Coin> PaySparkPlug();
    void OnCellMultiplayerButtonClicked();
    void SetCellMultiplier();
    void On2xTimeScaleButtonClicked();
    void OnTimeTravelButtonClicked();
    void OnSettingButtonClicked();
    void OnStoreButtonClicked();
    void OnSpinButtonClicked();
    void OnPrestigeButtonClicked();
    void OnDroneButtonClicked();
    void OnBoostsCloseButtonClicked();
    void OnShowRoomButtonClicked();
    void OnGiftBoxButtonClicked();
    void InitGiftImage();
    void OnDummyAmountButtonClicked();
    void OnDebugViewButtonClicked();
    void SettingForDebug();
    void BottomPanelButtons();
    void DoPrestige();
    void LoadScene();
    void BackButtonAndroid();
    void ShowExitPopup();

    // ---------------------------------------------------------------- showroom (Showroom.cpp)
    static constexpr float kShowroomFadeSeconds = 0.5f;
    static constexpr float kShowroomFadeSlack = 0.04f;  // waited after each fade
    void InitLandscapeMode();
    void OnEyeButtonClicked();
    void OnEyeBackButtonClicked();
    // Fade to the tint, showroom camera and overlay in, fade back; and the way back.
    engine::Routine LandScape(float seconds, engine::Image* image);
    engine::Routine Potrait(float seconds, engine::Image* image);
    // The turntable component of the showroom camera (null when the scene has none).
    FSCamera* ShowroomTurntable() const;
    // The eye button shows while the vehicle on show is unlocked (a locked one stands on the
    // turntable with none of its pieces); called every frame.
    void ShowEyeButtonWithVehicle();
    // A switch to or from the showroom is under way (from the press until the last fade ends).
    bool IsShowroomSwitching() const { return showroomSwitching_; }

    // ---------------------------------------------------------------- helpers shared by the sources
    // The six vehicle lists in the order sedan .. yacht.
    std::vector<VehiclePartsScrollView*> VehicleLists() const;
    // The list of a vehicle; the panel type of a vehicle and back.
    VehiclePartsScrollView* ListOf(VehicleType vehicle) const;
    static ScrollPanelType PanelOf(VehicleType vehicle);
    // The tab button of a vehicle.
    engine::Button* TabOf(VehicleType vehicle) const;
    // The unlock panel of a vehicle (null for the sedan), and its unlock flag (1 for the sedan).
    engine::GameObject* UnlockPanelOf(VehicleType vehicle) const;
    int UnlockFlagOf(VehicleType vehicle) const;
    // The created model field of a vehicle.
    engine::GameObject*& ModelFieldOf(VehicleType vehicle);
    // A vehicle's model is gone: its doors, boot, hood and rotors are no longer there to move (a
    // banner's delayed door closing would otherwise reach into the freed model).
    void ForgetMovingParts(VehicleType vehicle);
    const core::CameraAngleDataContainter& CameraAnglesOf(VehicleType vehicle) const;
    // The name of a part without its vehicle suffix ("TIRES_SPORTS" -> "TIRES").
    static std::string ElementNameWithoutVehicle(core::ElementType type);
    // The six tab buttons open their panels; during a model swap they have no listeners.
    void BindVehicleTabs();
    void UnbindVehicleTabs();
    // The created model of a vehicle entry (null when none), and showing the upgrade list.
    static engine::GameObject* InstanceOf(const VehicleInfo* info);
    void SetUpgradeListShown(bool shown);

    void Awake() override;
    void OnDestroy() override;
    bool wantsUpdate() const override { return true; }

    static inline GamePlayView* Instance = nullptr;

private:
    void UnlockPartWithBanner(VehicleType vehicle, ScrollViewElementItemView* row, int index);
    void OpenVehiclePanel(VehicleType vehicle, engine::Button* button);
    void OpenUpgradesPanel();
    void InitializeVehiclePanel(VehiclePartsScrollView* list);
    void RefreshSinglePanel(VehicleType vehicle, bool isforceUpdate);
    // Behind the full tint: one camera off, the other on, one interface hidden, the other shown.
    void SwitchCameras(bool toShowroom);
    void SetShowroomFieldsOfView();
    void BlockTouchesDuringSwitch(bool blocked);
    void PulseBackButton();
    // The banner of a newly unlocked part, from its slide in until it has slid out.
    struct UnlockBanner {
        core::ElementType part;
        VehicleType vehicle;
    };
    static constexpr float kBannerParkedX = -1500;  // off the screen's left, where each slide starts
    engine::GameObject* UnlockBannerObject() const;
    static bool CelebrationShown();
    void ParkUnlockBanner();
    void SlideUnlockBanner();
    void FinishUnlockBanner();
    void LockDoorsAfterPaint(const UnlockBanner& banner);
    // While the celebration of a complete vehicle is up, the banner waits off the screen.
    void WatchCelebration();
    void HoldUnlockBanner();
    void ReleaseUnlockBanner();
    std::optional<UnlockBanner> unlockBanner_;
    int bannerTween_ = 0;
    bool showroomSwitching_ = false;
    engine::TweenId backButtonPulse_ = 0;
    engine::Vector3 backButtonScale_{1, 1, 1};  // the back button's authored scale
    bool balanceOverflowLogged_ = false;  // the balance reached the top of its range (logged once)
    bool sparkOverflowLogged_ = false;    // a spark-plug payout did not fit the balance (logged once)
    // The balances the labels were last written with by RefreshBalanceLabels.
    std::optional<MyCurrancy::Coin> shownCells_;
    std::optional<int> shownDiamonds_;
    // What the double-speed labels show, so that a frame formats them only when it changes.
    void ShowSpeedLabels(float remainingSeconds);
    std::optional<float> shownTimeScale_;
    std::optional<std::int64_t> shownTimerSecond_;
};
