#pragma once
// A hidden window with a GL context shared by the render tests of one program, and helpers to build
// small scenes and read their pixels. SDL_VIDEODRIVER defaults to "offscreen" (EGL, no X server).
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderReset.hpp"
#include "engine/render/VisibilitySystem.hpp"
#include "engine/render/gl/GLRenderer.hpp"
#include "engine/render/gl/GLWindow.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace trv_test {

struct Rgb {
    float r, g, b;
};

class OffscreenGL : public ::testing::Test {
public:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 96;

    static void SetUpTestSuite() { Context(false); }

    // The shared window and renderer for desktop GL or GLES; created once.
    struct Gfx {
        std::unique_ptr<eng::GLWindow> window;
        std::unique_ptr<eng::GLRenderer> renderer;
        std::string error;
    };
    static Gfx& Context(bool gles) {
        static Gfx gfx[2];
        Gfx& g = gfx[gles ? 1 : 0];
        if (!g.window && g.error.empty()) {
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
            try {
                eng::WindowOptions o;
                o.width = kWidth;
                o.height = kHeight;
                o.hidden = true;
                o.vsync = false;
                o.gles = gles;
                g.window = std::make_unique<eng::GLWindow>(o);
                g.renderer = std::make_unique<eng::GLRenderer>(gles);
            } catch (const std::exception& e) {
                g.error = e.what();
                g.window.reset();
            }
        }
        return g;
    }

protected:
    void SetUp() override {
        eng::ResetEngine();
        eng::ResetRenderState();
        eng::Screen::SetSize(kWidth, kHeight);
        Gfx& g = Context(false);
        ASSERT_TRUE(g.renderer) << "offscreen GL is not available: " << g.error;
        renderer = g.renderer.get();
    }
    void TearDown() override { eng::ResetEngine(); }

    eng::Scene& scene() { return eng::SceneManager::Active(); }

    // A camera at `position` looking along +z with a solid black background.
    eng::Camera& AddCamera(const eng::Vector3& position = {0, 0, 0},
                           const eng::Vector4& background = {0, 0, 0, 1}) {
        auto& o = eng::GameObject::Create("Camera");
        o.transform().SetPosition(position);
        auto& c = o.AddComponent<eng::Camera>();
        c.clearFlags = eng::CameraClearFlags::SolidColor;
        c.backgroundColor = background;
        return c;
    }

    // An unlit box of one colour.
    eng::MeshRenderer& AddBox(const eng::Vector3& position, const eng::Vector4& color,
                              const std::string& name = "Box") {
        auto& o = eng::GameObject::Create(name);
        o.transform().SetPosition(position);
        auto mat = std::make_shared<eng::Material>();
        mat->color = color;
        mat->lit = false;
        if (color.w < 1.0f) mat->blend = eng::BlendMode::AlphaBlend;
        return o.AddComponent<eng::MeshRenderer>(eng::PrimitiveDesc{eng::PrimitiveType::Box}, mat);
    }

    // Runs one logic frame and renders it.
    void Frame() {
        eng::SceneManager::Step();
        renderer->Render(scene(), kWidth, kHeight);
        pixels = renderer->ReadPixels();
    }

    // Pixel at (x, y) from the bottom-left, 0..1.
    Rgb At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
        return {pixels[i] / 255.0f, pixels[i + 1] / 255.0f, pixels[i + 2] / 255.0f};
    }
    Rgb Centre() const { return At(kWidth / 2, kHeight / 2); }

    eng::GLRenderer* renderer = nullptr;
    std::vector<uint8_t> pixels;
};

inline ::testing::AssertionResult Near(const Rgb& got, const Rgb& want, float tol = 0.03f) {
    if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol && std::abs(got.b - want.b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << ") want ("
                                         << want.r << ", " << want.g << ", " << want.b << ")";
}

} // namespace trv_test
