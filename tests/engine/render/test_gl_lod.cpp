// Offscreen pictures of round primitives drawn at their coarser levels: far away they draw fewer
// triangles yet cover their place in their colour, the switch comes at the distance their size on
// screen says, nothing pops while an object recedes, objects at one level still draw together, and
// each camera chooses for its own view.
#include "OffscreenGL.hpp"

#include "engine/render/Light.hpp"
#include "engine/render/PrimitiveLod.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/Textures.hpp"

#include <cmath>

using namespace eng;
using trv_test::Near;
using trv_test::Rgb;

namespace {

// Pixels per world unit at depth 1 for the fixture's default 60 degree lens: half the height over
// the tangent of half the field of view.
const float kPerUnit = 0.5f * trv_test::OffscreenGL::kHeight / std::tan(math::kDeg2Rad * 30.0f);
constexpr float kTwoPi = 2.0f * math::kPi;

// Four stripes along v, as the course's bars wear them.
TexturePtr Stripes() {
    auto t = std::make_shared<Texture>("stripes", 1, 4);
    for (int y = 0; y < 4; ++y)
        t->SetPixel(0, y, y % 2 ? Vector4{1, 1, 1, 1} : Vector4{0.9f, 0.1f, 0.1f, 1});
    t->filter = TextureFilter::Point;
    t->mipmaps = false;
    t->Apply();
    return t;
}

struct Picture {
    std::vector<uint8_t> pixels;
    int triangles = 0;
    int drawCalls = 0;
};

// What two pictures of one object on black differ by: pixels covered in one and not the other, and
// the mean colour difference (0..1 per channel) where both are covered.
struct Difference {
    int coverage = 0;
    float colour = 0.0f;
};

Difference Compare(const Picture& a, const Picture& b) {
    Difference d;
    int both = 0;
    for (size_t i = 0; i < a.pixels.size(); i += 4) {
        const bool inA = a.pixels[i] + a.pixels[i + 1] + a.pixels[i + 2] > 0;
        const bool inB = b.pixels[i] + b.pixels[i + 1] + b.pixels[i + 2] > 0;
        if (inA != inB) ++d.coverage;
        if (!inA || !inB) continue;
        ++both;
        for (size_t c = 0; c < 3; ++c)
            d.colour +=
                static_cast<float>(std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c]))) / 255.0f / 3.0f;
    }
    if (both > 0) d.colour /= static_cast<float>(both);
    return d;
}

// How far apart the mean brightness (0..1) of what two pictures cover is.
float MeanToneDifference(const Picture& a, const Picture& b) {
    auto tone = [](const Picture& p) {
        double sum = 0;
        int n = 0;
        for (size_t i = 0; i < p.pixels.size(); i += 4) {
            const int v = p.pixels[i] + p.pixels[i + 1] + p.pixels[i + 2];
            if (v == 0) continue;
            sum += v / (3.0 * 255.0);
            ++n;
        }
        return n ? sum / n : 0.0;
    };
    return static_cast<float>(std::abs(tone(a) - tone(b)));
}

int Covered(const Picture& p) {
    int n = 0;
    for (size_t i = 0; i < p.pixels.size(); i += 4)
        n += p.pixels[i] + p.pixels[i + 1] + p.pixels[i + 2] > 0;
    return n;
}

// Covered pixels of the colour `c`.
int CoveredIn(const Picture& p, const Rgb& c) {
    int n = 0;
    for (size_t i = 0; i < p.pixels.size(); i += 4) {
        const Rgb got{p.pixels[i] / 255.0f, p.pixels[i + 1] / 255.0f, p.pixels[i + 2] / 255.0f};
        n += got.r + got.g + got.b > 0 && Near(got, c);
    }
    return n;
}

class LevelsOfDetail : public trv_test::OffscreenGL {
protected:
    void TearDown() override {
        renderer->SetLevelsOfDetail(true);
        OffscreenGL::TearDown();
    }

