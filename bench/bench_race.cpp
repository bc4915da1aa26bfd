// A whole headless race: 7 horses driven along their lanes for a 2,400 m ring race with every guard
// bar and horse collider in contact detection. Reports logic frames simulated per wall second and the
// ratio of simulated race time to wall time (the budget is at least 1,000 x real time).
//
// Two variants of it: the race on an empty course (the race loop, the line-up, the riders, the ranking, the
// finish, guard-bar and horse contacts), and the same race with the level's real course laid out by the
// course pool (obstacles and pickups, their colliders and their own per-frame work).
#include "GameState.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "progress/ChooseLevelState.hpp"
#include "progress/LevelInformation.hpp"
#include "scenes/HeadlessRace.hpp"
#include "services/GameServices.hpp"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

constexpr int kMatchLength = 2400;
constexpr int kHorses = 7;
constexpr int kMaxFrames = 60 * 60 * 20; // 20 minutes of race time

// The first shipped level with six AI horses, turned into a 2,400 m ring race of seven.
void ChooseSevenHorseRingRace() {
    game::Services().levelInformation.Init();
    for (int n = 0; n < LevelInformation::LEVEL_COUNT; ++n) {
        Level& l = game::Services().levelInformation.arrLevel[static_cast<size_t>(n)];
        if (l.sPersonCount < kHorses) continue;
        l.euSite = EuSiteType::enum_sitetype_ring;
        l.sMatchLength = kMatchLength;
        game::Services().chooseLevel.m_iLevelNum = n;
        return;
    }
    throw std::runtime_error("no shipped level races seven horses");
}

// Between rounds: a clean engine and game state, and no sound device (a race here is timed, not heard).
void FreshSilentRace() {
    eng::ResetEngine();
    ResetGameState();
    eng::AudioDevice::Reset();
    eng::AudioDevice::SetDisabled(true);
}

void RingRace7Horses2400(benchmark::State& state, bool withCourse) {
    GameServices services;
    game::ScopedServices bind(services);
    int64_t frames = 0;
    int horses = 0;
    size_t colliders = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshSilentRace();
        ChooseSevenHorseRingRace();
        headless_race::LoadChosenRace();
        if (!withCourse) headless_race::UseEmptyCourse();
        eng::SceneManager::Step(); // the line-up
        headless_race::OpenGate();
        horses = headless_race::HorseCount();
        colliders = eng::SceneManager::Active().GetSystem<eng::PhysicsWorld>().colliderCount();
        state.ResumeTiming();

        frames += headless_race::RunToFinish(kMaxFrames);
        if (!headless_race::AllFinished()) state.SkipWithError("the race did not finish");
    }
    const double simulated = static_cast<double>(frames) * eng::Time::kFixedStep;
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["x_real_time"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["frames_per_race"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["horses"] = horses;
    state.counters["colliders"] = static_cast<double>(colliders);
    eng::ResetEngine();
    ResetGameState();
}
void BM_RingRace7Horses2400(benchmark::State& state) {
    RingRace7Horses2400(state, false);
}
void BM_RingRace7Horses2400WithCourse(benchmark::State& state) {
    RingRace7Horses2400(state, true);
}
BENCHMARK(BM_RingRace7Horses2400)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_RingRace7Horses2400WithCourse)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Shipped levels as they are played: the level's own field, track and course, ridden by the autoplay bot
// with seed 1, from the gate until every horse is over the line. BM_DensestRace7Horses is the level
// racing seven horses on the most course objects; BM_LevelRace/N is level N, for the sweep over all 60.
void ShippedLevelRace(benchmark::State& state, int level) {
    GameServices services;
    game::ScopedServices bind(services);
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshSilentRace();
        game::Services().levelInformation.Init();
        const int n = level > 0 ? level - 1 : headless_race::DensestLevel(kHorses);
        game::Services().chooseLevel.m_iLevelNum = n;
        state.counters["level"] = n + 1;
        eng::Random::InitState(1);
        headless_race::LoadChosenRace();
        eng::SceneManager::Step(); // the line-up
        headless_race::OpenGate();
        state.ResumeTiming();

        frames += headless_race::RunToFinish(kMaxFrames);
        if (!headless_race::AllFinished()) state.SkipWithError("the race did not finish");
    }
    const double simulated = static_cast<double>(frames) * eng::Time::kFixedStep;
    state.counters["x_real_time"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["frames_per_race"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["horses"] = headless_race::HorseCount();
    eng::ResetEngine();
    ResetGameState();
}
void BM_DensestRace7Horses(benchmark::State& state) {
    ShippedLevelRace(state, 0);
}
void BM_LevelRace(benchmark::State& state) {
    ShippedLevelRace(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_DensestRace7Horses)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_LevelRace)
    ->DenseRange(1, LevelInformation::LEVEL_COUNT)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace
