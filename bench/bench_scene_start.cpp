// Start and scene-load figures against the budgets (scene load under 150 ms, window to the title's first
// frame under 500 ms), all rendered offscreen at 800 x 480 in the shared context:
//   BM_TitleFirstFrame   the menu scene loaded and its first frame drawn and finished, with the window
//                        already open (the window itself is the shared context's);
//   BM_RaceSceneLoad     the race scene of the densest seven-horse level (ring) and of the densest
//                        straight level loaded, started and its first frame drawn (textures uploaded).
#include "GameState.hpp"
#include "engine/app/EngineModules.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Screen.hpp"
#include "engine/render/RenderReset.hpp"
#include "engine/render/gl/GLProgram.hpp"
#include "engine/render/gl/GLRenderer.hpp"
#include "progress/ChooseLevelState.hpp"
#include "progress/LevelInformation.hpp"
#include "scenes/HeadlessRace.hpp"
#include "scenes/MenuSceneBuilder.hpp"
#include "scenes/Scenes.hpp"
#include "services/GameServices.hpp"
#include "ui/UiComponents.hpp"

#include "BenchGfx.hpp"
#include "BenchWorld.hpp"

#include <benchmark/benchmark.h>

namespace {

using bench_gfx::Context;
using bench_gfx::Gfx;

void FirstFrame(Gfx& gfx) {
    eng::SceneManager::Step();
    gfx.renderer->Render(eng::SceneManager::Active(), 800, 480);
    glFinish();
}

void BM_TitleFirstFrame(benchmark::State& state) {
    Gfx* gfx = Context();
    if (!gfx) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    GameServices services;
    game::ScopedServices bind(services);
    for (auto _ : state) {
        state.PauseTiming();
        bench_world::Fresh();
        state.ResumeTiming();
        eng::SceneManager::LoadScene(menu_scene::kSceneName);
        FirstFrame(*gfx);
    }
    eng::ResetEngine();
}
BENCHMARK(BM_TitleFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Arg 0: the densest level racing seven horses; 1: the densest straight level of any field.
int LevelFor(int which) {
    if (which == 0) return headless_race::DensestLevel(7);
    int best = -1;
    for (int horses = 7; horses >= 1 && best < 0; --horses) {
        const int n = headless_race::DensestLevel(horses);
        const Level& l = game::Services().levelInformation.arrLevel[static_cast<size_t>(n < 0 ? 0 : n)];
        if (n >= 0 && l.euSite != EuSiteType::enum_sitetype_ring) best = n;
    }
    return best;
}

void BM_RaceSceneLoad(benchmark::State& state) {
    Gfx* gfx = Context();
    if (!gfx) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    GameServices services;
    game::ScopedServices bind(services);
    int level = -1;
    for (auto _ : state) {
        state.PauseTiming();
        bench_world::Fresh();
        level = LevelFor(static_cast<int>(state.range(0)));
        if (level < 0) {
            state.SkipWithError("no such level");
            break;
        }
        game::Services().chooseLevel.m_iLevelNum = level;
        state.ResumeTiming();
        headless_race::LoadChosenRace();
        FirstFrame(*gfx);
    }
    state.counters["level"] = level + 1;
    eng::ResetEngine();
}
BENCHMARK(BM_RaceSceneLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
