// The player's hooves in a real straight race on the device: the gait loop on grass, the same gait in
// water or sand while the horse's body touches a water or sand range (real contacts through the physics
// world), back on grass once it leaves; and a change of gait while in a pit keeps the pit's ground.
#include "AudioPlayerEnv.hpp"

#include "common/CGameObjectLayer.hpp"
#include "common/CommonData.hpp"
#include "common/RaceContext.hpp"
#include "horse/CHorse.hpp"
#include "horse/CHorseLineUp.hpp"
#include "player/CHorseAnimation.hpp"
#include "progress/ChooseLevelState.hpp"
#include "progress/LevelInformation.hpp"
#include "scenes/HeadlessRace.hpp"
#include "services/GameServices.hpp"

#include "engine/physics/BoxCollider.hpp"

#include <map>

namespace {

using audio_test::AudioPlayerTest;
using S = EuHorseSound;

const std::map<S, std::string> kGaitClip{{S::enum_horse_walk, "Audio/walk"},
                                         {S::enum_horse_jogging, "Audio/run2"},
                                         {S::enum_horse_run, "Audio/run4"},
                                         {S::enum_horse_jump, "Audio/jump"}};

class HoofGroundTest : public AudioPlayerTest {
protected:
    void SetUp() override {
        AudioPlayerTest::SetUp();
        game::Services().fileData.bMusic = false;
        game::Services().levelInformation.Init();
        game::Services().chooseLevel.m_iLevelNum = 1; // a straight level
        headless_race::LoadChosenRace();
        headless_race::UseEmptyCourse();
        headless_race::UseAutoplay();
        Step();
        headless_race::OpenGate();
        eng::GameObject* horse = eng::GameObject::Find(CommonData::m_strPlayerHorse);
        ASSERT_NE(horse, nullptr);
        anim = horse->GetComponentInChildren<CHorseAnimation>();
        ASSERT_NE(anim, nullptr);
        ASSERT_TRUE(RunUntil([&] { return Gait() != nullptr && Source(); }, 300));
    }

    eng::AudioSource* Source() const { return anim->gameObject().GetComponent<eng::AudioSource>(); }
    const std::string* Gait() const {
        auto it = kGaitClip.find(anim->lastPlaySound);
        return it == kGaitClip.end() ? nullptr : &it->second;
    }
    bool RunUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i)
            StepWithPit();
        return done();
    }
    // A frame with the pit (if any) kept under the horse as it runs on.
    void StepWithPit() {
        if (pit) pit->transform().SetPosition(anim->transform().position());
        Step();
    }
    void OpenPit(int layer) {
        pit = &eng::GameObject::Create("Pit");
        pit->SetLayer(layer);
        pit->AddComponent<eng::BoxCollider>(eng::Vector3(8.0f, 3.0f, 8.0f)).SetTrigger(true);
        StepWithPit();
        StepWithPit();
    }
    void ClosePit() {
        eng::GameObject::Destroy(pit);
        pit = nullptr;
        Step(2);
    }
    std::string Playing() const {
        eng::AudioSource* s = Source();
        return s && s->isPlaying() && s->clip() ? s->clip()->name() : "";
    }

    CHorseAnimation* anim = nullptr;
    eng::GameObject* pit = nullptr;
};

TEST_F(HoofGroundTest, TheGaitLoopTakesTheGroundOfThePitTheHorseIsInAndGrassAfterIt) {
    struct Case {
        int layer;
        const char* suffix;
    };
    const Case cases[] = {{CGameObjectLayer::GAME_LAYER_WATER_TRIGGER_RANGE, "_water"},
                          {CGameObjectLayer::GAME_LAYER_SAND_TRIGGER_RANGE, "_sand"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suffix);
        ASSERT_TRUE(RunUntil([&] { return Gait() && Playing() == *Gait(); }, 120)) << Playing();
        OpenPit(c.layer);
        ASSERT_NE(Gait(), nullptr);
        EXPECT_EQ(Playing(), *Gait() + c.suffix);
        EXPECT_TRUE(Source()->audible());
        ClosePit();
        ASSERT_NE(Gait(), nullptr);
        EXPECT_EQ(Playing(), *Gait());
    }
}

TEST_F(HoofGroundTest, AChangeOfGaitInWaterPlaysTheNewGaitInWaterAndTheJumpKeepsItsTakeOff) {
    OpenPit(CGameObjectLayer::GAME_LAYER_WATER_TRIGGER_RANGE);
    ASSERT_NE(Gait(), nullptr);
    const S first = anim->lastPlaySound;
    ASSERT_NE(first, S::enum_horse_jump);
    CHorse* horse = game::Race().m_pInstanHorse->Horse(game::Race().m_AiCount);
    ASSERT_NE(horse, nullptr);
    horse->m_bJump = true; // a take-off in the water
    ASSERT_TRUE(RunUntil([&] { return anim->lastPlaySound == S::enum_horse_jump; }, 30));
    EXPECT_EQ(Playing(), "Audio/jump_water");
    EXPECT_FALSE(Source()->loop());
    // Out of the pit in mid-air: the jump plays on; the gait after the landing is on grass.
    ClosePit();
    EXPECT_EQ(Playing(), "Audio/jump_water");
    ASSERT_TRUE(RunUntil([&] { return anim->lastPlaySound != S::enum_horse_jump; }, 180));
    ASSERT_NE(Gait(), nullptr);
    EXPECT_EQ(Playing(), *Gait());
    EXPECT_TRUE(Source()->loop());
}

TEST_F(HoofGroundTest, SoundOffSilencesTheHoovesInAPitAndTheyComeBackOnItsGround) {
    OpenPit(CGameObjectLayer::GAME_LAYER_SAND_TRIGGER_RANGE);
    ASSERT_FALSE(Playing().empty());
    game::Services().fileData.bSound = false;
    StepWithPit();
    EXPECT_EQ(Playing(), "");
    game::Services().fileData.bSound = true;
    StepWithPit();
    ASSERT_NE(Gait(), nullptr);
    EXPECT_EQ(Playing(), *Gait() + "_sand");
}

} // namespace
