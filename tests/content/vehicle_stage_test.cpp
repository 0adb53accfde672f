// The vehicle stage: what it hands the gameplay screen, camera angles that frame each part inside
// the vehicle view band, the band kept through camera moves, a light triangle budget, models that
// carry their piece views and scripts, a painted sedan closing its doors, the completion ring
// following the shown vehicle, and a finger turning the vehicle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../core/GameSceneFixture.h"
#include "camera/FSCamera.h"
#include "content/VehicleStage.h"
#include "content/Widgets.h"
#include "content/vehicles/VehicleModels.h"
#include "core/ElementsData.h"
#include "gameplay/BodyPartMeshView.h"
#include "gameplay/ConstantRotation.h"
#include "gameplay/DragAndDrop3D.h"
#include "gameplay/GamePlayView.h"
#include "gameplay/MaterialProperty.h"
#include "gameplay/VehicleManager.h"
#include "gameplay/VehicleModelScripts.h"
#include "platform/engine/Input.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/sdk/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/world/AudioSource.h"
#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"
#include "services/SoundController.h"
#include "services/SoundSetup.h"

namespace {

using core::ElementType;
using engine::Color;
using engine::GameObject;
using engine::Vector3;
namespace cv = content::vehicles;

// Runs the real vehicle stage in a headless scene. SetUp makes a bare GamePlayView, points it at
// the fixture's manager and database, and passes it to BuildVehicleStage, which fills in the
// view's vehicle references and returns the handles kept in stage. The tests then make a model,
// place a camera or run frames, and read the outcome from view, stage or the scene tree. Frames
// run at thirty a second, so Frames(12) is 0.4 seconds.
class VehicleStageTest : public testsupport::GameSceneFixture {
protected:
    // The order matters: the services are in place before the parts and the screen are made, and
    // the view has its manager, database and game data before BuildVehicleStage receives it. The
    // panel area must exist by then too, since it is passed in as the parent for the unlock
    // panels.
    void SetUp() override {
        GameSceneFixture::SetUp();
        platform::Services::Reset();
        platform::Services::InstallHeadless();
        Build(ShippedParts());
        engine::Input::Reset();
        GameObject* screen = GameObject::Create("GamePlay");
        view = screen->AddComponent<GamePlayView>();
        view->gameManager = manager_;
        view->gameDatabase = database_;
        // This points into the database rather than at a copy, so the database has to outlive the
        // view.
        view->gameData = &database_->gameData;
        GameObject* canvas = content::MakeCanvas("Canvas", 0);
        area = content::UIObject("unlockPanels", canvas, {{0, -405}, {720, 310}});
        stage = content::BuildVehicleStage(view, manager_, area);
    }
    // Takes things down in reverse: the services go last, after the base fixture has dismantled
    // the scene, so that nothing still being torn down loses them. Clearing the input first keeps
    // a finger left down by one test out of the next.
    void TearDown() override {
        engine::Input::Reset();
        GameSceneFixture::TearDown();
        platform::Services::Reset();
    }

    // The vehicle's model at rest, as the registry makes it.
    GameObject* ModelAtRest(VehicleType vehicle) {
        // GenerateModel stores the new model in the manager's info for that vehicle, and the next
        // line reads it back from there. The manager keeps track of it, so tests remove it through
        // DestroyCarClone rather than destroying it themselves.
        view->vehicleManager->GenerateModel(vehicle);
        GameObject* model = view->vehicleManager->Info(vehicle)->vehilcleInstance;
        // A freshly built model hangs at its start height. Zeroing the local position puts it in
        // its final place at once, so measurements need not wait for a drop to finish.
        model->transform().SetLocalPosition({0, 0, 0});
        return model;
    }

