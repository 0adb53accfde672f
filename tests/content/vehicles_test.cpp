// The six vehicle models: one piece per part with its own reveal material, the triangle budget
// of the two resolutions, the moving parts turning the right way about the right axes, models
// standing on the ground, and camera angles that look at their pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/vehicles/VehicleBlueprint.h"
#include "content/vehicles/VehicleModels.h"
#include "core/ElementsData.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/world/Camera.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace {

using content::vehicles::Resolution;
using engine::Bounds;
using engine::GameObject;
using engine::Vector3;
namespace cv = content::vehicles;

// Shared by the tests that have to hold for both levels of detail.
constexpr Resolution kResolutions[] = {Resolution::High, Resolution::Low};

// The world box around the meshes of some renderers.
Bounds WorldBounds(const std::vector<engine::MeshRenderer*>& renderers) {
    // The flag keeps the default box out of the union, where it would drag the result towards its
    // own position. With no renderers that default box is what comes back.
    Bounds box;
    bool any = false;
    for (engine::MeshRenderer* r : renderers) {
        Bounds b = r->bounds();
        if (!any) {
            box = b;
            any = true;
        } else {
            // Adding two opposite corners is enough for boxes aligned with the axes: 0 to 1 joined
            // with 2 to 3 gives 0 to 3.
            box.Encapsulate(b.min());
            box.Encapsulate(b.max());
        }
    }
    return box;
}

std::vector<engine::MeshRenderer*> AllRenderers(const GameObject* root) {
    // The true asks for inactive objects as well, so a hidden mesh still counts in the sums and
    // boxes below.
    return root->GetComponentsInChildren<engine::MeshRenderer>(true);
}

// Tests the models on their own, without stage, view or manager. Models come straight from
// BuildVehicle and are measured through world boxes or by projecting their vertices. Whoever
// builds a model also destroys it, usually through the parent that BuildAtRest makes, so that one
// vehicle is gone before the next is measured.
class VehicleModelsTest : public testsupport::EngineFixture {
protected:
    void TearDown() override {
        // Some tests change the reported memory, which is global state that decides the
        // resolution, so the usual values are put back for whatever runs next.
        engine::SystemInfo::Set(4096, 720, 1280);
        EngineFixture::TearDown();
    }
    // A model at rest under a parent at the origin.
    cv::VehicleModel BuildAtRest(int vehicle, Resolution resolution = Resolution::High) {
        GameObject* parent = GameObject::Create("vehicleParent");
        // BuildVehicle leaves the root at kStartHeight; the next line lowers it to where it rests,
        // as the ground and camera checks need. The parent stands at the origin, so local and
        // world positions agree.
        cv::VehicleModel model = cv::BuildVehicle(vehicle, resolution, parent);
        model.root->transform().SetLocalPosition({0, cv::kRestingHeight, 0});
        return model;
    }
};

