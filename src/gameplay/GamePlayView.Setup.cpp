// The gameplay screen's one-time set-up: the command bar bindings, the timers and the panels.
#include <string>

#include "app/BaseBehaviour.h"
#include "app/EffectsUtil.h"
#include "core/Constants.h"
#include "core/CurrancyConvertor.h"
#include "core/GameData.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "gameplay/GamePlayView.h"
#include "gameplay/GameTutorials.h"
#include "gameplay/VehicleSelectionPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/Material.h"

namespace {

// Replaces every listener of the button with `handler`. Buttons the scene leaves out (their
// screens are not part of this build) are skipped.
void Bind(engine::Button* button, std::function<void()> handler) {
    if (!button) return;
    // Clearing first means that a repeated set-up leaves one listener instead of stacking a
    // second, so one tap runs the handler once.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(handler));
}

}  // namespace

// The pointers are filled from the outside in: gameDatabase is read through gameManager, and
// gameData through gameDatabase. They come before the screen and panel steps because
// InitializeScreen and UpgradePanelInitialize dereference them without setting them. The panels
// are then built before the full refresh, and the refresh runs before the timers start.
void GamePlayView::Init() {
    exitFromGame = false;
    time = 0;
    timerFTUE = 0;
    gameManager = core::GameManager::Instance;
    gameDatabase = gameManager->gameDatabase;
    // This points into the database object and is not a copy, so changes made there show up here,
    // and the pointer is good only while the database exists.
    gameData = &gameDatabase->gameData;
    gameDatabase->LoadPrestige();
    prestigeData = &gameDatabase->prestigeData;

    InitializeScreen();
    UpperButtonAnimation();
    UnlockDataInitialize();

    SedanCarPanelInitialize();
    SportsCarPanelInitialize();
    MotorCyclePanelInitialize();
    AutonomousPanelInitialize();
    HelicopterPanelInitialize();
    YachtPanelInitialize();
    UpgradePanelInitialize();

    gameManager->GenerateRequiredText();
    gameManager->LockElementsIfNotValidate();

    LoopInitialize();

    if (vehicleSelectionPanel) {
        vehicleSelectionPanel->PanelClose();
        // Vehicles unlocked in an earlier session show open tabs from the first frame.
        vehicleSelectionPanel->ShowLockStates();
    }
    // The first selection uses the same handler as the upgrades button, so the opening state and
    // later switches share one path.
    OnPanelSwitchButtonClicked(ScrollPanelType::SedanCar_Panel, sedanCarScrollButton);

    // InitializeScreen has put the first entry of cellAddMultiplayerArray into this field. The
    // multiplier held in gameData replaces it here, so the label has to be written a second time
    // to match.
    gameManager->cellAddMultiplier = gameData->cellMultiplier;
    if (cellAddMulTextView) cellAddMulTextView->text = "x" + std::to_string(gameManager->cellAddMultiplier);
    gameManager->UpdateCellMultiplier(gameManager->cellAddMultiplier);

    RefreshWholeUI(true);
    // The flag goes up only after the panels are built and the first full refresh has run.
    isInitialized = true;

    InvokeRepeating("SparkPlugAnimationEnable", [this] { SparkPlugAnimationEnable(); }, 3, 3);
    ZoomAnimationEnable();
    if (tutorials) tutorials->StartTutorials(this);
    InitLandscapeMode();
    InitGiftImage();
    // The spark-plug report: its counters start again every minute.
    InvokeRepeating(
        "SparkReport",
        [this] {
            // Both values restart in the same tick, so the count and the earnings cover the same
            // minute.
            sparkCount = 0;
            sparkEarned = MyCurrancy::Coin();
        },
        60, 60);
    // The badge stays hidden until the first check ten seconds in. After that it is decided again
    // every two seconds, so an upgrade that becomes affordable can take about that long to show.
    if (upgradeExclamationImage) upgradeExclamationImage->gameObject()->SetActive(false);
    InvokeRepeating("CheckUpgradeAvailability", [this] { CheckUpgradeAvailability(); }, 10, 2);
}

