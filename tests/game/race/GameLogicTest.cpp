// The race loop: creation and first frame, the two course-refresh cadences, the run-sound volume rule
// and both wrong-way rules.
#include "RaceLoopEnv.hpp"
#include "common/RaceContext.hpp"
#include "engine/gui/GuiComponents.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Random.hpp"
#include "engine/input/Input.hpp"
#include "horse/IAiHorseActor.hpp"
#include "platform/Platform.hpp"
#include "progress/CFileData.hpp"
#include "race/CHorseBars.hpp"
#include "services/GameServices.hpp"
#include "support/ScriptedActivity.hpp"

#include <cmath>
#include <vector>

namespace {

using eng::Vector3;
using race_test::MakeLevel;

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class GameLogicTest : public race_test::RaceLoopTest {};

// ---- creation and the first frame ----------------------------------------------------------------------

TEST_F(GameLogicTest, CreationFixesHorseCountsAndTrackKind) {
    // personCount includes the player: 7 persons make 6 AI horses, and m_iHorseCount adds the
    // player back to give 7.
    struct Case {
        EuSiteType site;
        int personCount;
        int aiCount;
        EuMatchSite matchSite;
        bool refreshRing, refreshLine;
    };
    const Case cases[] = {
        {EuSiteType::enum_sitetype_ring, 7, 6, EuMatchSite::enum_ring_site, true, false},
        {EuSiteType::enum_sitetype_line, 4, 3, EuMatchSite::enum_line_site, false, true},
        {EuSiteType::enum_sitetype_lineAI, 1, 0, EuMatchSite::enum_line_site, false, true},
        {EuSiteType::enum_sitetype_null, 3, 2, EuMatchSite::enum_null, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.site));
        ResetWorld();
        game::Race().m_euMatchSite = EuMatchSite::enum_ring_site; // left over from an earlier race
        CreateLoop(c.site, c.personCount);
        EXPECT_EQ(game::Race().m_AiCount, c.aiCount);
        EXPECT_EQ(game::Race().m_iHorseCount, c.aiCount + 1);
        EXPECT_EQ(game::Race().m_euMatchSite, c.matchSite);
        // The refresh rule is a pointer to a member function picked at creation. A null site
        // matches neither, so both comparisons are false there.
        EXPECT_EQ(loop->delegateRefreshTool == &GameLogic::RefreshToolRing, c.refreshRing);
        EXPECT_EQ(loop->delegateRefreshTool == &GameLogic::RefreshToolLine, c.refreshLine);
        EXPECT_EQ(GameLogic::instance.get(), loop);
        EXPECT_TRUE(eng::Input::multiTouchEnabled());
    }
}

TEST_F(GameLogicTest, CreationSendsTheEntryEventWithTheOneBasedLevel) {
    auto activity = std::make_shared<ScriptedActivity>();
    // Must be in place before the component is added, since the event goes out during creation.
    game::Services().platform.currentActivity = activity;
    game::Services().levelInformation.arrLevel[11] = MakeLevel(EuSiteType::enum_sitetype_ring, 1200, 2);
    game::Services().chooseLevel.m_iLevelNum = 11;
    eng::SceneManager::Active().CreateObject("GameLogic").AddComponent<GameLogic>();
    const auto calls = activity->CallsOf("flurryEvent_TodayEntryLevelAndRestart");
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].args.size(), 1u);
    // The level number is a zero-based index, 11 here, while the event carries 12.
    EXPECT_EQ(std::get<int>(calls[0].args[0]), 12);
}

TEST_F(GameLogicTest, ARaceSceneOpenedWithoutTheMenusLoadsTheTableAndRacesLevelThree) {
    // An empty level table stands for a scene started directly. Creation then loads the table
    // itself and replaces the chosen level, here 40, with index 2.
    game::Services().levelInformation.arrLevel.clear();
    game::Services().chooseLevel.m_iLevelNum = 40;
    eng::SceneManager::Active().CreateObject("GameLogic").AddComponent<GameLogic>();
    ASSERT_TRUE(game::Services().levelInformation.IsLoaded());
    EXPECT_EQ(game::Services().chooseLevel.m_iLevelNum, 2);
    EXPECT_EQ(game::Race().m_AiCount, game::Services().levelInformation.arrLevel[2].sPersonCount - 1);
}

