// Offscreen pictures of objects that share a mesh and a look and so draw in one instanced call: each
// must still appear where it is, in its own colour and texture offset, follow its transform, vanish
// when hidden or culled, and blend in the right order.
#include "OffscreenGL.hpp"

#include "engine/render/Light.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/StaticBatch.hpp"
#include "engine/render/TextureAtlas.hpp"
#include "engine/render/Textures.hpp"

#include <random>

using namespace eng;
using trv_test::Near;
using trv_test::Rgb;

namespace {

constexpr int kRow = trv_test::OffscreenGL::kHeight / 2;
const Vector4 kColors[5] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}};

// Left half red, right half blue.
TexturePtr HalfAndHalf() {
    auto t = std::make_shared<Texture>("halves", 2, 1);
    t->SetPixel(0, 0, {1, 0, 0, 1});
    t->SetPixel(1, 0, {0, 0, 1, 1});
    t->filter = TextureFilter::Point;
    t->mipmaps = false;
    t->Apply();
    return t;
}

class Instancing : public trv_test::OffscreenGL {
protected:
    // Five unit boxes in a row at z 8, x -4..4, each with its own copy of one unlit material and its own
    // colour: one look, five colours.
    void AddRow() {
        auto shared = std::make_shared<Material>("Row");
        shared->lit = false;
        for (int i = 0; i < 5; ++i) {
            auto& o = GameObject::Create("Post");
            o.transform().SetPosition({static_cast<float>(2 * i - 4), 0, 8});
            auto& r = o.AddComponent<MeshRenderer>(PrimitiveDesc{PrimitiveType::Box}, shared);
            r.material().color = kColors[i];
            boxes.push_back(&r);
        }
    }
    // The pixel column of the centre of box i of the row (and of anything at its x and depth).
    static int Column(int i) { return kWidth / 2 + (2 * i - 4) * kPixelsPerUnit; }
    Rgb AtBox(int i) const { return At(Column(i), kRow); }

    // At the boxes' near faces (z 7.5) with the default 60 degree lens, 96 rows high.
    static constexpr int kPixelsPerUnit = 11;
    std::vector<MeshRenderer*> boxes;
};

Rgb Rgb3(const Vector4& c) {
    return {c.x, c.y, c.z};
}

} // namespace

