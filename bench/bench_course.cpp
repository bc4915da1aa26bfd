// Cost of the course at race time: one refresh of the course ahead (pools warm, so only wooden walls are
// built; on the ring once per curve, on the straight track once per 600 units) and the AI's obstacle
// query for seven horses, which runs every frame.
#include "course/CManagerPool.hpp"
#include "course/CourseComponents.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneManager.hpp"
#include "progress/ChooseLevelState.hpp"
#include "progress/LevelInformation.hpp"
#include "services/GameServices.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

// Shipped levels with the densest courses of each track kind (levels 53 and 55).
constexpr int kRingLevel = 52;
constexpr int kLineLevel = 54;

CManagerPool& StartRace(int level) {
    eng::ResetEngine();
    CManagerPool::Reset();
    RegisterCourseComponents();
    game::Services().levelInformation.EnsureLoaded();
    game::Services().chooseLevel.m_iLevelNum = level;
    CManagerPool& pool = CManagerPool::GetInstance();
    pool.InitData();
    return pool;
}

// Refreshes round and round the course: after the last lap the refresh count starts again at 0, so
// every refresh finds the objects of the one before in the pools.
void RefreshLoop(benchmark::State& state, int level) {
    CManagerPool& pool = StartRace(level);
    for (int warm = 0; warm < 20; ++warm) {
        if (pool.iRefreshIndex >= 10) pool.iRefreshIndex = 0;
        pool.CreateToolFromPool();
        eng::SceneManager::Step();
    }
    int n = 0;
    for (auto _ : state) {
        if (pool.iRefreshIndex >= 10) pool.iRefreshIndex = 0;
        pool.CreateToolFromPool();
        if (++n % 10 == 0) {
            state.PauseTiming();
            eng::SceneManager::Step(); // the walls given back are deleted at a frame's end
            state.ResumeTiming();
        }
    }
    state.counters["objects"] = static_cast<double>(pool.hashtabUsingGameObject.size());
}

void BM_CourseRefreshRing(benchmark::State& state) {
    RefreshLoop(state, kRingLevel);
}
BENCHMARK(BM_CourseRefreshRing)->Unit(benchmark::kMicrosecond);

void BM_CourseRefreshLine(benchmark::State& state) {
    RefreshLoop(state, kLineLevel);
}
BENCHMARK(BM_CourseRefreshLine)->Unit(benchmark::kMicrosecond);

// Seven horses each 5 units before an obstacle of the first stretch of the ring course (the case that
// goes on to the slide points), each asking once: one frame of the AI.
void BM_ObstacleQuery7Horses(benchmark::State& state) {
    CManagerPool& pool = StartRace(kRingLevel);
    std::vector<eng::Vector3> horses;
    const auto& obstacles = pool.obstaclesOnCourse();
    for (size_t k = 0; k < obstacles.size() && horses.size() < 7;
         k += std::max<size_t>(1, obstacles.size() / 7))
        horses.emplace_back(obstacles[k].x, 0.0f, obstacles[k].z - 5.0f);
    const eng::Vector3 forward(0, 0, 1);
    int found = 0;
    for (auto _ : state) {
        for (const eng::Vector3& p : horses) {
            EuToolName kind;
            eng::Vector3 l, r;
            benchmark::DoNotOptimize(pool.FindNearPosOfObsInSite(forward, p, kind, l, r));
            found += kind != EuToolName::enum_default;
        }
    }
    state.counters["obstaclesOnCourse"] = static_cast<double>(pool.obstaclesOnCourse().size());
    state.counters["foundPerFrame"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ObstacleQuery7Horses)->Unit(benchmark::kMicrosecond);

} // namespace