// Builds each vehicle in both resolutions and checks that parts, pieces, marks and materials match
// one to one. The index ties them together: piece i has to be the piece of part i.
TEST_F(VehicleModelsTest, EveryPartHasExactlyOnePieceWithItsOwnRevealMaterial) {
    for (int vehicle = 0; vehicle < cv::kVehicleCount; ++vehicle)
        for (Resolution resolution : kResolutions) {
            SCOPED_TRACE("vehicle " + std::to_string(vehicle) +
                         (resolution == Resolution::High ? " high" : " low"));
            // The cut-off of 0.5 is an arbitrary middle value. Reading it back from every material
            // shows that the argument reaches them all.
            cv::VehicleModel model = cv::BuildVehicle(vehicle, resolution, nullptr, 0.5f);
            ASSERT_NE(model.root, nullptr);
            EXPECT_EQ(model.root->name(), cv::VehicleRootName(vehicle));
            EXPECT_EQ(model.root->transform().localPosition(), Vector3(0, cv::kStartHeight, 0));

            std::vector<core::ElementType> parts = cv::PartsOf(vehicle);
            ASSERT_EQ(model.pieces.size(), parts.size());
            std::vector<core::ElementsData*> marks =
                model.root->GetComponentsInChildren<core::ElementsData>(true);
            // Counting the marks over the whole tree catches a second marked object deeper down,
            // which the comparison of pieces with parts would miss.
            ASSERT_EQ(marks.size(), parts.size()) << "one marked object per part, no more";
            // Holds each material by address. insert reports false in second when the address is
            // already there, which means two renderers share one material.
            std::set<const engine::Material*> seen;
            for (size_t i = 0; i < parts.size(); ++i) {
                GameObject* piece = model.pieces[i];
                SCOPED_TRACE(core::ToString(parts[i]));
                EXPECT_EQ(piece->name(), core::ToString(parts[i]));
                EXPECT_EQ(piece->parent(), model.root);
                ASSERT_NE(piece->GetComponent<core::ElementsData>(), nullptr);
                EXPECT_EQ(piece->GetComponent<core::ElementsData>()->elementType, parts[i]);
                // Looking a piece up by its element type must lead to the same object as its place
                // in the list.
                EXPECT_EQ(model.Piece(parts[i]), piece);

                std::vector<engine::MeshRenderer*> renderers = cv::PieceRenderers(piece);
                ASSERT_FALSE(renderers.empty()) << "a piece with nothing to show";
                for (engine::MeshRenderer* r : renderers) {
                    ASSERT_NE(r->mesh(), nullptr);
                    EXPECT_GT(r->mesh()->triangleCount(), 0);
                    EXPECT_TRUE(r->mesh()->IsValid());
                    EXPECT_TRUE(r->HasOwnMaterial());
                    const engine::Material* m = r->sharedMaterial();
                    EXPECT_EQ(m->shaderName, cv::kRevealShader);
                    EXPECT_TRUE(m->HasProperty(cv::kCutoffProperty));
                    EXPECT_FLOAT_EQ(m->GetFloat(cv::kCutoffProperty), 0.5f);
                    EXPECT_TRUE(seen.insert(m).second) << "a material shared between renderers";
                }
            }
            // Every renderer of the model belongs to some piece.
            EXPECT_EQ(seen.size(), AllRenderers(model.root).size());
            GameObject::DestroyImmediate(model.root);
        }
}

// Everything starts hidden and only the doors are revealed, so any other material that changed
// must have been reached by mistake.
TEST_F(VehicleModelsTest, ACutOffReachesOnlyItsOwnPiece) {
    cv::VehicleModel model = cv::BuildVehicle(0, Resolution::High, nullptr, cv::kCutoffHidden);
    GameObject* doors = model.Piece(core::ElementType::DOORS);
    cv::SetPieceCutoff(doors, cv::kCutoffShown);
    for (GameObject* piece : model.pieces)
        for (engine::Material* m : cv::PieceMaterials(piece))
            EXPECT_FLOAT_EQ(m->GetFloat(cv::kCutoffProperty),
                            piece == doors ? cv::kCutoffShown : cv::kCutoffHidden)
                << piece->name();
    // The doors' meshes hang below their pivots, and the pivots below the piece.
    EXPECT_GE(cv::PieceRenderers(doors).size(), 4u);
}

// Returns the first paint part in the vehicle's list, since the paint has its own element type on
// some vehicles. PAINT is the fallback when none is found.
core::ElementType PaintOf(int vehicle) {
    for (core::ElementType part : cv::PartsOf(vehicle))
        if (core::IsPaintPart(part)) return part;
    return core::ElementType::PAINT;
}

