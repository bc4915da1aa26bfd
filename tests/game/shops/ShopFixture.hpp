#pragma once
// A menu scene of the shops' own: the shipped layouts, the real menu loader, the bridge object that
// delivers the host's messages each frame, a settable device clock, and fingers at the buttons' own
// rectangles through the real dispatch. With UseHostSim() the development host answers purchases and
// videos through the platform's message path, as --host-sim does.
#include "engine/anim/AnimComponents.hpp"
#include "engine/core/Device.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Screen.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInputFeed.hpp"
#include "engine/reset/EngineReset.hpp"
#include "engine/resources/Resources.hpp"
#include "platform/HostSimActivity.hpp"
#include "services/GameServices.hpp"
#include "ui/ClickButton.hpp"
#include "ui/DynamicLoadUI.hpp"
#include "ui/ShiftUiWithBackground.hpp"
#include "ui/ShopScreens.hpp"
#include "ui/UiComponents.hpp"

#include "scenes/MenuUiHooks.hpp"
#include "support/TestServices.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace shop_test {

class ShopTest : public testing::Test {
protected:
    void SetUp() override {
        services.emplace();
        eng::ResetAllEngineState();
        ResetUiClassState();
        m_oldRoot = eng::Resources::Root();
        eng::Resources::SetRoot(TROTVALE_ASSET_DIR);
        RegisterUiComponents();
        eng::RegisterAnimComponents();
        device = std::make_shared<eng::TestDevice>();
        device->now = {2026, 3, 2, 18, 0, 0, 0};
        eng::Device::Set(device);
        ClickButton::g_euInputPath = ClickButton::InputPath::Touch;
        eng::SceneManager::Register("ShopFixtureMenu", [](eng::Scene& scene) {
            scene.CreateObject("DynamicLoadUI").AddComponent<DynamicLoadUI>();
        });
    }
    void TearDown() override {
        ClickButton::g_euInputPath = ClickButton::InputPath::Mouse;
        eng::ResetAllEngineState();
        ResetUiClassState();
        eng::Device::Reset();
        eng::Resources::SetRoot(m_oldRoot);
        services.reset();
    }

    GameServices& S() { return services->get(); }
    void UseHostSim() {
        PlatformMessageQueue& queue = S().platform.messages;
        S().platform.SetActivityLocator([&queue] { return std::make_shared<HostSimActivity>(queue); });
    }
    // The scene: loader, bridge object, the shops' hooks in the seams; the saved game loaded.
    void Build() {
        S().fileData.EnsureLoaded();
        eng::SceneManager::LoadScene("ShopFixtureMenu");
        eng::Input::Install(eng::SceneManager::Active());
        feed = eng::ScriptedInputFeed::Use();
        S().platform.CreateBridgeObject();
        S().platform.uiHooks.Fill(std::make_shared<MenuUiHooks>());
        S().fileData.uiHooks.Fill(std::make_shared<MenuUiHooks>());
        loader = DynamicLoadUI::instance.get();
        Step();
    }
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            eng::SceneManager::Step();
    }
    // Lets every fade and delayed close run out.
    static void Settle() { Step(90); }

    template <typename T> T* ScreenOf(EuMenuScreen s) {
        eng::GameObject* o = loader->Object(s);
        return o ? o->GetComponentInChildren<T>() : nullptr;
    }
    // The button on the object at `path` under `root`.
    static ClickButton& ButtonAt(eng::GameObject& root, const std::string& path) {
        eng::Transform* t = root.transform().Find(path);
        if (!t) throw std::runtime_error("no object " + path);
        ClickButton* b = t->gameObject().GetComponent<ClickButton>();
        if (!b) throw std::runtime_error(path + " is not a button");
        return *b;
    }
    // A finger down at the button's own rectangle, then lifted there.
    void Tap(ClickButton& b) { TapAt(CentreOf(b)); }
    static eng::Vector2 CentreOf(const ClickButton& b) {
        return {b.rect.x + b.rect.width * 0.5f, b.rect.y + b.rect.height * 0.5f};
    }
    void TapAt(eng::Vector2 p) {
        feed->QueueFrame(eng::RawInputFrame{}.Finger(0, p));
        Step();
        feed->QueueFrame(eng::RawInputFrame{}.Lifted(0, p));
        Step();
        feed->QueueFrame(eng::RawInputFrame{});
        Step();
    }
    void Tap(eng::GameObject& root, const std::string& path) { Tap(ButtonAt(root, path)); }
    void Back() {
        feed->QueueFrame(eng::RawInputFrame{}.Key(eng::KeyCode::Escape));
        Step();
        feed->QueueFrame(eng::RawInputFrame{});
        Step();
    }

    std::optional<TestServices> services;
    std::shared_ptr<eng::TestDevice> device;
    std::shared_ptr<eng::ScriptedInputFeed> feed;
    DynamicLoadUI* loader = nullptr;

private:
    std::string m_oldRoot;
};

} // namespace shop_test
