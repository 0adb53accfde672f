// The vehicles of the gameplay screen: how a part's piece shows its cells, which model resource
// a device loads, the model swap and its tabs, unlocking for cells or diamonds (and the
// shortage popups), the unlock badges, and turning the model with a finger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/GameSceneFixture.h"
#include "app/UIManager.h"
#include "boosts/PopupView.h"
#include "boosts/UnlockVehicleView.h"
#include "core/Constants.h"
#include "core/ElementType.h"
#include "core/GameData.h"
#include "core/StorageKeys.h"
#include "gameplay/BodyPartMeshView.h"
#include "gameplay/ConstantRotation.h"
#include "gameplay/DragAndDrop3D.h"
#include "gameplay/GamePlayView.h"
#include "gameplay/MaterialProperty.h"
#include "gameplay/ScrollViewElementItemView.h"
#include "gameplay/VehicleManager.h"
#include "gameplay/VehicleSelectionPanel.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"

namespace {

using core::ElementType;
using engine::GameObject;
using engine::Vector3;
using MyCurrancy::Coin;

constexpr double kFrame = 1.0 / 30.0;

// The expected values fit a cutoff of 1.01 - 1.02 x share, with the share held between 0 and 1 and
// passed through the curve. For 25 of 100 that gives 1.01 - 0.255 = 0.755. The ends lie just
// outside 0 and 1, so an empty piece expects 1.01 and a full one -0.01. A capacity of 0 counts as
// an empty piece instead of dividing by zero.
TEST(MaterialPropertyTest, CutoffFollowsTheFilledShareAndIsClampedToTheCapacity) {
    struct Case {
        std::int64_t current, max;
        float cutoff;
    } cases[] = {
        {0, 100, 1.01f},                                            // empty: nothing drawn
        {100, 100, -0.01f},                                         // full: all of it
        {50, 100, 0.5f},    {25, 100, 0.755f}, {250, 100, -0.01f},  // more than the capacity counts as full
        {-5, 100, 1.01f},   {7, 0, 1.01f},                          // no capacity: nothing to show
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " of " + std::to_string(c.max));
        // The identity curve leaves the share as it is, so these rows test only the clamping and
        // the linear mapping.
        EXPECT_NEAR(MaterialProperty::CutoffFor(c.current, c.max, engine::AnimationCurve::Identity()),
                    c.cutoff, 1e-5f);
    }
    // An authored curve shapes the share: here half the cells already show the whole piece.
    engine::AnimationCurve early{{0, 0}, {0.5f, 1}};
    // The curve turns the share 0.5 into 1, so the result is that of a full piece. This shows that
    // the curve is applied to the share before it becomes a cutoff.
    EXPECT_NEAR(MaterialProperty::CutoffFor(50, 100, early), -0.01f, 1e-5f);
}

// The step is the gap times 5 x dt, with that factor limited to 1, and the result is truncated to
// whole cells. For 40 -> 0 at 1/240 s the step is 0.83, so 39.17 becomes 39. A gap of 10 or less
// is closed in one call, which lets the count reach its target exactly instead of creeping toward
// it.
TEST(BodyPartMeshViewTest, SmallGapsSnapAndLargeOnesCloseSmoothly) {
    struct Case {
        std::int64_t current, target;
        float dt;
        std::int64_t next;
    } cases[] = {
        {0, 10, 1 / 30.0f, 10},   // a gap of 10 snaps
        {20, 10, 1 / 30.0f, 10},  // down as well
        {0, 100, 1 / 30.0f, 16},  // 100 x (5 / 30), truncated
        {100, 0, 1 / 30.0f, 83},  // 100 - 16.7, truncated toward zero
        {0, 11, 1 / 60.0f, 1},    // the truncated step would be 0: one cell at least
        {40, 0, 1 / 240.0f, 39},  // the same going down
        {0, 1000, 1.0f, 1000},    // a long frame never passes the target
        {5, 5, 1 / 30.0f, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " -> " + std::to_string(c.target));
        // NextCount takes the frame time as an argument and keeps no state between calls, so each
        // row stands alone and needs no scene.
        EXPECT_EQ(BodyPartMeshView::NextCount(c.current, c.target, c.dt), c.next);
    }
}

// ---------------------------------------------------------------- the screen's fixture

// The gameplay screen with the fields the vehicle code uses: the lists, tabs, arrows, unlock
// panels and buttons, badges, a vehicle registry whose models are small test models (one piece per
// part of the vehicle, each with one material), and the popup and unlock screens.
class VehiclesTest : public testsupport::GameSceneFixture {
protected:
    // The order matters: the base fixture and Build run before anything reads manager_ and
    // database_, and the view exists before the helpers below fill its fields. MakeRegistry also
    // stores a lambda that holds this fixture, so the registry must not be asked for a model once
    // the fixture is gone.
    void SetUp() override {
        GameSceneFixture::SetUp();
        Build(ShippedParts());
        engine::Input::Reset();

        GameObject* screen = GameObject::Create("GamePlay");
        view = screen->AddComponent<GamePlayView>();
        view->gameManager = manager_;
        view->gameDatabase = database_;
        view->gameData = &database_->gameData;
        MakeLists(screen);
        // The array holds the addresses of the view's button fields, so the loop can assign a new
        // button to each field and not just to a copy of the pointer.
        for (engine::Button** tab :
             {&view->sedanCarScrollButton, &view->sportsCarScrollButton, &view->motorCycleScrollButton,
              &view->autonomousCarScrollButton, &view->helicopterScrollButton, &view->yachtScrollButton})
            *tab = GameObject::Create("tab", screen)->AddComponent<engine::Button>();
        view->previousButtonView = GameObject::Create("previous", screen)->AddComponent<engine::Button>();
        view->nextButtonView = GameObject::Create("next", screen)->AddComponent<engine::Button>();
        MakeUnlockPanels(screen);
        MakeRegistry(screen);
        MakeScreens();
    }