void GamePlayView::InitializeScreen() {
    for (const auto& material : {sedanCarProgressMaterial, sportsCarProgressMaterial, motorCycleProgressMaterial,
                                 autonomousCarProgressMaterial, helicopterProgressMaterial, yachtProgressMaterial})
        if (material) material->SetFloat("_CutOff", -0.01f);

    gameManager->cellAddMultiplier = core::Constants::cellAddMultiplayerArray[0];
    if (cellAddMulTextView) cellAddMulTextView->text = "x" + std::to_string(gameManager->cellAddMultiplier);

    Bind(cellAddMulButtonView, [this] { OnCellMultiplayerButtonClicked(); });
    Bind(settingButtonView, [this] { OnSettingButtonClicked(); });
    Bind(storeButtonView, [this] { OnStoreButtonClicked(); });
    Bind(timeTravelButtonView, [this] { OnTimeTravelButtonClicked(); });
    Bind(speed2XButtonView, [this] { On2xTimeScaleButtonClicked(); });
    Bind(spinButtonView, [this] { OnSpinButtonClicked(); });
    Bind(sparkPlugButtonView, [this] { OnSparkPlugButtonClicked(); });
    Bind(unlockSportsCarButtonview, [this] { OnUnlockSportsCarButtonClicked(); });
    Bind(unlockMotorCycleButtonview, [this] { OnUnlockMotorCylceButtonClicked(); });
    Bind(unlockMotorCycleButtonDiamondsview, [this] { OnUnlockMotorCylceButtonDiamondClicked(); });
    Bind(unlockAutonomousButtonview, [this] { OnUnlockAutonmousButtonClicked(); });
    Bind(unlockAutonomousButtonDiamondsview, [this] { OnUnlockAutonmousButtonDiamondClicked(); });
    Bind(unlockHelicopterButtonview, [this] { OnUnlockHelicopterButtonClicked(); });
    Bind(unlockHelicopterButtonDiamondsview, [this] { OnUnlockHelicopterButtonDiamondClicked(); });
    Bind(unlockYachtButtonview, [this] { OnUnlockYachtButtonClicked(); });
    Bind(unlockYachtButtonDiamondsview, [this] { OnUnlockYachtButtonDiamondClicked(); });
    for (engine::Button* close : {unlockSportsCarCloseButtonView, unlockMotorCycleCloseButtonView,
                                  unlockAutonomousCarCloseButtonView, unlockHelicopterCloseButtonView,
                                  unlockYachtCloseButtonView}) {
        // The null test cannot be left to Bind here, because the next line already dereferences
        // the button.
        if (!close) continue;
        // The parent is looked up once and captured by value, so the five close buttons can share
        // one handler and each passes it its own panel. This relies on the close button sitting
        // directly under that panel in the scene; an extra layer between them would hand over the
        // wrong object.
        engine::GameObject* panel = close->gameObject()->parent();
        Bind(close, [this, panel] { OnUnlockVehicleCloseScreenButtonClicked(panel); });
    }
    Bind(prestigeButtonView, [this] { OnPrestigeButtonClicked(); });
    Bind(landscapeButtonView, [this] { OnEyeButtonClicked(); });
    Bind(landscapeBackButtonView, [this] { OnEyeBackButtonClicked(); });
    Bind(nextButtonView, [this] { OnNextButtonClicked(); });
    Bind(previousButtonView, [this] { OnPreviousButtonClicked(); });
    Bind(giftBoxButtonView, [this] { OnGiftBoxButtonClicked(); });
    Bind(dummyAmountButtonView, [this] { OnDummyAmountButtonClicked(); });
    Bind(debugButton, [this] { OnDebugViewButtonClicked(); });
    Bind(droneButtonView, [this] { OnDroneButtonClicked(); });
    Bind(boostsCloseButtonView, [this] { OnBoostsCloseButtonClicked(); });
    BindVehicleTabs();
    Bind(vehicleSelectionButton, [this] { OnVehicleSelectionButtonClicked(); });
    Bind(vehicleSelectionCloseButton, [this] { OnVehicleSelectionCloseButtonClicked(); });
    // This listener is added beside those already on the button, where Bind would clear them
    // first.
    if (updatesScrollButton)
        updatesScrollButton->onClick.AddListener(
            [this] { OnPanelSwitchButtonClicked(ScrollPanelType::Upgrades_Panel, updatesScrollButton); });

    if (multiplierButtonShineImage)
        EffectsUtil::ButtonShineEffect(-225, 220, multiplierButtonShineImage->gameObject(), 0.8f);
    // The tint covers the screen at alpha 1, so fading it to 0 over half a second uncovers the
    // freshly built screen.
    if (orientationTintImage) engine::Tween::Alpha(orientationTintImage->gameObject(), 1, 0, 0.5f);
}

