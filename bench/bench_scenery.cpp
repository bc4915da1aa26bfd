// Building the track scenery: a race scene's ground, stands, hedges, trees, sky and (on the straight
// track) its four segments and boards, through the first frame that thins the trees and folds the
// static parts into batches. Each iteration starts from a fresh engine, so the procedural textures of
// the set, the sky and the boards are painted again each time (what a race's scene load pays).
#include "GameState.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/render/RenderComponents.hpp"
#include "engine/render/RenderReset.hpp"
#include "scenery/CTrackScenery.hpp"

#include <benchmark/benchmark.h>

namespace {

void BuildScenery(benchmark::State& state) {
    const bool straight = state.range(0) != 0;
    SceneryInputs in;
    in.sIndexScence = 0;
    in.sIndexSky = 0;
    in.horseCount = 1; // the most trees
    for (auto _ : state) {
        eng::ResetEngine();
        eng::ResetRenderState(); // forgets every painted texture
        ResetGameState();
        eng::RegisterRenderComponents();
        eng::SceneManager::Register(
            "Scenery", [straight, in](eng::Scene& scene) { CTrackScenery::Build(scene, straight, in); });
        eng::SceneManager::LoadScene("Scenery");
        eng::SceneManager::Step();
    }
    eng::ResetEngine();
    ResetGameState();
}
BENCHMARK(BuildScenery)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
