// Offscreen pictures of small known 3D scenes, checked pixel by pixel.
#include "OffscreenGL.hpp"

#include "engine/render/Light.hpp"
#include "engine/render/MotionBlur.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/ProceduralTexture.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/StaticBatch.hpp"
#include "engine/render/Textures.hpp"
#include "engine/resources/Assets.hpp"

using namespace eng;
using trv_test::Near;
using trv_test::Rgb;

namespace {

// Builds small scenes, renders them into an offscreen buffer and compares single pixels with
// colours worked out by hand. A test typically sets up a camera and objects, calls Frame, and
// reads the result through Centre, At or the counters in the renderer's stats. Many tests then
// change one thing and render again, so later expectations depend on the state left by earlier
// steps. Brightness averages the three channels for the fog test, where the picture is grey.
class SceneRender : public trv_test::OffscreenGL {
protected:
    static float Brightness(const Rgb& c) { return (c.r + c.g + c.b) / 3.0f; }
};

// Left half red, right half blue.
TexturePtr HalfAndHalf() {
    // Two texels with point sampling and no mipmaps yield pure red or pure blue, so a pixel check
    // tells exactly which half was sampled.
    auto t = std::make_shared<Texture>("halves", 2, 1);
    t->SetPixel(0, 0, {1, 0, 0, 1});
    t->SetPixel(1, 0, {0, 0, 1, 1});
    t->filter = TextureFilter::Point;
    t->mipmaps = false;
    t->Apply();
    return t;
}

} // namespace

TEST_F(SceneRender, BoxInFrontOfTheCameraCoversTheCentre) {
    AddCamera();
    AddBox({0, 0, 5}, {0, 1, 0, 1});
    Frame();
    EXPECT_TRUE(Near(Centre(), {0, 1, 0}));
    EXPECT_TRUE(Near(At(2, 2), {0, 0, 0})); // the corners see the background
    EXPECT_TRUE(Near(At(kWidth - 3, kHeight - 3), {0, 0, 0}));
    // Behind the camera it is not drawn.
    AddCamera().transform().SetEulerAngles({0, 180, 0});
    // The lookup has to reach the forward-facing camera, so that the one turned by 180 degrees,
    // with the box at its back, fills the frame.
    scene().Find("Camera")->GetComponent<Camera>()->SetEnabled(false);
    Frame();
    EXPECT_TRUE(Near(Centre(), {0, 0, 0}));
}

TEST_F(SceneRender, FogDarkensWithDistance) {
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::fogStartDistance = 0;
    RenderSettings::fogEndDistance = 50;
    // With black fog over an unlit white box, the brightness left is the unfogged share, 1 -
    // distance / 50.
    RenderSettings::fogColor = {0, 0, 0, 1};
    AddCamera();
    MeshRenderer& box = AddBox({0, 0, 5}, {1, 1, 1, 1});
    // Starts above the brightest possible value, so the first comparison with the previous
    // distance holds.
    float last = 2.0f;
    for (float z : {5.5f, 15.5f, 25.5f, 40.5f}) {
        box.transform().SetPosition({0, 0, z});
        box.transform().SetLocalScale(Vector3(z * 0.2f)); // about the same size on screen
        Frame();
        const float b = Brightness(Centre());
        // Half the scaled edge is taken off the distance. At z 5.5 the edge is 1.1, the front face
        // lies at 4.95 and 0.901 remains; at z 40.5 it lies at 36.45 and 0.271 remains.
        const float expected =
            1.0f - (z - 0.5f * z * 0.2f) / 50.0f; // the front face is nearer than the centre
        EXPECT_NEAR(b, expected, 0.03f) << "z " << z;
        EXPECT_LT(b, last);
        last = b;
    }
    // A material that ignores fog stays bright at any distance.
    box.sharedMaterial()->fog = false;
    // The box still stands at z 40.5, where fog would leave about a quarter of its brightness.
    Frame();
    EXPECT_TRUE(Near(Centre(), {1, 1, 1}));
}