    MeshRenderer& AddRound(const PrimitiveDesc& desc, const Vector3& position, const Vector3& scale,
                           const Vector3& euler = {0, 0, 0}, MaterialPtr material = nullptr) {
        auto& o = GameObject::Create("Round");
        o.transform().SetPosition(position);
        o.transform().SetEulerAngles(euler);
        o.transform().SetLocalScale(scale);
        if (!material) {
            material = std::make_shared<Material>("Flat");
            material->lit = false;
            material->color = {0.2f, 0.8f, 0.4f, 1};
        }
        return o.AddComponent<MeshRenderer>(desc, material);
    }

    Picture Shot(bool levelsOfDetail) {
        renderer->SetLevelsOfDetail(levelsOfDetail);
        Frame();
        return {pixels, renderer->stats().triangles, renderer->stats().drawCalls};
    }
};

// A shape and a pose that shows its round outline, with what its round part measures in the world.
struct Pose {
    const char* what;
    PrimitiveDesc desc;
    Vector3 scale;
    Vector3 euler;
    float radius;           // of the round part, world units
    float nearExtent;       // from the centre to the nearest point of its bounds, along the view
    float outlinePerRadius; // the length of its outline where it is round, in radii
};

std::vector<Pose> Poses() {
    PrimitiveDesc coin{PrimitiveType::Ring};
    coin.innerRadius = 0.25f;
    coin.outerRadius = 0.5f;
    coin.segments = 32;
    return {
        {"cylinder end on",
         PrimitiveDesc{PrimitiveType::Cylinder},
         {1, 0.5f, 1},
         {90, 0, 0},
         0.5f,
         0.5f,
         kTwoPi},
        // Its two long sides, 0.6 long.
        {"cylinder side on",
         PrimitiveDesc{PrimitiveType::Cylinder},
         {1, 0.3f, 1},
         {0, 0, 0},
         0.5f,
         0.5f,
         2.4f},
        {"sphere", PrimitiveDesc{PrimitiveType::Sphere}, {1, 1, 1}, {0, 0, 0}, 0.5f, 0.5f, kTwoPi},
        // Two half circles and two sides of 0.6.
        {"capsule lying across",
         PrimitiveDesc{PrimitiveType::Capsule},
         {1, 0.8f, 1},
         {0, 0, 90},
         0.5f,
         0.5f,
         kTwoPi + 2.4f},
        // The outer edge and the inner one at half the radius.
        {"coin face on", coin, {1, 1, 1}, {-90, 0, 0}, 0.5f, 0.0f, 1.5f * kTwoPi},
    };
}

} // namespace

// Each level at the largest size it serves, its worst case: against the full mesh, the outline moves
// by at most half a pixel, so the pixels that change fit in a band of that width round it.
TEST_F(LevelsOfDetail, EachLevelAtItsLargestCoversThePlaceOfTheFullShapeInItsColour) {
    for (const Pose& p : Poses()) {
        auto lod = Primitives::Levels(p.desc);
        ASSERT_TRUE(lod);
        for (const PrimitiveLod::Level& l : lod->levels()) {
            SCOPED_TRACE(std::string(p.what) + ", " + std::to_string(l.segments) + " segments");
            eng::ResetEngine();
            Screen::SetSize(kWidth, kHeight);
            AddCamera();
            const float screenRadius = l.maxScreenRadius * 0.98f;
            const float depth = p.radius * kPerUnit / screenRadius + p.nearExtent;
            AddRound(p.desc, {0, 0, depth}, p.scale, p.euler);
            const Picture full = Shot(false), coarse = Shot(true);
            EXPECT_EQ(coarse.triangles, static_cast<int>(l.mesh->triangleCount()));
            EXPECT_LT(coarse.triangles, full.triangles);
            const Difference d = Compare(full, coarse);
            const float band = p.outlinePerRadius * screenRadius * 0.5f; // half a pixel round it
            EXPECT_LE(d.coverage, band + 4) << "of " << Covered(full) << " pixels";
            EXPECT_LT(d.colour, 0.01f);
            EXPECT_EQ(Covered(coarse), CoveredIn(coarse, {0.2f, 0.8f, 0.4f}));
        }
    }
}