    // Applies an angle to the stage's main camera without any transition. The values are local,
    // relative to the camera's parent, and only position, rotation and field of view are taken
    // over: the clip planes stay as the stage set them, which is why CoverageOf tests against the
    // camera's own near plane.
    void Place(const core::CameraAngleUpdate& angle) {
        engine::Camera* camera = stage.mainCamera;
        camera->transform()->SetLocalPosition(cv::AnglePosition(angle));
        camera->transform()->SetLocalEulerAngles(
            {angle.cameraRotation_x, angle.cameraRotation_y, angle.cameraRotation_z});
        camera->fieldOfView = angle.fieldofView;
    }

    // The share of the band the piece's vertices cover, or a negative number when one is outside.
    struct Coverage {
        // Fractions of the camera's viewport, not of the whole screen: 0.5 wide means half the
        // band's width.
        float width = 0, height = 0;
        float left = 0, right = 0;  // viewport x of the extremes
        // A vertex outside clears only this flag. The extents still count that vertex, so a piece
        // sticking out on one side can report a width above 1.
        bool inside = true;
    };
    // Projects every vertex of the piece's renderers through the main camera and keeps the
    // extremes. Real vertices are used instead of the corners of a bounding box, because box
    // corners can lie well outside the shape and would make a well framed piece look too large.
    // Call Place first, as the result depends on where the camera stands.
    Coverage CoverageOf(const GameObject* piece) const {
        // The seeds are inverted so that the first vertex replaces all four. A piece without
        // vertices keeps them and comes out with a width of -2e9 and inside still true.
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        Coverage c;
        for (engine::MeshRenderer* r : cv::PieceRenderers(piece)) {
            // Taken per renderer, since meshes can hang under pivots of their own, such as a door
            // standing open.
            engine::Matrix4x4 m = r->gameObject()->transform().localToWorldMatrix();
            for (const Vector3& v : r->mesh()->vertices) {
                Vector3 p = stage.mainCamera->WorldToViewportPoint(m.MultiplyPoint(v));
                // The depth test is needed as well as the x and y tests, because a point behind
                // the camera can still project to coordinates between 0 and 1. The 0.01 margin
                // forgives one percent of the band at each edge.
                if (p.z < stage.mainCamera->nearClipPlane || p.x < -0.01f || p.x > 1.01f || p.y < -0.01f ||
                    p.y > 1.01f)
                    c.inside = false;
                x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y),
                y1 = std::max(y1, p.y);
            }
        }
        c.width = x1 - x0;
        c.height = y1 - y0;
        c.left = x0;
        c.right = x1;
        return c;
    }

    GamePlayView* view = nullptr;
    GameObject* area = nullptr;
    content::VehicleStage stage;
};

