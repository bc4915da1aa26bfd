#pragma once
// Plays the menus as a player would, through the real input dispatch: a tap is a finger put down on
// the centre of a button's own screen rectangle and lifted the next frame; the back key is Escape
// pressed and released. The tour and the scenario tests walk the menus with it.
#include "engine/input/ScriptedInputFeed.hpp"

#include <memory>
#include <string>

class ClickButton;

class MenuDriver {
public:
    static constexpr float kRetrySeconds = 8.0f;
    static constexpr float kRetryInterval = 0.25f;

    MenuDriver();

    static void Step(int frames = 1);
    static void Idle(float seconds);
    // Waits up to `maxSeconds` for an active object called `name`; false when it never shows.
    static bool WaitFor(const std::string& name, float maxSeconds);
    // Waits for the active scene to be `scene`.
    static bool WaitForScene(const std::string& scene, float maxSeconds);
    static const std::string& Scene();
    // The shown button at `path` under the active object `screen`, or none (with the reason).
    static ClickButton* FindButton(const std::string& screen, const std::string& path, std::string* why);

    // Taps the button; false (with the reason) when it is not there, not shown, or another button
    // or screen in front takes the finger.
    bool Tap(const std::string& screen, const std::string& path, std::string* why = nullptr);
    // Taps a screen point (pixels, origin bottom-left).
    void TapAt(float x, float y);
    // A finger put down (and held) or lifted at a screen point.
    void Down(float x, float y);
    void Up(float x, float y);
    void Back();
    // Presses and releases a key.
    void Key(eng::KeyCode key);

private:
    std::shared_ptr<eng::ScriptedInputFeed> m_feed;
};
