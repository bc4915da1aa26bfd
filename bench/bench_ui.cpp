// The interface's share of a race frame: a race-controls screen of nine buttons over a hundred other
// interface elements, with three fingers resting on three buttons and one sliding beside them, every
// frame. The race's budget is a whole logic frame under 16 us; this is what the buttons add to it.
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/gui/GUITexture.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInputFeed.hpp"
#include "engine/reset/EngineReset.hpp"
#include "ui/ClickButton.hpp"
#include "ui/UI_Logic.hpp"
#include "ui/UiComponents.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kButtons = 9;
constexpr int kOtherElements = 100;

class ControlsScreen : public UI_Logic {
public:
    void findTransform() override {
        for (int i = 0; i < kButtons; ++i)
            MakeButton("btn" + std::to_string(i), i + 1);
    }
    bool commonTouchButton(BaseButton&) override { return true; }
};

eng::GUITexture& Element(const std::string& name, eng::Transform* parent, eng::Vector3 pos, eng::Rect rect) {
    eng::GameObject& o = eng::GameObject::Create(name);
    if (parent) o.transform().SetParent(parent, false);
    o.transform().SetLocalPosition(pos);
    auto& t = o.AddComponent<eng::GUITexture>();
    t.SetPixelRect(rect);
    return t;
}

// state.range(0): fingers on the buttons (0 or 3).
void BM_RaceControlsFrame(benchmark::State& state) {
    eng::ResetAllEngineState();
    ResetUiClassState();
    RegisterUiComponents();
    eng::Input::Install(eng::SceneManager::Active());
    auto feed = eng::ScriptedInputFeed::Use();
    ClickButton::g_euInputPath = ClickButton::InputPath::Touch;
    for (int i = 0; i < kOtherElements; ++i)
        Element("hud" + std::to_string(i), nullptr, {0.01f * i, 0.9f, 0.5f}, {0, 0, 20, 20});
    eng::GameObject& root = eng::GameObject::Create("GamingUI");
    for (int i = 0; i < kButtons; ++i)
        Element("btn" + std::to_string(i), &root.transform(), {0.1f + 0.1f * i, 0.15f, 1.0f},
                {-30, -30, 60, 60});
    auto& screen = root.AddComponent<ControlsScreen>();
    screen.Init();
    eng::SceneManager::Step();
    int frame = 0;
    for (auto _ : state) {
        eng::RawInputFrame f;
        if (state.range(0) > 0) {
            f.Finger(0, {80, 72}).Finger(1, {160, 72}).Finger(2, {240, 72});
            f.Finger(3, {static_cast<float>(300 + frame % 40), 200}); // a swipe beside the buttons
        }
        feed->QueueFrame(std::move(f));
        eng::SceneManager::Step();
        ++frame;
    }
    ClickButton::g_euInputPath = ClickButton::InputPath::Mouse;
    eng::ResetAllEngineState();
}
BENCHMARK(BM_RaceControlsFrame)->Arg(0)->Arg(3);

} // namespace
