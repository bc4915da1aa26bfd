// A rendered race frame at 800 x 480, offscreen, with a camera riding behind the player's horse as the
// watched race's does: the densest straight level (55: six horses, winter set, trees) and a seven-horse
// ring level (58), each with its track scenery and with the scenery taken away (what the scenery
// itself costs). The race runs 8 s past the gate before measuring, so the field is at speed and the
// course is laid out ahead. Each case runs with instanced drawing and with every object drawn alone, to
// show what instancing saves, and with and without the coarser levels of round primitives small on
// screen, to show what those save. Counters per frame as in bench_render.cpp:
//   cpu_ms      CPU time of the game's thread for logic and GL commands (Step + Render);
//   logic_ms    the logic frame alone;
//   frame_ms    wall time until the frame is finished (glFinish);
//   draw_calls, triangles;
//   instances_uploaded  opaque instance slots rewritten a frame (what moved or changed).
#include "GameState.hpp"
#include "common/CommonData.hpp"
#include "engine/app/EngineModules.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Screen.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/RenderReset.hpp"
#include "engine/render/gl/GLProgram.hpp"
#include "engine/render/gl/GLRenderer.hpp"
#include "engine/render/gl/GLWindow.hpp"
#include "progress/ChooseLevelState.hpp"
#include "progress/LevelInformation.hpp"
#include "scenes/HeadlessRace.hpp"
#include "scenes/RaceSceneBuilder.hpp"
#include "scenes/Scenes.hpp"
#include "services/GameServices.hpp"

#include "BenchGfx.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 800, kHeight = 480;
constexpr float kRunBeforeMeasuring = 8.0f; // seconds past the gate

using bench_gfx::Context;
using bench_gfx::Gfx;
using bench_gfx::ThreadCpuMs;

// Behind and above the player's horse, looking a little ahead of it.
class ChaseView : public eng::Behaviour {
public:
    void LateUpdate() override {
        eng::GameObject* horse = eng::GameObject::Find(CommonData::m_strPlayerHorse);
        if (!horse) return;
        const eng::Transform& t = horse->transform();
        transform().SetPosition(t.position() - t.forward() * 9.0f + eng::Vector3(0, 4.0f, 0));
        transform().LookAt(t.position() + t.forward() * 6.0f + eng::Vector3(0, 1.0f, 0));
    }
};

void RenderRace(benchmark::State& state) {
    Gfx* gfx = Context();
    if (!gfx) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    const int level = static_cast<int>(state.range(0));
    const bool scenery = state.range(1) != 0;
    gfx->renderer->SetInstancing(state.range(2) != 0);
    gfx->renderer->SetLevelsOfDetail(state.range(3) != 0);
    GameServices services;
    game::ScopedServices bind(services);
    eng::ResetEngine();
    eng::ResetRenderState();
    ResetGameState();
    eng::AudioDevice::SetDisabled(true);
    eng::RegisterEngineModules();
    eng::Screen::SetSize(kWidth, kHeight);
    game::Services().levelInformation.Init();
    game::Services().chooseLevel.m_iLevelNum = level - 1;
    const Level& l = game::Services().levelInformation.arrLevel[static_cast<size_t>(level - 1)];
    const bool ring = headless_race::SceneNameOf(l.euSite) == "GameScence";
    RegisterScenes();
    eng::SceneManager::Register("BenchRace", [ring](eng::Scene& scene) {
        race_scene::Build(scene, ring ? race_scene::TrackKind::Ring : race_scene::TrackKind::Straight);
        eng::GameObject& cam = scene.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        auto& camera = cam.AddComponent<eng::Camera>();
        camera.fieldOfView = 55.0f;
        camera.farClipPlane = 600.0f;
        cam.AddComponent<ChaseView>();
        eng::GameObject& sun = scene.CreateObject("Sun");
        sun.transform().SetEulerAngles({50, -30, 0});
        sun.AddComponent<eng::Light>();
    });
    eng::SceneManager::LoadScene("BenchRace");
    if (!scenery)
        if (eng::GameObject* s = eng::GameObject::Find("TrackScenery")) eng::GameObject::Destroy(s);
    eng::SceneManager::Step();
    headless_race::OpenGate();
    const int warm = static_cast<int>(kRunBeforeMeasuring * 60.0f);
    for (int i = 0; i < warm; ++i) {
        eng::SceneManager::Step();
        if (i % 30 == 0 || i > warm - 5) gfx->renderer->Render(eng::SceneManager::Active(), kWidth, kHeight);
    }
    glFinish();
    double cpu = 0, logic = 0, whole = 0;
    int draws = 0, triangles = 0;
    double uploaded = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const double cpu0 = ThreadCpuMs();
        eng::SceneManager::Step();
        const double cpu1 = ThreadCpuMs();
        gfx->renderer->Render(eng::SceneManager::Active(), kWidth, kHeight);
        const double cpu2 = ThreadCpuMs();
        glFinish();
        whole += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        logic += cpu1 - cpu0;
        cpu += cpu2 - cpu0;
        draws = gfx->renderer->stats().drawCalls;
        triangles = gfx->renderer->stats().triangles;
        uploaded += gfx->renderer->stats().instancesUploaded;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = cpu / n;
    state.counters["logic_ms"] = logic / n;
    state.counters["frame_ms"] = whole / n;
    state.counters["draw_calls"] = draws;
    state.counters["triangles"] = triangles;
    state.counters["instances_uploaded"] = uploaded / n;
    gfx->renderer->SetInstancing(true);
    gfx->renderer->SetLevelsOfDetail(true);
    eng::ResetEngine();
    ResetGameState();
}

// {level, with scenery, instanced, levels of detail}
BENCHMARK(RenderRace)
    ->Args({55, 1, 1, 1})
    ->Args({55, 1, 1, 0})
    ->Args({55, 1, 0, 1})
    ->Args({55, 0, 1, 1})
    ->Args({55, 0, 1, 0})
    ->Args({55, 0, 0, 1})
    ->Args({58, 1, 1, 1})
    ->Args({58, 1, 1, 0})
    ->Args({58, 1, 0, 1})
    ->Args({58, 0, 1, 1})
    ->Args({58, 0, 1, 0})
    ->Args({58, 0, 0, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(300);

} // namespace
