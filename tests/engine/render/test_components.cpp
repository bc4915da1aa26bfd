// Materials shared between renderers, prefab fields of the render components, static batching, fog.
#include "RenderModelFixture.hpp"

#include "engine/render/Light.hpp"
#include "engine/render/MotionBlur.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderComponents.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/StaticBatch.hpp"
#include "engine/render/Textures.hpp"
#include "engine/resources/ComponentRegistry.hpp"

#include <nlohmann/json.hpp>

using namespace eng;
using nlohmann::json;

namespace {

class ComponentTest : public trv_test::RenderModel {
protected:
    // The component types are registered before a test body runs, because FromJson looks them up
    // by name.
    void SetUp() override {
        RenderModel::SetUp();
        RegisterRenderComponents();
    }
    // Builds a component the way a prefab does: a new object named after the type is handed to the
    // registered builder with its fields. The lookup result is dereferenced directly, so the type
    // has to be a registered one.
    GameObject& FromJson(const std::string& type, const json& fields) {
        auto& o = GameObject::Create(type);
        (*ComponentRegistry::Find(type))(o, fields);
        return o;
    }
    // Returns the message of the exception thrown while building, or an empty string when the
    // fields were accepted. An object whose build threw has already been created by then and stays
    // in the scene.
    std::string ErrorOf(const std::string& type, const json& fields) {
        try {
            FromJson(type, fields);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
};

} // namespace

TEST_F(ComponentTest, SharedMaterialsChangeTogetherAndInstancesApart) {
    auto mat = Materials::Shared("Fence");
    MeshRenderer& a = AddBox({0, 0, 0});
    MeshRenderer& b = AddBox({1, 0, 0});
    a.SetSharedMaterial(mat);
    // Asks for the material by name a second time instead of passing mat, so the checks below also
    // prove that equal names give one object.
    b.SetSharedMaterial(Materials::Shared("Fence"));
    mat->mainTexture = Textures::Load("Particle/Default");
    mat->mainTextureOffset = {0.5f, 0};
    // The texture and offset were set through mat after both renderers had taken it, so b can see
    // them only by sharing the object.
    EXPECT_EQ(b.sharedMaterial()->mainTexture, mat->mainTexture);
    EXPECT_EQ(b.sharedMaterial()->mainTextureOffset.x, 0.5f);
    b.material().color = {1, 0, 0, 1}; // b's own copy from now on
    EXPECT_EQ(mat->color, Vector4(1.0f));
    EXPECT_NE(b.sharedMaterial(), mat);
    EXPECT_EQ(b.sharedMaterial()->mainTextureOffset.x, 0.5f); // copied as it was
    // Changed after b has its own copy: a still follows the shared material at 0.25 while b keeps
    // the 0.5 it was copied with.
    mat->mainTextureOffset = {0.25f, 0};
    EXPECT_EQ(a.sharedMaterial()->mainTextureOffset.x, 0.25f);
    EXPECT_EQ(b.sharedMaterial()->mainTextureOffset.x, 0.5f);
}

TEST_F(ComponentTest, PrefabFieldsBuildTheComponents) {
    // The material fields below are written into the shared "Dirt" material itself, so other
    // renderers using that name would see them too.
    GameObject& track = FromJson("MeshRenderer", {{"mesh", "ring"},
                                                  {"innerRadius", 113},
                                                  {"outerRadius", 130},
                                                  {"straightLength", 260},
                                                  {"material", "Dirt"},
                                                  {"color", {0.5, 0.4, 0.3}},
                                                  {"textureScale", {2, 8}},
                                                  {"blend", "alpha"},
                                                  {"queue", -1},
                                                  {"depthSorted", false},
                                                  {"static", true}});
    auto* r = track.GetComponent<MeshRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->primitive()->type, PrimitiveType::Ring);
    // The furthest point along z is half the straight, 260 / 2 = 130, plus the outer radius of
    // 130, which gives 260.
    EXPECT_NEAR(r->mesh()->bounds().max().z, 260.0f, 0.1f);
    EXPECT_EQ(r->sharedMaterial(), Materials::Shared("Dirt"));
    // The prefab colour has three numbers; the missing alpha becomes 1.
    EXPECT_EQ(r->sharedMaterial()->color, Vector4(0.5f, 0.4f, 0.3f, 1.0f));
    EXPECT_EQ(r->sharedMaterial()->mainTextureScale, Vector2(2, 8));
    EXPECT_EQ(r->sharedMaterial()->blend, BlendMode::AlphaBlend);
    EXPECT_EQ(r->sharedMaterial()->queue, -1);
    EXPECT_FALSE(r->sharedMaterial()->depthSorted);
    EXPECT_TRUE(r->isStatic);