TEST_F(GameLogicTest, SmallPhonesDisableEffectsForGood) {
    game::Services().fileData.euPhoneConfiguration = EuPhoneConfiguration::enum_config_smallphone;
    CreateLoop(EuSiteType::enum_sitetype_ring);
    EXPECT_TRUE(GameLogic::bDisableEffect);
    // A later race on a normal configuration does not set it back.
    game::Services().fileData.euPhoneConfiguration = EuPhoneConfiguration::enum_config_normal;
    // Destroy takes effect by the next Step, so the old loop is gone before the second one is
    // made.
    eng::GameObject::Destroy(&loop->gameObject());
    Step();
    eng::SceneManager::Active().CreateObject("GameLogic").AddComponent<GameLogic>();
    // The flag is static and is set but not cleared at creation, so it outlives the loop that set
    // it.
    EXPECT_TRUE(GameLogic::bDisableEffect);
}

TEST_F(GameLogicTest, TextureShuffleSwapsRandomEntriesWithTheLast) {
    // The same seed draws the same three indices, so the shuffle is reproducible.
    std::vector<eng::TexturePtr> textures;
    for (int i = 0; i < 6; ++i)
        textures.push_back(std::make_shared<eng::Texture>("t" + std::to_string(i), 1, 1));
    eng::Random::InitState(99);
    std::vector<eng::TexturePtr> expected = textures;
    // Range with integers leaves out its upper end, so the draw is 0 to 5 and a valid index.
    // Drawing 5 swaps the last entry with itself.
    for (int i = 0; i < 3; ++i)
        std::swap(expected[static_cast<size_t>(eng::Random::Range(0, 6))], expected.back());

    // Seeding again right before the loop is made gives it the draws used above. Any other random
    // draw added between here and the shuffle would break the match.
    eng::Random::InitState(99);
    UseLevel(MakeLevel(EuSiteType::enum_sitetype_ring, 1200, 1));
    // Creation work is held back until EndBuild, which leaves room to hand over the textures
    // before they are shuffled. Without this pair the shuffle would run before the list is set.
    eng::SceneManager::Active().BeginBuild();
    auto& logic = eng::SceneManager::Active().CreateObject("GameLogic").AddComponent<GameLogic>();
    logic.m_arrTexture = textures;
    eng::SceneManager::Active().EndBuild();
    EXPECT_EQ(logic.m_arrTexture, expected);
}

TEST_F(GameLogicTest, FirstFrameLinesUpBehindTheGateOrTheDefaultPlace) {
    struct Case {
        bool gate;
        Vector3 gatePos;
        float expectX;
    };
    // Without a gate the player's parent stands at x 121; with one it takes the gate's x, 118. The
    // gate's z of -93 is not used, so z is -102.7 both times.
    for (const Case& c : {Case{false, {}, 121.0f}, Case{true, {118.0f, 1.5f, -93.0f}, 118.0f}}) {
        SCOPED_TRACE(c.gate);
        ResetWorld();
        CreateLoop(EuSiteType::enum_sitetype_ring);
        // A state other than raceBefore, so the check below proves that the first frame sets it.
        game::Race().m_euRaceState = EuRaceState::racePause;
        if (c.gate) {
            // The gate builds its "go" prompt from the shipped layout, which holds GUI elements.
            eng::RegisterGuiComponents();
            auto& gate = eng::SceneManager::Active().CreateObject("HorseBars");
            gate.transform().SetPosition(c.gatePos);
            gate.AddComponent<CHorseBars>();
        }
        Step();
        EXPECT_EQ(game::Race().m_euRaceState, EuRaceState::raceBefore);
        ASSERT_NE(loop->m_InstanHorse, nullptr);
        EXPECT_NE(dynamic_cast<CInstantiateHorseTask*>(loop->m_InstanHorse.get()), nullptr);
        // The race context holds a plain pointer to the line-up the loop owns. It is good for as
        // long as the loop lives.
        EXPECT_EQ(game::Race().m_pInstanHorse, loop->m_InstanHorse.get());
        const Vector3 parent = PlayerTs().parent()->position();
        EXPECT_FLOAT_EQ(parent.x, c.expectX);
        EXPECT_FLOAT_EQ(parent.z, -102.7f);
        // A race with no AI horse lists only the player, at index 0.
        ASSERT_EQ(loop->m_InstanHorse->m_arrHorse.size(), 1u);
        EXPECT_EQ(loop->m_InstanHorse->Horse(0), &PlayerHorse());
        EXPECT_EQ(loop->m_InstanHorse->HorsePos(0), &PlayerTs());
        EXPECT_EQ(pool->initCount, 1);
    }
}