// Checks the wiring only: no model is generated here, so everything found must come from
// BuildVehicleStage itself.
TEST_F(VehicleStageTest, TheStageGivesTheScreenItsVehicleReferences) {
    ASSERT_NE(view->vehicleManager, nullptr);
    ASSERT_EQ(view->vehicleManager->vehicleInfos.size(), 6u);
    // The infos have to stand in enum order, because the index is used as the vehicle type. The
    // view holds one camera angle per part plus a last one for the whole vehicle, hence the size
    // of parts plus one.
    for (int v = 0; v < 6; ++v) {
        SCOPED_TRACE(v);
        const VehicleInfo& info = view->vehicleManager->vehicleInfos[static_cast<size_t>(v)];
        EXPECT_EQ(info.vehicleType, static_cast<VehicleType>(v));
        EXPECT_NE(info.vehicleParent, nullptr);
        EXPECT_EQ(view->CameraAnglesOf(info.vehicleType).cameraAngles.size(), cv::PartsOf(v).size() + 1);
    }
    // The null check is an ASSERT because the following lines read through the pointer. A separate
    // material per vehicle lets the completion ring change vehicle by swapping materials.
    for (const auto& material : {view->sedanCarProgressMaterial, view->sportsCarProgressMaterial,
                                 view->motorCycleProgressMaterial, view->autonomousCarProgressMaterial,
                                 view->helicopterProgressMaterial, view->yachtProgressMaterial}) {
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->shaderName, "Progress");
        EXPECT_FLOAT_EQ(material->GetFloat("_CutOff"), -0.01f);
    }
    // The unlock panels: hidden, in the card strip, a close button on each panel, a cells button
    // with the icon the sparks fly from, and a diamond button for all but the sports car.
    for (int v = 1; v < 6; ++v) {
        SCOPED_TRACE(v);
        GameObject* panel = view->UnlockPanelOf(static_cast<VehicleType>(v));
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_EQ(panel->parent(), area);
    }
    // Two steps up from a close button must be the area: the first parent is the panel, the second
    // the strip that holds all panels.
    for (engine::Button* close : {view->unlockSportsCarCloseButtonView, view->unlockMotorCycleCloseButtonView,
                                  view->unlockAutonomousCarCloseButtonView,
                                  view->unlockHelicopterCloseButtonView, view->unlockYachtCloseButtonView})
        EXPECT_EQ(close->gameObject()->parent()->parent(), area);
    for (engine::Button* cells :
         {view->unlockSportsCarButtonview, view->unlockMotorCycleButtonview, view->unlockAutonomousButtonview,
          view->unlockHelicopterButtonview, view->unlockYachtButtonview})
        EXPECT_NE(cells->gameObject()->FindDescendant("Image-Units"), nullptr);
    for (engine::Button* diamonds :
         {view->unlockMotorCycleButtonDiamondsview, view->unlockAutonomousButtonDiamondsview,
          view->unlockHelicopterButtonDiamondsview, view->unlockYachtButtonDiamondsview})
        EXPECT_NE(diamonds, nullptr);
    for (engine::Text* price :
         {view->unlockSportsCarCostText, view->unlockMotorCycleText, view->unlockAutonomousCarText,
          view->unlockHelicopterText, view->unlockYachtText, view->unlockMotorCycleDiamondCostText,
          view->unlockAutonomousCarDiamondCostText, view->unlockHelicopterDiamondCostText,
          view->unlockYachtDiamondCostText})
        EXPECT_NE(price, nullptr);

    // The camera rig.
    ASSERT_TRUE(manager_->pinchZoomMainCamera);
    // The manager holds a function that returns the camera, not the camera itself, so it is first
    // checked to be set and then called.
    EXPECT_EQ(manager_->pinchZoomMainCamera(), stage.mainCamera);
    EXPECT_EQ(stage.mainCamera->rect, content::VehicleViewViewport());
    ASSERT_NE(stage.fSCamera, nullptr);
    EXPECT_FALSE(stage.fSCamera->gameObject()->activeSelf()) << "the showroom is closed";
    // The collider and the drag script must sit on the same object: the collider is what a touch
    // hits and DragAndDrop3D is what answers it.
    GameObject* carParent = stage.root->FindDescendant("CarParent");
    ASSERT_NE(carParent, nullptr);
    EXPECT_NE(carParent->GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_NE(carParent->GetComponent<DragAndDrop3D>(), nullptr);
}

