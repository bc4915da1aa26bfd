#pragma once
// A clean world for progress and platform tests: fresh services over an empty store file of their
// own, a settable device, a folder of small shipped tables and no activity.
#include "services/GameServices.hpp"
#include "support/ScriptedActivity.hpp"
#include "support/TestServices.hpp"

#include "engine/core/Device.hpp"
#include "engine/core/Random.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/store/Prefs.hpp"
#include "services/GameServices.hpp"

#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace progress_test {

// One level record; the defaults give a ring race of 1200 m with 4 horses and three tasks.
struct LevelRow {
    std::array<std::string, 22> cells = {"0",    "Meadow Cup", "Old Farm", "1", "1", "1",   "1", "0",
                                         "1200", "4",          "1",        "0", "2", "5",   "6", "3",
                                         "10",   "20",         "30",       "0", "0", "0.25"};
    LevelRow& Set(int column, std::string value) {
        cells.at(column) = std::move(value);
        return *this;
    }
    std::string Text() const {
        std::string s;
        for (std::size_t i = 0; i < cells.size(); ++i)
            s += (i ? "," : "") + cells[i];
        return s;
    }
};

// Records joined as the shipped file lays them out: one per line, each closed by '|'.
inline std::string Join(const std::vector<std::string>& records) {
    std::string s;
    for (const auto& r : records)
        s += r + "|\n";
    return s;
}

inline std::string LevelTable(const std::vector<LevelRow>& rows) {
    std::vector<std::string> records;
    for (const auto& r : rows)
        records.push_back(r.Text());
    return Join(records);
}

// 60 levels; level k needs k stars to unlock; odd levels give 2 shield boosters on the first win.
inline std::vector<LevelRow> StandardLevels() {
    std::vector<LevelRow> rows(60);
    for (int k = 0; k < 60; ++k) {
        rows[k].Set(0, std::to_string(k)).Set(1, "Level " + std::to_string(k + 1));
        if (k % 2 == 1) rows[k].Set(19, "9").Set(20, "2");
    }
    return rows;
}

// Horse h: speed 10 + h, stamina 100 + 10h, power 5 + h, price 1000 * h + 1, unlock at 6h levels.
inline std::string HorseTable() {
    std::vector<std::string> records;
    for (int h = 0; h < 6; ++h) {
        const std::string v = std::to_string(h);
        records.push_back("20," + std::to_string(100 + 10 * h) + "," + std::to_string(5 + h) + "," +
                          std::to_string(10 + h) + ",80,3," + std::to_string(1000 * h + 1) + "," +
                          std::to_string(6 * h) + ",Horse " + v);
    }
    return Join(records);
}

// Every piece: power 0.2, speed 0.5, stamina 3, prices 100..500.
inline std::string EquipTable() {
    std::vector<std::string> records(24, "0.2,0.5,3,100,200,300,400,500");
    return Join(records);
}

inline std::string StepTable() {
    std::vector<std::string> records;
    for (int i = 0; i < 30; ++i)
        records.push_back(std::to_string(3 + 4 * (i % 3)) + "," + std::to_string(100 * (i + 1)));
    return Join(records);
}

class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_tmp = std::make_unique<testsupport::TempDir>("progress");
        m_root = m_tmp->Dir();
        std::filesystem::create_directories(m_root / "Data");
        m_oldRoot = eng::Resources::Root();
        eng::Resources::SetRoot(m_root.string());
        WriteAsset("Data/username", "Ann Rider\nBen Trot\nCora Gallop\n");
        WriteAsset("Data/LevelTaskInfo", LevelTable(StandardLevels()));
        WriteAsset("Data/stepBox", StepTable());
        WriteAsset("Data/unlockHorseInfo", HorseTable());
        WriteAsset("Data/equipData", EquipTable());
        device = std::make_shared<eng::TestDevice>();
        eng::Device::Set(device);
        eng::Random::InitState(7);
        services.emplace();
        activity = std::make_shared<ScriptedActivity>();
    }

    void TearDown() override {
        services.reset();
        eng::Device::Reset();
        eng::Resources::SetRoot(m_oldRoot);
        m_tmp.reset();
    }

    void WriteAsset(const std::string& path, const std::string& text) {
        std::ofstream(m_root / (path + ".txt"), std::ios::binary) << text;
    }

    // The next game::Services().platform.Init binds the scripted activity.
    void UseActivity() {
        game::Services().platform.SetActivityLocator([a = activity] { return a; });
    }

    // A later start of the game on the same store: what was flushed survives, nothing else.
    void Restart(bool withActivity = false) {
        services->Restart();
        if (withActivity) UseActivity();
        fileData().EnsureLoaded();
    }

    void Load() { fileData().EnsureLoaded(); }

    CFileData& fileData() { return services->get().fileData; }
    Platform& platform() { return services->get().platform; }

    std::filesystem::path root() const { return m_root; }

    std::optional<TestServices> services;
    std::shared_ptr<eng::TestDevice> device;
    std::shared_ptr<ScriptedActivity> activity;

private:
    std::unique_ptr<testsupport::TempDir> m_tmp;
    std::filesystem::path m_root;
    std::string m_oldRoot;
};

} // namespace progress_test