TEST_F(GameLogicTest, FirstFramePicksThePaceMakersOnce) {
    struct CountPicks : IAiPaceMakers {
        int picks = 0;
        void InitActor() override { ++picks; }
    };
    auto counter = std::make_shared<CountPicks>();
    // The counter has to be in the slot before the first frame, which is when the pick is made.
    IAiPaceMakers::Slot().FillWithNull(counter, "counts the picks");
    // The reference stays valid because the local shared pointer keeps the counter alive to the
    // end of the test.
    int& picks = counter->picks;
    CreateLoop(EuSiteType::enum_sitetype_line);
    // Three frames but one pick: the line-up work belongs to the first frame and must not repeat.
    Step(3);
    EXPECT_EQ(picks, 1);
    EXPECT_NE(dynamic_cast<CInstantiateHorseTime*>(loop->m_InstanHorse.get()), nullptr);
}

TEST_F(GameLogicTest, DestroyingTheLoopWithdrawsItsLineUpAndInstance) {
    CreateLoop(EuSiteType::enum_sitetype_ring);
    Step();
    ASSERT_NE(game::Race().m_pInstanHorse, nullptr);
    eng::GameObject::Destroy(&loop->gameObject());
    Step();
    // The loop owned the line-up, so a pointer left here would dangle for whoever reads the race
    // context next.
    EXPECT_EQ(game::Race().m_pInstanHorse, nullptr);
    EXPECT_FALSE(GameLogic::instance);
}

// ---- course refresh ------------------------------------------------------------------------------------

struct RefreshStep {
    float z;
    int runLength;
    int refreshesSoFar;
};

// Plays each step as exactly one frame: place the player, step the scene, compare the total. Armed
// state and last refresh length carry over from row to row, so the order of the steps matters and
// a row cannot be moved or dropped alone.
void RunRefreshSteps(const std::vector<RefreshStep>& steps, float x,
                     const std::function<void(float, float, int)>& place,
                     const std::function<int()>& refreshes) {
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        place(x, steps[i].z, steps[i].runLength);
        eng::SceneManager::Step();
        EXPECT_EQ(refreshes(), steps[i].refreshesSoFar);
    }
}

TEST_F(GameLogicTest, RingRefreshesOncePerCurveAfterEnoughRunning) {
    CreateLoop(EuSiteType::enum_sitetype_ring);
    StartRacing();
    // A refresh needs three things at once: a place in a curve, a straight ridden since the last
    // refresh, and more than 300 run since then. The row at 500 fails on the length, as 500 - 224
    // is 276.
    const std::vector<RefreshStep> steps = {
        {-92.0f, 1, 0},                       // straight
        {129.0f, 222, 0},                     // still on the straight
        {131.0f, 224, 1},                     // entering the far curve: 224 - (-100) > 300
        {200.0f, 300, 1},                     // once per curve
        {129.0f, 221, 1},                     // turning back into the straight re-arms ...
        {131.0f, 224, 1},                     // ... but 224 - 224 is not more than 300
        {200.0f, 500, 1},  {-129.0f, 820, 1}, // left-hand straight
        {-131.0f, 824, 2},                    // near curve: 824 - 224 > 300
        {-200.0f, 900, 2}, {-130.0f, 950, 2}, // |z| = 130 neither refreshes nor re-arms
        {-131.0f, 960, 2},
    };
    // The x handed in is ignored. The sign of z picks the side instead, 120 for positive z and
    // -120 otherwise.
    RunRefreshSteps(
        steps, 0.0f, [&](float, float z, int r) { PlacePlayer(z > 0 ? 120.0f : -120.0f, z, 0.0f, r); },
        [&] { return pool->createCount; });
    // The run length is stored at a refresh and at no other time, so it stays 824 although the
    // ride went on to 960.
    EXPECT_FLOAT_EQ(loop->fLastRefreshToolLength, 824.0f);
}