// Places the main camera at each stored angle in turn and measures the matching piece, then does
// the same with the final angle for the model as a whole. Angle i belongs to part i, so the order
// of PartsOf and of the stored angles must not drift apart.
TEST_F(VehicleStageTest, EveryCameraAngleFramesItsPieceInsideTheBand) {
    for (int v = 0; v < 6; ++v) {
        auto vehicle = static_cast<VehicleType>(v);
        GameObject* model = ModelAtRest(vehicle);
        const auto& angles = view->CameraAnglesOf(vehicle).cameraAngles;
        std::vector<ElementType> parts = cv::PartsOf(v);
        for (size_t i = 0; i < parts.size(); ++i) {
            SCOPED_TRACE(core::ToString(parts[i]));
            Place(angles[i]);
            // Pieces are found by name, so each must be called exactly what ToString gives for its
            // element type.
            Coverage c = CoverageOf(model->FindDescendant(core::ToString(parts[i])));
            EXPECT_TRUE(c.inside);
            // Never from under the turntable (the floor is at -0.075 under the model at rest).
            EXPECT_GE(cv::AnglePosition(angles[i]).y, 0.25f);
        }
        // The whole vehicle fills the band nicely, most of its width or of its height, and
        // keeps clear of the arrow buttons at its sides (canvas x 0 to 80 and 640 to 720).
        SCOPED_TRACE("vehicle " + std::to_string(v));
        // The last angle is the one that shows the whole vehicle.
        Place(angles.back());
        // The two edges start at the opposite ends, left at 1 and right at 0, so that the first
        // piece moves both of them.
        float widest = 0, tallest = 0, left = 1, right = 0;
        bool inside = true;
        // Width and height are those of the largest single piece, while left and right run over
        // all pieces together. The fill check therefore asks for one large piece, and the arrow
        // check covers the outermost vertex of the model.
        for (BodyPartMeshView* piece : model->GetComponentsInChildren<BodyPartMeshView>(true)) {
            Coverage c = CoverageOf(piece->gameObject());
            inside = inside && c.inside;
            widest = std::max(widest, c.width);
            tallest = std::max(tallest, c.height);
            left = std::min(left, c.left);
            right = std::max(right, c.right);
        }
        EXPECT_TRUE(inside);
        // The arrows leave 80/720 = 0.111 to 640/720 = 0.889 of the width, so a vehicle reaching
        // from 0.15 to 0.85 passes and one starting at 0.10 does not.
        EXPECT_GT(left, 80.0f / 720);
        EXPECT_LT(right, 640.0f / 720);
        // Writes the fill into the test report, so a change in framing can be followed even while
        // the limits below still hold.
        RecordProperty("fill_percent_" + std::to_string(v),
                       static_cast<int>(std::max(widest, tallest) * 100));
        // Either measure is enough, because a long vehicle seen from the side fills the width and
        // a tall one the height.
        EXPECT_TRUE(widest > 0.5f || tallest > 0.7f) << widest << " wide, " << tallest << " tall";
        view->vehicleManager->DestroyCarClone(vehicle);
        // Gives the removal a frame to complete before the next model is made under the same
        // stage.
        Frames(1);
    }
}

// The viewport is checked on every frame and not just at the end, since a transition that widened
// it halfway and then restored it would otherwise go unnoticed.
TEST_F(VehicleStageTest, TheCameraKeepsToTheBandThroughAnAngleChange) {
    const core::CameraAngleUpdate& angle = view->sportsCameraAnglesDataContainer.cameraAngles[3];
    manager_->ChangeCameraAngle(angle);
    // Thirty frames are one second, and the move must have ended within it for the position check
    // to hold.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        ASSERT_EQ(stage.mainCamera->rect, content::VehicleViewViewport()) << "frame " << i;
    }
    EXPECT_NEAR((stage.mainCamera->transform()->localPosition() - cv::AnglePosition(angle)).magnitude(), 0,
                1e-3f);
}

TEST_F(VehicleStageTest, TheSetItselfIsLight) {
    int triangles = 0;
    // Whatever hangs under VehicleParent is left out of the sum, so the limit applies to the
    // surroundings alone and the models keep their own budget.
    GameObject* vehicles = stage.root->FindDescendant("VehicleParent");
    for (auto* filter : stage.root->GetComponentsInChildren<engine::MeshFilter>(true))
        if (!filter->gameObject()->IsDescendantOf(vehicles)) triangles += filter->sharedMesh->triangleCount();
    RecordProperty("stage_triangles", triangles);
    EXPECT_LT(triangles, 1500);
}

