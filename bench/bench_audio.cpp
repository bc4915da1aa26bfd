// What the race scene's sound player costs when the scene loads: every clip it names read (and, with
// a device, decoded and handed to OpenAL) and its eleven sources made. Silent is a headless race (no
// device: WAVs are read for their length, the Ogg music only probed); on the device is a windowed race
// (OpenAL Soft's null backend here). The music streams while it plays, so on the device the load reads
// its file and checks its header; what a whole decode would cost is measured too, and what one piece
// decoded while it plays costs (a frame that refills the queue pays it).
#include "GameState.hpp"
#include "audio/CGameScenceAudio.hpp"
#include "engine/audio/AlStream.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/SoundFile.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/resources/Resources.hpp"
#include "services/GameServices.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void LoadRacePlayer(benchmark::State& state, bool device) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    GameServices services;
    game::ScopedServices bind(services);
    eng::ResetEngine();
    eng::AudioDevice::Reset();
    eng::AudioDevice::SetDisabled(!device);
    ResetGameState();
    for (auto _ : state) {
        auto& player = eng::GameObject::Create("GameScenceAudio").AddComponent<CGameScenceAudio>();
        benchmark::DoNotOptimize(player.apBackgroundGameScence);
        state.PauseTiming();
        // Nothing else holds the clips: the next load reads them again, as a new race scene does.
        eng::ResetEngine();
        ResetGameState();
        state.ResumeTiming();
    }
    eng::ResetEngine();
    ResetGameState();
    eng::AudioDevice::Reset();
}

void BM_RaceSoundPlayerLoadSilent(benchmark::State& state) {
    LoadRacePlayer(state, false);
}
BENCHMARK(BM_RaceSoundPlayerLoadSilent)->Unit(benchmark::kMillisecond);

void BM_RaceSoundPlayerLoadOnDevice(benchmark::State& state) {
    LoadRacePlayer(state, true);
}
BENCHMARK(BM_RaceSoundPlayerLoadOnDevice)->Unit(benchmark::kMillisecond);

void BM_DecodeRaceMusic(benchmark::State& state) {
    const std::string path = eng::Resources::FullPath("Audio/game_race.ogg");
    for (auto _ : state)
        benchmark::DoNotOptimize(eng::SoundFile::Read(path));
}
BENCHMARK(BM_DecodeRaceMusic)->Unit(benchmark::kMillisecond);

void BM_RaceMusicPiece(benchmark::State& state) {
    auto bytes = std::make_shared<const std::vector<uint8_t>>(
        eng::SoundFile::ReadBytes(eng::Resources::FullPath("Audio/game_race.ogg")));
    eng::SoundStream stream(bytes, "game_race.ogg");
    const auto frames = static_cast<size_t>(eng::AlStream::kPieceSeconds * stream.info().sampleRate);
    std::vector<uint8_t> piece;
    for (auto _ : state)
        if (stream.Read(piece, frames) == 0) stream.Seek(0);
}
BENCHMARK(BM_RaceMusicPiece)->Unit(benchmark::kMicrosecond);

} // namespace