    // nlohmann::json turns a braced list into an object when each entry is a pair starting with a
    // string, so layerCullDistances is an object keyed by layer number, while rect stays an array.
    // Layer 0 is not listed and falls back to the far distance of 800.
    auto* cam = FromJson("Camera", {{"fieldOfView", 40},
                                    {"far", 800},
                                    {"rect", {0.5, 0, 0.5, 1}},
                                    {"clear", "depth"},
                                    {"layerCullDistances", {{"15", 60}, {"26", 50}}}})
                    .GetComponent<Camera>();
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 40);
    EXPECT_EQ(cam->clearFlags, CameraClearFlags::Depth);
    EXPECT_FLOAT_EQ(cam->CullDistance(15), 60);
    EXPECT_FLOAT_EQ(cam->CullDistance(26), 50);
    EXPECT_FLOAT_EQ(cam->CullDistance(0), 800);

    // Each colorOverLifetime key is an array of five numbers, the time followed by red, green,
    // blue and alpha, so these two keys fade the particles out over their life.
    auto* fx = FromJson("ParticleSystem", {{"rate", 25},
                                           {"color", {1, 0.5, 0}},
                                           {"blend", "additive"},
                                           {"colorOverLifetime", {{0, 1, 1, 1, 1}, {1, 1, 1, 1, 0}}}})
                   .GetComponent<ParticleSystem>();
    ASSERT_NE(fx, nullptr);
    EXPECT_FLOAT_EQ(fx->emissionRate(), 25);
    EXPECT_EQ(fx->startColor, Vector4(1, 0.5f, 0, 1));
    EXPECT_EQ(fx->sharedMaterial()->color, Vector4(1.0f)); // the tint is applied once, by the start colour
    EXPECT_EQ(fx->sharedMaterial()->blend, BlendMode::Additive);
    EXPECT_EQ(fx->colorOverLifetime.size(), 2u);

    auto* blur = FromJson("MotionBlur", {{"amount", 0.35}, {"enabled", false}}).GetComponent<MotionBlur>();
    EXPECT_FLOAT_EQ(blur->blurAmount(), 0.35f);
    EXPECT_FALSE(blur->enabled());
    EXPECT_FLOAT_EQ(FromJson("Light", {{"intensity", 0.5}}).GetComponent<Light>()->intensity, 0.5f);
}

TEST_F(ComponentTest, BadFieldsAreNamed) {
    // One faulty prefab and the piece of text its error message must contain, so that whoever
    // wrote the prefab can find the field.
    struct Case {
        std::string type;
        json fields;
        std::string mentions;
    };
    // Each MeshRenderer case with a bad second field has a valid mesh, so the error can come only
    // from the field under test. The queue is tried with a wrong type and with a number out of
    // range. Layer 40 is an error here, whereas Camera::SetLayerCullDistance just ignores it.
    const Case cases[] = {
        {"MeshRenderer", {{"mesh", "cube"}}, "mesh"},
        {"MeshRenderer", {{"mesh", "box"}, {"blend", "glass"}}, "blend"},
        {"MeshRenderer", {{"mesh", "box"}, {"queue", "first"}}, "queue"},
        {"MeshRenderer", {{"mesh", "box"}, {"queue", 1000}}, "queue"},
        {"MeshRenderer", {{"mesh", "box"}, {"colour", {1, 0, 0}}}, "colour"},
        {"MeshRenderer", {{"mesh", "box"}, {"texture", "Texture/missing"}}, "Texture/missing"},
        {"Camera", {{"layerCullDistances", {{"40", 10}}}}, "layerCullDistances"},
        {"Camera", {{"clear", "sky"}}, "clear"},
        {"ParticleSystem", {{"colorOverLifetime", {{0, 1, 1}}}}, "colorOverLifetime"},
        {"ParticleSystem", {{"shape", "box"}}, "shape"},
    };
    for (const Case& c : cases) {
        std::string error = ErrorOf(c.type, c.fields);
        // Fields that were wrongly accepted fail here as well: ErrorOf then returns an empty
        // string, in which no fragment is found.
        EXPECT_NE(error.find(c.mentions), std::string::npos)
            << c.type << " " << c.fields.dump() << ": " << error;
    }
}