    // The screen lists are static and outlive a test. Left filled, they would carry this test's
    // screens into the next one, so they are emptied before the base fixture tears down.
    void TearDown() override {
        UIScreenManager::UIManager::m_baseScreens.clear();
        UIScreenManager::UIManager::m_screenMapping.clear();
        // The model resource depends on the device memory, which one test changes. 4096 is above
        // the 3100 limit, so a later test starts with the high resolution models again.
        engine::SystemInfo::Set(4096, 720, 1280);
        engine::Input::Reset();
        GameSceneFixture::TearDown();
    }

    // The list gets each part from the vehicle's first to its last, both included, by counting
    // through the enum values. This relies on a vehicle's parts standing next to each other in
    // ElementType, in the order of their rows. The list starts inactive, and a test activates the
    // one whose vehicle should count as open.
    template <class List>
    List* MakeList(GameObject* screen, VehicleType vehicle) {
        auto* list = GameObject::Create("list", screen)->AddComponent<List>();
        for (int t = static_cast<int>(core::FirstPartOfVehicle(static_cast<int>(vehicle)));
             t <= static_cast<int>(core::LastPartOfVehicle(static_cast<int>(vehicle))); ++t)
            list->organsPanelElementList.push_back(static_cast<ElementType>(t));
        list->gameObject()->SetActive(false);
        return list;
    }

    // The field names do not tell which vehicle a list belongs to: organsScrollView holds the
    // sedan's parts and supportScrollView the sports car's. Tests that open a list depend on this
    // pairing.
    void MakeLists(GameObject* screen) {
        view->organsScrollView = MakeList<OrgansScrollView>(screen, VehicleType::SedanCar);
        view->supportScrollView = MakeList<SupportScrollView>(screen, VehicleType::SportsCar);
        view->motorCycleScrollView = MakeList<MotoroCycleScrollView>(screen, VehicleType::Motorcycle);
        view->autonomousCarScrollView = MakeList<AutonomousCarScrollView>(screen, VehicleType::RoboCar);
        view->helicopterScrollView = MakeList<HelicopterScrollView>(screen, VehicleType::Helicoper);
        view->yachtScrollView = MakeList<YachtScrollView>(screen, VehicleType::Yatch);
    }

    // The panels start closed, because an open panel keeps its vehicle's badge hidden. The sports
    // car gets a single button, as it is sold for cells only, while the other four also get one
    // for diamonds. The sedan has neither panel nor badge.
    void MakeUnlockPanels(GameObject* screen) {
        auto panel = [&](const char* name) {
            GameObject* p = GameObject::Create(name, screen);
            p->SetActive(false);
            return p;
        };
        auto button = [&](GameObject* parent) {
            return GameObject::Create("button", parent)->AddComponent<engine::Button>();
        };
        // A badge hangs on the screen and not on the unlock panel, so closing the panel does not
        // hide the badge along with it.
        auto badge = [&] { return GameObject::Create("badge", screen)->AddComponent<engine::Image>(); };
        view->unlockSportCarPanel = panel("sports");
        view->unlockMotorCyclePanel = panel("motorcycle");
        view->unlockAutonomousCarPanel = panel("autonomous");
        view->unlockHelicopterPanel = panel("helicopter");
        view->unlockYachtPanel = panel("yacht");
        view->unlockSportsCarButtonview = button(view->unlockSportCarPanel);
        view->unlockMotorCycleButtonview = button(view->unlockMotorCyclePanel);
        view->unlockMotorCycleButtonDiamondsview = button(view->unlockMotorCyclePanel);
        view->unlockAutonomousButtonview = button(view->unlockAutonomousCarPanel);
        view->unlockAutonomousButtonDiamondsview = button(view->unlockAutonomousCarPanel);
        view->unlockHelicopterButtonview = button(view->unlockHelicopterPanel);
        view->unlockHelicopterButtonDiamondsview = button(view->unlockHelicopterPanel);
        view->unlockYachtButtonview = button(view->unlockYachtPanel);
        view->unlockYachtButtonDiamondsview = button(view->unlockYachtPanel);
        view->unlockSportCarExclamationImage = badge();
        view->unlockMotorcycleExclamationImage = badge();
        view->unlockAutonomousCarExclamationImage = badge();
        view->unlockHelicopterExclamationImage = badge();
        view->unlockYachtExclamationImage = badge();
    }

