// The scenery's small effects in a real scene: the frame-rate overlay's figure and its span, the sky
// chosen by index (or left alone), the colliders a small device goes without, leaves that destroy what
// they hit (real particle collisions through the physics world), and the tutorial's particles kept
// under the ring's screen position by the tutorial camera.
#include "GameState.hpp"
#include "engine/app/EngineModules.hpp"
#include "engine/core/Device.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Screen.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Textures.hpp"
#include "scenery/CUpdateSkyTexture.hpp"
#include "scenery/ChangeParticleCoordinate.hpp"
#include "scenery/DestroyHorseCollide.hpp"
#include "scenery/DestroyLeaves.hpp"
#include "scenery/FPSDisplay.hpp"
#include "scenery/SceneryRules.hpp"
#include "scenery/SceneryTextures.hpp"

#include "support/TestServices.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using eng::GameObject;
using eng::Vector3;

// The tests create their objects straight in the active scene and step it by hand, without loading
// a scene of their own. The services are a member, so they are destroyed only after TearDown has
// reset the engine.
class SmallEffects : public ::testing::Test {
protected:
    void SetUp() override {
        eng::ResetEngine();
        ResetGameState();
        services.emplace();
        eng::RegisterEngineModules();
    }
    void TearDown() override {
        eng::ResetEngine();
        ResetGameState();
        // A test may install its own device for the whole program, so it is cleared here to keep
        // its memory sizes out of the tests that follow.
        eng::Device::Set(nullptr);
    }
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            eng::SceneManager::Active().Step();
    }
    std::optional<TestServices> services;
};

TEST_F(SmallEffects, TheFrameRateOverlayShowsEachTwoSecondSpanWithTheMemorySizes) {
    auto device = std::make_shared<eng::TestDevice>();
    device->systemMemoryMB = 3800;
    device->graphicsMemoryMB = 512;
    eng::Device::Set(device);
    // The rate is cut to one decimal, 59.94 to 59.9, and each size is padded to six columns after
    // its label, so 3800 and 512 end at the same width.
    EXPECT_EQ(FPSDisplay::Text(59.94, 3800, 512), "59.9\n  memory  3800\n graphics   512");

    auto& fps = GameObject::Create("FPSDisplay").AddComponent<FPSDisplay>();
    Step();
    ASSERT_TRUE(fps.textFrame);
    EXPECT_FALSE(fps.shown()) << "hidden until F3";
    // Hidden, it counts but writes nothing (a race frame takes no heap for it).
    fps.time = 90.0;
    // Three seconds after the span's start at 90, so past its two-second length: the span has to
    // end here although nothing is shown.
    fps.Tick(93.0);
    EXPECT_EQ(fps.textFrame->text(), "");
    EXPECT_EQ(fps.count, 0) << "a hidden span ends all the same";
    fps.textFrame->SetEnabled(true);
    // Count and start time are set by hand so that the next span begins at exactly 100 with no
    // frames in it, whatever the ticks before have left.
    fps.count = 0;
    fps.time = 100.0;
    // 30 frames a second of real time: nothing until the span is complete, then its rate.
    for (int i = 1; i < 60; ++i)
        fps.Tick(100.0 + i / 30.0);
    // The last of the 59 ticks comes at about 101.97, still short of the two seconds.
    EXPECT_EQ(fps.textFrame->text(), "");
    // The sixtieth tick lands on the full span: 60 frames over 2.0 seconds give 30.0.
    fps.Tick(102.0);
    EXPECT_EQ(fps.textFrame->text(), "30.0\n  memory  3800\n graphics   512");
    EXPECT_EQ(fps.count, 0);
    // A slow span (7 frames of 0.3 s) reads as such, and the next span starts at its end.
    for (int i = 1; i <= 7; ++i)
        fps.Tick(102.0 + 0.3 * i);
    // Six ticks reach only 1.8 s; the seventh ends the span at 2.1 s, and 7 / 2.1 is 3.33, shown
    // as 3.3.
    EXPECT_EQ(fps.textFrame->text(), "3.3\n  memory  3800\n graphics   512");
    // The new span starts at the tick that ended the old one, 104.1, and not at 102 plus two
    // seconds.
    EXPECT_NEAR(fps.time, 104.1, 1e-9);
    EXPECT_EQ(fps.count, 0);
}