TEST_F(ComponentTest, StaticBatchesFoldSiblingsAndDropHiddenOnes) {
    auto& root = GameObject::Create("Fence");
    root.transform().SetPosition({100, 0, 0});
    auto white = Materials::Shared("White"), red = Materials::Shared("Red");
    std::vector<MeshRenderer*> posts;
    for (int i = 0; i < 6; ++i) {
        // The position is given in world space before parenting, and SetParent keeps it by
        // default. With the root at x 100 the posts end up at local x 0, 2, 4 and so on.
        MeshRenderer& r = AddBox({100.0f + static_cast<float>(i) * 2.0f, 0, 0});
        r.transform().SetParent(&root.transform());
        // Posts 0 to 3 are white and static, post 4 is red and static, and post 5 is red but
        // movable. Combine therefore folds five renderers into two batches, one per material, and
        // the single red post still gets a batch.
        r.SetSharedMaterial(i < 4 ? white : red);
        r.isStatic = i != 5; // the last one moves: left alone
        posts.push_back(&r);
    }
    EXPECT_EQ(StaticBatch::Combine(root), 5);
    auto batches = root.GetComponentsInChildren<StaticBatch>();
    ASSERT_EQ(batches.size(), 2u);
    // The order of the batches is not relied on; the white one is picked by its material.
    StaticBatch* whites = batches[0]->sharedMaterial() == white ? batches[0] : batches[1];
    // Four boxes of 12 triangles each, two per face.
    EXPECT_EQ(whites->mesh()->triangleCount(), 4u * 12u);
    EXPECT_EQ(posts[0]->batch(), whites);
    EXPECT_EQ(posts[5]->batch(), nullptr);
    // Root space: the first post sits at the root's origin.
    EXPECT_NEAR(whites->mesh()->bounds().min().x, -0.5f, 1e-4f);
    // The batch's own bounds are in world space: the root's 100 minus half a box gives 99.5, where
    // the mesh above has -0.5.
    EXPECT_NEAR(whites->bounds().min().x, 99.5f, 1e-4f);

    posts[1]->gameObject().SetActive(false);
    // The refresh rebuilds the mesh from the posts still shown and returns whether anything had
    // changed, so a second call straight after returns false.
    EXPECT_TRUE(whites->RefreshIfChanged());
    EXPECT_EQ(whites->mesh()->triangleCount(), 3u * 12u);
    EXPECT_FALSE(whites->RefreshIfChanged());
    // From the Step below on, posts[2] points to a destroyed renderer and must not be used again.
    GameObject::Destroy(&posts[2]->gameObject());
    SceneManager::Step();
    EXPECT_TRUE(whites->RefreshIfChanged());
    // Four white posts less the hidden one and the destroyed one leaves posts 0 and 3.
    EXPECT_EQ(whites->shownCount(), 2u);
    // Removing the batch hands the sources back.
    GameObject::Destroy(&whites->gameObject());
    SceneManager::Step();
    EXPECT_EQ(posts[0]->batch(), nullptr);
}

TEST_F(ComponentTest, StaticBatchesSplitByGridCell) {
    auto& root = GameObject::Create("Scenery");
    auto mat = Materials::Shared("Trees");
    // With cells 64 wide counted from 0, x 0 and 10 share the first cell, 200 and 210 both fall
    // between 192 and 256, and 420 falls alone between 384 and 448.
    for (float x : {0.0f, 10.0f, 200.0f, 210.0f, 420.0f}) {
        MeshRenderer& r = AddBox({x, 0, 0});
        r.transform().SetParent(&root.transform());
        r.SetSharedMaterial(mat);
        r.isStatic = true;
    }
    EXPECT_EQ(StaticBatch::Combine(root, 64.0f), 5);
    auto batches = root.GetComponentsInChildren<StaticBatch>();
    ASSERT_EQ(batches.size(), 3u); // cells around 0, 200 and 420
    size_t sources = 0;
    for (StaticBatch* b : batches) {
        // The source counts are added up to show that no renderer was lost or put into two
        // batches.
        sources += b->sourceCount();
        EXPECT_LT(b->mesh()->bounds().size().x, 64.0f);
    }
    EXPECT_EQ(sources, 5u);
}