// The blueprint: a ghost copy of every mesh but the paint coat's, outside every piece, showing
// exactly while the piece it copies is wholly hidden.
TEST_F(VehicleModelsTest, TheBlueprintShowsEveryMeshUntilItsPieceStartsToAppear) {
    for (int v = 0; v < cv::kVehicleCount; ++v) {
        SCOPED_TRACE("vehicle " + std::to_string(v));
        cv::VehicleModel model = BuildAtRest(v);
        // Both counts have to be taken before AddBlueprint, because the ghosts are renderers too
        // and would be counted along.
        size_t meshes = AllRenderers(model.root).size();
        size_t paint = cv::PieceRenderers(model.Piece(PaintOf(v))).size();
        cv::AddBlueprint(model, engine::Color::white().WithAlpha(0.5f));
        std::vector<engine::MeshRenderer*> ghosts;
        for (engine::MeshRenderer* r : AllRenderers(model.root))
            if (r->gameObject()->tag == cv::kBlueprintTag) ghosts.push_back(r);
        ASSERT_GT(paint, 0u);
        // With 20 meshes of which 3 are paint, 17 ghosts are expected.
        ASSERT_EQ(ghosts.size(), meshes - paint);  // the paint coat has none
        for (engine::MeshRenderer* g : ghosts) {
            EXPECT_EQ(g->sharedMaterial()->shaderName, cv::kGhostShader);
            // A ghost is a child of the object it copies and uses the same mesh, so it follows
            // doors and rotors without any code of its own and needs no second set of vertices.
            EXPECT_EQ(g->mesh(), g->gameObject()->parent()->GetComponent<engine::MeshRenderer>()->mesh());
            EXPECT_TRUE(g->enabled());
        }
        // No piece takes the copies for its own, so cut-offs never reach them.
        size_t pieceRenderers = 0;
        for (GameObject* piece : model.pieces) pieceRenderers += cv::PieceRenderers(piece).size();
        EXPECT_EQ(pieceRenderers, meshes);
        for (engine::MeshRenderer* r : cv::PieceRenderers(model.Piece(PaintOf(v))))
            for (const auto& child : r->gameObject()->children()) EXPECT_NE(child->tag, cv::kBlueprintTag);

        GameObject* first = model.pieces.front();
        cv::SetPieceCutoff(first, 0.98f);  // the first cells of the first part
        // The ghosts react during a frame, not inside SetPieceCutoff, so one has to pass before
        // they are checked.
        Frames(1);
        for (engine::MeshRenderer* g : ghosts) {
            // The ghost belongs to the first piece when its parent is one of that piece's
            // renderers. Those must be off and all others on, even though so little of the piece
            // is visible yet.
            bool ofFirst = false;
            for (engine::MeshRenderer* r : cv::PieceRenderers(first))
                ofFirst = ofFirst || r->gameObject() == g->gameObject()->parent();
            EXPECT_EQ(g->enabled(), !ofFirst);
        }
        // Hiding the piece again must bring its ghosts back: the switch works both ways and is not
        // a one-time event.
        cv::SetPieceCutoff(first, cv::kCutoffHidden);
        Frames(1);
        for (engine::MeshRenderer* g : ghosts) EXPECT_TRUE(g->enabled());
        // Destroying the parent takes the model and its ghosts along, and the frame after it lets
        // the removal complete before the next vehicle is built.
        GameObject::Destroy(model.root->parent());
        Frames(1);
    }
}

// Only counts triangles, so no model has to be built or removed here.
TEST_F(VehicleModelsTest, HighResolutionKeepsTheBudgetAndLowIsLighter) {
    for (int vehicle = 0; vehicle < cv::kVehicleCount; ++vehicle) {
        int high = cv::TriangleCount(vehicle, Resolution::High);
        int low = cv::TriangleCount(vehicle, Resolution::Low);
        EXPECT_LE(high, 20000) << "vehicle " << vehicle;
        // Low must save more than a quarter: a high count of 20000 requires fewer than 15000.
        // Multiplying before dividing keeps the whole-number rounding below one triangle.
        EXPECT_LT(low, high * 3 / 4) << "vehicle " << vehicle;
        EXPECT_GT(low, 0);
    }
}

// Sharing meshes saves memory when a design is built twice. Sharing materials would let one
// model's cut-offs show on the other.
TEST_F(VehicleModelsTest, TwoModelsOfOneDesignShareMeshesButNotMaterials) {
    cv::VehicleModel a = cv::BuildVehicle(3, Resolution::Low, nullptr);
    cv::VehicleModel b = cv::BuildVehicle(3, Resolution::Low, nullptr);
    auto ra = AllRenderers(a.root), rb = AllRenderers(b.root);
    ASSERT_EQ(ra.size(), rb.size());
    // Both trees are built in the same order, so renderer i of one is the counterpart of renderer
    // i of the other.
    for (size_t i = 0; i < ra.size(); ++i) {
        EXPECT_EQ(ra[i]->mesh(), rb[i]->mesh());
        EXPECT_NE(ra[i]->sharedMaterial(), rb[i]->sharedMaterial());
    }
}

