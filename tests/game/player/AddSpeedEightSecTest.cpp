// The booster flame on the shipped player prefab: hidden until 0.1 s after StartUp, growing over 8 s
// (its texture rows and its glow's length follow the same share), and cut short by a brake.
#include "player/AddSpeedEightSec.hpp"
#include "GameState.hpp"
#include "ai/AiComponents.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/resources/Assets.hpp"
#include "player/PlayerComponents.hpp"
#include "race/RaceComponents.hpp"

#include "common/RaceContext.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Runs the real horse prefab in a bare scene and checks its booster flame by stepping whole
// frames. SetUp resets the engine and registers the components before the prefab is instantiated,
// then caches the flame component and the two objects it shows and hides. Each test calls StartUp,
// advances time with Seconds and compares the flags, share, texture row and glow length at that
// moment.
class BoosterFlame : public ::testing::Test {
protected:
    void SetUp() override {
        eng::ResetEngine();
        eng::AudioDevice::SetDisabled(true);
        ResetGameState();
        RegisterRaceComponents();
        RegisterAiComponents();
        RegisterPlayerComponents();
        m_bindRace.emplace(m_race);
        eng::GameObject& horse = eng::Assets::Instantiate("SceneHorsePlayer");
        flame = horse.GetComponent<AddSpeedEightSec>();
        ASSERT_NE(flame, nullptr);
        sheet = &horse.transform().Find("Flame")->gameObject();
        glow = &horse.transform().Find("FlameShadow")->gameObject();
    }
    // The engine is reset while the race is still bound, so objects torn down here can still reach
    // it; the binding goes last.
    void TearDown() override {
        eng::ResetEngine();
        ResetGameState();
        eng::Assets::Reset();
        m_bindRace.reset();
    }
    // The race the flame's horse runs in.
    RaceContext m_race;
    std::optional<game::ScopedRace> m_bindRace;
    // Steps 60 frames per second, rounded to the nearest: 0.05 s gives 3 frames, and 1/60 s gives
    // one even if the product falls just under 1.
    static void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i)
            eng::SceneManager::Step();
    }
    float TopRow() const { return sheet->GetComponent<eng::MeshRenderer>()->mesh()->vertices[2].uv.y; }

    AddSpeedEightSec* flame = nullptr;
    eng::GameObject* sheet = nullptr;
    eng::GameObject* glow = nullptr;
};

TEST_F(BoosterFlame, GrowsOverTheBoostersTimeThenGoes) {
    EXPECT_FALSE(sheet->activeSelf());
    flame->StartUp();
    Seconds(0.05f);
    EXPECT_FALSE(sheet->activeSelf()); // shown 0.1 s after the start
    Seconds(0.1f);
    EXPECT_TRUE(sheet->activeSelf());
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_TRUE(flame->bStayData);
    Seconds(4.0f);
    // The share runs from flameMin to 1, so this is its midpoint. 249 frames (4.15 s) have passed
    // since StartUp, hence the tolerance.
    const float half = flame->flameMin + 0.5f * (1.0f - flame->flameMin);
    EXPECT_NEAR(flame->FlameShare(), half, 0.01f);
    EXPECT_NEAR(TopRow(), flame->FlameShare(), 1e-6f);
    EXPECT_NEAR(glow->transform().localScale().z, flame->flamePlaneStartScale * flame->FlameShare(), 1e-6f);
    // Now 483 frames, 8.05 s after StartUp; the next 12 reach 8.25 s, so the end must fall
    // between.
    Seconds(3.9f);
    EXPECT_TRUE(flame->bStayData);
    Seconds(0.2f);
    EXPECT_FALSE(flame->bStayData);
    EXPECT_FALSE(sheet->activeSelf());
    EXPECT_FALSE(glow->activeSelf());
}

TEST_F(BoosterFlame, ABrakeCutsItShortAndARestartBeginsAgain) {
    flame->StartUp();
    Seconds(2.0f);
    flame->bManualDisable = true;
    // One frame is enough to end the boost and clear the request, which would otherwise cut the
    // restart short.
    Seconds(1.0f / 60.0f);
    EXPECT_FALSE(flame->bStayData);
    EXPECT_FALSE(flame->bManualDisable);
    EXPECT_FALSE(sheet->activeSelf());
    flame->StartUp();
    Seconds(0.2f);
    EXPECT_TRUE(sheet->activeSelf());
    EXPECT_NEAR(flame->FlameShare(), flame->flameMin, 0.02f); // from the start again
}

} // namespace