// Walks from the part marks to the views and from the views to their drivers, checking that each
// link leads back to the same object.
TEST_F(VehicleStageTest, ModelsCarryPieceViewsDriversAndTheirScripts) {
    for (int v = 0; v < 6; ++v) {
        SCOPED_TRACE(v);
        auto vehicle = static_cast<VehicleType>(v);
        GameObject* model = ModelAtRest(vehicle);
        for (auto* data : model->GetComponentsInChildren<core::ElementsData>(true)) {
            // The view has to sit on the marked object itself and carry the same element type, or
            // cells of one part would be shown on another.
            auto* piece = data->gameObject()->GetComponent<BodyPartMeshView>();
            ASSERT_NE(piece, nullptr);
            EXPECT_EQ(piece->elementType, data->elementType);
            ASSERT_FALSE(piece->materialProperties.empty());
            for (MaterialProperty* driver : piece->materialProperties) {
                auto* renderer = driver->gameObject()->GetComponent<engine::MeshRenderer>();
                // The driver must hold the very material its renderer draws with. With a copy, its
                // changes would never show.
                EXPECT_EQ(driver->material, renderer->sharedMaterial());
                EXPECT_TRUE(renderer->HasOwnMaterial()) << "no two pieces share a material";
            }
        }
        auto* script = model->GetComponent<VehicleModelScript>();
        ASSERT_NE(script, nullptr);
        EXPECT_EQ(script->completionText1, nullptr);  // the screen keeps its own labels
        view->vehicleManager->DestroyCarClone(vehicle);
    }
    // The helicopter gets a closer look because its script holds six moving parts: four doors and
    // two rotors.
    GameObject* helicopter = ModelAtRest(VehicleType::Helicoper);
    auto* s = helicopter->GetComponent<HelicopterScript>();
    ASSERT_NE(s, nullptr);
    for (engine::Transform* t :
         {s->helicopter_Front_LeftDoor, s->helicopter_Front_RightDoor, s->helicopter_Rear_LeftDoor,
          s->helicopter_Rear_RightDoor, s->helicopter_topRotor, s->helicopter_tailRotor})
        EXPECT_NE(t, nullptr);
    EXPECT_NE(s->helicopter_topRotor->gameObject()->GetComponent<ConstantRotation>(), nullptr);
    EXPECT_EQ(s->progressMaterial, view->helicopterProgressMaterial);
}

// A new game shows the blueprint of the vehicle in its accent colour; the tyres take their
// ghost's place once they hold cells, and the rest stays a ghost.
TEST_F(VehicleStageTest, AnEmptyVehicleShowsItsBlueprintAndPartsTakeItsPlace) {
    // GenerateVehicle is the screen's own entry point, used here instead of ModelAtRest so that
    // the blueprint is set up as in play.
    view->GenerateVehicle(VehicleType::SedanCar);
    Frames(2);
    GameObject* model = view->vehicleManager->Info(VehicleType::SedanCar)->vehilcleInstance;
    ASSERT_TRUE(model);
    GameObject* tyres = model->FindDescendant(core::ToString(ElementType::TIRES));
    // Two lists of the same ghosts: all of them, and those that copy a tyre mesh. A ghost hangs
    // directly under the renderer it copies, so comparing its parent with the tyres' renderers
    // sorts it.
    std::vector<engine::MeshRenderer*> ghosts, tyreGhosts;
    for (engine::MeshRenderer* r : model->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (r->gameObject()->tag != cv::kBlueprintTag) continue;
        ghosts.push_back(r);
        for (engine::MeshRenderer* t : cv::PieceRenderers(tyres))
            if (r->gameObject()->parent() == t->gameObject()) tyreGhosts.push_back(r);
    }
    ASSERT_FALSE(ghosts.empty());
    ASSERT_FALSE(tyreGhosts.empty());
    Color accent = view->sedanCarProgressMaterial->color;
    for (engine::MeshRenderer* g : ghosts) {
        EXPECT_TRUE(g->enabled());
        // Alpha is set to 1 on both sides so that only the colours are compared. The ghost's
        // transparency gets its own check on the next line.
        EXPECT_EQ(g->sharedMaterial()->color.WithAlpha(1), accent.WithAlpha(1));
        EXPECT_LT(g->sharedMaterial()->color.a, 0.6f);
    }
    // The pieces' drivers never reach the ghosts' material.
    for (BodyPartMeshView* piece : model->GetComponentsInChildren<BodyPartMeshView>(true))
        for (MaterialProperty* driver : piece->materialProperties)
            EXPECT_NE(driver->material, ghosts.front()->sharedMaterial());

    // The cell count is written straight into the part's data, which by itself tells nobody, so
    // ForceUpdate is called to carry it to the model.
    Part(ElementType::TIRES).currentTotalActiveCells = 30;
    view->vehicleManager->ForceUpdate();
    Frames(2);
    for (engine::MeshRenderer* g : ghosts) {
        bool ofTyres = std::find(tyreGhosts.begin(), tyreGhosts.end(), g) != tyreGhosts.end();
        // Checks both directions at once: a tyre ghost must be off and any other ghost must still
        // be on.
        EXPECT_EQ(g->enabled(), !ofTyres);
    }
}