TEST_F(GameLogicTest, StraightRefreshesExactlyAtThreeHundredAndEverySixHundred) {
    CreateLoop(EuSiteType::enum_sitetype_line);
    StartRacing();
    // Refreshes fall on a run length of exactly 300, 900, 1500 and so on. Arming is looked at
    // after the refresh test within a frame: at 2100 the rule is still disarmed from 1500 and
    // gives nothing, then the 600 run since re-arms it, and 2700 refreshes again.
    const std::vector<RefreshStep> steps = {
        {0, 299, 0},  {0, 300, 1},  {0, 300, 1}, // standing on 300 refreshes once
        {0, 310, 1},                             // not re-armed: 310 - 300 is not more than 10
        {0, 311, 1},                             // re-armed
        {0, 899, 1},  {0, 901, 1},               // stepping over 900 gives nothing
        {0, 1500, 2}, {0, 2100, 2},              // not re-armed since 1500 in this frame
        {0, 2700, 3},
    };
    RunRefreshSteps(
        steps, 121.0f, [&](float x, float z, int r) { PlacePlayer(x, z, 0.0f, r); },
        [&] { return pool->createCount; });
}

TEST_F(GameLogicTest, NothingRefreshesUnlessRacingAndTheEndHidesTheCourse) {
    CreateLoop(EuSiteType::enum_sitetype_line);
    Step();
    // A run length of 300 would refresh at once in a race, so the zero count below is due to the
    // state alone.
    PlacePlayer(121.0f, 0.0f, 0.0f, 300);
    for (EuRaceState s :
         {EuRaceState::raceBefore, EuRaceState::racePause, EuRaceState::raceWaitControlTypeSelect})
        game::Race().m_euRaceState = s, Step();
    EXPECT_EQ(pool->createCount, 0);
    EXPECT_EQ(pool->inactiveCount, 0);
    game::Race().m_euRaceState = EuRaceState::raceEnd;
    Step(2);
    EXPECT_EQ(pool->createCount, 0);
    // Hiding is repeated in each frame of raceEnd, hence 2 after two frames.
    EXPECT_EQ(pool->inactiveCount, 2);
}

// ---- run sound ------------------------------------------------------------------------------------------

TEST_F(GameLogicTest, VolumeFallsWithTheDistanceToTheNearestAiHorse) {
    struct Case {
        int d;
        float volume;
    };
    // Full volume below 30, then 0.006 * (196 - d): 100 gives 0.576 and 196 gives 0. The function
    // itself does not clamp, so 65535 comes out at -392.034.
    const Case cases[] = {{0, 1.0f},     {29, 1.0f},  {30, 0.996f},
                          {100, 0.576f}, {196, 0.0f}, {65535, -392.034f}};
    for (const Case& c : cases)
        EXPECT_NEAR(GameLogic::RunSoundVolume(c.d), c.volume, 1e-4f) << "d = " << c.d;
}

