/*
 * Times whole engine frames with 1,000 objects, once through Update and once through repeating
 * invocations. Both use the same Spinner, run one untimed frame first, and reset the engine before
 * and after.
 */
#include "engine/core/Behaviour.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public eng::Behaviour {
public:
    Spinner() {
        // Makes Tick callable by name, which is how InvokeRepeating below asks for it.
        RegisterMethod("Tick", [this] { ++ticks; });
    }
    void Update() override { transform().Rotate(eng::math::kUp, 1.0f); }
    int ticks = 0;
};

// One whole frame with 1,000 behaviours that each touch their transform.
void BM_Update1000Behaviours(benchmark::State& state) {
    eng::ResetEngine();
    for (int i = 0; i < 1000; ++i)
        eng::GameObject::Create("o").AddComponent<Spinner>();
    eng::SceneManager::Step();
    for (auto _ : state)
        eng::SceneManager::Step();
    state.SetItemsProcessed(state.iterations() * 1000);
    eng::ResetEngine();
}
BENCHMARK(BM_Update1000Behaviours);

// One frame with 1,000 repeating invocations due every frame (behaviours without Update work).
void BM_Invocations1000(benchmark::State& state) {
    eng::ResetEngine();
    for (int i = 0; i < 1000; ++i) {
        auto& s = eng::GameObject::Create("o").AddComponent<Spinner>();
        // Keeps Update out of the measured frame; the invocations still run on a disabled
        // behaviour.
        s.SetEnabled(false);
        // At 60 frames a second a frame lasts about 0.0167 s, longer than this 0.01 s interval.
        s.InvokeRepeating("Tick", 0.0f, 0.01f);
    }
    eng::SceneManager::Step();
    for (auto _ : state)
        eng::SceneManager::Step();
    state.SetItemsProcessed(state.iterations() * 1000);
    eng::ResetEngine();
}
BENCHMARK(BM_Invocations1000);

} // namespace