// The same sedan is generated twice, without and with paint, so the paint count is the only
// difference that can explain the closed doors. The helicopter follows because its doors and
// rotors move in other ways.
TEST_F(VehicleStageTest, APaintedVehicleClosesItsDoorsWithTheirSounds) {
    services::BuildSoundController();
    // One frame lets the controller start up before its sounds are looked up.
    Frames(1);
    auto& audio = *platform::headless::Installed().audio;

    // Unpainted: the doors stay as the model was made, open.
    VehicleInfo* info = view->GenerateVehicle(VehicleType::SedanCar);
    // As many frames as the painted run gets below, so the doors had the same 0.4 seconds in which
    // to close.
    Frames(12);
    EXPECT_NEAR(view->leftDoor->localEulerAngles().y, 45, 1e-3f);
    EXPECT_EQ(audio.PlayCount(SoundController::DoorClose_01->registeredName()), 0);
    // The open sedan has to go first, so that the second call builds a new one that sees the
    // paint.
    view->vehicleManager->DestroyCarClone(VehicleType::SedanCar);
    (void)info;

    // One cell of paint is enough; the coat need not be complete.
    Part(ElementType::PAINT).currentTotalActiveCells = 1;
    view->GenerateVehicle(VehicleType::SedanCar);
    Frames(12);
    EXPECT_NEAR(view->leftDoor->localEulerAngles().y, 0, 1e-3f);
    EXPECT_NEAR(view->rightDoor->localEulerAngles().y, 0, 1e-3f);
    EXPECT_NEAR(view->hoodCar->localEulerAngles().x, 0, 1e-3f);
    EXPECT_NEAR(view->bootCar->localEulerAngles().x, 0, 1e-3f);
    // Exactly one play of each sound, so a closing that played its sound again on later frames
    // would fail.
    EXPECT_EQ(audio.PlayCount(SoundController::DoorClose_01->registeredName()), 1);
    EXPECT_EQ(audio.PlayCount(SoundController::DoorClose_02->registeredName()), 1);

    // The helicopter: front doors shut on their raked posts, the sliding doors close and the
    // rotors spin up.
    Part(ElementType::PAINT_HELICOPTER).currentTotalActiveCells = 1;
    view->GenerateVehicle(VehicleType::Helicoper);
    // Longer than the sedan's wait: about 1.7 seconds for the sliding doors and rotors to reach
    // their final values.
    Frames(50);
    Vector3 front = view->helicopter_Front_LeftDoor->localEulerAngles();
    // Only z changes as the door closes, from 60 to 0. The tilt of -124 about x belongs to the
    // hinge and has to survive the movement.
    EXPECT_NEAR(front.x, -124, 1e-3f);
    EXPECT_NEAR(front.z, 0, 1e-3f);
    EXPECT_NEAR((view->helicopter_Rear_RightDoor->localPosition() - Vector3{0.4f, 0.53f, 0.875f}).magnitude(),
                0, 1e-4f);
    EXPECT_FLOAT_EQ(view->helicopter_topRotor->gameObject()->GetComponent<ConstantRotation>()->rate, 720);
    EXPECT_FLOAT_EQ(view->helicopter_tailRotor->gameObject()->GetComponent<ConstantRotation>()->rate, 600);
}