// Just nearer than where its size on screen reaches a level's limit the object draws the finer mesh,
// just farther the coarser one.
TEST_F(LevelsOfDetail, TheSwitchComesAtTheDistanceTheSizeOnScreenSays) {
    for (const Pose& p : Poses()) {
        SCOPED_TRACE(p.what);
        auto lod = Primitives::Levels(p.desc);
        const int fullTriangles = static_cast<int>(Primitives::Get(p.desc)->triangleCount());
        for (size_t i = 0; i < lod->levels().size(); ++i) {
            const PrimitiveLod::Level& l = lod->levels()[i];
            const int finer =
                i == 0 ? fullTriangles : static_cast<int>(lod->levels()[i - 1].mesh->triangleCount());
            const float at = p.radius * kPerUnit / l.maxScreenRadius; // nearest depth of the switch
            struct Case {
                float nearest;
                int triangles;
            };
            for (const Case& c :
                 {Case{at * 0.98f, finer}, Case{at * 1.02f, static_cast<int>(l.mesh->triangleCount())}}) {
                eng::ResetEngine();
                Screen::SetSize(kWidth, kHeight);
                AddCamera();
                AddRound(p.desc, {0.3f, -0.2f, c.nearest + p.nearExtent}, p.scale, p.euler);
                EXPECT_EQ(Shot(true).triangles, c.triangles) << "level " << i << " at depth " << c.nearest;
            }
        }
    }
}

// A lit striped bar and a lit ball each move away from the camera step by step: at every step the
// picture with levels of detail matches the one drawn in full, so no step shows a jump. Once the round
// part is under two pixels in radius a pixel samples its shading and stripe at a single point, which
// lands elsewhere on a coarser shape: then only its place must hold, and it must not vanish.
TEST_F(LevelsOfDetail, NothingPopsWhileAnObjectRecedes) {
    GameObject::Create("Sun").AddComponent<Light>().transform().SetEulerAngles({40, -30, 0});
    auto striped = std::make_shared<Material>("Bar");
    striped->mainTexture = Stripes();
    auto white = std::make_shared<Material>("White");
    auto plain = std::make_shared<Material>("Ball");
    plain->color = {0.9f, 0.7f, 0.2f, 1};
    struct Case {
        const char* what;
        PrimitiveType type;
        Vector3 scale, euler;
        MaterialPtr material;
        float outline; // where the outline is round, world units
        float radius;  // of the round part, world units
        bool oneTone;  // untextured: its mean tone must hold at any size
    };
    const Case cases[] = {
        // Lying almost across the view like a bar of a jump: its two long sides.
        {"bar",
         PrimitiveType::Cylinder,
         {0.25f, 1.2f, 0.25f},
         {0, 20, 80},
         striped,
         2.0f * 2.4f,
         0.125f,
         false},
        {"white bar",
         PrimitiveType::Cylinder,
         {0.25f, 1.2f, 0.25f},
         {0, 20, 80},
         white,
         2.0f * 2.4f,
         0.125f,
         true},
        {"ball", PrimitiveType::Sphere, {0.6f, 0.6f, 0.6f}, {0, 0, 0}, plain, math::kPi * 0.6f, 0.3f, true},
    };
    AddCamera();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MeshRenderer& r = AddRound(PrimitiveDesc{c.type}, {0, 0, 2}, c.scale, c.euler, c.material);
        int coarseSteps = 0;
        for (float depth = 1.5f; depth < 90.0f; depth *= 1.05f) {
            SCOPED_TRACE(depth);
            r.transform().SetPosition({0.2f * depth, 0.1f * depth, depth});
            const Picture full = Shot(false), lod = Shot(true);
            coarseSteps += lod.triangles < full.triangles;
            const Difference d = Compare(full, lod);
            EXPECT_LE(d.coverage, 0.5f * c.outline * kPerUnit / depth + 4);
            if (c.radius * kPerUnit / depth >= 2.0f) {
                EXPECT_LT(d.colour, 0.03f);
            } else if (Covered(full) >= 2) {
                EXPECT_GE(Covered(lod), 1);
                // Lit from above, a thin bar must not turn to one flat tone.
                if (c.oneTone && Covered(full) >= 4) {
                    EXPECT_LT(MeanToneDifference(full, lod), 0.06f);
                }
            }
        }
        EXPECT_GT(coarseSteps, 40) << "the far steps did draw coarser levels";
        GameObject::Destroy(&r.gameObject());
    }
}

