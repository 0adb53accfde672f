/*
 * Checks the numeric pieces behind world objects: curves that map a time to a value, materials
 * with named float properties, and meshes with their bounds. The curve tests need no engine and
 * compare against values worked out by hand. The material tests run in the engine fixture and
 * follow one material through several renderers, because who shares it and who has a copy depends
 * on which accessor was called before. Mesh checks go from the raw triangles to the bounds a
 * placed renderer reports.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/world/AnimationCurve.h"
#include "platform/world/Material.h"
#include "platform/world/Mesh.h"
#include "platform/world/MeshRenderer.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// ---- curves ----

TEST(WorldCurveTest, IdentityCurveIsClampedOutsideItsKeys) {
    AnimationCurve c = AnimationCurve::Identity();
    EXPECT_EQ(c.length(), 2);
    // Pairs of time and expected value. Outside the keys at 0 and 1 the nearest end value holds,
    // also for infinite times.
    const float cases[][2] = {{-1, 0}, {0, 0},    {0.3f, 0.3f},  {0.75f, 0.75f},
                              {1, 1},  {1.5f, 1}, {INFINITY, 1}, {-INFINITY, 0}};
    for (auto [t, expected] : cases) EXPECT_FLOAT_EQ(c.Evaluate(t), expected) << "t = " << t;
}

TEST(WorldCurveTest, KeysStaySortedAndValuesAreStraightBetweenThem) {
    AnimationCurve c;
    EXPECT_EQ(c.Evaluate(0.5f), 0.0f);  // no keys
    EXPECT_EQ(c.AddKey(1.0f, 10.0f), 0);
    EXPECT_EQ(c.Evaluate(-3), 10.0f);  // one key: flat
    // AddKey returns the index where the key landed. An earlier time goes in front, so this key
    // gets index 0 and the first one moves to 1.
    EXPECT_EQ(c.AddKey(0.0f, 2.0f), 0);
    EXPECT_EQ(c.AddKey(0.5f, 4.0f), 1);
    EXPECT_EQ(c.AddKey(0.5f, 99.0f), -1);  // a key at that time exists
    EXPECT_EQ(c.keys(), (std::vector<Keyframe>{{0, 2}, {0.5f, 4}, {1, 10}}));
    EXPECT_FLOAT_EQ(c.Evaluate(0.25f), 3.0f);
    // Halfway between (0.5, 4) and (1, 10), so 7; an eased curve would generally give something
    // else.
    EXPECT_FLOAT_EQ(c.Evaluate(0.75f), 7.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 4.0f);
    // The moved key still lies between its neighbours and keeps index 1. Time 0.95 is then halfway
    // from 5 to 10.
    EXPECT_EQ(c.MoveKey(1, {0.9f, 5.0f}), 1);
    EXPECT_FLOAT_EQ(c.Evaluate(0.95f), 7.5f);
    // The first key is now the one at 0.9, so time 0 takes its value 5.
    c.RemoveKey(0);
    EXPECT_FLOAT_EQ(c.Evaluate(0.0f), 5.0f);
}

TEST(WorldCurveTest, ATimeThatIsNotANumberFailsInsteadOfSpreadingNaN) {
    AnimationCurve c = AnimationCurve::Identity();
    EXPECT_THROW(c.Evaluate(std::nanf("")), ArgumentException);
    // Adding reports the bad time with -1 where Evaluate throws; a key at NaN could not be sorted
    // among the others.
    EXPECT_EQ(c.AddKey(std::nanf(""), 1), -1);
}

TEST(WorldCurveTest, CostCurveOfAPartGivesTheExpectedCellPrices) {
    // m_cost 10, base factor 0.5, 10 cells, the identity curve: A_k = (A_{k-1} + 5) x (1 + e_k).
    AnimationCurve curve = AnimationCurve::Identity();
    const double cost = 10, base = 0.5;
    const long cellMax = 10;
    double accumulated = 0;
    std::vector<double> prices;
    for (long cells = 1; cells <= 4; ++cells) {
        // The price is taken before the sum grows, so the first cell costs the plain 10. Then (0 +
        // 5) x 1.1 = 5.5 gives 15.5, (5.5 + 5) x 1.2 = 12.6 gives 22.6, and (12.6 + 5) x 1.3 =
        // 22.88 gives 32.88.
        prices.push_back(cost + accumulated);
        // Both numbers are converted first; dividing them as integers would give 0 for each of
        // these cells.
        float extra = curve.Evaluate(static_cast<float>(cells) / static_cast<float>(cellMax));
        accumulated = (accumulated + cost * base) * (1 + extra);
    }
    ASSERT_EQ(prices.size(), 4u);
    EXPECT_NEAR(prices[0], 10.0, 1e-5);
    EXPECT_NEAR(prices[1], 15.5, 1e-5);
    EXPECT_NEAR(prices[2], 22.6, 1e-5);
    EXPECT_NEAR(prices[3], 32.88, 1e-5);
}

// ---- materials and meshes ----

class WorldMaterialTest : public testsupport::EngineFixture {
protected:
    // The one material that Renderer hands to each object it makes, so a change to it shows on all
    // of them until one takes its own copy.
    std::shared_ptr<Material> progress = std::make_shared<Material>("SedanProgress", "Progress");
    MeshRenderer* Renderer(const char* name) {
        auto* r = GameObject::Create(name)->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(progress);
        return r;
    }
};

TEST_F(WorldMaterialTest, FloatPropertiesAreNamedExactly) {
    Material m("Piece", "Reveal");
    EXPECT_FALSE(m.HasProperty("_Cutoff"));
    EXPECT_EQ(m.GetFloat("_Cutoff"), 0.0f);
    m.SetFloat("_Cutoff", 1.01f);
    // Differs from the name above only in the case of one letter and must be kept as a separate
    // property.
    m.SetFloat("_CutOff", -0.01f);
    EXPECT_TRUE(m.HasProperty("_Cutoff"));
    EXPECT_EQ(m.GetFloat("_Cutoff"), 1.01f);
    EXPECT_EQ(m.GetFloat("_CutOff"), -0.01f);
    m.SetFloat("_Cutoff", 0.5f);
    EXPECT_EQ(m.GetFloat("_Cutoff"), 0.5f);
    EXPECT_EQ(m.floats().size(), 2u);

    Material::DeclareShader("TestReveal", {{"_Cutoff", 1.0f}});
    // Nothing sets the property on this material; the value comes from the defaults declared for
    // its shader name.
    Material declared("Other", "TestReveal");
    EXPECT_TRUE(declared.HasProperty("_Cutoff"));
    EXPECT_EQ(declared.GetFloat("_Cutoff"), 1.0f);
}

TEST_F(WorldMaterialTest, OwnMaterialIsACopyWhileTheSharedOneStaysShared) {
    MeshRenderer* a = Renderer("A");
    MeshRenderer* b = Renderer("B");
    a->sharedMaterial()->SetFloat("_CutOff", -0.01f);
    EXPECT_EQ(b->sharedMaterial()->GetFloat("_CutOff"), -0.01f);  // one material, two users

    // The first call makes a copy and puts it in the renderer's slot, so sharedMaterial returns
    // the copy from then on. Reading through material() is therefore not free of side effects.
    Material* own = a->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, progress.get());
    EXPECT_EQ(own->name, "SedanProgress (Instance)");
    EXPECT_EQ(a->material(), own);  // made once
    EXPECT_EQ(a->sharedMaterial(), own);
    own->SetFloat("_CutOff", 1.01f);
    EXPECT_EQ(progress->GetFloat("_CutOff"), -0.01f);
    EXPECT_EQ(b->sharedMaterial()->GetFloat("_CutOff"), -0.01f);

    // A copied object shares the original's own copy until it asks for one of its own.
    GameObject* copy = GameObject::Instantiate(*a->gameObject());
    auto* c = copy->GetComponent<MeshRenderer>();
    EXPECT_EQ(c->sharedMaterial(), own);
    EXPECT_FALSE(c->HasOwnMaterial());
    c->material()->SetFloat("_CutOff", 0.2f);
    EXPECT_EQ(own->GetFloat("_CutOff"), 1.01f);
}

TEST_F(WorldMaterialTest, AlphaTweenOnARendererChangesOnlyItsOwnMaterial) {
    MeshRenderer* a = Renderer("A");
    MeshRenderer* b = Renderer("B");
    Tween::Alpha(a->gameObject(), 0.25f, 0.2f);
    Frames(10);
    // This call would itself make a copy if the tween had not, and the copy would show 0.25 even
    // if the shared material had been changed. The two checks that follow are what prove the
    // others untouched.
    EXPECT_EQ(a->material()->color.a, 0.25f);
    EXPECT_EQ(b->sharedMaterial()->color.a, 1.0f);
    EXPECT_EQ(progress->color.a, 1.0f);
}

TEST_F(WorldMaterialTest, MeshBoundsAndRendererWorldBounds) {
    auto cube = std::make_shared<Mesh>(Mesh::Cube(2.0f));
    EXPECT_TRUE(cube->IsValid());
    // Four vertices for each of the six faces: corners are not shared, because each face needs its
    // own normal.
    EXPECT_EQ(cube->vertexCount(), 24);
    EXPECT_EQ(cube->triangleCount(), 12);
    EXPECT_EQ(cube->bounds().size(), (Vector3{2, 2, 2}));
    // Every face's winding agrees with its normal.
    for (int i = 0; i < cube->triangleCount(); ++i) {
        const auto& v = cube->vertices;
        int a = cube->triangles[i * 3], b = cube->triangles[i * 3 + 1], c = cube->triangles[i * 3 + 2];
        // The cross product of two edges points to the side from which the winding is seen as
        // front; a positive dot product means the stored normal points that way too.
        Vector3 face = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
        EXPECT_GT(Vector3::Dot(face, cube->normals[a]), 0) << "triangle " << i;
    }

    GameObject* o = GameObject::Create("Piece");
    o->transform().SetLocalPosition({5, 0, 0});
    o->transform().SetLocalScale({1, 3, 1});
    o->AddComponent<MeshFilter>()->sharedMesh = cube;
    auto* r = o->AddComponent<MeshRenderer>();
    EXPECT_EQ(r->mesh(), cube.get());
    // The cube reaches from -1 to 1, so a scale of 3 in y stretches its height to 6, and the box
    // is centred on the object's position.
    Bounds world = r->bounds();
    EXPECT_EQ(world.center, (Vector3{5, 0, 0}));
    EXPECT_EQ(world.size(), (Vector3{2, 6, 2}));

    Mesh broken = *cube;
    // One extra index makes 37, which is not a multiple of three. The two zeros added next
    // complete the triangle, so only 99, beyond the 24 vertices, is left to reject.
    broken.triangles.push_back(99);
    EXPECT_FALSE(broken.IsValid());
    broken.triangles.resize(broken.triangles.size() + 2, 0);
    EXPECT_FALSE(broken.IsValid());  // index out of range
    Mesh smooth = *cube;
    smooth.RecalculateNormals();
    EXPECT_NEAR(smooth.normals[0].magnitude(), 1.0f, 1e-5f);
}

}  // namespace