// The limit is inclusive: 3100 gets the high resolution and 3099 does not. A device that reports 0
// falls to the low one, the cheaper choice when nothing is known.
TEST_F(VehicleModelsTest, MemoryDecidesTheResolution) {
    EXPECT_EQ(cv::ResolutionForMemory(3099), Resolution::Low);
    EXPECT_EQ(cv::ResolutionForMemory(3100), Resolution::High);
    EXPECT_EQ(cv::ResolutionForMemory(0), Resolution::Low);
    // DeviceResolution has to read the current value on each call, since the answer changes
    // between these two settings.
    engine::SystemInfo::Set(2048, 720, 1280);
    EXPECT_EQ(cv::DeviceResolution(), Resolution::Low);
    engine::SystemInfo::Set(6144, 720, 1280);
    EXPECT_EQ(cv::DeviceResolution(), Resolution::High);
}

// Measures the box around everything for height and centring, but only the paint for the
// proportions, because open doors would widen the full box.
TEST_F(VehicleModelsTest, ModelsStandOnTheGroundAtRest) {
    for (int vehicle = 0; vehicle < cv::kVehicleCount; ++vehicle) {
        cv::VehicleModel model = BuildAtRest(vehicle);
        Bounds box = WorldBounds(AllRenderers(model.root));
        EXPECT_NEAR(box.min().y, 0.0f, 0.05f) << "vehicle " << vehicle;
        // Centred on the parent, and lying along z (its paint covers it closed, doors and all).
        EXPECT_NEAR(box.center.x, 0.0f, 0.1f) << "vehicle " << vehicle;
        // The paint is the second piece from the end in every vehicle's list, which makes the
        // order of parts matter here.
        Bounds painted = WorldBounds(cv::PieceRenderers(model.pieces[model.pieces.size() - 2]));
        // The length must exceed the width by more than a fifth, so a model 2 wide has to be
        // longer than 2.4.
        EXPECT_GT(painted.size().z, painted.size().x * 1.2f) << "vehicle " << vehicle;
        // The target hangs directly under the root, so it moves and turns with the model.
        EXPECT_EQ(model.cameraTarget->parent(), model.root);
        GameObject::DestroyImmediate(model.root->parent());
    }
}

// A door at its closed angle lies within the model; at the authored (open) angle it reaches out
// further to its own side.
struct Hinged {
    // The index used by BuildVehicle: 0 is the sedan and 4 the helicopter.
    int vehicle;
    const char* name;
    // Both poses are local angles in degrees. The open one is the pose in which the model is
    // built.
    Vector3 closed;
    Vector3 open;
    // Doors reach out along x and lids along y, whatever axis they are hinged on. A left door has
    // outwards -1, so its reach is measured towards negative x.
    int axis;        // 0 x, 1 y: the direction the open part reaches out along
    float outwards;  // the sign of that direction
};

