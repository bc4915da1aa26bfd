/*
 * Times three pieces of engine work: stepping animated horses, instantiating a layout and
 * collecting the visible screen elements. Each benchmark resets the engine, prepares its input
 * outside the timed loop and resets again at the end, because they all work on the engine's one
 * active scene and objects left behind would add to the next measurement.
 */
#include "engine/anim/Animation.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/gui/GUILayer.hpp"
#include "engine/gui/GUITexture.hpp"
#include "engine/gui/GuiComponents.hpp"
#include "engine/resources/Assets.hpp"
#include "engine/resources/ComponentRegistry.hpp"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

constexpr int kBones = 12;

// A gait cycle: every bone swings about x on a hermite curve of five keys.
eng::AnimationClip::Ptr GaitClip(const std::string& name, float amplitude) {
    nlohmann::json tracks = nlohmann::json::array();
    for (int b = 0; b < kBones; ++b) {
        nlohmann::json keys = nlohmann::json::array();
        // Keys lie 0.2 s apart, from 0 to 0.8 s. For amplitude 30 and bone 2 the values are -28,
        // 32, -28, 32, -28; the first and last agree, so the loop closes without a jump.
        for (int k = 0; k <= 4; ++k)
            keys.push_back({k * 0.2f, (k % 2 ? amplitude : -amplitude) + b});
        tracks.push_back({{"path", "body/bone" + std::to_string(b)},
                          {"property", "localEulerAngles.x"},
                          {"interpolation", "hermite"},
                          {"keys", keys}});
    }
    return eng::AnimationClip::FromJson({{"name", name}, {"wrapMode", "loop"}, {"tracks", tracks}}, "bench",
                                        name);
}

// One frame of seven horses, each playing a gait clip of 12 bones: Arg(0) one clip, Arg(1) two clips
// blended all the time (as during a cross-fade).
void BM_AnimateSevenHorses(benchmark::State& state) {
    eng::ResetEngine();
    auto run = GaitClip("runAnim", 30.0f);
    auto walk = GaitClip("walkAnim", 10.0f);
    for (int h = 0; h < 7; ++h) {
        eng::GameObject& horse = eng::GameObject::Create("horse");
        // Names and nesting have to match the track paths: body/bone3 is a path below the horse,
        // which carries the Animation.
        eng::GameObject& body = eng::GameObject::Create("body");
        body.transform().SetParent(&horse.transform(), false);
        for (int b = 0; b < kBones; ++b)
            eng::GameObject::Create("bone" + std::to_string(b))
                .transform()
                .SetParent(&body.transform(), false);
        auto& anim = horse.AddComponent<eng::Animation>();
        anim.AddClip(run);
        anim.AddClip(walk);
        anim.Play("walkAnim");
        if (state.range(0) == 1) anim.CrossFade("runAnim", 1e6f); // a fade that never ends
    }
    // One untimed frame comes first, so that work done only on the first frame stays out of the
    // result.
    eng::SceneManager::Step();
    for (auto _ : state)
        eng::SceneManager::Step();
    state.SetItemsProcessed(state.iterations() * 7);
    eng::ResetEngine();
}
BENCHMARK(BM_AnimateSevenHorses)->Arg(0)->Arg(1);

// Building (and deleting) a 21-object layout with a texture on every object.
void BM_InstantiateLayout(benchmark::State& state) {
    eng::ResetEngine();
    eng::ComponentRegistry::Reset();
    eng::RegisterGuiComponents();
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < 20; ++i)
        children.push_back(
            {{"name", "item" + std::to_string(i)},
             {"position", {0.05 * i, 0.5, 1}},
             {"components", {{{"type", "GUITexture"}, {"texture", "Texture/x"}, {"rect", {0, 0, 32, 32}}}}}});
    nlohmann::json doc = {{"name", "Layout"},
                          {"components", {{{"type", "GUITexture"}, {"rect", {0, 0, 800, 480}}}}},
                          {"children", children}};
    // Parsed once before the loop, so only instantiating and deleting are timed.
    auto prefab = eng::Prefab::FromJson(doc, "bench/Layout.json");
    eng::Scene& scene = eng::SceneManager::Active();
    for (auto _ : state) {
        eng::GameObject& o = eng::Assets::Instantiate(prefab);
        // Deleted inside the timed part, so the scene does not grow from one iteration to the
        // next.
        scene.DestroyImmediate(o);
    }
    eng::ComponentRegistry::Reset();
    eng::ResetEngine();
}
BENCHMARK(BM_InstantiateLayout);

// The renderer's per-frame query: 300 screen elements, a third of them hidden, sorted by depth.
void BM_GuiCollectVisible(benchmark::State& state) {
    eng::ResetEngine();
    for (int i = 0; i < 300; ++i) {
        eng::GameObject& o = eng::GameObject::Create("t");
        // Gives the depths 0, 4, 8, 1, 5 and so on: eleven values, out of order and with many
        // ties, so the sort has work to do.
        o.transform().SetPosition({0.5f, 0.5f, static_cast<float>((i * 37) % 11)});
        o.AddComponent<eng::GUITexture>();
        if (i % 3 == 0) o.SetActive(false);
    }
    // Declared outside the loop, so its storage can be reused from one query to the next, as in a
    // running renderer.
    std::vector<eng::GUIElement*> out;
    for (auto _ : state) {
        eng::GUILayer::CollectVisible(eng::SceneManager::Active(), out);
        benchmark::DoNotOptimize(out.data());
    }
    eng::ResetEngine();
}
BENCHMARK(BM_GuiCollectVisible);

} // namespace
