// The menu scene: loading "StartScence" (stable, six horses, loader, fade, title and first page built)
// against the 150 ms scene-load budget, and one frame of the main menu over the stable, logic and
// GL commands, rendered offscreen at 800 x 480, against the 4 ms frame budget. Counters:
//   cpu_ms     CPU time of the game's thread for a frame (Step + Render);
//   logic_ms   of that, the logic frame alone;
//   draw_calls per frame.
#include "GameState.hpp"
#include "engine/app/EngineModules.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Screen.hpp"
#include "engine/render/RenderReset.hpp"
#include "engine/render/gl/GLProgram.hpp"
#include "engine/render/gl/GLRenderer.hpp"
#include "engine/render/gl/GLWindow.hpp"
#include "scenes/MenuSceneBuilder.hpp"
#include "scenes/Scenes.hpp"
#include "services/GameServices.hpp"
#include "ui/DynamicLoadUI.hpp"
#include "ui/UiComponents.hpp"
#include "ui/UiMain.hpp"

#include "BenchGfx.hpp"
#include "BenchWorld.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

using bench_gfx::Context;
using bench_gfx::Gfx;
using bench_gfx::ThreadCpuMs;

void BM_MenuSceneLoad(benchmark::State& state) {
    GameServices services;
    game::ScopedServices bind(services);
    for (auto _ : state) {
        state.PauseTiming();
        bench_world::Fresh();
        state.ResumeTiming();
        eng::SceneManager::LoadScene(menu_scene::kSceneName);
        eng::SceneManager::Step(); // every object's Start
    }
    eng::ResetEngine();
}
BENCHMARK(BM_MenuSceneLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MainMenuFrame(benchmark::State& state) {
    Gfx* gfx = Context();
    if (!gfx) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    GameServices services;
    game::ScopedServices bind(services);
    bench_world::Fresh();
    eng::SceneManager::LoadScene(menu_scene::kSceneName);
    eng::SceneManager::Step();
    DynamicLoadUI::instance->InactiveTitleUI();
    UiMain::bResetDataOfCameraAndDoor = true;
    DynamicLoadUI::instance->ActiveMainUI();
    for (int i = 0; i < 90; ++i) { // the door opens; uploads and glyph atlases
        eng::SceneManager::Step();
        gfx->renderer->Render(eng::SceneManager::Active(), 800, 480);
    }
    glFinish();
    double cpu = 0, logic = 0;
    int draws = 0;
    for (auto _ : state) {
        const double cpu0 = ThreadCpuMs();
        eng::SceneManager::Step();
        const double cpu1 = ThreadCpuMs();
        gfx->renderer->Render(eng::SceneManager::Active(), 800, 480);
        const double cpu2 = ThreadCpuMs();
        glFinish();
        logic += cpu1 - cpu0;
        cpu += cpu2 - cpu0;
        draws = gfx->renderer->stats().drawCalls;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = cpu / n;
    state.counters["logic_ms"] = logic / n;
    state.counters["draw_calls"] = draws;
    eng::ResetEngine();
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
