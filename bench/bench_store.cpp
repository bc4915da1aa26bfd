// Cost of the saved-game store: a read (served from the in-memory cache) and a write that is flushed at once
// (one SQLite transaction with a synced log append).
#include "engine/store/KeyValueStore.hpp"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

namespace {

class BenchStoreFile {
public:
    BenchStoreFile() {
        m_dir = std::filesystem::temp_directory_path() / ("trotvale-bench-store-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_dir);
    }
    ~BenchStoreFile() {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    std::string Path() const { return (m_dir / "prefs.db").string(); }

private:
    std::filesystem::path m_dir;
};

void BM_StoreSetIntAndSave(benchmark::State& state) {
    BenchStoreFile file;
    eng::KeyValueStore store(file.Path());
    int value = 0;
    for (auto _ : state) {
        store.SetInt("coins", ++value);
        if (!store.Save()) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_StoreSetIntAndSave);

// A frame that changes a saved value and flushes, as the game's progress paths do; "longest_us" is the
// worst frame of the run. Arg 0 waits for the commit on the frame (Save), 1 hands it to the writer
// thread (SaveSoon, what Prefs::Save does).
void BM_StoreFrameSavingEveryFrame(benchmark::State& state) {
    BenchStoreFile file;
    eng::KeyValueStore store(file.Path());
    const bool inBackground = state.range(0) == 1;
    double longest = 0.0;
    int value = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        store.SetInt("coins", ++value);
        store.SetInt("LevelStar12", value & 3);
        if (inBackground)
            store.SaveSoon();
        else if (!store.Save())
            state.SkipWithError("save failed");
        const std::chrono::duration<double, std::micro> frame = std::chrono::steady_clock::now() - start;
        longest = std::max(longest, frame.count());
    }
    if (!store.Save()) state.SkipWithError("final save failed");
    state.counters["longest_us"] = longest;
}
BENCHMARK(BM_StoreFrameSavingEveryFrame)->Arg(0)->Arg(1)->Iterations(3000);

void BM_StoreGetInt(benchmark::State& state) {
    BenchStoreFile file;
    eng::KeyValueStore store(file.Path());
    for (int i = 0; i < 500; ++i)
        store.SetInt("LevelStar" + std::to_string(i), i);
    store.Save();
    const std::string key = "LevelStar250";
    for (auto _ : state)
        benchmark::DoNotOptimize(store.GetInt(key));
}
BENCHMARK(BM_StoreGetInt);

} // namespace
