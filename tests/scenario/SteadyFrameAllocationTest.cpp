// Steady race frames allocate nothing: once the field is running, frames with the ranking, the race
// loop, the riders, guard bars and horse contacts make no heap allocation, and neither do the frames
// that lay out the next stretch of course (its objects come from pools filled before the race).
//
// This program counts every operator new of the frames' thread, and the blocks the contact library takes
// from the heap.
#include "game/race/RaceTestEnv.hpp"

#include "common/RaceContext.hpp"
#include "course/CloneToolParticleEffect.hpp"
#include "horse/CHorse.hpp"
#include "horse/CHorseLineUp.hpp"
#include "scenes/HeadlessRace.hpp"
#include "services/GameServices.hpp"

#include "engine/core/Random.hpp"
#include "engine/core/SceneManager.hpp"

#include "engine/physics/BulletHeap.hpp"

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

namespace {
std::atomic<long> g_allocations{0};

// The frames run on the main thread; the store commits saves on a thread of its own, whenever it gets
// to them, and what that thread allocates is not a frame's.
const std::thread::id g_frameThread = std::this_thread::get_id();

void* Counted(std::size_t n) {
    if (std::this_thread::get_id() == g_frameThread) ++g_allocations;
    return std::malloc(n ? n : 1);
}

// Every allocation so far, the contact library's heap blocks included.
long Allocations() {
    return g_allocations.load() + static_cast<long>(eng::bullet_heap::HeapBlocks());
}
} // namespace

void* operator new(std::size_t n) {
    if (void* p = Counted(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (void* p = Counted(n)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

class SteadyFrames : public race_test::RaceTest {};

TEST_F(SteadyFrames, ARunningRaceAllocatesNothing) {
    for (EuSiteType site : {EuSiteType::enum_sitetype_ring, EuSiteType::enum_sitetype_line}) {
        SCOPED_TRACE(static_cast<int>(site));
        ResetWorld();
        game::Services().levelInformation.Init();
        int level = -1;
        for (int n = 0; n < LevelInformation::LEVEL_COUNT && level < 0; ++n)
            if (game::Services().levelInformation.arrLevel[static_cast<size_t>(n)].sPersonCount == 7)
                level = n;
        ASSERT_GE(level, 0);
        game::Services().levelInformation.arrLevel[static_cast<size_t>(level)].euSite = site;
        game::Services().levelInformation.arrLevel[static_cast<size_t>(level)].sMatchLength = 2400;
        game::Services().chooseLevel.m_iLevelNum = level;
        headless_race::LoadChosenRace();
        headless_race::UseEmptyCourse();
        Step();
        headless_race::OpenGate();
        // Past the gate's removal and the first invocations: every later frame is a steady one.
        Step(SecondsToFrames(10.0f));
        const long before = g_allocations.load();
        EXPECT_GT(before, 0); // the counter sees the scene being built
        Step(SecondsToFrames(5.0f));
        EXPECT_EQ(g_allocations.load() - before, 0);
    }
}

// The densest seven-horse level on its real course, ridden by the autoplay bot with a few seeds: past
// the warm-up (the gate's removal and the first invocations), no frame up to the player's finish
// allocates, the course refreshes in the curves included. The frames that did are listed with their
// counts.
TEST_F(SteadyFrames, AWholeRaceOnTheRealCourseAllocatesNothing) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        ResetWorld();
        game::Services().levelInformation.Init();
        const int level = headless_race::DensestLevel(7);
        ASSERT_GE(level, 0);
        game::Services().chooseLevel.m_iLevelNum = level;
        eng::Random::InitState(seed);
        headless_race::LoadChosenRace();
        Step();
        headless_race::OpenGate();
        Step(SecondsToFrames(3.0f));
        const CHorseLineUp* lineUp = game::Race().m_pInstanHorse;
        ASSERT_TRUE(lineUp);
        const CHorse* player = lineUp->Horse(game::Race().m_AiCount);
        ASSERT_TRUE(player);
        int frames = 0, allocating = 0;
        std::string which;
        which.reserve(512);
        while (player->m_euRaceState != EuRaceState::raceEnd && frames < SecondsToFrames(20.0f * 60.0f)) {
            const long before = Allocations();
            Step();
            ++frames;
            const long made = Allocations() - before;
            // The finishing frame opens the result screen: the race is over.
            if (made == 0 || player->m_euRaceState == EuRaceState::raceEnd) continue;
            ++allocating;
            if (allocating <= 20) which += " " + std::to_string(frames) + ":" + std::to_string(made);
        }
        EXPECT_EQ(player->m_euRaceState, EuRaceState::raceEnd) << "the player did not finish";
        EXPECT_GT(frames, SecondsToFrames(60.0f));
        EXPECT_EQ(allocating, 0) << "of " << frames << " frames; frame:allocations" << which;
    }
}

// A pickup taken or a splash raised in a race frame shows a pooled effect copy: restarting its particle
// bursts must not look them up afresh (that built a list on the heap for every coin).
TEST_F(SteadyFrames, ShowingAPooledEffectAllocatesNothing) {
    game::Services().levelInformation.Init();
    int level = -1;
    for (int n = 0; n < LevelInformation::LEVEL_COUNT && level < 0; ++n)
        if (game::Services().levelInformation.arrLevel[static_cast<size_t>(n)].sPersonCount == 7) level = n;
    ASSERT_GE(level, 0);
    game::Services().chooseLevel.m_iLevelNum = level;
    headless_race::LoadChosenRace();
    Step();
    ASSERT_TRUE(CloneToolParticleEffect::instance);
    CloneToolParticleEffect& fx = *CloneToolParticleEffect::instance;
    using Show = void (CloneToolParticleEffect::*)(int, const eng::Vector3&);
    for (Show show :
         {&CloneToolParticleEffect::SetParticleCoinPos, &CloneToolParticleEffect::SetParticlePowerPos,
          &CloneToolParticleEffect::SetParticleSpeedPos, &CloneToolParticleEffect::SetParticleSplashPos,
          &CloneToolParticleEffect::SetParticleDustPos}) {
        (fx.*show)(6, eng::Vector3(1.0f, 2.0f, 3.0f)); // a first show may size the bursts' buffers
        const long before = g_allocations.load();
        for (int id = 0; id < 7; ++id)
            (fx.*show)(id, eng::Vector3(1.0f, 2.0f, static_cast<float>(id)));
        EXPECT_EQ(g_allocations.load() - before, 0);
    }
}

} // namespace