TEST_F(VehicleModelsTest, DoorsHoodsAndBootsOpenOutwardsFromTheirClosedPlaces) {
    // The rows show three kinds of hinge. Sedan and sports car doors swing about y and their lids
    // about x, the autonomous car's doors lift about z by 83 degrees, and the helicopter's front
    // doors swing about z while keeping a fixed tilt of -124 about x. Left and right mirror each
    // other in the sign of the open angle.
    const Hinged cases[] = {
        {0, "leftDoor", {0, 0, 0}, {0, 45, 0}, 0, -1},
        {0, "rightDoor", {0, 0, 0}, {0, -45, 0}, 0, 1},
        {0, "hoodCar", {0, 0, 0}, {-30, 0, 0}, 1, 1},
        {0, "bootCar", {0, 0, 0}, {30, 0, 0}, 1, 1},
        {1, "sportsLeftDoor", {0, 0, 0}, {0, 45, 0}, 0, -1},
        {1, "sportsRightDoor", {0, 0, 0}, {0, -45, 0}, 0, 1},
        {1, "sportsHoodCar", {0, 0, 0}, {-30, 0, 0}, 1, 1},
        {1, "sportsBootCar", {0, 0, 0}, {30, 0, 0}, 1, 1},
        {3, "autonomousLeftDoor", {0, 0, 0}, {0, 0, -83}, 0, -1},
        {3, "autonomousRightDoor", {0, 0, 0}, {0, 0, 83}, 0, 1},
        {4, "helicopter_Front_LeftDoor", {-124, 0, 0}, {-124, 0, 60}, 0, -1},
        {4, "helicopter_Front_RightDoor", {-124, 0, 0}, {-124, 0, -60}, 0, 1},
    };
    for (const Hinged& c : cases) {
        SCOPED_TRACE(c.name);
        // A new model for every row, so a part moved by an earlier row cannot change the boxes of
        // this one.
        cv::VehicleModel model = BuildAtRest(c.vehicle);
        GameObject* part = model.root->FindDescendant(c.name);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->transform().localEulerAngles(), c.open) << "authored open";
        // The renderers are collected once and measured in both poses, so any difference comes
        // from the angle alone.
        auto renderers = part->GetComponentsInChildren<engine::MeshRenderer>(true);
        part->transform().SetLocalEulerAngles(c.closed);
        Bounds closed = WorldBounds(renderers);
        // Everything else of the model, for the closed part to sit inside.
        Bounds whole = WorldBounds(AllRenderers(model.root));
        EXPECT_GE(closed.min().y, whole.min().y - 0.02f);
        // Reach is the distance of the outer edge from the middle, made positive on either side so
        // that larger always means further out.
        float reachClosed = c.axis == 0 ? closed.max().x * c.outwards : closed.max().y;
        // On the left the outer edge is the smallest x: a door from -0.9 to -0.8 reaches 0.9, the
        // negated minimum, while its maximum is the inner edge.
        if (c.axis == 0 && c.outwards < 0) reachClosed = -closed.min().x;
        part->transform().SetLocalEulerAngles(c.open);
        Bounds open = WorldBounds(renderers);
        float reachOpen = c.axis == 0 ? (c.outwards > 0 ? open.max().x : -open.min().x) : open.max().y;
        EXPECT_GT(reachOpen, reachClosed + 0.1f) << "opening moves it out";
        // Closed, it covers the opening the paint layer covers: inside the paint's box (give or take
        // a mirror or a handle).
        Bounds paint = WorldBounds(cv::PieceRenderers(model.pieces[model.pieces.size() - 2]));
        // Two opposite corners stand for the whole box, as they hold its smallest and largest
        // value on each axis. The sideways margin is the widest, at 0.15, because that is where
        // mirrors and handles stick out.
        for (Vector3 corner : {closed.min(), closed.max()}) {
            EXPECT_GE(corner.x, paint.min().x - 0.15f);
            EXPECT_LE(corner.x, paint.max().x + 0.15f);
            EXPECT_LE(corner.y, paint.max().y + 0.03f);
            EXPECT_GE(corner.z, paint.min().z - 0.03f);
            EXPECT_LE(corner.z, paint.max().z + 0.03f);
        }
        GameObject::DestroyImmediate(model.root->parent());
    }
}

// These doors move in position instead of angle, so they are compared by the centres of their
// boxes in the two places.
TEST_F(VehicleModelsTest, HelicopterRearDoorsSlideBetweenTheirClosedAndOpenPlaces) {
    cv::VehicleModel model = BuildAtRest(4);
    Bounds body = WorldBounds(cv::PieceRenderers(model.Piece(core::ElementType::FUSELAGE_HELICOPTER)));
    // The side serves as the sign of x, so one set of numbers describes both doors.
    for (float side : {-1.0f, 1.0f}) {
        GameObject* door = side < 0 ? model.rearLeftDoor : model.rearRightDoor;
        ASSERT_NE(door, nullptr);
        EXPECT_EQ(door->transform().localPosition(), Vector3(side * 0.419f, 0.512f, 0.44f))
            << "authored open";
        auto renderers = door->GetComponentsInChildren<engine::MeshRenderer>(true);
        Bounds open = WorldBounds(renderers);
        // The closed place, further in and further forward than the open one: x goes from 0.419 to
        // 0.4 and z from 0.44 to 0.875.
        door->transform().SetLocalPosition({side * 0.4f, 0.53f, 0.875f});
        Bounds closed = WorldBounds(renderers);
        // The local step is only 0.435, so a world distance above 0.5 also depends on the scale of
        // the objects above the door.
        EXPECT_GT(closed.center.z, open.center.z + 0.5f) << "it slides back to open";
        EXPECT_GT(std::fabs(open.center.x), std::fabs(closed.center.x)) << "and out from the side";
        // Closing must not carry a door across to the other side.
        EXPECT_EQ(closed.center.x > 0, side > 0);
        // Closed doors must fit within the fuselage in height and length. Width is left out
        // because the doors lie on its outside.
        EXPECT_LE(closed.max().y, body.max().y + 0.02f);
        EXPECT_GE(closed.min().z, body.min().z - 0.02f);
        EXPECT_LE(closed.max().z, body.max().z + 0.02f);
    }
}