// Only the view's vehicle type changes here and no model is made, so the ring and the turntable
// must read that field on their own, within a frame.
TEST_F(VehicleStageTest, TheRingAndTheTurntableFollowTheShownVehicle) {
    GameObject* ring = stage.root->FindDescendant("CompletionRing");
    auto* fill = ring->FindChild("Fill")->GetComponent<engine::MeshRenderer>();
    GameObject* turntable = stage.root->FindDescendant("Turntable");
    Frames(1);
    EXPECT_EQ(fill->sharedMaterial(), view->sedanCarProgressMaterial.get());
    float sedanRadius = turntable->transform().localScale().x;
    view->vehicleTypeForBoosts = VehicleType::Yatch;
    Frames(1);
    EXPECT_EQ(fill->sharedMaterial(), view->yachtProgressMaterial.get());
    EXPECT_GT(turntable->transform().localScale().x, sedanRadius) << "the yacht is the larger";
    // Equal scales keep the ring fitted around the turntable for a vehicle of any size.
    EXPECT_EQ(ring->transform().localScale(), turntable->transform().localScale());
}

TEST_F(VehicleStageTest, AFingerOnTheVehicleTurnsItAndACameraMoveTurnsItBack) {
    ModelAtRest(VehicleType::SedanCar);
    Frames(1);  // the collider fits the sedan
    GameObject* carParent = stage.root->FindDescendant("CarParent");
    // The screen is 1280 high with y counted from the bottom, so its middle is 640. The band
    // reaches 540 above and 150 below that, which puts its own middle at 640 + 195 = 835.
    float bandMiddle = 640 + (540 - 150) / 2.0f;
    // Each phase of the touch gets its own frame, so that the drag script sees the press, the move
    // and the release one after another.
    engine::Input::FeedTouch(0, engine::TouchPhase::Began, {360, bandMiddle});
    Frames(1);
    engine::Input::FeedTouch(0, engine::TouchPhase::Moved, {432, bandMiddle});
    Frames(1);
    engine::Input::FeedTouch(0, engine::TouchPhase::Ended, {432, bandMiddle});
    Frames(1);
    float turned = carParent->transform().localEulerAngles().y;
    // The finger moves 72 of 720 units. remainder folds the angle into -180 to 180, so a turn the
    // other way, read as 324, counts as 36 as well.
    EXPECT_GT(std::fabs(std::remainder(turned, 360.0f)), 30)
        << "a tenth of the screen turns it by 36 degrees";

    // A touch in the card strip below the band is not on the vehicle.
    engine::Input::FeedTouch(1, engine::TouchPhase::Began, {360, 200});
    Frames(1);
    EXPECT_FALSE(carParent->GetComponent<DragAndDrop3D>()->dragging());
    engine::Input::FeedTouch(1, engine::TouchPhase::Ended, {360, 200});
    Frames(1);

    // Tapping a part moves the camera: the vehicle turns back to face the angles.
    manager_->ChangeCameraAngle(view->sedanCameraAnglesDataContainer.cameraAngles[0]);
    // Folding matters again in the check below, as a vehicle that came back to 360 instead of 0
    // faces the same way.
    Frames(40);
    EXPECT_NEAR(std::remainder(carParent->transform().localEulerAngles().y, 360.0f), 0, 1e-3f);
    // The spin must be stopped too, or the vehicle would drift away from the angle it has just
    // returned to.
    EXPECT_EQ(carParent->GetComponent<ConstantRotation>()->rate, 0);
}