TEST_F(LevelsOfDetail, ObjectsAtOneLevelStillDrawTogetherEachInItsColour) {
    AddCamera();
    auto shared = std::make_shared<Material>("Posts");
    shared->lit = false;
    const Vector4 colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    // Three posts near, above the middle, and three far below it, five times as thick: two levels
    // (about 4 and 2 pixels in radius), one draw each.
    struct Row {
        float depth, up, scale;
    };
    const Row rows[] = {{4.0f, 0.15f, 0.4f}, {40.0f, -0.15f, 2.0f}};
    for (int i = 0; i < 3; ++i)
        for (const Row& row : rows) {
            const float x = (static_cast<float>(i) - 1.0f) * 0.3f * row.depth;
            AddRound(PrimitiveDesc{PrimitiveType::Cylinder}, {x, row.up * row.depth, row.depth},
                     {row.scale, 0.5f * row.scale, row.scale}, {}, shared)
                .material()
                .color = colours[i];
        }
    const Picture p = Shot(true);
    EXPECT_EQ(p.drawCalls, 2);
    EXPECT_LT(p.triangles, 6 * static_cast<int>(Primitives::Get(PrimitiveType::Cylinder)->triangleCount()));
    for (int i = 0; i < 3; ++i)
        for (const Row& row : rows) {
            // Where x / depth and y / depth fall on the screen.
            const int column =
                kWidth / 2 + static_cast<int>((static_cast<float>(i) - 1.0f) * 0.3f * kPerUnit);
            const int line = kHeight / 2 + static_cast<int>(row.up * kPerUnit);
            EXPECT_TRUE(Near(At(column, line), {colours[i].x, colours[i].y, colours[i].z}))
                << "post " << i << " at depth " << row.depth;
        }
}

// One camera sees a post up close, another the same post from far off: each draws the level its own
// view needs, its picture matches the full mesh's, and steady frames rewrite no instance.
TEST_F(LevelsOfDetail, EachCameraChoosesForItsOwnViewAndKeepsItsGroups) {
    Camera& close = AddCamera({0, 0, 0});
    close.rect = {0, 0, 0.5f, 1};
    Camera& far = AddCamera({0, 0, -20});
    far.rect = {0.5f, 0, 0.5f, 1};
    far.depth = 1;
    // Its end faces the cameras, 2.5 from the close one (about 17 pixels in radius) and 22.5 from the
    // far one (about 2).
    MeshRenderer& post =
        AddRound(PrimitiveDesc{PrimitiveType::Cylinder}, {0, 0, 3}, {1, 0.5f, 1}, {90, 0, 0});
    const int full = static_cast<int>(post.mesh()->triangleCount());
    const float farRadius = 0.5f * kPerUnit / 22.5f;
    ASSERT_EQ(post.lod()->Choose(0.5f * kPerUnit / 2.5f), nullptr);
    const int coarse = static_cast<int>(post.lod()->Choose(farRadius)->get()->triangleCount());
    ASSERT_LT(coarse, full);
    const Picture fine = Shot(false), mixed = Shot(true);
    EXPECT_EQ(mixed.triangles, full + coarse);
    const Difference d = Compare(fine, mixed);
    EXPECT_LE(d.coverage, kTwoPi * farRadius * 0.5f + 4);
    EXPECT_TRUE(Near(At(kWidth / 4, kHeight / 2), {0.2f, 0.8f, 0.4f}));
    EXPECT_TRUE(Near(At(3 * kWidth / 4, kHeight / 2), {0.2f, 0.8f, 0.4f}));
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        EXPECT_EQ(renderer->stats().instancesUploaded, 0) << "frame " << frame;
        EXPECT_EQ(renderer->stats().triangles, full + coarse);
    }
}