    // A test model: a root below the parent at height -15 with one piece per part.
    static GameObject* TestModel(const std::string& name, GameObject* parent, VehicleType vehicle) {
        GameObject* root = GameObject::Create(name, parent);
        // This is the waiting height that the swap tests check: a model stays at -15 during the
        // pause and then rises to 0.
        root->transform().SetLocalPosition({0, -15, 0});
        for (int t = static_cast<int>(core::FirstPartOfVehicle(static_cast<int>(vehicle)));
             t <= static_cast<int>(core::LastPartOfVehicle(static_cast<int>(vehicle))); ++t) {
            // The piece is named after its enum value, which is how a test finds it, for example
            // with FindChild("TIRES").
            GameObject* piece = GameObject::Create(core::ToString(static_cast<ElementType>(t)), root);
            // Each piece gets a material of its own. With one material for the whole model, the
            // cutoff written for one part would show on the others too, and the tests could not
            // tell the tyres from the engine.
            piece->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
                std::make_shared<engine::Material>("piece", "Reveal"));
            auto* pieceView = piece->AddComponent<BodyPartMeshView>();
            pieceView->elementType = static_cast<ElementType>(t);
            pieceView->materialProperties.push_back(piece->AddComponent<MaterialProperty>());
        }
        return root;
    }

    // The entries are added in enum order, so an entry's index equals its VehicleType value; a
    // test that writes vehicleInfos[2] relies on this to reach the motorcycle.
    void MakeRegistry(GameObject* screen) {
        vehicleParent = GameObject::Create("vehicleParent", screen);
        registry = screen->AddComponent<VehicleManager>();
        registry->gameDatabase = database_;
        for (int v = 0; v < kVehicleTypeCount; ++v) {
            VehicleInfo info;
            info.vehicleType = static_cast<VehicleType>(v);
            info.vehicleParent = vehicleParent;
            // The order of the two names carries meaning: the first is loaded from the High folder
            // and the second from the Low folder.
            info.modelNames = {"model" + std::to_string(v), "model" + std::to_string(v) + "_low"};
            registry->vehicleInfos.push_back(info);
        }
        // Only the resources "model<v>" and "model<v>_low" exist.
        registry->modelFactory = [this](const std::string& folder, const std::string& name,
                                        GameObject* parent) {
            // The request is recorded before the name is looked up, so a resource that does not
            // exist is listed as well.
            loaded.push_back(folder + "/" + name);
            for (int v = 0; v < kVehicleTypeCount; ++v)
                if (name == "model" + std::to_string(v) || name == "model" + std::to_string(v) + "_low")
                    return TestModel(name, parent, static_cast<VehicleType>(v));
            // The cast is needed because the lambda has no declared return type: its return
            // statements must agree on GameObject*, and a plain nullptr has a different type.
            return static_cast<GameObject*>(nullptr);
        };
        view->vehicleManager = registry;
    }

    // Both screens are built below the UIManager's object with their content inactive, and Init
    // runs last, when they are in place. A test hides a screen again by deactivating its
    // contextObject, which is also how it resets a popup between two checks.
    void MakeScreens() {
        GameObject* ui = GameObject::Create("UIManager");
        ui->AddComponent<UIScreenManager::UIManager>();
        GameObject* popupObject = GameObject::Create("PopupView", ui);
        popup = popupObject->AddComponent<PopupView>();
        popup->contextObject = GameObject::Create("content", popupObject);
        popup->unitsPopup = GameObject::Create("unitsPopup", popup->contextObject);
        popup->diamondPopup = GameObject::Create("diamondPopup", popup->contextObject);
        popup->contextObject->SetActive(false);
        GameObject* unlockObject = GameObject::Create("UnlockVehicleView", ui);
        celebration = unlockObject->AddComponent<UnlockVehicleView>();
        celebration->contextObject = GameObject::Create("content", unlockObject);
        celebration->contextObject->SetActive(false);
        celebration->sportsCarSprite = engine::Sprite::Create("sports", {10, 10});
        celebration->motorcycleSprite = engine::Sprite::Create("motorcycle", {10, 10});
        UIScreenManager::UIManager::Init();
    }

    // Makes the vehicle's model and shows it, as opening its panel does, then lets it rise.
    GameObject* ShowVehicle(VehicleType vehicle) {
        VehicleInfo* info = view->GenerateVehicle(vehicle);
        GameObject* model = info->vehilcleInstance;
        // ModelFieldOf returns a reference to the view's own field for this vehicle, such as
        // sedanCar. The field has to be set here, since GenerateVehicle and CarSelection are
        // called without it and later tests check that a departing model clears it.
        view->ModelFieldOf(vehicle) = model;
        view->CarSelection(model, info);
        // 35 frames are about 1.17 s, a little more than the 31 frames after which the rise test
        // finds a model in place. When this returns, the model is the current car and the tabs
        // work again.
        Frames(35);
        return model;
    }

    // Meant for the four vehicles that have a diamond price. Anything else falls through to the
    // yacht, so passing the sedan or the sports car would press the wrong button without an error.
    void PressDiamondUnlock(VehicleType vehicle) {
        switch (vehicle) {
            case VehicleType::Motorcycle:
                return view->OnUnlockMotorCylceButtonDiamondClicked();
            case VehicleType::RoboCar:
                return view->OnUnlockAutonmousButtonDiamondClicked();
            case VehicleType::Helicoper:
                return view->OnUnlockHelicopterButtonDiamondClicked();
            default:
                return view->OnUnlockYachtButtonDiamondClicked();
        }
    }
    // The default branch stands for the yacht, so the sedan, which has no badge, must not be
    // passed.
    void CheckBadge(VehicleType vehicle) {
        switch (vehicle) {
            case VehicleType::SportsCar:
                return view->CheckSportsCarStatus();
            case VehicleType::Motorcycle:
                return view->CheckMotorCycleStatus();
            case VehicleType::RoboCar:
                return view->CheckAutonomousCarStatus();
            case VehicleType::Helicoper:
                return view->CheckHelicopterStatus();
            default:
                return view->CheckYachtStatus();
        }
    }
    // The table is indexed by the enum value, and its first slot is null because the sedan has no
    // badge. Callers use the result unchecked and so must start from the sports car.
    engine::Image* BadgeOf(VehicleType vehicle) const {
        engine::Image* badges[] = {nullptr,
                                   view->unlockSportCarExclamationImage,
                                   view->unlockMotorcycleExclamationImage,
                                   view->unlockAutonomousCarExclamationImage,
                                   view->unlockHelicopterExclamationImage,
                                   view->unlockYachtExclamationImage};
        return badges[static_cast<int>(vehicle)];
    }

    // The sports car's tab stands in for the whole row. Zero means the tabs are off for a swap,
    // one means they are bound, and more than one would make a single press act several times.
    int TabListeners() const { return view->sportsCarScrollButton->onClick.listenerCount(); }
    void SetBalance(std::int64_t cells) { database_->totalUserCells = Coin(cells); }
    Coin Balance() const { return database_->totalUserCells; }
    // Both popups live in the same PopupView, so a check needs two answers: whether the screen is
    // open and which of its children is active.
    bool UnitsPopupShown() const { return popup->IsScreenActive() && popup->unitsPopup->activeSelf(); }
    bool DiamondPopupShown() const { return popup->IsScreenActive() && popup->diamondPopup->activeSelf(); }

    GamePlayView* view = nullptr;
    VehicleManager* registry = nullptr;
    // The models of all vehicles share this parent, so its child count tells how many models still
    // exist, whichever vehicle they belong to.
    GameObject* vehicleParent = nullptr;
    PopupView* popup = nullptr;
    UnlockVehicleView* celebration = nullptr;
    // The folder and name of each model asked of the factory, in order of request.
    std::vector<std::string> loaded;
};

// ---------------------------------------------------------------- models

