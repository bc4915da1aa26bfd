// A rendered frame of the engine showcase (300 scenery objects, 20 GUI elements) at 800 x 480,
// offscreen. Counters per frame:
//   cpu_ms      CPU time of the game's thread for the frame's logic and its GL commands (Step +
//               Render). It includes the GL driver's own work on that thread: with the software
//               rasteriser of a headless machine that is vertex processing of every triangle;
//   logic_ms    of that, the logic frame alone (behaviours, particles, visibility);
//   frame_ms    wall time until the frame is finished (glFinish), rasteriser threads included;
//   fps         1000 / frame_ms;
//   draw_calls, triangles  per frame.
#include "engine/app/EngineModules.hpp"
#include "engine/app/Showcase.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Screen.hpp"
#include "engine/render/RenderReset.hpp"
#include "engine/render/gl/GLProgram.hpp"
#include "engine/render/gl/GLRenderer.hpp"
#include "engine/render/gl/GLWindow.hpp"

#include "BenchGfx.hpp"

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

void RenderShowcase(benchmark::State& state, bool combine) {
    Gfx* gfx = Context();
    if (!gfx) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    eng::ResetEngine();
    eng::ResetRenderState();
    eng::RegisterEngineModules();
    eng::Screen::SetSize(800, 480);
    eng::ShowcaseOptions options;
    options.sceneryObjects = 300;
    options.guiElements = 20;
    options.combineStatic = combine;
    eng::RegisterShowcaseScene(options);
    eng::SceneManager::LoadScene("Showcase");
    for (int i = 0; i < 10; ++i) { // warm up: uploads, glyph atlases
        eng::SceneManager::Step();
        gfx->renderer->Render(eng::SceneManager::Active(), 800, 480);
    }
    glFinish();
    double cpu = 0, logic = 0, whole = 0;
    int draws = 0, triangles = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const double cpu0 = ThreadCpuMs();
        eng::SceneManager::Step();
        const double cpu1 = ThreadCpuMs();
        gfx->renderer->Render(eng::SceneManager::Active(), 800, 480);
        const double cpu2 = ThreadCpuMs();
        glFinish();
        whole += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        logic += cpu1 - cpu0;
        cpu += cpu2 - cpu0;
        draws = gfx->renderer->stats().drawCalls;
        triangles = gfx->renderer->stats().triangles;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = cpu / n;
    state.counters["logic_ms"] = logic / n;
    state.counters["frame_ms"] = whole / n;
    state.counters["fps"] = 1000.0 * n / whole;
    state.counters["draw_calls"] = draws;
    state.counters["triangles"] = triangles;
    eng::ResetEngine();
}

void BM_RenderShowcase(benchmark::State& state) {
    RenderShowcase(state, true);
}
BENCHMARK(BM_RenderShowcase)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same scene with every scenery object drawn on its own, to show what combining saves.
void BM_RenderShowcaseUncombined(benchmark::State& state) {
    RenderShowcase(state, false);
}
BENCHMARK(BM_RenderShowcaseUncombined)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