// The plane is one quad: lit, fogged and textured it draws what a ten by ten grid of cells draws.
TEST_F(LevelsOfDetail, APlaneOfOneQuadDrawsWhatAGridOfCellsDraws) {
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::fogStartDistance = 2;
    RenderSettings::fogEndDistance = 40;
    RenderSettings::fogColor = {0.5f, 0.6f, 0.7f, 1};
    GameObject::Create("Sun").AddComponent<Light>().transform().SetEulerAngles({40, -30, 0});
    auto grid = std::make_shared<Mesh>("Grid");
    constexpr int kCells = 10;
    for (int i = 0; i <= kCells; ++i)
        for (int j = 0; j <= kCells; ++j) {
            const float u = static_cast<float>(j) / kCells, v = static_cast<float>(i) / kCells;
            grid->AddVertex({(u - 0.5f) * 10.0f, 0, (v - 0.5f) * 10.0f}, {0, 1, 0}, {u, v});
        }
    for (uint32_t i = 0; i < kCells; ++i)
        for (uint32_t j = 0; j < kCells; ++j) {
            const uint32_t a = i * (kCells + 1) + j;
            grid->AddTriangle(a, a + 1, a + kCells + 2);
            grid->AddTriangle(a, a + kCells + 2, a + kCells + 1);
        }
    grid->MarkChanged();
    auto ground = std::make_shared<Material>("Ground");
    ground->mainTexture = Stripes();
    ground->mainTextureScale = {3, 5};
    Camera& cam = AddCamera({0, 2, -5});
    cam.transform().SetEulerAngles({15, 10, 0});
    auto& o = GameObject::Create("Ground");
    o.transform().SetLocalScale({2, 1, 4});
    o.transform().SetPosition({0, 0, 15});
    auto& r = o.AddComponent<MeshRenderer>(PrimitiveDesc{PrimitiveType::Plane}, ground);
    Frame();
    EXPECT_EQ(renderer->stats().triangles, 2);
    const Picture quad{pixels, 2, 1};
    r.SetMesh(grid);
    Frame();
    const Picture cells{pixels, renderer->stats().triangles, 1};
    int differing = 0;
    for (size_t i = 0; i < quad.pixels.size(); ++i)
        differing += std::abs(int(quad.pixels[i]) - int(cells.pixels[i])) > 2;
    EXPECT_LE(differing, 12);
    EXPECT_GT(Covered(quad), kWidth * kHeight / 3);
}

// What its bounding sphere makes less than a pixel across is left out, unless it sits between members
// of one instanced run in view, where leaving it out would split the draw.
TEST_F(LevelsOfDetail, ObjectsBelowAPixelAreLeftOutWhereThatCostsNoDraw) {
    auto material = std::make_shared<Material>("Flat");
    material->lit = false;
    const PrimitiveDesc box{PrimitiveType::Box};
    // A box of side s at depth z has a bounding sphere of s * sqrt(3) / 2: a pixel across at this side.
    const float z = 40.0f, onePixel = 1.0f / kPerUnit * z / std::sqrt(3.0f);
    AddCamera();
    AddRound(box, {-1, 0, 10}, Vector3(1.0f), {}, material);
    AddRound(box, {0, 0, z}, Vector3(0.6f * onePixel), {}, material); // between two in view: drawn
    AddRound(box, {1, 0, 10}, Vector3(1.0f), {}, material);
    AddRound(box, {0, -1, z}, Vector3(1.6f * onePixel), {}, material); // above a pixel: drawn
    AddRound(box, {0, 1, z}, Vector3(0.6f * onePixel), {}, material);  // after the run: left out

    Shot(true);
    EXPECT_EQ(renderer->stats().meshesDrawn, 4);
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    Shot(false);
    EXPECT_EQ(renderer->stats().meshesDrawn, 5);
    EXPECT_EQ(renderer->stats().drawCalls, 1);
}