TEST_F(VehicleStageTest, TheShowroomFramesTheShownVehicleWhenItOpens) {
    // The type and the model field are set before the showroom is activated, because it picks its
    // subject at that moment. No frame is run before the checks, so the framing has to happen
    // during activation.
    view->vehicleTypeForBoosts = VehicleType::Motorcycle;
    GameObject* model = ModelAtRest(VehicleType::Motorcycle);
    view->motorCycle = model;
    stage.fSCamera->gameObject()->SetActive(true);
    core::CameraAngleUpdate expected = cv::ShowroomAngle(2);
    EXPECT_NEAR((stage.fSCamera->transform()->localPosition() - cv::AnglePosition(expected)).magnitude(), 0,
                1e-3f);
    ASSERT_NE(stage.fSCamera->target, nullptr);
    EXPECT_EQ(stage.fSCamera->target->name(), "CameraTarget");
    // Every model brings its own CameraTarget, so the name alone does not prove that the right one
    // was picked.
    EXPECT_TRUE(stage.fSCamera->target->IsDescendantOf(model));
}

// The showroom's title pill ends 116 canvas units below the top of the screen and its controls
// begin 320 above the bottom: every vehicle stays in the view between them as the camera turns.
TEST_F(VehicleStageTest, InTheShowroomEveryVehicleStaysBetweenTheTitleAndTheControlsAllTheWayRound) {
    // In viewport terms the free space runs from 320/1280 = 0.25 up to 1 - 116/1280 = 0.909.
    constexpr float kFreeTop = 1 - 116.0f / 1280, kFreeBottom = 320.0f / 1280;
    engine::Camera* camera = stage.fSCamera->mainCamera;
    for (int v = 0; v < kVehicleTypeCount; ++v) {
        SCOPED_TRACE("vehicle " + std::to_string(v));
        auto vehicle = static_cast<VehicleType>(v);
        view->vehicleTypeForBoosts = vehicle;
        GameObject* model = ModelAtRest(vehicle);
        view->ModelFieldOf(vehicle) = model;
        stage.fSCamera->speed = 30;
        stage.fSCamera->gameObject()->SetActive(true);
        std::vector<engine::MeshRenderer*> renderers;
        // Leaves out inactive objects, unlike the other searches here, since only what can be seen
        // has to fit.
        for (engine::MeshRenderer* r : model->GetComponentsInChildren<engine::MeshRenderer>())
            renderers.push_back(r);
        ASSERT_FALSE(renderers.empty());
        // Extremes over the whole turn, not per step, so a single bad direction is enough to fail
        // the vehicle.
        float top = 0, bottom = 1, left = 1, right = 0;
        // Twelve steps of 30 degrees make the full 360, with the vertices measured after each
        // step.
        for (int step = 0; step < 12; ++step) {
            Frames(30);  // a second at 30 degrees a second
            for (engine::MeshRenderer* r : renderers) {
                engine::Matrix4x4 m = r->gameObject()->transform().localToWorldMatrix();
                for (const Vector3& vertex : r->mesh()->vertices) {
                    Vector3 p = camera->WorldToViewportPoint(m.MultiplyPoint(vertex));
                    top = std::max(top, p.y), bottom = std::min(bottom, p.y);
                    left = std::min(left, p.x), right = std::max(right, p.x);
                }
            }
        }
        EXPECT_LT(top, kFreeTop);
        EXPECT_GT(bottom, kFreeBottom);
        EXPECT_GT(left, 0.0f);
        EXPECT_LT(right, 1.0f);
        EXPECT_GT(right - left, 0.5f) << "the vehicle fills the showroom, not a corner of it";
        // Closing the showroom makes the next activation frame the next vehicle, and clearing the
        // field stops the view from holding on to this model.
        stage.fSCamera->gameObject()->SetActive(false);
        view->ModelFieldOf(vehicle) = nullptr;
    }
}

}  // namespace
