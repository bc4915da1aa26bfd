// What the horse's animation costs per logic frame: seven horses from the shipped prefab with their real
// clips and state machine. Seen (as in a watched race, or the player's horse always): Arg(0) galloping
// steadily, Arg(1) each jumping every 1.2 s (cross-fades in and out of the jump). Unseen (the computer
// horses of a headless race): only the state machine and the flight run.
#include "GameState.hpp"
#include "common/RaceContext.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/resources/Assets.hpp"
#include "horse/CHorse.hpp"
#include "player/CHorseAnimation.hpp"
#include "player/PlayerComponents.hpp"
#include "race/RaceComponents.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kHorses = 7;
constexpr int kJumpEvery = 72; // frames

void RunHorses(benchmark::State& state, bool seen) {
    eng::ResetEngine();
    eng::AudioDevice::SetDisabled(true);
    ResetGameState();
    RegisterRaceComponents();
    RegisterPlayerComponents();
    RaceContext race;
    game::ScopedRace bindRace(race);
    std::vector<std::shared_ptr<CHorse>> models;
    for (int i = 0; i < kHorses; ++i) {
        eng::GameObject& h = eng::Assets::Instantiate("horseAiLatest");
        h.transform().SetPosition({121.0f + 2.8f * static_cast<float>(i), -0.03f, 0.0f});
        auto model = std::make_shared<CHorse>(CHorseEntity(i, 12, 2.5f, 2, 100), 1.0f, false);
        model->m_fCurSpeed = 18.0f;
        // Handed over as the player's horse, a horse counts as seen.
        h.GetComponent<CHorseAnimation>()->SetHorse(model, seen);
        models.push_back(model);
    }
    game::Race().m_euRaceState = EuRaceState::racing;
    const bool jumping = state.range(0) == 1;
    for (int f = 0; f < 30; ++f)
        eng::SceneManager::Step();
    for (auto _ : state) {
        if (jumping && eng::Time::frameCount() % kJumpEvery == 0)
            for (auto& m : models)
                m->m_bJump = true;
        eng::SceneManager::Step();
    }
    state.SetItemsProcessed(state.iterations() * kHorses);
    eng::ResetEngine();
    ResetGameState();
    eng::Assets::Reset();
}

void BM_SevenHorsesAnimatedSeen(benchmark::State& state) {
    RunHorses(state, true);
}
BENCHMARK(BM_SevenHorsesAnimatedSeen)->Arg(0)->Arg(1);

void BM_SevenHorsesAnimatedUnseen(benchmark::State& state) {
    RunHorses(state, false);
}
BENCHMARK(BM_SevenHorsesAnimatedUnseen)->Arg(0)->Arg(1);

} // namespace