TEST_F(GameLogicTest, RunSoundVolumeFollowsTheNearestAiHorseAndIsClampedBySource) {
    struct Case {
        std::vector<int> aiLengths;
        int player;
        float volume;
    };
    // The distance is the absolute difference in run length, and the smallest one counts. In the
    // first case 500, 429 and 300 lie 100, 29 and 100 from the player at 400, so 29 decides. A
    // lone horse at 1000 is 600 away, which works out at -2.424 and is heard as 0.
    const Case cases[] = {
        {{500, 429, 300}, 400, 1.0f},   // nearest is 29 away (behind counts too)
        {{700, 370}, 400, 0.996f},      // 30
        {{100, 500, 900}, 400, 0.576f}, // 100
        {{1000}, 400, 0.0f},            // far away: the source clamps below 0
        {{}, 400, 0.0f},                // no AI horse: 65535
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aiLengths.size());
        ResetWorld();
        // One more than the AI horses, for the player. An empty list therefore makes a race of
        // one.
        CreateLoop(EuSiteType::enum_sitetype_line, static_cast<int>(c.aiLengths.size()) + 1);
        StartRacing();
        SetAiRunLengths(c.aiLengths);
        PlacePlayer(121.0f, 0.0f, 0.0f, c.player);
        Step();
        ASSERT_TRUE(loop->m_oRunSource);
        EXPECT_NEAR(loop->m_oRunSource->volume(), c.volume, 1e-4f);
    }
}

TEST_F(GameLogicTest, RunSoundLoopsWhileRacingAndRestartsFromItsStartAfterAPause) {
    eng::PcmData pcm;
    pcm.bytes.assign(22050 * 2 * 4, 0); // 4 s of silence
    sounds->runClip = eng::AudioClip::FromPcm("horseRun", pcm);
    CreateLoop(EuSiteType::enum_sitetype_line, 2);
    StartRacing();
    SetAiRunLengths({0});
    // Player and AI horse are level, so the distance is 0 and the sound plays at full volume.
    PlacePlayer(121.0f, 0.0f, 0.0f, 0);
    Step();
    eng::AudioSource& source = *loop->m_oRunSource;
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(source.loop());
    EXPECT_EQ(source.clip(), sounds->runClip);
    Step(60);
    // Well past the 0.1 allowed after the pause, so that a sound that merely resumed could not
    // pass for one that started over.
    EXPECT_GT(source.time(), 0.5f);

    game::Race().m_euRaceState = EuRaceState::racePause;
    Step();
    EXPECT_FALSE(source.isPlaying());
    // The flag is set during the pause, ready for the next racing frame to play the sound from its
    // start.
    EXPECT_TRUE(loop->bPlayRunSound);
    game::Race().m_euRaceState = EuRaceState::racing;
    Step();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_LT(source.time(), 0.1f);
}

TEST_F(GameLogicTest, NoRunSoundWhenSoundIsOff) {
    eng::PcmData pcm;
    pcm.bytes.assign(22050 * 2, 0);
    // A real clip is supplied so that the silence can be put down to the sound setting and not to
    // a missing sound.
    sounds->runClip = eng::AudioClip::FromPcm("horseRun", pcm);
    game::Services().fileData.bSound = false;
    CreateLoop(EuSiteType::enum_sitetype_line, 2);
    StartRacing();
    Step(5);
    EXPECT_FALSE(loop->m_oRunSource->isPlaying());
}

// ---- wrong way ------------------------------------------------------------------------------------------

TEST_F(GameLogicTest, WrongWayOnTheRing) {
    struct Case {
        float x, z, yaw;
        bool wrong;
    };
    // The edges differ by side. On the right-hand straight 110 and 250 themselves are still
    // allowed, on the left-hand one they already count as wrong. In the curves the heading is
    // measured against one direction, -x in the far curve and +x in the near one: at (120, -130)
    // heading 199 is 109 degrees from +x and passes, while 201 is 111 degrees off and is wrong.
    const Case cases[] = {
        // Right-hand straight, raced toward +z (heading 0): wrong strictly between 110 and 250.
        {120, 0, 0, false},
        {120, 0, 110, false},
        {120, 0, 111, true},
        {120, 0, 180, true},
        {120, 0, 249, true},
        {120, 0, 250, false},
        {120, -129, 300, false},
        // Left-hand straight, raced toward -z (heading 180): wrong from 250 round to 110.
        {-120, 0, 180, false},
        {-120, 0, 111, false},
        {-120, 0, 110, true},
        {-120, 0, 0, true},
        {-120, 0, 250, true},
        {-120, 0, 249, false},
        // Far curve, raced toward -x at the apex: wrong beyond 110 degrees from -x.
        {0, 250, 270, false},
        {0, 250, 0, false},
        {0, 250, 90, true},
        {100, 200, 355, false},
        {0, 250, 19, false},
        {0, 250, 21, true},
        {0, 250, 159, true},
        {0, 250, 161, false},
        // Near curve, raced toward +x at the apex; |z| = 130 counts as a curve.
        {0, -250, 90, false},
        {0, -250, 270, true},
        {120, -130, 0, false},
        {120, -130, 199, false},
        {120, -130, 201, true},
    };
    for (const Case& c : cases) {
        // The forward vector is built from the same yaw, so the two heading arguments cannot
        // contradict each other.
        const Vector3 fwd = eng::math::Euler(0.0f, c.yaw, 0.0f) * eng::math::kForward;
        EXPECT_EQ(GameLogic::IsWrongWayOnRing(c.x, c.z, c.yaw, fwd), c.wrong)
            << "(" << c.x << ", " << c.z << ") heading " << c.yaw;
    }
}

