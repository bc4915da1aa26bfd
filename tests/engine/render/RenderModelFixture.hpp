/*
 * Gives each test a freshly reset engine and render state, and builds cameras and boxes as game
 * objects inside it. SetUp resets both before the test body and TearDown resets the engine again
 * afterwards. A derived fixture that overrides SetUp has to call this one first, because the
 * helpers create their objects in the state it resets.
 */
#pragma once
// A clean engine and renderer model for each test, with helpers to build cameras and boxes.
#include "engine/core/Behaviour.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderReset.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trv_test {

class RenderModel : public ::testing::Test {
protected:
    void SetUp() override {
        eng::ResetEngine();
        eng::ResetRenderState();
    }
    void TearDown() override { eng::ResetEngine(); }

    eng::Camera& AddCamera(const eng::Vector3& pos = {0, 0, 0}, const eng::Vector3& euler = {0, 0, 0}) {
        auto& o = eng::GameObject::Create("Camera");
        o.transform().SetPosition(pos);
        o.transform().SetEulerAngles(euler);
        return o.AddComponent<eng::Camera>();
    }
    eng::MeshRenderer& AddBox(const eng::Vector3& pos, int layer = 0, const std::string& name = "Box") {
        auto& o = eng::GameObject::Create(name);
        o.transform().SetPosition(pos);
        o.SetLayer(layer);
        // The material is null here, so a test that needs a known one assigns it with
        // SetSharedMaterial.
        return o.AddComponent<eng::MeshRenderer>(eng::PrimitiveDesc{eng::PrimitiveType::Box}, nullptr);
    }
};

inline void ExpectVec(const eng::Vector3& a, const eng::Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

} // namespace trv_test
