#pragma once
// A small world for interface tests: the fixture layouts under fixtures/ as the asset folder, a
// scripted input feed, and TestScreen, a screen that writes down every notification it hears.
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Screen.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInputFeed.hpp"
#include "engine/reset/EngineReset.hpp"
#include "engine/resources/Resources.hpp"
#include "ui/ClickButton.hpp"
#include "ui/CommonLoadUI.hpp"
#include "ui/UI_Logic.hpp"
#include "ui/UiComponents.hpp"

#include "support/TestServices.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui_test {

// Buttons "btnA" and "btnB" of the fixture layouts.
constexpr int kSignA = 1;
constexpr int kSignB = 2;

class TestScreen : public UI_Logic {
public:
    std::vector<std::string> log;
    bool accept = true;
    int backs = 0;
    std::function<void(int sign)> onClick;
    std::function<void()> onSwitch; // the registered method "Switch", for ShiftUI
    std::function<void()> onBack;

    TestScreen() {
        RegisterMethod("Switch", [this] {
            if (onSwitch) onSwitch();
        });
    }
    void findTransform() override {
        MakeButton("btnA", kSignA);
        MakeButton("btnB", kSignB);
    }
    bool commonTouchButton(BaseButton& b) override {
        Note("touch", b);
        return accept;
    }
    void commonLeaveButton(BaseButton& b) override { Note("leave", b); }
    void commonClickButton(BaseButton& b) override {
        Note("click", b);
        if (onClick) onClick(b.m_iSign);
    }
    void Update() override {
        if (!InputAndroidEscape()) return;
        ++backs;
        if (onBack) onBack();
    }
    ClickButton& Button(const char* name) const { return *FindObject(name).GetComponent<ClickButton>(); }
    // The log with runs of the same entry written once (a resting finger calls touch every frame).
    std::vector<std::string> Compact() const {
        std::vector<std::string> out;
        for (const std::string& e : log)
            if (out.empty() || out.back() != e) out.push_back(e);
        return out;
    }

private:
    void Note(const char* what, const BaseButton& b) {
        log.push_back(std::string(what) + " " + std::to_string(b.m_iSign));
    }
};

// From the source tree the build knows (a compiler cache may make __FILE__ relative to the build).
inline std::string FixtureRoot() {
    return (std::filesystem::path(TROTVALE_ASSET_DIR).parent_path() / "tests" / "game" / "ui" / "fixtures")
        .string();
}

inline eng::Vector2 Centre(const BaseButton& b) {
    return {b.rect.x + b.rect.width * 0.5f, b.rect.y + b.rect.height * 0.5f};
}

class UiTest : public testing::Test {
protected:
    void SetUp() override {
        services.emplace();
        eng::ResetAllEngineState();
        ResetUiClassState();
        m_oldRoot = eng::Resources::Root();
        eng::Resources::SetRoot(FixtureRoot());
        RegisterUiComponents();
        RegisterScreen<TestScreen>("TestScreen");
        eng::Input::Install(eng::SceneManager::Active());
        feed = eng::ScriptedInputFeed::Use();
        ClickButton::g_euInputPath = ClickButton::InputPath::Touch;
        loader = &eng::GameObject::Create("Loader").AddComponent<CommonLoadUI>();
    }
    void TearDown() override {
        ClickButton::g_euInputPath = ClickButton::InputPath::Mouse;
        eng::ResetAllEngineState();
        ResetUiClassState();
        eng::Resources::SetRoot(m_oldRoot);
        services.reset();
    }
    // Fresh long-lived services over a store of the test's own.
    std::optional<TestServices> services;
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            eng::SceneManager::Step();
    }
    // Opens a fixture layout under the loader and returns its screen.
    TestScreen& Open(eng::Handle<eng::GameObject>& slot, const char* path, const char* name) {
        ScreenRow row{path, name, EuClosePolicy::Destroy};
        return *loader->Open(slot, row).GetComponent<TestScreen>();
    }
    // One frame with exactly these fingers.
    void Frame(eng::RawInputFrame f) {
        feed->QueueFrame(std::move(f));
        Step();
    }

    std::shared_ptr<eng::ScriptedInputFeed> feed;
    CommonLoadUI* loader = nullptr;
    eng::Handle<eng::GameObject> menu, dialog;

private:
    std::string m_oldRoot;
};

} // namespace ui_test
