#pragma once
// A clean engine with the input system installed and a scripted feed in place.
#include "engine/core/Engine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInputFeed.hpp"

#include <gtest/gtest.h>

#include <memory>

class InputFixture : public testing::Test {
protected:
    void SetUp() override {
        eng::ResetEngine();
        eng::Input::Reset();
        eng::Input::Install(eng::SceneManager::Active());
        feed = eng::ScriptedInputFeed::Use();
    }
    void TearDown() override {
        eng::Input::Reset();
        eng::ResetEngine();
    }
    static void Step() { eng::SceneManager::Active().Step(); }

    std::shared_ptr<eng::ScriptedInputFeed> feed;
};