// Turns each rotor about its axle and checks that its thickness along that axle stays put. An axle
// that was tilted would make the blades rise and fall, or sway, as they turn.
TEST_F(VehicleModelsTest, RotorsSpinInTheirOwnPlanes) {
    cv::VehicleModel model = BuildAtRest(4);
    ASSERT_NE(model.topRotor, nullptr);
    ASSERT_NE(model.tailRotor, nullptr);
    // Each rotor is a child of its piece rather than the piece itself, so turning it leaves the
    // piece's own transform alone.
    EXPECT_EQ(model.topRotor->parent(), model.Piece(core::ElementType::MAIN_ROTOR_HELICOPTER));
    EXPECT_EQ(model.tailRotor->parent(), model.Piece(core::ElementType::TAIL_ROTOR_HELICOPTER));
    auto top = model.topRotor->GetComponentsInChildren<engine::MeshRenderer>(true);
    auto tail = model.tailRotor->GetComponentsInChildren<engine::MeshRenderer>(true);
    Bounds topBefore = WorldBounds(top), tailBefore = WorldBounds(tail);
    // The blades may stand diagonally. A bar 7 long at 45 degrees measures 4.95 along both x and
    // z, and hypot gives back 7.
    EXPECT_GT(std::hypot(topBefore.size().x, topBefore.size().z), 6.5f) << "the main rotor spans the model";
    EXPECT_LT(topBefore.size().y, 0.4f) << "and lies flat";
    EXPECT_LT(tailBefore.size().x, 0.3f) << "the tail rotor stands in the y-z plane";
    // The angles are uneven on purpose: with evenly placed blades, round angles could bring back
    // the starting pose and hide an error.
    for (float angle : {37.0f, 90.0f, 211.0f}) {
        model.topRotor->transform().SetLocalEulerAngles({0, angle, 0});
        model.tailRotor->transform().SetLocalEulerAngles({angle, 0, 0});
        Bounds topNow = WorldBounds(top), tailNow = WorldBounds(tail);
        EXPECT_NEAR(topNow.min().y, topBefore.min().y, 0.01f);
        EXPECT_NEAR(topNow.max().y, topBefore.max().y, 0.01f);
        // The tolerance is wider here because the box around the blades changes shape with the
        // angle, so its centre moves a little even when the hub is fixed.
        EXPECT_NEAR(topNow.center.x, topBefore.center.x, 0.3f) << "it turns about its hub";
        EXPECT_NEAR(tailNow.min().x, tailBefore.min().x, 0.01f);
        EXPECT_NEAR(tailNow.max().x, tailBefore.max().x, 0.01f);
    }
}

// Adds a camera to the model tests, so that stored angles can be judged by what they show on a
// portrait screen.
class CameraAnglesTest : public VehicleModelsTest {
protected:
    // A portrait camera placed at an angle.
    engine::Camera* CameraAt(const core::CameraAngleUpdate& angle) {
        // Made on first use and then moved from angle to angle. The scene owns it and this pointer
        // only remembers it, starting at null again for each test.
        if (!camera_) camera_ = GameObject::Create("camera")->AddComponent<engine::Camera>();
        // These are local values, which equal world values as long as the camera has no parent.
        camera_->transform()->SetLocalPosition(cv::AnglePosition(angle));
        camera_->transform()->SetLocalEulerAngles(
            {angle.cameraRotation_x, angle.cameraRotation_y, angle.cameraRotation_z});
        camera_->fieldOfView = angle.fieldofView;
        // The clip planes come from the angle as well, so the depth checks apply to the same
        // planes the camera uses.
        camera_->nearClipPlane = angle.nearClip;
        camera_->farClipPlane = angle.farClip;
        return camera_;
    }
    engine::Camera* camera_ = nullptr;
};

