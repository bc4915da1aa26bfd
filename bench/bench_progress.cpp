// Cost of the progression data at scene start: reading the shipped tables and loading the saved state.
// Both run while the menu scene loads, inside its 150 ms budget.
#include "progress/HorseTableFormat.hpp"
#include "progress/LevelTableFormat.hpp"

#include "engine/core/Device.hpp"
#include "engine/store/Prefs.hpp"
#include "services/GameServices.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string LevelText() {
    std::string text;
    for (int k = 0; k < 60; ++k)
        text += "\n" + std::to_string(k * 2) + ",Level " + std::to_string(k + 1) +
                ",Old Farm,3,2,2,1,1,2400,6,5,90,2,10,8,4,100,200,300,8,2,0.25|";
    return text;
}

std::string EquipText() {
    std::string text;
    for (int i = 0; i < 24; ++i)
        text += "\n0.2,0.5,3,100,200,300,400,500|";
    return text;
}

void BM_ParseLevelTable(benchmark::State& state) {
    const std::string text = LevelText();
    for (auto _ : state)
        benchmark::DoNotOptimize(LevelTableFormat::Parse(text, 800));
}
BENCHMARK(BM_ParseLevelTable);

void BM_ParseEquipTable(benchmark::State& state) {
    const std::string text = EquipText();
    for (auto _ : state)
        benchmark::DoNotOptimize(HorseTableFormat::ParseEquips(text, 6));
}
BENCHMARK(BM_ParseEquipTable);

// A later start: every key present, nothing repaired, no activity.
void BM_LoadSavedState(benchmark::State& state) {
    eng::Prefs::OpenInMemory();
    eng::Device::Set(std::make_shared<eng::TestDevice>());
    const auto& d = eng::Device::Get().LocalNow();
    eng::Prefs::SetInt("ShowDailyBonus", 1);
    eng::Prefs::SetInt("firstAwakeMoreGame", 1);
    eng::Prefs::SetInt("setStartTime", 1);
    eng::Prefs::SetString("startOfferTime", "0");
    eng::Prefs::SetInt("yearOfTask", d.year);
    eng::Prefs::SetInt("monthOfTask", d.month);
    eng::Prefs::SetInt("dayOfTask", d.day);
    for (int k = 0; k < 60; ++k)
        eng::Prefs::SetInt("levelNum" + std::to_string(k), 3);
    eng::Prefs::SetInt("starCount", 180);
    eng::Prefs::SetInt("manLevelNum", 60);
    for (auto _ : state) {
        GameServices services; // a start of the program: nothing loaded yet
        game::ScopedServices bind(services);
        services.fileData.EnsureLoaded();
        benchmark::DoNotOptimize(services.fileData.coinCount);
    }
    eng::Device::Reset();
}
BENCHMARK(BM_LoadSavedState);

} // namespace