TEST_F(VehiclesTest, DevicesBelow3100MegabytesLoadTheLowResolutionModels) {
    // The limit itself belongs to the high resolution side: 3099 loads Low and 3100 loads High.
    // The rows switch back and forth, so a choice made once and remembered from the first call
    // would fail.
    struct Case {
        int memory;
        const char* resource;
    } cases[] = {{3099, "Vehicles/Low/model1_low"},
                 {3100, "Vehicles/High/model1"},
                 {1024, "Vehicles/Low/model1_low"},
                 {8192, "Vehicles/High/model1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.memory);
        engine::SystemInfo::Set(c.memory, 720, 1280);
        loaded.clear();
        registry->GenerateModel(VehicleType::SportsCar);
        // A single request per call shows that only the chosen resolution is loaded and not both.
        // The assertion has to stop the test here, because the next line reads the first entry.
        ASSERT_EQ(loaded.size(), 1u);
        EXPECT_EQ(loaded[0], c.resource);
    }
    // Only the last one is left: making a vehicle's model again replaces it.
    Frames(1);
    EXPECT_EQ(vehicleParent->childCount(), 1);
}

TEST_F(VehiclesTest, ANewModelShowsEveryPartAtOnceThenPiecesGrowTowardNewCells) {
    // Half of the limit is set before the model is made, because the first part of the test checks
    // what a new model shows without any frame having run.
    Part(ElementType::TIRES).currentTotalActiveCells =
        static_cast<int>(Part(ElementType::TIRES).cellmaxLimit() / 2);
    registry->GenerateModel(VehicleType::SedanCar);
    VehicleInfo* info = registry->Info(VehicleType::SedanCar);
    ASSERT_NE(info->vehilcleInstance, nullptr);
    EXPECT_TRUE(info->vehilcleInstance->activeSelf());
    EXPECT_EQ(info->bodyPartMeshView.size(), view->organsScrollView->organsPanelElementList.size());
    // The registry's update table covers just the model that was generated, with one entry per
    // part.
    EXPECT_EQ(registry->meshMappingWithDatas.size(), info->bodyPartMeshView.size());

    GameObject* tiresPiece = info->vehilcleInstance->FindChild("TIRES");
    auto* tires = tiresPiece->GetComponent<BodyPartMeshView>();
    auto* material = tiresPiece->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    // At once, before any frame: half the tyres shown, nothing of the engine.
    EXPECT_EQ(tires->materialProperties[0]->currentTotalCell,
              Part(ElementType::TIRES).currentTotalActiveCells);
    // Half the cells give 1.01 - 0.51 = 0.5. The tolerance is wide because halving a whole number
    // of cells may round down, which moves the share slightly.
    EXPECT_NEAR(material->GetFloat("_Cutoff"), 0.5f, 0.02f);
    auto* engineMaterial =
        info->vehilcleInstance->FindChild("ENGINE")->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    EXPECT_NEAR(engineMaterial->GetFloat("_Cutoff"), 1.01f, 1e-5f);

    // A big purchase: the piece grows over a few frames rather than at once, and ends exactly there.
    int full = static_cast<int>(Part(ElementType::TIRES).cellmaxLimit());
    Part(ElementType::TIRES).currentTotalActiveCells = full;
    Frames(1);
    std::int64_t afterOneFrame = tires->materialProperties[0]->currentTotalCell;
    // One frame of 1/30 s closes a sixth of the gap, so the count must lie strictly between the
    // half and the full amount. A count already at full would mean that the piece jumped.
    EXPECT_GT(afterOneFrame, full / 2);
    EXPECT_LT(afterOneFrame, full);
    EXPECT_FALSE(tires->IsLerpCompleted());
    // Three seconds leave ample time: with a sixth closed per frame, a gap of 1000 cells is down
    // to 10 after about 27 frames, and the next one snaps to the target.
    Frames(90);
    EXPECT_EQ(tires->materialProperties[0]->currentTotalCell, full);
    EXPECT_TRUE(tires->IsLerpCompleted());
    EXPECT_NEAR(material->GetFloat("_Cutoff"), -0.01f, 1e-5f);

    // Once the registry stops updating this model, its pieces keep what they show.
    registry->StopUpdatingCurrentCar();
    Part(ElementType::TIRES).currentTotalActiveCells = 0;
    Frames(5);
    // The part's count dropped to 0 after updating stopped. A piece still being updated would have
    // begun to shrink within these five frames.
    EXPECT_EQ(tires->materialProperties[0]->currentTotalCell, full);
}

TEST_F(VehiclesTest, AModelThatCannotBeMadeLeavesTheEntryEmpty) {
    // The factory knows neither name, so it returns null whichever resolution the device memory
    // selects.
    registry->vehicleInfos[2].modelNames = {"missing", "missing_low"};
    registry->GenerateModel(VehicleType::Motorcycle);
    EXPECT_EQ(registry->Info(VehicleType::Motorcycle)->vehilcleInstance, nullptr);
    // No piece may stay registered for updates when its model was never made. The failure is
    // reported in the log, and the call returns normally.
    EXPECT_TRUE(registry->meshMappingWithDatas.empty());
    EXPECT_TRUE(engine::Debug::CapturedContains("could not be made"));
}

// ---------------------------------------------------------------- showing and swapping

TEST_F(VehiclesTest, TheFirstModelRisesAfterAPauseWhileTheTabsAreOff) {
    // The tabs are bound first so that the zero below means something: it shows that the swap
    // removed a listener, not that none was ever there.
    view->BindVehicleTabs();
    VehicleInfo* info = view->GenerateVehicle(VehicleType::SedanCar);
    GameObject* model = info->vehilcleInstance;
    view->CarSelection(model, info);
    EXPECT_EQ(TabListeners(), 0) << "no tab works during the swap";

    Frames(8);  // 0.27 s: still waiting below
    // The exact comparison proves that the rise has not begun. The new model waits even though no
    // earlier model has to leave.
    EXPECT_FLOAT_EQ(model->transform().localPosition().y, -15);
    Frames(15);  // 0.77 s: on its way up
    EXPECT_GT(model->transform().localPosition().y, -15);
    EXPECT_LT(model->transform().localPosition().y, 0);
    // The current car is set on arrival and not at the start of the swap, so code that reads it
    // during the rise still finds the previous value, here null.
    EXPECT_EQ(view->currentCar, nullptr);
    Frames(8);  // 1.03 s: arrived
    EXPECT_FLOAT_EQ(model->transform().localPosition().y, 0);
    EXPECT_EQ(view->currentCar, model);
    EXPECT_EQ(view->currentCarVehicleInfo, info);
    // Arrival binds the tabs again, once. The arrows are set at the same moment from the vehicle's
    // place in the order, and the sedan has nothing before it.
    EXPECT_EQ(TabListeners(), 1);
    EXPECT_FALSE(view->previousButtonView->interactable);  // the sedan is first
    EXPECT_TRUE(view->nextButtonView->interactable);
}

TEST_F(VehiclesTest, TheShownModelFliesAwayAndIsDestroyedAsTheNextRises) {
    GameObject* sedan = ShowVehicle(VehicleType::SedanCar);
    VehicleInfo* info = view->GenerateVehicle(VehicleType::Yatch);
    GameObject* yacht = info->vehilcleInstance;
    view->ModelFieldOf(VehicleType::Yatch) = yacht;
    view->CarSelection(yacht, info);
    Frames(20);
    // The old model leaves upward while the new one comes from below, so both exist for a while.
    EXPECT_GT(sedan->transform().localPosition().y, 0) << "the sedan goes up";
    Frames(12);
    EXPECT_EQ(view->currentCar, yacht);
    // The departing model is referred to by the view's field and by the registry's entry. Both
    // have to be cleared, or later code would reach a destroyed object through one of them.
    EXPECT_EQ(view->sedanCar, nullptr) << "the sedan's field no longer names a model";
    EXPECT_EQ(registry->Info(VehicleType::SedanCar)->vehilcleInstance, nullptr);
    Frames(1);
    // The count is taken one frame after the arrival, when the sedan no longer hangs below the
    // parent.
    EXPECT_EQ(vehicleParent->childCount(), 1);
    EXPECT_TRUE(view->previousButtonView->interactable);
    EXPECT_FALSE(view->nextButtonView->interactable);  // the yacht is last
    EXPECT_EQ(TabListeners(), 1);
}

// A paint part's banner closes the doors when it slides out, seconds later; by then the player may
// have moved on and the model flown away. The doors of a destroyed model are not touched (they
// once were: found by the month-long play under the address sanitizer).
TEST_F(VehiclesTest, DoorsOfAModelThatFlewAwayAreNotClosedLater) {
    GameObject* sedan = ShowVehicle(VehicleType::SedanCar);
    // The sedan's moving parts, as its model script hands them to the screen.
    view->rightDoor = &GameObject::Create("rightDoor", sedan)->transform();
    view->hoodCar = &GameObject::Create("hoodCar", sedan)->transform();
    VehicleInfo* info = view->GenerateVehicle(VehicleType::Yatch);
    view->ModelFieldOf(VehicleType::Yatch) = info->vehilcleInstance;
    view->CarSelection(info->vehilcleInstance, info);
    Frames(40);
    // The sedan has to be gone at this point, otherwise the late call below would run on doors
    // that still exist and prove nothing.
    ASSERT_EQ(view->sedanCar, nullptr) << "the sedan has flown away";
    EXPECT_EQ(view->rightDoor, nullptr);
    EXPECT_EQ(view->hoodCar, nullptr);
    // With both pointers null the call has to do nothing. The frames after it give any movement it
    // might have started time to touch a destroyed transform.
    view->LockDoors_Sedan();  // what the banner's end does
    Frames(30);
    EXPECT_EQ(view->currentCar, info->vehilcleInstance);
}

TEST_F(VehiclesTest, ASwapTakenOverHalfWayLeavesOnlyTheLastModel) {
    ShowVehicle(VehicleType::SedanCar);
    // Unlike ShowVehicle, this returns at once without running frames, so the next selection can
    // interrupt a swap that is still under way.
    auto select = [this](VehicleType vehicle) {
        VehicleInfo* info = view->GenerateVehicle(vehicle);
        view->ModelFieldOf(vehicle) = info->vehilcleInstance;
        view->CarSelection(info->vehilcleInstance, info);
        return info->vehilcleInstance;
    };
    GameObject* sports = select(VehicleType::SportsCar);
    Frames(15);  // the sports car is on its way up
    // At this moment the sports car is not yet the current car, while the sedan is still leaving.
    // The new swap therefore has two older models to get rid of, and one of them was never
    // recorded as current.
    GameObject* motorcycle = select(VehicleType::Motorcycle);
    Frames(45);
    EXPECT_EQ(view->currentCar, motorcycle);
    EXPECT_FLOAT_EQ(motorcycle->transform().localPosition().y, 0);
    // The sports car may already be destroyed, so the test asks whether the pointer is alive
    // instead of reading through it.
    EXPECT_FALSE(engine::GameObject::IsAlive(sports));
    EXPECT_EQ(vehicleParent->childCount(), 1);
    // Two overlapping swaps were started, yet the tabs are bound once. If the interrupted swap
    // also ran its ending, the count would be higher.
    EXPECT_EQ(TabListeners(), 1);
}

TEST_F(VehiclesTest, ShowingTheShownVehicleAgainChangesNothing) {
    GameObject* sedan = ShowVehicle(VehicleType::SedanCar);
    int listeners = TabListeners();
    // The request is dropped before it does anything: the tabs keep their listeners and no tween
    // starts. Treating the sedan as both the old and the new model would send it away and destroy
    // it.
    view->CarSelection(sedan, view->currentCarVehicleInfo);
    EXPECT_EQ(TabListeners(), listeners);
    EXPECT_FALSE(engine::Tween::IsTweening(sedan));
    // 40 frames are longer than a whole swap, so one started by mistake would show in the checks
    // below.
    Frames(40);
    EXPECT_EQ(view->currentCar, sedan);
    EXPECT_FLOAT_EQ(sedan->transform().localPosition().y, 0);
    EXPECT_EQ(vehicleParent->childCount(), 1);
}

// ---------------------------------------------------------------- unlocking

TEST_F(VehiclesTest, TheExactSportsCarPriceUnlocksItAfterThePulseAndTheWait) {
    // The exact price is the boundary case: it must be enough and must leave a balance of zero.
    SetBalance(core::Constants::SPORTS_CAR_UNLOCK_COST);
    view->OnUnlockSportsCarButtonClicked();
    Frames(20);  // 0.67 s: the pulse (0.2 s) and most of the wait (0.6 s)
    EXPECT_EQ(database_->gameData.unlockedSportsCar, 0);
    // The pulse and the wait add up to 0.8 s, or 24 frames. The check at frame 20 falls before
    // that point and the one at frame 28 after it.
    Frames(8);
    EXPECT_EQ(database_->gameData.unlockedSportsCar, 1);
    EXPECT_TRUE(Balance() == Coin(0));
    EXPECT_TRUE(celebration->IsScreenActive());
    EXPECT_EQ(celebration->vehicleName, "Sports Car");
    // The fixture gives the celebration screen no image, so opening it must work without one.
    EXPECT_EQ(celebration->vehicleImage, nullptr);
    EXPECT_FALSE(UnitsPopupShown());
    // The record is saved with the flag.
    EXPECT_NE(platform::PlayerPrefs::GetString(core::StorageKeys::GAME_DATA).find("\"unlockedSportsCar\":1"),
              std::string::npos);
}

TEST_F(VehiclesTest, TooFewCellsShowTheUnitsPopupAndChargeNothing) {
    // The sports car looks at the balance before its wait, the others after theirs.
    SetBalance(core::Constants::SPORTS_CAR_UNLOCK_COST - 1);
    view->OnUnlockSportsCarButtonClicked();
    // Seven frames are 0.23 s, past the 0.2 s pulse but far from the end of the wait, so the popup
    // can only come from the early balance check.
    Frames(7);  // the pulse only
    EXPECT_TRUE(UnitsPopupShown());
    EXPECT_EQ(popup->store_view_location, "unlocking_vehicle");
    // These frames run past the point where the unlock would have happened, which shows that the
    // refusal ends the attempt and does not just add a popup to it.
    Frames(30);
    EXPECT_EQ(database_->gameData.unlockedSportsCar, 0);
    EXPECT_TRUE(Balance() == Coin(core::Constants::SPORTS_CAR_UNLOCK_COST - 1));

    // The popup is closed by hand so that the motorcycle's half starts hidden. Otherwise the check
    // halfway through its wait would see the sports car's popup.
    popup->contextObject->SetActive(false);
    SetBalance(core::Constants::MOTORCYCLE_UNLOCK_COST - 1);
    view->OnUnlockMotorCylceButtonClicked();
    Frames(15);  // 0.5 s: still waiting
    EXPECT_FALSE(UnitsPopupShown());
    Frames(12);
    EXPECT_TRUE(UnitsPopupShown());
    EXPECT_EQ(database_->gameData.unlockedMotorCycle, 0);
    EXPECT_TRUE(Balance() == Coin(core::Constants::MOTORCYCLE_UNLOCK_COST - 1));
    EXPECT_FALSE(celebration->IsScreenActive());
}

TEST_F(VehiclesTest, CellsSpentDuringTheWaitStopTheSportsCarUnlock) {
    SetBalance(core::Constants::SPORTS_CAR_UNLOCK_COST);
    view->OnUnlockSportsCarButtonClicked();
    Frames(10);       // the price check before the wait has passed
    // The balance now falls below the price between the two checks. The second check, at the end
    // of the wait, must refuse, and the remaining 100 cells stay untouched.
    SetBalance(100);  // a purchase elsewhere spends the cells
    Frames(20);
    EXPECT_EQ(database_->gameData.unlockedSportsCar, 0)
        << "the vehicle is never given for less than its price";
    EXPECT_TRUE(UnitsPopupShown());
    EXPECT_TRUE(Balance() == Coin(100));
}

TEST_F(VehiclesTest, ASecondPressDuringTheWaitChargesNothingMore) {
    // The balance covers two purchases on purpose. With just one price available, a second charge
    // would fail for lack of cells and the test would not notice it. The cast comes before further
    // use of the product, so the doubling is done in 64 bits.
    SetBalance(2 * static_cast<std::int64_t>(core::Constants::MOTORCYCLE_UNLOCK_COST));
    view->OnUnlockMotorCylceButtonClicked();
    Frames(3);
    // The second press comes 0.1 s after the first, before the vehicle is unlocked, so the unlock
    // flag alone could not stop it.
    view->OnUnlockMotorCylceButtonClicked();
    Frames(40);
    EXPECT_EQ(database_->gameData.unlockedMotorCycle, 1);
    EXPECT_TRUE(Balance() == Coin(static_cast<std::int64_t>(core::Constants::MOTORCYCLE_UNLOCK_COST)));
}

TEST_F(VehiclesTest, DiamondsUnlockTheFourDiamondVehiclesOrShowTheDiamondPopup) {
    using core::Constants;
    struct Case {
        VehicleType vehicle;
        int price;
    } cases[] = {{VehicleType::Motorcycle, Constants::MOTORCYCLE_UNLOCK_DIAMONDS},
                 {VehicleType::RoboCar, Constants::AUTO_CAR_UNLOCK_DIAMONDS},
                 {VehicleType::Helicoper, Constants::HELICOPTER_UNLOCK_DIAMONDS},
                 {VehicleType::Yatch, Constants::YACHT_UNLOCK_DIAMONDS}};
    // With no cells at all, an unlock in this test can only have been paid in diamonds.
    SetBalance(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        popup->contextObject->SetActive(false);
        // One diamond short is the nearest failing amount: the popup must appear, and neither the
        // flag nor the diamonds may change.
        database_->gameData.userDiamonds = c.price - 1;
        PressDiamondUnlock(c.vehicle);
        Frames(30);
        EXPECT_TRUE(DiamondPopupShown());
        EXPECT_EQ(view->UnlockFlagOf(c.vehicle), 0);
        EXPECT_EQ(database_->gameData.userDiamonds, c.price - 1);

        popup->contextObject->SetActive(false);
        // Three diamonds above the price show that exactly the price is taken: the remainder is 3
        // for each vehicle.
        database_->gameData.userDiamonds = c.price + 3;
        PressDiamondUnlock(c.vehicle);
        Frames(30);
        EXPECT_FALSE(DiamondPopupShown());
        EXPECT_EQ(view->UnlockFlagOf(c.vehicle), 1);
        EXPECT_EQ(database_->gameData.userDiamonds, 3);
        EXPECT_TRUE(Balance() == Coin(0)) << "no cells are taken";
    }
}

// ---------------------------------------------------------------- badges

TEST_F(VehiclesTest, ABadgeShowsWhenEitherCurrencyPaysAndThePanelIsClosed) {
    using core::Constants;
    // A badge needs a locked vehicle, a closed unlock panel and enough of one currency; a shortage
    // in the other does not matter. The sports car ignores diamonds, so 10'000 of them do not make
    // up for one missing cell.
    struct Case {
        const char* why;
        VehicleType vehicle;
        std::int64_t cells;
        int diamonds;
        bool panelOpen;
        int flag;
        bool shown;
    } cases[] = {
        {"sports car at its price", VehicleType::SportsCar, Constants::SPORTS_CAR_UNLOCK_COST, 0, false, 0,
         true},
        {"sports car one short", VehicleType::SportsCar, Constants::SPORTS_CAR_UNLOCK_COST - 1, 10'000, false,
         0, false},
        {"sports car with its panel open", VehicleType::SportsCar, Constants::SPORTS_CAR_UNLOCK_COST, 0, true,
         0, false},
        {"motorcycle by cells", VehicleType::Motorcycle, Constants::MOTORCYCLE_UNLOCK_COST, 0, false, 0,
         true},
        {"motorcycle by diamonds", VehicleType::Motorcycle, 0, Constants::MOTORCYCLE_UNLOCK_DIAMONDS, false,
         0, true},
        {"motorcycle by neither", VehicleType::Motorcycle, Constants::MOTORCYCLE_UNLOCK_COST - 1,
         Constants::MOTORCYCLE_UNLOCK_DIAMONDS - 1, false, 0, false},
        {"robo car by diamonds", VehicleType::RoboCar, 0, Constants::AUTO_CAR_UNLOCK_DIAMONDS, false, 0,
         true},
        {"helicopter by cells", VehicleType::Helicoper, Constants::HELICOPTER_UNLOCK_COST, 0, false, 0, true},
        {"helicopter already unlocked", VehicleType::Helicoper, Constants::HELICOPTER_UNLOCK_COST, 1000,
         false, 1, false},
        {"yacht by diamonds, panel open", VehicleType::Yatch, 0, Constants::YACHT_UNLOCK_DIAMONDS, true, 0,
         false},
        {"yacht by diamonds", VehicleType::Yatch, 0, Constants::YACHT_UNLOCK_DIAMONDS, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SetBalance(c.cells);
        core::GameData& d = database_->gameData;
        d.userDiamonds = c.diamonds;
        // The flag and the panel state go to all the vehicles alike, so nothing is left over from
        // the previous row. The panel loop starts at 1 because the sedan has no unlock panel.
        d.unlockedSportsCar = d.unlockedMotorCycle = d.unlockedAutonomousCar = d.unlockedHelicopter =
            d.unlockedYacht = c.flag;
        for (int v = 1; v < kVehicleTypeCount; ++v)
            view->UnlockPanelOf(static_cast<VehicleType>(v))->SetActive(c.panelOpen);
        engine::Image* badge = BadgeOf(c.vehicle);
        badge->gameObject()->SetActive(!c.shown);  // the check decides, whatever was shown before
        CheckBadge(c.vehicle);
        EXPECT_EQ(badge->gameObject()->activeSelf(), c.shown);
    }
}

// ---------------------------------------------------------------- next and previous

TEST_F(VehiclesTest, NextAndPreviousLeaveTheArrowsOffUntilAModelRises) {
    // The active list tells the view which vehicle is open. With the sports car's list showing,
    // the next vehicle is the motorcycle.
    view->supportScrollView->gameObject()->SetActive(true);
    // Both arrows are switched on first, so finding them off afterwards is the work of the press.
    // No frames run here, so no model arrives to turn them on again.
    view->nextButtonView->interactable = view->previousButtonView->interactable = true;
    view->OnNextButtonClicked();
    EXPECT_FALSE(view->nextButtonView->interactable);
    EXPECT_FALSE(view->previousButtonView->interactable);
    EXPECT_EQ(view->vehicleTypeForBoosts, VehicleType::Motorcycle) << "the motorcycle's panel opened";
}

TEST_F(VehiclesTest, TheSelectionDropDownOpensAndClosesAfterThePressPulse) {
    GameObject* panelObject = GameObject::Create("vehicleSelection", view->gameObject());
    view->vehicleSelectionPanel = panelObject->AddComponent<VehicleSelectionPanel>();
    view->vehicleSelectionPanel->panel = GameObject::Create("dropDown", panelObject);
    view->vehicleSelectionPanel->panel->SetActive(false);
    view->vehicleSelectionButton =
        GameObject::Create("chip", view->gameObject())->AddComponent<engine::Button>();
    view->vehicleSelectionCloseButton =
        GameObject::Create("close", panelObject)->AddComponent<engine::Button>();
    view->OnVehicleSelectionButtonClicked();
    // Three frames are 0.1 s, inside the 0.2 s pulse. Five more bring the total to 0.27 s, when
    // the drop-down must be open. Closing waits for the same kind of pulse.
    Frames(3);
    EXPECT_FALSE(view->vehicleSelectionPanel->panel->activeSelf()) << "the pulse runs first";
    Frames(5);
    EXPECT_TRUE(view->vehicleSelectionPanel->panel->activeSelf());
    view->OnVehicleSelectionCloseButtonClicked();
    Frames(8);
    EXPECT_FALSE(view->vehicleSelectionPanel->panel->activeSelf());
}

// ---------------------------------------------------------------- camera angle of a tapped part

TEST_F(VehiclesTest, ATappedPartMovesTheCameraOnlyWhenItsIndexChanges) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // The manager asks a function for the camera, so the test can supply its own without the rest
    // of the zoom code.
    manager_->pinchZoomMainCamera = [camera] { return camera; };
    for (auto* container : {&view->sedanCameraAnglesDataContainer, &view->sportsCameraAnglesDataContainer})
        for (int i = 0; i < 4; ++i) {
            core::CameraAngleUpdate angle;
            // The x position is the index plus one, so the place where the camera stops tells
            // which angle was used: x = 3 means index 2.
            angle.cameraPosition_x = static_cast<float>(i + 1);
            container->cameraAngles.push_back(angle);
        }
    auto* row = GameObject::Create("row")->AddComponent<ScrollViewElementItemView>();
    auto tapOn = [&](ElementType part) {
        // The row only points to the part's data and is used again for each tap, so what decides
        // about a camera move is the part's index and not the row object.
        row->bodyPart = &Body(part);
        view->CameraAngleSetup(row);
    };

    view->organsScrollView->gameObject()->SetActive(true);
    tapOn(ElementType::BRAKE_SYSTEM);  // the sedan's third part
    EXPECT_EQ(view->tempIndex, 2);
    Frames(30);
    EXPECT_NEAR(cameraObject->transform().localPosition().x, 3, 1e-4f);

    // The camera is moved away from the chosen angle, so a second move to that angle would have a
    // distance to cover and would show up as a tween.
    cameraObject->transform().SetLocalPosition({9, 9, 9});
    tapOn(ElementType::BRAKE_SYSTEM);
    EXPECT_FALSE(engine::Tween::IsTweening(cameraObject)) << "the same row keeps the camera";

    // Another vehicle's part at the same index keeps the camera too: the index is not reset.
    view->organsScrollView->gameObject()->SetActive(false);
    // From here on the index is looked up in the sports car's list, where its brake system also
    // stands at 2, equal to the index kept from the sedan.
    view->supportScrollView->gameObject()->SetActive(true);
    tapOn(ElementType::BRAKE_SYSTEM_SPORTS);
    EXPECT_FALSE(engine::Tween::IsTweening(cameraObject));
    // Index 0 differs from the kept 2, so the camera moves again, this time to the first angle, at
    // x = 1.
    tapOn(ElementType::TIRES_SPORTS);
    EXPECT_EQ(view->tempIndex, 0);
    Frames(30);
    EXPECT_NEAR(cameraObject->transform().localPosition().x, 1, 1e-4f);
}

// ---------------------------------------------------------------- drag to turn

TEST_F(VehiclesTest, DraggingTurnsTheModelAndAReleaseSpinsItByHowFarTheFingerWent) {
    GameObject* camObject = GameObject::Create("camera");
    camObject->transform().SetLocalPosition({0, 1, -10});
    auto* camera = camObject->AddComponent<engine::Camera>();
    GameObject* turnable = GameObject::Create("CarParent");
    // The touches are tested against this collider. The box reaches 2 units to each side, so the
    // camera at height 1 looks straight into it and a touch in the middle of the screen hits.
    turnable->AddComponent<engine::BoxCollider>()->size = {4, 4, 4};
    turnable->transform().SetLocalEulerAngles({0, 30, 0});
    auto* spin = turnable->AddComponent<ConstantRotation>();
    spin->rate = 80;
    auto* drag = turnable->AddComponent<DragAndDrop3D>();
    drag->cameras = {camera};
    // The three listeners connect the drag events to the view, which does the turning. The drag
    // component itself only reports the finger.
    drag->onTouchDown.AddListener([this](DragAndDrop3D* d) { view->OnTouchdownOverHumanBody(d); });
    drag->onDrag.AddListener([this](DragAndDrop3D* d) { view->OnTouchOverHumanBody(d); });
    drag->onTouchUp.AddListener([this](DragAndDrop3D* d) { view->OnTouchUpOverHumanBody(d); });

    // The turn is half a degree per unit, against the finger's direction: 72 gives -36. The spin
    // after the release has a size of 5 + 0.6875 x distance, limited to 500, with the same sign as
    // the turn. For -36 that is 5 + 24.75 = 29.75, while 1080 units would give 747.5 and so end at
    // 500. A finger that did not move leaves a slow spin of 5.
    struct Case {
        float dx;         // canvas units
        float turned;     // degrees while the finger is down
        float spinAfter;  // degrees per second after the release
    } cases[] = {{72, -36, -54.5f}, {-36, 18, 29.75f}, {-1080, 540, 500}, {0, 0, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        // The angle and the spin are set back for each row, because the release in the previous
        // row left the model turned and spinning.
        turnable->transform().SetLocalEulerAngles({0, 30, 0});
        spin->rate = 80;
        engine::Input::FeedTouch(0, engine::TouchPhase::Began, {360, 640});
        Frames(1);
        EXPECT_TRUE(drag->dragging());
        EXPECT_EQ(spin->rate, 0) << "the finger holds the model";
        // The angle is read after the touch has been handled and not taken to be 30, since the
        // model was spinning at 80 and may have turned a little before the finger stopped it.
        float grabbedAt = turnable->transform().localEulerAngles().y;
        engine::Input::FeedTouch(0, engine::TouchPhase::Moved, {360 + c.dx, 640});
        Frames(1);
        // The angle is compared without wrapping at 360 degrees: the longest drag expects 540 more
        // than at the grab, and the first one goes below zero.
        EXPECT_NEAR(turnable->transform().localEulerAngles().y, grabbedAt + c.turned, 1e-3f);
        engine::Input::FeedTouch(0, engine::TouchPhase::Ended, {360 + c.dx, 640});
        Frames(1);
        EXPECT_FALSE(drag->dragging());
        EXPECT_NEAR(spin->rate, c.spinAfter, 1e-3f);
    }

    // A touch beside the model starts nothing.
    spin->rate = 0;
    engine::Input::FeedTouch(0, engine::TouchPhase::Began, {20, 1260});
    Frames(1);
    EXPECT_FALSE(drag->dragging());
    engine::Input::FeedTouch(0, engine::TouchPhase::Ended, {20, 1260});
    Frames(1);
    // The spin was set to 0 before this touch. A release that counted as a drag would have left at
    // least 5, even without movement, so 0 shows that the touch never took hold of the model.
    EXPECT_EQ(spin->rate, 0);
}

}  // namespace