TEST_F(CameraAnglesTest, OneAnglePerPartLooksAtItsPieceAndTheLastAtTheWholeModel) {
    // Fixes the screen at 720 by 1280. The shape of the screen decides how much fits across, so
    // the result would otherwise depend on earlier settings.
    engine::SystemInfo::Set(4096, 720, 1280);
    for (int vehicle = 0; vehicle < cv::kVehicleCount; ++vehicle) {
        SCOPED_TRACE("vehicle " + std::to_string(vehicle));
        cv::VehicleModel model = BuildAtRest(vehicle);
        std::vector<core::CameraAngleUpdate> angles = cv::CameraAngles(vehicle);
        ASSERT_EQ(angles.size(), model.pieces.size() + 1);
        Bounds whole = WorldBounds(AllRenderers(model.root));
        for (size_t i = 0; i < angles.size(); ++i) {
            // The angles after the last piece's are the default view, so this index has no piece
            // and must not be used to look one up.
            bool isDefault = i == model.pieces.size();
            SCOPED_TRACE(isDefault ? std::string("default") : model.pieces[i]->name());
            Bounds box = isDefault ? whole : WorldBounds(cv::PieceRenderers(model.pieces[i]));
            engine::Camera* camera = CameraAt(angles[i]);
            Vector3 centre = camera->WorldToViewportPoint(box.center);
            // A tolerance of 0.02 is about 14 pixels across and 26 down on this screen.
            EXPECT_NEAR(centre.x, 0.5f, 0.02f);
            EXPECT_NEAR(centre.y, 0.5f, 0.02f);
            EXPECT_GT(centre.z, angles[i].nearClip);
            EXPECT_FLOAT_EQ(angles[i].fieldofView, cv::kGameplayFieldOfView);
            // Every vertex of the piece is on screen, ahead of the camera.
            auto renderers = isDefault ? AllRenderers(model.root) : cv::PieceRenderers(model.pieces[i]);
            // Centring alone does not show that a piece fits, so its vertices are projected too.
            // These are ASSERTs because one bad angle would otherwise report thousands of
            // vertices.
            for (engine::MeshRenderer* r : renderers) {
                engine::Matrix4x4 toWorld = r->gameObject()->transform().localToWorldMatrix();
                for (const Vector3& vertex : r->mesh()->vertices) {
                    Vector3 v = camera->WorldToViewportPoint(toWorld.MultiplyPoint(vertex));
                    ASSERT_GT(v.z, angles[i].nearClip);
                    ASSERT_GE(v.x, 0.0f);
                    ASSERT_LE(v.x, 1.0f);
                    ASSERT_GE(v.y, 0.0f);
                    ASSERT_LE(v.y, 1.0f);
                }
            }
            // Part views stand outside the model.
            if (!isDefault) {
                // A camera inside the box could still pass the projection checks while looking
                // through the bodywork.
                EXPECT_FALSE(whole.Contains(cv::AnglePosition(angles[i])));
            }
        }
        GameObject::DestroyImmediate(model.root->parent());
    }
}