TEST_F(SceneRender, HiddenObjectsAreNotDrawn) {
    struct Case {
        const char* what;
        // Applied after the box has been seen once. The lambdas capture nothing, which is what
        // lets them convert to a plain function pointer.
        void (*hide)(MeshRenderer& box, Camera& cam);
    };
    const Case cases[] = {
        {"inactive object", [](MeshRenderer& b, Camera&) { b.gameObject().SetActive(false); }},
        {"inactive parent",
         [](MeshRenderer& b, Camera&) {
             // Only the parent is switched off; the box keeps its own flag and must vanish through
             // the hierarchy.
             auto& parent = GameObject::Create("Parent");
             b.transform().SetParent(&parent.transform());
             parent.SetActive(false);
         }},
        {"disabled renderer", [](MeshRenderer& b, Camera&) { b.SetEnabled(false); }},
        {"layer not in the culling mask",
         [](MeshRenderer& b, Camera& c) {
             b.gameObject().SetLayer(9);
             // Clears bit 9 alone, so the camera goes on drawing the other layers.
             c.cullingMask = ~(1u << 9);
         }},
        {"beyond the layer's cull distance",
         [](MeshRenderer& b, Camera& c) {
             b.gameObject().SetLayer(15);
             // The box's nearest face is about 4.5 units away, past the limit of 3 for its layer.
             c.SetLayerCullDistance(15, 3.0f);
         }},
        {"destroyed", [](MeshRenderer& b, Camera&) { GameObject::Destroy(&b.gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty scene, so a box or camera altered by the previous case
        // cannot influence this one.
        eng::ResetEngine();
        Screen::SetSize(kWidth, kHeight);
        Camera& cam = AddCamera();
        MeshRenderer& box = AddBox({0, 0, 5}, {1, 1, 1, 1});
        Frame();
        // Shows that the box was visible before hiding; without this, a black centre afterwards
        // would prove nothing.
        ASSERT_TRUE(Near(Centre(), {1, 1, 1}));
        c.hide(box, cam);
        Frame();
        EXPECT_TRUE(Near(Centre(), {0, 0, 0}));
    }
}

TEST_F(SceneRender, HalfAlphaBlendsWithWhatIsBehind) {
    AddCamera();
    // Four times the size, so that red fills the background behind the centre of the nearer box.
    AddBox({0, 0, 10}, {1, 0, 0, 1}).transform().SetLocalScale(Vector3(4));
    AddBox({0, 0, 5}, {1, 1, 1, 0.5f});
    Frame();
    // White at half alpha over red: red is 0.5 + 0.5 = 1, green and blue are 0.5 + 0 = 0.5.
    EXPECT_TRUE(Near(Centre(), {1, 0.5f, 0.5f}));
    // Additive adds its colour times alpha.
    AddBox({0, 0, 4}, {0, 0, 1, 0.5f}).sharedMaterial()->blend = BlendMode::Additive;
    Frame();
    // Blue gains 1 * 0.5 on top of the 0.5 already there; red and green gain nothing.
    EXPECT_TRUE(Near(Centre(), {1, 0.5f, 1.0f}));
}

TEST_F(SceneRender, TheSunLightsFacesTurnedTowardsIt) {
    RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f, 1};
    AddCamera();
    MeshRenderer& box = AddBox({0, 0, 5}, {1, 1, 1, 1});
    box.sharedMaterial()->lit = true;
    auto& sun = GameObject::Create("Sun").AddComponent<Light>();
    sun.color = {1, 1, 1, 1};
    sun.intensity = 0.8f;
    struct Case {
        Vector3 euler; // the light travels along its forward axis
        float want;
    };
    // Expected value is ambient plus intensity times the cosine of the angle: 0.2 + 0.8 = 1 head
    // on, 0.2 + 0.8 * 0.5 = 0.6 at 60 degrees. From behind the cosine is negative and counts as
    // zero, leaving 0.2.
    const Case cases[] = {
        {{0, 0, 0}, 1.0f},   // from behind the camera: the face turned to it gets it all
        {{0, 180, 0}, 0.2f}, // from behind the box: ambient only
        {{0, 60, 0}, 0.6f},  // 60 degrees off: half
    };
    for (const Case& c : cases) {
        sun.transform().SetEulerAngles(c.euler);
        Frame();
        EXPECT_NEAR(Centre().r, c.want, 0.03f) << "sun yaw " << c.euler.y;
    }
}

TEST_F(SceneRender, TextureOffsetOfASharedMaterialMovesEveryUser) {
    AddCamera();
    auto mat = Materials::Shared("Halves");
    mat->lit = false;
    mat->mainTexture = HalfAndHalf();
    for (float x : {-1.2f, 1.2f}) {
        auto& q = GameObject::Create("Quad");
        q.transform().SetPosition({x, 0, 3});
        // Both quads hold the same material pointer, so one later change to it has to show on
        // both.
        q.AddComponent<MeshRenderer>(PrimitiveDesc{PrimitiveType::Quad}, mat);
    }
    // Both columns fall in the left half of their quad, which shows red while the offset is zero.
    const int leftQuadLeft = kWidth / 2 - 38, rightQuadLeft = kWidth / 2 + 24;
    Frame();
    EXPECT_TRUE(Near(At(leftQuadLeft, kHeight / 2), {1, 0, 0}));
    EXPECT_TRUE(Near(At(rightQuadLeft, kHeight / 2), {1, 0, 0}));
    // Half a texture width moves the sampled coordinate into the other texel: 0.2 becomes 0.7,
    // which is blue.
    mat->mainTextureOffset = {0.5f, 0};
    Frame();
    EXPECT_TRUE(Near(At(leftQuadLeft, kHeight / 2), {0, 0, 1}));
    EXPECT_TRUE(Near(At(rightQuadLeft, kHeight / 2), {0, 0, 1}));
    // Scale 2 repeats the image: the left quarter is red, the next blue.
    mat->mainTextureOffset = {0, 0};
    // The coordinate is doubled, so 0.2 reads 0.4 and stays red, while 0.4 reads 0.8 and turns
    // blue. The offset is zeroed first so that only the scale acts.
    mat->mainTextureScale = {2, 1};
    Frame();
    EXPECT_TRUE(Near(At(rightQuadLeft, kHeight / 2), {1, 0, 0}));
    EXPECT_TRUE(Near(At(rightQuadLeft + 6, kHeight / 2), {0, 0, 1}));
}

TEST_F(SceneRender, SecondCameraDrawsIntoItsViewportInDepthOrder) {
    // The scene has no objects, so the colours seen are the two cameras' backgrounds.
    AddCamera({0, 0, 0}, {0, 0, 0.5f, 1});
    Camera& inset = AddCamera({0, 0, 0}, {0, 1, 0, 1});
    // Fractions of the screen: the left half at full height. The samples at one quarter and three
    // quarters of the width lie inside and outside it.
    inset.rect = {0, 0, 0.5f, 1};
    // A higher depth draws later, which puts the inset on top of the full-screen camera.
    inset.depth = 1;
    Frame();
    EXPECT_TRUE(Near(At(kWidth / 4, kHeight / 2), {0, 1, 0}));
    EXPECT_TRUE(Near(At(3 * kWidth / 4, kHeight / 2), {0, 0, 0.5f}));
    inset.depth = -1; // now the full-screen camera draws over it
    Frame();
    EXPECT_TRUE(Near(At(kWidth / 4, kHeight / 2), {0, 0, 0.5f}));
}

TEST_F(SceneRender, MotionBlurBlendsWithThePreviousFrame) {
    Camera& cam = AddCamera();
    MeshRenderer& box = AddBox({0, 0, 5}, {1, 0, 0, 1});
    auto& blur = cam.gameObject().AddComponent<MotionBlur>();
    blur.SetBlurAmount(0.5f);
    Frame();
    EXPECT_TRUE(Near(Centre(), {1, 0, 0})); // the first frame has no history
    box.sharedMaterial()->color = {0, 1, 0, 1};
    Frame();
    EXPECT_TRUE(Near(Centre(), {0.5f, 0.5f, 0}));
    Frame();
    // The history is the blended picture, not the last raw frame: red halves again from 0.5 to
    // 0.25, and green becomes 0.5 + 0.25 = 0.75.
    EXPECT_TRUE(Near(Centre(), {0.25f, 0.75f, 0}));
    blur.SetEnabled(false);
    Frame();
    EXPECT_TRUE(Near(Centre(), {0, 1, 0}));
    box.sharedMaterial()->color = {0, 0, 1, 1};
    blur.SetEnabled(true); // starts afresh: no stale green
    Frame();
    // Had the old history survived, half of this pixel would still be green.
    EXPECT_TRUE(Near(Centre(), {0, 0, 1}));
}

TEST_F(SceneRender, CombinedStaticMeshesDrawOnceAndHideExactly) {
    AddCamera();
    auto& root = GameObject::Create("Fence");
    auto mat = Materials::Shared("Posts");
    mat->lit = false;
    std::vector<MeshRenderer*> posts;
    for (int i = 0; i < 5; ++i) {
        auto& o = GameObject::Create("Post");
        o.transform().SetParent(&root.transform());
        // Posts stand at x -2 to 2, so index 2 is in the centre of the picture.
        o.transform().SetPosition({-2.0f + static_cast<float>(i), 0, 6});
        o.transform().SetLocalScale({0.5f, 2, 0.5f});
        auto& r = o.AddComponent<MeshRenderer>(PrimitiveDesc{PrimitiveType::Box}, mat);
        r.isStatic = true;
        posts.push_back(&r);
    }
    Frame();
    // Five instances of one box in one draw, then one combined mesh in one draw.
    const int separate = renderer->stats().meshesDrawn;
    const int calls = renderer->stats().drawCalls;
    // A copy, because the next Frame refills the pixel buffer.
    const std::vector<uint8_t> before = pixels;
    ASSERT_EQ(StaticBatch::Combine(root, 0.0f), 5); // one mesh, however far apart
    Frame();
    // Five meshes become one, four fewer. The draw calls stay equal because instancing had already
    // put the posts into a single call.
    EXPECT_EQ(renderer->stats().meshesDrawn, separate - 4);
    EXPECT_EQ(renderer->stats().drawCalls, calls);
    // The same picture, but for a few edge pixels where the transforms round differently.
    int differing = 0;
    for (size_t i = 0; i < pixels.size(); ++i)
        differing += std::abs(int(pixels[i]) - int(before[i])) > 2;
    // Allows under one percent of the colour bytes to differ by more than 2.
    EXPECT_LT(differing, static_cast<int>(pixels.size() / 100));
    // Hiding one source object after combining must remove its part of the mesh and leave its
    // neighbours.
    posts[2]->gameObject().SetActive(false); // the middle post
    Frame();
    EXPECT_TRUE(Near(Centre(), {0, 0, 0}));
    EXPECT_TRUE(Near(At(kWidth / 2 + 14, kHeight / 2), {1, 1, 1})); // the next one is still there
}

TEST_F(SceneRender, ParticlesDrawAsBillboards) {
    AddCamera();
    auto& o = GameObject::Create("Puff");
    o.transform().SetPosition({0, 0, 5});
    auto& ps = o.AddComponent<ParticleSystem>();
    // Nothing is emitted by itself, and zero speed with a point shape keeps an emitted particle at
    // the object's position, so Emit alone decides what is seen.
    ps.SetEmissionRate(0);
    ps.startSpeed = 0;
    ps.startSize = 3;
    ps.shape = ParticleShape::Point;
    auto mat = std::make_shared<Material>();
    mat->lit = false;
    mat->blend = BlendMode::AlphaBlend;
    mat->color = {1, 0.5f, 0, 1};
    ps.SetSharedMaterial(mat);
    Frame();
    EXPECT_TRUE(Near(Centre(), {0, 0, 0}));
    ps.Emit(1);
    Frame();
    EXPECT_TRUE(Near(Centre(), {1, 0.5f, 0}));
    EXPECT_EQ(renderer->stats().particles, 1);
    // Seen from the side, a billboard still faces the camera.
    o.transform().SetPosition({5, 0, 0});
    // Clear drops the particle from the old place, and Emit follows the move so that the new one
    // starts at x 5, straight ahead after the camera's 90 degree yaw.
    ps.Clear();
    ps.Emit(1);
    scene().Find("Camera")->transform().SetEulerAngles({0, 90, 0});
    Frame();
    EXPECT_TRUE(Near(Centre(), {1, 0.5f, 0}));
}

TEST_F(SceneRender, UnusedTexturesAndMeshesLeaveTheGpu) {
    AddCamera();
    MeshRenderer& box = AddBox({0, 0, 5}, {1, 1, 1, 1});
    Textures::RegisterGenerator("Texture/Temp", [](const std::string& n) {
        return procedural::Checker(n, 8, 2, {1, 1, 1, 1}, {0, 0, 0, 1});
    });
    box.sharedMaterial()->mainTexture = Textures::Load("Texture/Temp");
    PrimitiveDesc fine{PrimitiveType::Sphere};
    fine.segments = 33;
    auto& ball = GameObject::Create("Ball");
    ball.transform().SetPosition({1, 0, 5});
    // The ball shares the box's material, so the two objects use one texture but two meshes. That
    // gives the drops of 1 and 2 expected below.
    ball.AddComponent<MeshRenderer>(fine, box.sharedMaterial());
    Frame();
    const size_t textures = renderer->textureCount(), meshes = renderer->meshCount();
    GameObject::Destroy(&box.gameObject());
    GameObject::Destroy(&ball);
    // The order matters: this frame runs after the objects are destroyed, so they no longer hold
    // the assets when the unload calls look for unused ones. One more frame follows before the GPU
    // counts are read.
    Frame();
    Textures::UnloadUnused();
    Primitives::UnloadUnused();
    Frame();
    EXPECT_EQ(renderer->textureCount(), textures - 1);
    EXPECT_EQ(renderer->meshCount(), meshes - 2);
}

TEST_F(SceneRender, GlesContextDrawsTheSame) {
    Gfx& gles = Context(true);
    // Declared ahead of the assertion, which returns from the test on failure; the destructor
    // makes the usual context current again on that path too, so later tests draw into the right
    // one.
    struct Restore {
        ~Restore() { Context(false).window->MakeCurrent(); }
    } restore;
    ASSERT_TRUE(gles.renderer) << "no GLES 3.0 context: " << gles.error;
    gles.window->MakeCurrent();
    AddCamera();
    AddBox({0, 0, 5}, {0, 1, 0, 1});
    // Does the work of Frame by hand with the other renderer, then stores the result in pixels,
    // where Centre and At look.
    SceneManager::Step();
    gles.renderer->Render(scene(), kWidth, kHeight);
    pixels = gles.renderer->ReadPixels();
    EXPECT_TRUE(Near(Centre(), {0, 1, 0}));
    EXPECT_TRUE(Near(At(2, 2), {0, 0, 0}));
}