// The first shake comes after 5 seconds and the next ones 10 seconds apart, so at 5, 15 and 25
// seconds.
void GamePlayView::UpperButtonAnimation() {
    InvokeRepeating("ShakeSpeedImage", [this] { ShakeSpeedImage(); }, 5, 10);
}

// The prices come from constants and do not change during play, so they are written once. Prices
// in the game's currency go through the currency formatter, while diamond prices are plain
// numbers. The sports car has no diamond price, which is why it has one line where the other four
// vehicles have two.
void GamePlayView::UnlockDataInitialize() {
    using core::Constants;
    using MyCurrancy::CurrancyConvertor;
    auto set = [](engine::Text* text, std::string value) {
        // A text that the scene leaves out is skipped, so the remaining prices are still written.
        if (text) text->text = std::move(value);
    };
    set(unlockSportsCarCostText, CurrancyConvertor::ToCurrencyFormat(Constants::SPORTS_CAR_UNLOCK_COST));
    set(unlockMotorCycleText, CurrancyConvertor::ToCurrencyFormat(Constants::MOTORCYCLE_UNLOCK_COST));
    set(unlockAutonomousCarText, CurrancyConvertor::ToCurrencyFormat(Constants::AUTO_CAR_UNLOCK_COST));
    set(unlockHelicopterText, CurrancyConvertor::ToCurrencyFormat(Constants::HELICOPTER_UNLOCK_COST));
    set(unlockYachtText, CurrancyConvertor::ToCurrencyFormat(Constants::YACHT_UNLOCK_COST));
    set(unlockMotorCycleDiamondCostText, std::to_string(Constants::MOTORCYCLE_UNLOCK_DIAMONDS));
    set(unlockAutonomousCarDiamondCostText, std::to_string(Constants::AUTO_CAR_UNLOCK_DIAMONDS));
    set(unlockHelicopterDiamondCostText, std::to_string(Constants::HELICOPTER_UNLOCK_DIAMONDS));
    set(unlockYachtDiamondCostText, std::to_string(Constants::YACHT_UNLOCK_DIAMONDS));
}

// Each call adds another BaseBehaviour to this view's game object, and each of those would run
// LoopPerSecond, so this belongs to the one-time set-up.
void GamePlayView::LoopInitialize() {
    loopBehavioursList.clear();
    auto* perSecond = gameObject()->AddComponent<BaseBehaviour>();
    perSecond->repeatRate = 1.0f;
    perSecond->delay = 0;
    perSecond->loopEvent.AddListener([this] { LoopPerSecond(); });
    loopBehavioursList.push_back(perSecond);

    // With no first delay, a fact appears at once and is replaced at 15, 30 and 45 seconds.
    InvokeRepeating("DisplayNextFacts", [this] { DisplayNextFacts(); }, 0, 15);
}
