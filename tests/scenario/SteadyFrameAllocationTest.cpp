// Steady race frames allocate nothing: once the field is running, frames with the ranking, the race
// loop, the riders, guard bars and horse contacts make no heap allocation. (The course is left empty
// here: laying out a stretch of course is not a steady frame.)
#include "game/race/RaceTestEnv.hpp"

#include "course/CloneToolParticleEffect.hpp"
#include "scenes/HeadlessRace.hpp"
#include "services/GameServices.hpp"

#include "engine/core/SceneManager.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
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
