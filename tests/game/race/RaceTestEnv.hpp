#pragma once
// A clean world for race tests: a fresh engine and game state, a level table written by the test,
// the engine's silent sound device (headless, as races run in benchmarks), and doubles for the course pool,
// the overlays and the sounds that record what the race asked of them.
#include "GameState.hpp"
#include "common/RaceContext.hpp"
#include "course/ICoursePool.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "progress/ChooseLevelState.hpp"
#include "progress/LevelInformation.hpp"
#include "race/IRaceOverlays.hpp"
#include "race/IRaceSounds.hpp"
#include "services/GameServices.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace race_test {

struct RecordingPool : ICoursePool {
    int initCount = 0;
    int createCount = 0;
    int inactiveCount = 0;
    int attractCount = 0;
    void InitData() override { ++initCount; }
    void SetAttractCoin(float, float) override { ++attractCount; }
    void CreateToolFromPool() override { ++createCount; }
    void InactiveAllGameObject() override { ++inactiveCount; }
};

struct RecordingOverlays : IRaceOverlays {
    bool shown = false;
    int showCalls = 0;
    int hideCalls = 0;
    void ActiveWrongDirectionUI() override {
        shown = true;
        ++showCalls;
    }
    void InactiveWrongDirectionUI() override {
        shown = false;
        ++hideCalls;
    }
};

struct RecordingSounds : IRaceSounds {
    eng::AudioClipPtr runClip;
    int goCount = 0;
    int cheerCount = 0;
    eng::AudioClipPtr HorseRunClip() override { return runClip; }
    void PlayGoSound() override { ++goCount; }
    void PlayPlayerCheer() override { ++cheerCount; }
};

inline Level MakeLevel(EuSiteType site, int matchLength, int personCount) {
    Level l;
    l.euSite = site;
    l.sMatchLength = static_cast<int16_t>(matchLength);
    l.sPersonCount = static_cast<int16_t>(personCount);
    return l;
}

class RaceTest : public ::testing::Test {
protected:
    void SetUp() override { ResetWorld(); }
    // A fresh engine and game state with an empty level table and new doubles (also between the cases
    // of a table that each need a world of their own).
    void ResetWorld() {
        eng::ResetEngine();
        // A fresh race, built here: tests that build their own scenes race in it; a shipped race scene
        // brings its own.
        m_race = std::make_unique<RaceContext>();
        game::BindRace(m_race.get());
        // Headless races run silent: every source's playback then follows the game clock exactly.
        eng::AudioDevice::Reset();
        eng::AudioDevice::SetDisabled(true);
        ResetGameState();
        game::Services().levelInformation.arrLevel.assign(LevelInformation::LEVEL_COUNT, Level{});
        pool = std::make_shared<RecordingPool>();
        overlays = std::make_shared<RecordingOverlays>();
        sounds = std::make_shared<RecordingSounds>();
        ICoursePool::Slot().Fill(pool);
        IRaceOverlays::Slot().Fill(overlays);
        IRaceSounds::Slot().Fill(sounds);
    }
    void TearDown() override {
        eng::ResetEngine();
        game::UnbindRace(m_race.get());
        ResetGameState();
    }

    std::unique_ptr<RaceContext> m_race;

    // Makes `level` the chosen level at index `index`.
    static void UseLevel(const Level& level, int index = 0) {
        game::Services().levelInformation.arrLevel[static_cast<size_t>(index)] = level;
        game::Services().chooseLevel.m_iLevelNum = index;
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            eng::SceneManager::Step();
    }
    // Steps until `done` holds or `maxFrames` have run; returns whether it held.
    static bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            eng::SceneManager::Step();
        }
        return done();
    }
    static int SecondsToFrames(float s) { return static_cast<int>(s * 60.0f + 0.5f); }

    std::shared_ptr<RecordingPool> pool;
    std::shared_ptr<RecordingOverlays> overlays;
    std::shared_ptr<RecordingSounds> sounds;
};

} // namespace race_test