TEST_F(Instancing, ObjectsOfOneLookDrawInOneCallEachInItsPlaceAndColour) {
    AddCamera();
    AddRow();
    Frame();
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    EXPECT_EQ(renderer->stats().meshesDrawn, 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(Near(AtBox(i), Rgb3(kColors[i]))) << "box " << i;
    // Between the boxes the background shows: each instance has its own place, not a shared one.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Near(At((Column(i) + Column(i + 1)) / 2, kRow), {0, 0, 0})) << "gap " << i;
}

TEST_F(Instancing, AnInstanceFollowsItsTransformAndItsParent) {
    AddCamera();
    AddRow();
    Frame();
    // Box 1 moves up out of the row; the others stay.
    boxes[1]->transform().SetPosition({-2, 2.5f, 8});
    Frame();
    EXPECT_TRUE(Near(AtBox(1), {0, 0, 0}));
    EXPECT_TRUE(Near(At(Column(1), kRow + 25), Rgb3(kColors[1])));
    EXPECT_TRUE(Near(AtBox(0), Rgb3(kColors[0])));
    EXPECT_TRUE(Near(AtBox(2), Rgb3(kColors[2])));
    // Moving a parent moves its child, though the child's own transform never changed.
    auto& parent = GameObject::Create("Carrier");
    boxes[3]->transform().SetParent(&parent.transform());
    Frame();
    EXPECT_TRUE(Near(AtBox(3), Rgb3(kColors[3])));
    parent.transform().SetPosition({0, -2.5f, 0});
    Frame();
    EXPECT_TRUE(Near(AtBox(3), {0, 0, 0}));
    EXPECT_TRUE(Near(At(Column(3), kRow - 25), Rgb3(kColors[3])));
    // Scale reaches the instance too: box 4 stretched along x covers the gap towards box 3.
    boxes[4]->transform().SetLocalScale({2.4f, 1, 1});
    Frame();
    EXPECT_TRUE(Near(At((Column(3) + Column(4)) / 2 + 2, kRow), Rgb3(kColors[4])));
}

TEST_F(Instancing, HidingOneInstanceLeavesTheOthers) {
    struct Case {
        const char* what;
        void (*hide)(MeshRenderer& box, Camera& cam);
    };
    const Case cases[] = {
        {"inactive object", [](MeshRenderer& b, Camera&) { b.gameObject().SetActive(false); }},
        {"disabled renderer", [](MeshRenderer& b, Camera&) { b.SetEnabled(false); }},
        {"beyond its layer's cull distance",
         [](MeshRenderer& b, Camera& c) {
             b.gameObject().SetLayer(15);
             c.SetLayerCullDistance(15, 6.0f);
         }},
        {"layer not in the culling mask",
         [](MeshRenderer& b, Camera& c) {
             b.gameObject().SetLayer(9);
             c.cullingMask = ~(1u << 9);
         }},
        {"destroyed", [](MeshRenderer& b, Camera&) { GameObject::Destroy(&b.gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::ResetEngine();
        Screen::SetSize(kWidth, kHeight);
        boxes.clear();
        Camera& cam = AddCamera();
        AddRow();
        Frame();
        ASSERT_TRUE(Near(AtBox(2), Rgb3(kColors[2])));
        c.hide(*boxes[2], cam);
        Frame();
        EXPECT_TRUE(Near(AtBox(2), {0, 0, 0}));
        for (int i : {0, 1, 3, 4})
            EXPECT_TRUE(Near(AtBox(i), Rgb3(kColors[i]))) << "box " << i;
        EXPECT_EQ(renderer->stats().meshesDrawn, 4);
    }
}

TEST_F(Instancing, AMaterialChangeShowsOnItsInstanceOnly) {
    AddCamera();
    AddRow();
    Frame();
    boxes[0]->material().color = {1, 1, 1, 1};
    Frame();
    EXPECT_TRUE(Near(AtBox(0), {1, 1, 1}));
    EXPECT_TRUE(Near(AtBox(1), Rgb3(kColors[1])));
    EXPECT_EQ(renderer->stats().drawCalls, 1); // colour is per instance
    // A texture is part of the look: that box now draws on its own, textured.
    boxes[2]->material().mainTexture = HalfAndHalf();
    boxes[2]->material().color = {1, 1, 1, 1};
    Frame();
    EXPECT_EQ(renderer->stats().drawCalls, 2);
    const Rgb left = At(Column(2) - 3, kRow), right = At(Column(2) + 3, kRow);
    EXPECT_TRUE((Near(left, {1, 0, 0}) && Near(right, {0, 0, 1})) ||
                (Near(left, {0, 0, 1}) && Near(right, {1, 0, 0})));
    EXPECT_TRUE(Near(AtBox(3), Rgb3(kColors[3])));
    // Switching blending on takes it out of the opaque draw as well.
    boxes[4]->material().blend = BlendMode::AlphaBlend;
    boxes[4]->material().color = {0, 1, 1, 0.5f};
    Frame();
    EXPECT_EQ(renderer->stats().drawCalls, 3);
    EXPECT_TRUE(Near(AtBox(4), {0, 0.5f, 0.5f}));
}

TEST_F(Instancing, TextureOffsetIsPerInstance) {
    AddCamera();
    auto mat = std::make_shared<Material>("Halves");
    mat->lit = false;
    mat->mainTexture = HalfAndHalf();
    std::vector<MeshRenderer*> quads;
    for (float x : {-1.2f, 1.2f}) {
        auto& q = GameObject::Create("Quad");
        q.transform().SetPosition({x, 0, 3});
        quads.push_back(&q.AddComponent<MeshRenderer>(PrimitiveDesc{PrimitiveType::Quad}, mat));
    }
    const int leftQuadLeft = kWidth / 2 - 38, rightQuadLeft = kWidth / 2 + 24;
    quads[1]->material().mainTextureOffset = {0.5f, 0};
    Frame();
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    EXPECT_TRUE(Near(At(leftQuadLeft, kRow), {1, 0, 0}));
    EXPECT_TRUE(Near(At(rightQuadLeft, kRow), {0, 0, 1}));
}

// Objects whose textures lie in one atlas differ only in uv: they draw in one call, each showing its own
// image, as the computer horses' coats do.
TEST_F(Instancing, TexturesOfOneAtlasShareADrawEachShowingItsOwnImage) {
    AddCamera();
    std::vector<TexturePtr> plain;
    for (const Vector4& c : {Vector4(1, 0, 0, 1), Vector4(0, 1, 0, 1), Vector4(0, 0, 1, 1)}) {
        auto t = std::make_shared<Texture>("Plain", 8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                t->SetPixel(x, y, c);
        t->Apply();
        plain.push_back(t);
    }
    ASSERT_TRUE(TextureAtlas::Pack("Plains", plain));
    for (int i = 0; i < 3; ++i) {
        auto m = std::make_shared<Material>("Coat");
        m->lit = false;
        m->mainTexture = plain[static_cast<size_t>(i)];
        auto& q = GameObject::Create("Quad");
        q.transform().SetPosition({2.0f * static_cast<float>(i - 1), 0, 4});
        q.AddComponent<MeshRenderer>(PrimitiveDesc{PrimitiveType::Quad}, m);
    }
    Frame();
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    const int step = 42; // two units at depth 4: (96 / 2) / (4 tan 30 degrees) = 20.8 pixels a unit
    EXPECT_TRUE(Near(At(kWidth / 2 - step, kRow), {1, 0, 0}));
    EXPECT_TRUE(Near(At(kWidth / 2, kRow), {0, 1, 0}));
    EXPECT_TRUE(Near(At(kWidth / 2 + step, kRow), {0, 0, 1}));
}

TEST_F(Instancing, AMirroredInstanceStillShowsItsOutside) {
    AddCamera();
    AddRow();
    // A negative scale turns the winding round: drawn with the others' face culling it would show its
    // inside (the far faces) or nothing. Lit from the camera, the near face is bright and the far dark.
    RenderSettings::ambientLight = {0, 0, 0, 1};
    GameObject::Create("Sun").AddComponent<Light>().color = {1, 1, 1, 1};
    for (MeshRenderer* b : boxes) {
        b->material().lit = true;
        b->material().color = {1, 1, 1, 1};
    }
    boxes[2]->transform().SetLocalScale({-1, 1, 1});
    Frame();
    EXPECT_EQ(renderer->stats().drawCalls, 2);
    EXPECT_GT(AtBox(2).r, 0.9f);
    EXPECT_TRUE(Near(AtBox(2), AtBox(1), 0.05f));
}

TEST_F(Instancing, TransparentInstancesBlendBackToFront) {
    AddCamera();
    auto glass = std::make_shared<Material>("Glass");
    glass->lit = false;
    glass->blend = BlendMode::AlphaBlend;
    // Red nearest, then green, then blue, all half transparent over black, created far to near so that
    // creation order is not drawing order by chance.
    const Vector4 colors[] = {{0, 0, 1, 0.5f}, {0, 1, 0, 0.5f}, {1, 0, 0, 0.5f}};
    for (int i = 0; i < 3; ++i) {
        auto& o = GameObject::Create("Pane");
        o.transform().SetPosition({0, 0, 9.0f - 2.0f * static_cast<float>(i)});
        o.AddComponent<MeshRenderer>(PrimitiveDesc{PrimitiveType::Box}, glass).material().color = colors[i];
    }
    Frame();
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    // Blue first, green over it, red last: each layer halves what is under it.
    EXPECT_TRUE(Near(Centre(), {0.5f, 0.25f, 0.125f}));
    // An additive glow between green and red must draw between them: the run splits round it.
    auto& other = GameObject::Create("Glow");
    other.transform().SetPosition({0, 0, 6});
    auto& r = other.AddComponent<MeshRenderer>(PrimitiveDesc{PrimitiveType::Box}, glass);
    r.material().color = {1, 1, 1, 0.5f};
    r.material().blend = BlendMode::Additive;
    Frame();
    EXPECT_EQ(renderer->stats().drawCalls, 3);
    EXPECT_TRUE(Near(Centre(), {0.75f, 0.5f, 0.375f}));
}

// Marks on the ground leave the depth sort: whatever their depths among the glass, they draw first, one
// draw for all, and additive light in a later queue draws after everything else.
TEST_F(Instancing, UnsortedTransparentSurfacesDrawAheadOfTheSortedOnesInOneDrawPerLook) {
    AddCamera();
    auto glass = std::make_shared<Material>("Glass");
    glass->lit = false;
    glass->blend = BlendMode::AlphaBlend;
    glass->color = {0, 0, 1, 0.5f};
    auto mark = std::make_shared<Material>(*glass);
    mark->name = "Mark";
    glass->fog = false; // another look than the marks' (no fog here to tell): they cannot share a draw
    mark->color = {0, 1, 0, 0.5f};
    mark->queue = -1;
    mark->depthSorted = false;
    // Far to near: mark, glass, mark, glass, mark. Only the middle mark lies behind the centre pixel.
    const float depths[] = {10, 9, 8, 7, 6};
    for (int i = 0; i < 5; ++i) {
        auto& o = GameObject::Create(i % 2 ? "Pane" : "Mark");
        o.transform().SetPosition({i % 2 || i == 2 ? 0.0f : (i == 0 ? -3.0f : 3.0f), 0, depths[i]});
        o.AddComponent<MeshRenderer>(PrimitiveDesc{PrimitiveType::Box}, i % 2 ? glass : mark);
    }
    Frame();
    EXPECT_EQ(renderer->stats().drawCalls, 2) << "the three marks in one draw, the two panes in another";
    // Mark first (green over black), then the far pane, then the near one.
    EXPECT_TRUE(Near(Centre(), {0, 0.125f, 0.75f}));
    // A glow in queue 1 goes last although it is the farthest of all.
    auto glow = std::make_shared<Material>(*glass);
    glow->blend = BlendMode::Additive;
    glow->color = {1, 0, 0, 0.5f};
    glow->queue = 1;
    glow->depthSorted = false;
    GameObject::Create("Glow")
        .AddComponent<MeshRenderer>(PrimitiveDesc{PrimitiveType::Box}, glow)
        .transform()
        .SetPosition({0, 0, 12});
    Frame();
    EXPECT_EQ(renderer->stats().drawCalls, 3);
    EXPECT_TRUE(Near(Centre(), {0.5f, 0.125f, 0.75f}));
}

// Copies of one batched layout under roots of their own share the folded mesh, so both copies draw in
// one call, each in its place.
TEST_F(Instancing, CopiesOfOneBatchedLayoutDrawAsInstances) {
    AddCamera();
    auto look = std::make_shared<Material>("Hedge");
    look->lit = false;
    look->color = {0, 1, 0, 1};
    for (float x : {-3.0f, 3.0f}) {
        auto& root = GameObject::Create("Segment");
        root.transform().SetPosition({x, 0, 8});
        for (float dy : {-0.6f, 0.6f}) {
            auto& part = GameObject::Create("Part");
            part.transform().SetParent(&root.transform(), false);
            part.transform().SetLocalPosition({0, dy, 0});
            part.transform().SetLocalScale({1, 0.5f, 1});
            auto& r = part.AddComponent<MeshRenderer>(PrimitiveDesc{PrimitiveType::Box}, look);
            r.isStatic = true;
        }
        StaticBatch::Combine(root, 0.0f);
    }
    Frame();
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    EXPECT_EQ(renderer->stats().meshesDrawn, 2);
    const int row = kHeight / 2 + 6; // the upper part of each copy
    EXPECT_TRUE(Near(At(kWidth / 2 - 3 * kPixelsPerUnit, row), {0, 1, 0}));
    EXPECT_TRUE(Near(At(kWidth / 2 + 3 * kPixelsPerUnit, row), {0, 1, 0}));
    EXPECT_TRUE(Near(Centre(), {0, 0, 0})) << "nothing between the copies";
}

// A batch whose sources are all hidden draws nothing; shown again while the batch is in view, they
// draw again. The batch's reach covers its hidden sources, so it is still looked at.
TEST_F(Instancing, ABatchWhoseSourcesWereAllHiddenShowsThemAgain) {
    AddCamera();
    auto look = std::make_shared<Material>("Hedge");
    look->lit = false;
    look->color = {0, 1, 0, 1};
    auto& root = GameObject::Create("Segment");
    root.transform().SetPosition({0, 0, 8});
    auto& part = GameObject::Create("Part");
    part.transform().SetParent(&root.transform(), false);
    part.AddComponent<MeshRenderer>(PrimitiveDesc{PrimitiveType::Box}, look).isStatic = true;
    StaticBatch::Combine(root, 0.0f);
    Frame();
    EXPECT_TRUE(Near(Centre(), {0, 1, 0}));
    part.SetActive(false);
    Frame();
    Frame();
    EXPECT_TRUE(Near(Centre(), {0, 0, 0}));
    part.SetActive(true);
    Frame();
    EXPECT_TRUE(Near(Centre(), {0, 1, 0}));
}

TEST_F(Instancing, GlesDrawsInstancesTheSame) {
    Gfx& gles = Context(true);
    struct Restore {
        ~Restore() { Context(false).window->MakeCurrent(); }
    } restore;
    ASSERT_TRUE(gles.renderer) << "no GLES 3.0 context: " << gles.error;
    gles.window->MakeCurrent();
    AddCamera();
    AddRow();
    boxes[3]->transform().SetPosition({2, 2.5f, 8});
    SceneManager::Step();
    gles.renderer->Render(scene(), kWidth, kHeight);
    pixels = gles.renderer->ReadPixels();
    EXPECT_EQ(gles.renderer->stats().drawCalls, 1);
    for (int i : {0, 1, 2, 4})
        EXPECT_TRUE(Near(AtBox(i), Rgb3(kColors[i]))) << "box " << i;
    EXPECT_TRUE(Near(AtBox(3), {0, 0, 0}));
    EXPECT_TRUE(Near(At(Column(3), kRow + 25), Rgb3(kColors[3])));
}

TEST_F(Instancing, OnlyWhatMovedOrChangedIsUploadedAgain) {
    AddCamera();
    AddRow();
    Frame();
    EXPECT_EQ(renderer->stats().instancesUploaded, 5); // the group's first frame
    Frame();
    EXPECT_EQ(renderer->stats().instancesUploaded, 0); // nothing moved
    struct Case {
        const char* what;
        void (*change)(std::vector<MeshRenderer*>& boxes);
        int uploaded;
        int box;  // where to look afterwards
        Rgb want; // at that box's place
    };
    const Case cases[] = {
        {"one moved",
         [](auto& b) {
             b[1]->transform().SetPosition({-2, 5, 8});
         },
         1,
         1,
         {0, 0, 0}},
        {"one recoloured",
         [](auto& b) {
             b[3]->material().color = {1, 1, 1, 1};
         },
         1,
         3,
         {1, 1, 1}},
        {"one set to where it already is",
         [](auto& b) {
             b[0]->transform().SetPosition({-4, 0, 8});
         },
         1, 0, Rgb3(kColors[0])},
        {"one hidden: the group is laid out again",
         [](auto& b) { b[4]->gameObject().SetActive(false); },
         4,
         4,
         {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(boxes);
        Frame();
        EXPECT_EQ(renderer->stats().instancesUploaded, c.uploaded);
        EXPECT_TRUE(Near(AtBox(c.box), c.want));
        EXPECT_TRUE(Near(AtBox(2), Rgb3(kColors[2])));
        Frame();
        EXPECT_EQ(renderer->stats().instancesUploaded, 0);
    }
}

// A field of two hundred objects of a few meshes and looks, lit, some mirrored, some transparent, some
// on a layer with a short cull distance, some hidden: instanced it must look as it does with every
// object drawn alone, and still after half of them moved.
TEST_F(Instancing, ACrowdedFieldLooksAsItDoesDrawnObjectByObject) {
    std::mt19937 rng(55);
    auto real = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    Camera& cam = AddCamera({0, 3, -2});
    cam.transform().SetEulerAngles({12, 0, 0});
    cam.SetLayerCullDistance(12, 14.0f);
    GameObject::Create("Sun").AddComponent<Light>().transform().SetEulerAngles({50, -30, 0});
    const PrimitiveType meshes[] = {PrimitiveType::Box, PrimitiveType::Cylinder, PrimitiveType::Sphere};
    std::vector<MaterialPtr> looks;
    for (int i = 0; i < 4; ++i) {
        auto m = std::make_shared<Material>("Look");
        m->color = {real(0.2f, 1), real(0.2f, 1), real(0.2f, 1), 1};
        if (i == 1) m->mainTexture = HalfAndHalf();
        if (i == 3) {
            m->blend = BlendMode::AlphaBlend;
            m->color.w = 0.5f;
        }
        looks.push_back(m);
    }
    std::vector<MeshRenderer*> all;
    for (int i = 0; i < 200; ++i) {
        auto& o = GameObject::Create("Thing");
        o.transform().SetPosition({real(-12, 12), real(-1, 2), real(3, 40)});
        o.transform().SetEulerAngles({real(0, 360), real(0, 360), 0});
        o.transform().SetLocalScale({i % 9 == 0 ? -0.8f : 0.8f, real(0.4f, 1.5f), 0.8f});
        auto& r = o.AddComponent<MeshRenderer>(PrimitiveDesc{meshes[i % 3]}, looks[(i / 3) % 4]);
        if (i % 2) r.material().color = {real(0, 1), real(0, 1), real(0, 1), r.sharedMaterial()->color.w};
        if (i % 5 == 0) r.material().mainTextureOffset = {0.5f, 0};
        if (i % 7 == 0) o.SetLayer(12);
        if (i % 11 == 0) o.SetActive(false);
        all.push_back(&r);
    }
    auto differingPixels = [&] {
        renderer->SetInstancing(false);
        Frame();
        const std::vector<uint8_t> alone = pixels;
        const int callsAlone = renderer->stats().drawCalls;
        renderer->SetInstancing(true);
        Frame();
        EXPECT_LT(renderer->stats().drawCalls * 2, callsAlone); // it did draw instanced
        int differing = 0;
        for (size_t i = 0; i < pixels.size(); ++i)
            differing += std::abs(int(pixels[i]) - int(alone[i])) > 2;
        return differing;
    };
    // Opaque objects may overlap in another order; with no two at the same depth that changes nothing.
    EXPECT_LT(differingPixels(), 10);
    for (size_t i = 0; i < all.size(); i += 2)
        all[i]->transform().Translate({real(-2, 2), 0, real(-2, 2)}, Space::World);
    EXPECT_LT(differingPixels(), 10);
}