TEST_F(SmallEffects, TheSkyOfTheIndexGoesOnTheRendererAndAnIndexOutsideTheListLeavesIt) {
    scenery_textures::EnsureRegistered();
    // The component gets the list itself, one path for each of the nine skies, so 8 is the last
    // index it can use.
    std::vector<std::string> skies;
    for (int i = 0; i < scenery::SKY_COUNT; ++i)
        skies.push_back(scenery::SkyTexturePath(i));
    struct Case {
        int index;
        const char* texture;
    };
    // "kept" is a marker and not a path. For 9 and -1 SkyTexturePath would answer with the first
    // sky, while the component leaves the material as it was.
    const Case cases[] = {{0, "Texture/Sky/sky01"},
                          {8, "Texture/Sky/sky09"},
                          {4, "Texture/Sky/sky05"},
                          {9, "kept"},
                          {-1, "kept"},
                          {40, "kept"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        auto material = std::make_shared<eng::Material>("Sky");
        // The starting sky, sky03, is none of the textures that the valid indices ask for, so a
        // renderer left untouched cannot pass for one that was changed.
        material->mainTexture = eng::Textures::Load("Texture/Sky/sky03");
        GameObject& sky = GameObject::Create("Sky");
        sky.AddComponent<eng::MeshRenderer>(eng::PrimitiveDesc{eng::PrimitiveType::Sphere}, material);
        sky.AddComponent<CUpdateSkyTexture>(skies, c.index);
        Step();
        const std::string want = std::string(c.texture) == "kept" ? "Texture/Sky/sky03" : c.texture;
        EXPECT_EQ(material->mainTexture->name(), want);
        GameObject::Destroy(&sky);
    }
}

TEST_F(SmallEffects, ASmallDeviceGoesWithoutTheListedCollidersAndOthersKeepThem) {
    for (bool small : {true, false}) {
        SCOPED_TRACE(small);
        // Handles are kept instead of pointers because the objects may be destroyed during the
        // step; a handle then reads as null.
        std::vector<eng::Handle<GameObject>> collide;
        for (const char* name : {"HeadCollide", "TailCollide"}) {
            GameObject& o = GameObject::Create(name);
            o.AddComponent<eng::BoxCollider>();
            collide.emplace_back(&o);
        }
        // This one has a collider too but is not in the list, so it must survive in both rounds.
        GameObject& keep = GameObject::Create("BodyCollide");
        keep.AddComponent<eng::BoxCollider>();
        GameObject::Create("Horse").AddComponent<DestroyHorseCollide>(small, collide);
        Step();
        for (auto& h : collide)
            EXPECT_EQ(h.get() == nullptr, small);
        EXPECT_NE(GameObject::Find("BodyCollide"), nullptr);
        for (auto& h : collide)
            if (h) GameObject::Destroy(h.get());
        // What is left is destroyed and the scene stepped once more, so that the next round's
        // search by name cannot find this round's body.
        GameObject::Destroy(&keep);
        Step();
    }
}

TEST_F(SmallEffects, LeavesDestroyWhatTheyHitInTheirMaskAndPassWhatIsNot) {
    GameObject& target = GameObject::Create("Flowers");
    target.transform().SetPosition({0, -3, 0});
    target.AddComponent<eng::BoxCollider>(Vector3(6, 1, 6));
    // The two boxes are alike except for place and layer. They stand 20 units apart, so each
    // tree's leaves can only come down on the box below it.
    target.SetLayer(9);
    GameObject& other = GameObject::Create("Bench");
    other.transform().SetPosition({20, -3, 0});
    other.AddComponent<eng::BoxCollider>(Vector3(6, 1, 6));
    other.SetLayer(10);
    for (float x : {0.0f, 20.0f}) {
        GameObject& tree = GameObject::Create("Leaves");
        tree.transform().SetPosition({x, 0, 0});
        auto& leaves = tree.AddComponent<eng::ParticleSystem>();
        leaves.startSpeed = 0.0f; // they fall
        leaves.gravityModifier = 1.0f;
        leaves.SetEmissionRate(40.0f);
        // The mask holds one bit per layer: bit 9 takes in the flowers and leaves out the bench on
        // layer 10.
        leaves.collisionMask = 1u << 9;
        tree.AddComponent<DestroyLeaves>();
    }
    eng::Handle<GameObject> hit(&target), missed(&other);
    // The frames must suffice for leaves to be emitted, fall about three units from rest and touch
    // the box.
    Step(120);
    EXPECT_FALSE(hit) << "the leaves fell on a collider of their mask";
    EXPECT_TRUE(missed) << "a collider outside the mask is passed through";
}

TEST_F(SmallEffects, TheTutorialParticlesStayUnderTheRingOnScreen) {
    eng::Screen::SetSize(800, 480);
    GameObject& camObject = GameObject::Create("cameraTutorial");
    auto& camera = camObject.AddComponent<eng::Camera>();
    GameObject& effect = GameObject::Create("RingEffect");
    GameObject& ring = GameObject::Create("textureRing");
    ring.transform().SetParent(&effect.transform(), false);
    // The ring's x and y are shares of the screen: 0.25 of 800 is 200 and 0.75 of 480 is 360, the
    // pixels expected below.
    ring.transform().SetPosition({0.25f, 0.75f, 6.0f});
    GameObject& particles = GameObject::Create("particleRing");
    particles.transform().SetParent(&effect.transform(), false);
    particles.transform().SetPosition({1, 1, 12});
    auto& follow = effect.AddComponent<ChangeParticleCoordinate>();
    // Only the camera is handed over; the ring and the particles are children of the object that
    // carries the component.
    follow.oCameraTutorial = eng::Handle<eng::Camera>(&camera);
    Step();
    Vector3 s = camera.WorldToScreenPoint(particles.transform().position());
    EXPECT_NEAR(s.x, 200.0f, 0.5f);
    EXPECT_NEAR(s.y, 360.0f, 0.5f);
    EXPECT_NEAR(s.z, 12.0f, 1e-3f) << "at the depth it had";

    // Moved onto another control, the ring carries the particles in the same frame.
    ring.transform().SetPosition({0.9f, 0.1f, 6.0f});
    Step();
    s = camera.WorldToScreenPoint(particles.transform().position());
    EXPECT_NEAR(s.x, 720.0f, 0.5f);
    EXPECT_NEAR(s.y, 48.0f, 0.5f);
    EXPECT_NEAR(s.z, 12.0f, 1e-3f);

    // Behind the camera they come to the default depth in front of it.
    particles.transform().SetPosition({0, 0, -5});
    Step();
    EXPECT_NEAR(camera.WorldToScreenPoint(particles.transform().position()).z,
                ChangeParticleCoordinate::kDefaultDepth, 1e-3f);
}

} // namespace