// Angles can be asked for in the frame of a camera's parent. This hangs a camera under such a
// parent, applies the converted angles as local values, and expects the world pose of the plain
// ones.
TEST_F(CameraAnglesTest, AnglesFollowTheCameraParentFrame) {
    // The same view for a camera whose parent stands 5 m to the side, turned half round.
    engine::Matrix4x4 parentFromModel =
        engine::Matrix4x4::TRS({5, 0, 0}, engine::Quaternion::Euler({0, 180, 0}), Vector3::one()).Inverse();
    // The inverse takes model space into the rig's space: the point (0, 0, 3) becomes (-5, 0, 3)
    // after the shift and (5, 0, -3) after the half turn.
    std::vector<core::CameraAngleUpdate> plain = cv::CameraAngles(1);
    std::vector<core::CameraAngleUpdate> moved = cv::CameraAngles(1, parentFromModel);
    ASSERT_EQ(plain.size(), moved.size());
    GameObject* rig = GameObject::Create("rig");
    // The rig has to match the matrix above exactly, or the two conversions would not cancel out.
    rig->transform().SetLocalPosition({5, 0, 0});
    rig->transform().SetLocalEulerAngles({0, 180, 0});
    for (size_t i = 0; i < plain.size(); ++i) {
        engine::Camera* camera = CameraAt(moved[i]);
        camera->gameObject()->SetParent(rig);
        // CameraAt has set the pose before the camera had its parent. It is written again here so
        // that the numbers count in the rig's space.
        camera->transform()->SetLocalPosition(cv::AnglePosition(moved[i]));
        camera->transform()->SetLocalEulerAngles({moved[i].cameraRotation_x, moved[i].cameraRotation_y, 0});
        Vector3 world = camera->transform()->position();
        EXPECT_NEAR((world - cv::AnglePosition(plain[i])).magnitude(), 0, 1e-3f);
        Vector3 forward = camera->transform()->forward();
        // The dot product of two unit vectors is 1 only when they point the same way; 1e-4 allows
        // a difference of about 0.8 degrees.
        EXPECT_NEAR(Vector3::Dot(forward, cv::AngleForward(plain[i])), 1, 1e-4f);
        // Detached again, so that CameraAt starts the next angle from a camera without a parent.
        camera->gameObject()->SetParent(nullptr);
    }
}

// Turns the camera round the target as the showroom does, and checks the model's bounding box
// instead of its vertices. The box encloses every mesh, so the check is the stricter one.
TEST_F(CameraAnglesTest, TheShowroomAngleKeepsTheTurningModelInView) {
    for (int vehicle = 0; vehicle < cv::kVehicleCount; ++vehicle) {
        SCOPED_TRACE("vehicle " + std::to_string(vehicle));
        cv::VehicleModel model = BuildAtRest(vehicle);
        core::CameraAngleUpdate angle = cv::ShowroomAngle(vehicle);
        EXPECT_FLOAT_EQ(angle.fieldofView, cv::kShowroomFieldOfView);
        engine::Camera* camera = CameraAt(angle);
        Vector3 target = model.cameraTarget->transform().position();
        EXPECT_NEAR(camera->WorldToViewportPoint(target).x, 0.5f, 0.01f);
        EXPECT_NEAR(camera->WorldToViewportPoint(target).y, 0.5f, 0.01f);
        // The turntable circles the target: the model's box stays on screen all the way round.
        Bounds box = WorldBounds(AllRenderers(model.root));
        // Each pass adds 30 degrees to where the camera already is, so the checks begin at 30
        // degrees and end back at the start. The loop variable counts the passes and labels the
        // failures.
        for (float turn = 0; turn < 360; turn += 30) {
            camera->transform()->LookAt(target);
            // Moves the camera on its circle and turns it by the same amount, so it keeps facing
            // the target.
            camera->transform()->RotateAround(target, Vector3::up(), 30);
            // The three bits of k choose minimum or maximum for x, y and z. For k = 5, binary 101,
            // that is the largest x, the smallest y and the largest z.
            for (int k = 0; k < 8; ++k) {
                Vector3 corner{(k & 1) ? box.max().x : box.min().x, (k & 2) ? box.max().y : box.min().y,
                               (k & 4) ? box.max().z : box.min().z};
                Vector3 v = camera->WorldToViewportPoint(corner);
                EXPECT_GE(v.x, -0.01f) << "turn " << turn;
                EXPECT_LE(v.x, 1.01f) << "turn " << turn;
                EXPECT_GE(v.y, -0.01f) << "turn " << turn;
                EXPECT_LE(v.y, 1.01f) << "turn " << turn;
            }
        }
        GameObject::DestroyImmediate(model.root->parent());
    }
}

TEST_F(VehicleModelsTest, AVehicleOutsideTheSixIsRefused) {
    // Valid numbers run from 0 to 5. The three calls try the first one past the end, one below
    // zero and one further out, and each function has to throw on its own instead of reading
    // outside its table.
    EXPECT_THROW(cv::PartsOf(6), std::out_of_range);
    EXPECT_THROW(cv::BuildVehicle(-1, Resolution::High, nullptr), std::out_of_range);
    EXPECT_THROW(cv::CameraAngles(7), std::out_of_range);
}

}  // namespace
