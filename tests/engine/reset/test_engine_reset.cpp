/*
 * Dirties the scene, prefs, input and render settings, then checks that one reset call puts them
 * and the frame counter back.
 */
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/reset/EngineReset.hpp"
#include "engine/store/Prefs.hpp"

#include <gtest/gtest.h>

// One call undoes what a test may have left behind in any module.
TEST(EngineReset, EveryModuleIsBackToProgramStart) {
    // Makes the fog values read below the real defaults, even if an earlier test in this process
    // changed them.
    eng::ResetAllEngineState();
    const bool fogAtStart = eng::RenderSettings::fog;
    const float fogEndAtStart = eng::RenderSettings::fogEndDistance;

    eng::GameObject::Create("left over");
    eng::SceneManager::Step();
    eng::Prefs::SetInt("key", 7);
    eng::Input::SetMultiTouchEnabled(false);
    eng::Input::SetTouchEmulation(true);
    // Both fog values are derived from the captured ones, so they differ from the defaults without
    // the test having to know them.
    eng::RenderSettings::fog = !fogAtStart;
    eng::RenderSettings::fogEndDistance = fogEndAtStart + 100.0f;

    eng::ResetAllEngineState();
    EXPECT_EQ(eng::SceneManager::Active().objectCount(), 0u);
    EXPECT_EQ(eng::Time::frameCount(), 0u);
    EXPECT_FALSE(eng::Prefs::HasKey("key"));
    EXPECT_TRUE(eng::Input::multiTouchEnabled());
    EXPECT_FALSE(eng::Input::touchEmulation());
    EXPECT_EQ(eng::RenderSettings::fog, fogAtStart);
    EXPECT_EQ(eng::RenderSettings::fogEndDistance, fogEndAtStart);
}