// Track segments are copies of one layout under roots far apart. Their batches must come out the same
// mesh, so that they draw as instances of it; a copy that differs, or one that changes later, must not
// take or give the others' geometry.
TEST_F(ComponentTest, StaticBatchesOfCopiesOfOneLayoutShareTheirMesh) {
    auto mat = Materials::Shared("Rails");
    // Builds one copy of the layout: a root at the given z with a row of posts, each turned 17
    // degrees more than the one before. It returns the batch together with the posts.
    auto segment = [&](float z, int posts) {
        auto& root = GameObject::Create("Segment");
        root.transform().SetPosition({0, 0, z});
        std::vector<MeshRenderer*> made;
        for (int i = 0; i < posts; ++i) {
            MeshRenderer& r = AddBox({0, 0, 0});
            // Parenting with false and then setting local values gives the posts of each copy
            // exactly the same local transforms. Going through world positions would bring in
            // rounding that depends on the root.
            r.transform().SetParent(&root.transform(), false);
            r.transform().SetLocalPosition({3.1f * static_cast<float>(i), 0.25f, 0.7f});
            r.transform().SetLocalEulerAngles({0, 17.0f * static_cast<float>(i), 0});
            r.SetSharedMaterial(mat);
            r.isStatic = true;
            made.push_back(&r);
        }
        // With a cell size of 0 the whole segment is expected in a single batch, which is why one
        // GetComponentInChildren is enough.
        StaticBatch::Combine(root, 0.0f);
        return std::make_pair(root.GetComponentInChildren<StaticBatch>(), made);
    };
    // Far from the origin, where undoing a root's world matrix would round each copy its own way.
    auto [a, postsA] = segment(1234.567f, 4);
    // Floats near 98765 are 1/128 apart, so a post's 0.7 offset would not survive a trip through
    // world space unchanged, and the meshes would differ slightly from those near 1234.
    auto [b, postsB] = segment(98765.4f, 4);
    auto [c, postsC] = segment(-4321.0f, 3);
    ASSERT_TRUE(a && b && c);
    // The mesh handles are compared, not the vertices: two equal but separate meshes would fail.
    EXPECT_EQ(a->mesh(), b->mesh()) << "copies of one layout share one mesh";
    EXPECT_NE(a->mesh(), c->mesh()) << "a different layout keeps its own";
    // Hiding a post of one copy rebuilds that copy alone; the other keeps the full layout.
    postsA[0]->gameObject().SetActive(false);
    EXPECT_TRUE(a->RefreshIfChanged());
    EXPECT_NE(a->mesh(), b->mesh());
    EXPECT_EQ(a->mesh()->triangleCount(), 3u * 12u);
    EXPECT_EQ(b->mesh()->triangleCount(), 4u * 12u);
    // Showing it again brings the two back to one mesh.
    postsA[0]->gameObject().SetActive(true);
    // The rebuilt mesh has to be recognised as the one b is still using, not merely come out equal
    // to it.
    EXPECT_TRUE(a->RefreshIfChanged());
    EXPECT_EQ(a->mesh(), b->mesh());
}

// Linear fog is (distance - start) / (end - start), clamped to 0 and 1: at 60 that is 50 / 100 =
// 0.5. Exponential fog is 1 - exp(-density * distance), and the squared mode squares the product
// first. At 50 the product is 0.02 * 50 = 1, so both modes agree; the case at 25, with 0.5 squared
// = 0.25, is the one that tells them apart.
TEST_F(ComponentTest, FogFactorByMode) {
    struct Case {
        FogMode mode;
        float distance;
        float want;
    };
    RenderSettings::fog = true;
    RenderSettings::fogStartDistance = 10;
    RenderSettings::fogEndDistance = 110;
    RenderSettings::fogDensity = 0.02f;
    const Case cases[] = {
        {FogMode::Linear, 0, 0},
        {FogMode::Linear, 60, 0.5f},
        {FogMode::Linear, 500, 1},
        {FogMode::Exponential, 50, 1 - std::exp(-1.0f)},
        {FogMode::ExponentialSquared, 50, 1 - std::exp(-1.0f)},
        {FogMode::ExponentialSquared, 25, 1 - std::exp(-0.25f)},
    };
    for (const Case& c : cases) {
        RenderSettings::fogMode = c.mode;
        EXPECT_NEAR(RenderSettings::FogFactor(c.distance), c.want, 1e-5f);
    }
    RenderSettings::fog = false;
    // The squared mode is still set from the last case and would give nearly 1 at this distance,
    // so the 0 comes from the switch alone.
    EXPECT_EQ(RenderSettings::FogFactor(500), 0.0f);
}