TEST_F(GameLogicTest, WrongWayOnTheStraightShowsAndHidesTheWarning) {
    CreateLoop(EuSiteType::enum_sitetype_line);
    StartRacing();
    struct Case {
        float yaw;
        bool shown;
    };
    // Here the warning starts earlier than on the ring: anything strictly between 90 and 270 is
    // wrong. The cases share one loop, so 270 after 269 also proves that a shown warning is taken
    // down again.
    for (const Case& c : {Case{0, false}, Case{90, false}, Case{91, true}, Case{180, true}, Case{269, true},
                          Case{270, false}, Case{45, false}}) {
        PlacePlayer(121.0f, 50.0f, c.yaw, 143);
        Step();
        EXPECT_EQ(overlays->shown, c.shown) << "heading " << c.yaw;
    }
}

TEST_F(GameLogicTest, RingWarningFollowsTheWayThePlayerRides) {
    CreateLoop(EuSiteType::enum_sitetype_ring);
    StartRacing();
    // Heading 0 on the left-hand straight is against the race. The second placing keeps position
    // and run length and changes the heading alone.
    PlacePlayer(-120.0f, 10.0f, 0.0f, 700);
    Step();
    EXPECT_TRUE(overlays->shown);
    PlacePlayer(-120.0f, 10.0f, 180.0f, 700);
    Step();
    EXPECT_FALSE(overlays->shown);
}

TEST_F(GameLogicTest, PlayerTurnedRoundBehindTheStartLineFacesDownTheTrackAgain) {
    struct Case {
        float x, z, yaw;
        int runLength;
        bool snapped;
    };
    // Each row that is not snapped breaks one of four conditions: heading beyond 90, run length of
    // 0 or less, behind the start line, on the right-hand straight. Heading 91 is turned round
    // although the ring's own warning starts above 110.
    const Case cases[] = {
        {121, -100, 180, -7, true},                               // behind the line, backwards, not yet run
        {121, -100, 180, 0, true},                                // run length 0 still counts
        {121, -100, 91, -7, true},    {121, -100, 90, -7, false}, // not backwards
        {121, -100, 180, 1, false},                               // has run forward
        {121, -92, 180, -7, false},                               // past the line
        {-121, -100, 180, -7, false},                             // left-hand straight
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("heading " + std::to_string(c.yaw) + " run " + std::to_string(c.runLength));
        // A fresh world for each case, since a snapped heading or a shown warning would otherwise
        // leak into the next one.
        ResetWorld();
        CreateLoop(EuSiteType::enum_sitetype_ring);
        StartRacing();
        PlacePlayer(c.x, c.z, c.yaw, c.runLength);
        Step();
        const float yaw = PlayerTs().eulerAngles().y;
        if (c.snapped) {
            // A heading of 0 may be read back as just under 360. Taking the shorter way round
            // turns 359.9999 into 0.0001, which passes.
            EXPECT_NEAR(std::min(yaw, 360.0f - yaw), 0.0f, 1e-3f);
            // The turn settles the matter within the same frame, so no warning is left on screen.
            EXPECT_FALSE(overlays->shown);
        } else {
            EXPECT_NEAR(yaw, c.yaw, 1e-3f);
        }
    }
}

} // namespace
