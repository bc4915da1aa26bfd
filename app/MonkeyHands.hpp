#pragma once
// The monkey's hands: one random input at a time, fed through the engine's input feed the way the
// window's feed would deliver it (fingers, the mouse, keys, the gamepad's buttons and stick, tilt, the
// back key, the window losing and regaining focus), with frames run in between so that holds, drags and
// swipes last as long as a person's would.
//
// Design: each kind of input is a row of one table with two weights, one for the menus and one for a
// race, so a race gets more of the keys a rider presses and the menus more taps on buttons. The random
// numbers are the monkey's own stream (not the game's), so the same seed plays the same inputs whatever
// the game draws.
#include "engine/input/ScriptedInputFeed.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CAutoplayBot;
class ClickButton;

// A small seeded generator with the same sequence on every platform.
class MonkeyRandom {
public:
    explicit MonkeyRandom(uint64_t seed) : m_state(seed) {}
    uint64_t Next();
    // [lo, hi)
    int Range(int lo, int hi);
    // [lo, hi]
    float Range(float lo, float hi);
    bool Chance(float p) { return Range(0.0f, 1.0f) < p; }

private:
    uint64_t m_state;
};

class MonkeyHands {
public:
    // Runs `frames` logic frames; the monkey watches the game there.
    using Stepper = std::function<void(int frames)>;

    MonkeyHands(uint64_t seed, Stepper step);
    ~MonkeyHands();

    // Plays one random input to its end (a drag's last move, a key's release) and the few frames that
    // follow it. `inRace`: a race is running, which changes how likely each kind is. Returns the kind's
    // name.
    const char* Play(bool inRace);
    // What the last input aimed at: a button ("Screen/button") or a point, a key; for a failure report.
    const std::string& detail() const { return m_detail; }
    // A new race has begun: the rider starts from its own lane again.
    void NewRace();
    // Lets go of everything held (the program ends while a finger is down).
    void LetGo() { m_feed->ReleaseAll(); }
    // The names of every kind, in table order.
    static std::vector<std::string> KindNames();

private:
    struct Kind {
        const char* name;
        int menuWeight;
        int raceWeight;
        void (MonkeyHands::*play)();
    };
    static const std::vector<Kind>& Kinds();

    void TapButton();
    void TapAnywhere();
    void Drag();
    void Swipe();
    void HoldButton();
    void TwoFingers();
    void Key();
    void KeyMash();
    void Gamepad();
    void Stick();
    void Back();
    void Focus();
    void Tilt();
    void Idle();
    void Ride();

    eng::Vector2 AnyPoint();
    eng::Vector2 PointIn(const ClickButton& button);
    // A shown button of any shown screen, or none.
    ClickButton* AnyButton();
    // A finger put down (or the mouse pressed) at `p`, held `frames`, and lifted at `to`.
    void Press(eng::Vector2 p, int frames, eng::Vector2 to, bool mouse);
    void HoldKey(eng::KeyCode key, int frames);
    bool UseMouse();

    MonkeyRandom m_rng;
    Stepper m_step;
    std::shared_ptr<eng::ScriptedInputFeed> m_feed;
    std::string m_detail;
    // The rider of Ride(): a good player's judgement, played on the keys.
    std::unique_ptr<CAutoplayBot> m_rider;
};
