/*
 * Keeps one process-wide State behind static functions. Update polls the feed and passes the
 * frame, with the options, to the tracker; the touch, mouse, key, tilt and stick getters then read
 * the tracker, so their answers change only there or on Reset.
 */
#include "engine/input/Input.hpp"

#include "engine/core/Scene.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/input/InputTracker.hpp"

#include <stdexcept>
#include <string>

namespace eng {
namespace {

struct State {
    InputTracker tracker;
    InputTracker::Options options;
    std::shared_ptr<IInputFeed> feed;
};

// Built on first use and shared by every function here.
State& S() {
    static State s;
    return s;
}

bool ValidButton(int b) {
    return b >= 0 && b < kMouseButtonCount;
}

} // namespace

int Input::touchCount() {
    return static_cast<int>(S().tracker.touches().size());
}

Touch Input::GetTouch(int index) {
    const auto& t = S().tracker.touches();
    if (index < 0 || index >= static_cast<int>(t.size()))
        throw std::out_of_range("Input::GetTouch(" + std::to_string(index) + ") with " +
                                std::to_string(t.size()) + " touches");
    return t[static_cast<size_t>(index)];
}

// Each Update refills this list, so copy a Touch to keep it past the frame.
const std::vector<Touch>& Input::touches() {
    return S().tracker.touches();
}

bool Input::multiTouchEnabled() {
    return S().options.multiTouch;
}
// Only stored here; the tracker sees the new value at the next Update.
void Input::SetMultiTouchEnabled(bool enabled) {
    S().options.multiTouch = enabled;
}
bool Input::touchEmulation() {
    return S().options.touchEmulation;
}
void Input::SetTouchEmulation(bool enabled) {
    S().options.touchEmulation = enabled;
}

bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && S().tracker.buttonDown(button);
}
bool Input::GetMouseButton(int button) {
    return ValidButton(button) && S().tracker.button(button);
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && S().tracker.buttonUp(button);
}
Vector3 Input::mousePosition() {
    return Vector3(S().tracker.mousePosition(), 0.0f);
}

// The validity test must come first, because bitset::test throws on an index out of range.
bool Input::GetKeyDown(KeyCode key) {
    return IsValidKey(key) && S().tracker.keysDown().test(KeyIndex(key));
}
bool Input::GetKey(KeyCode key) {
    return IsValidKey(key) && S().tracker.keys().test(KeyIndex(key));
}
bool Input::GetKeyUp(KeyCode key) {
    return IsValidKey(key) && S().tracker.keysUp().test(KeyIndex(key));
}

bool Input::anyKey() {
    const InputTracker& t = S().tracker;
    return t.keys().any() || t.button(0) || t.button(1) || t.button(2);
}
bool Input::anyKeyDown() {
    const InputTracker& t = S().tracker;
    return t.keysDown().any() || t.buttonDown(0) || t.buttonDown(1) || t.buttonDown(2);
}

KeySource Input::lastKeySource() {
    return S().tracker.keySource();
}

Vector3 Input::acceleration() {
    return S().tracker.acceleration();
}

Vector2 Input::leftStick() {
    return S().tracker.leftStick();
}

void Input::SetFeed(std::shared_ptr<IInputFeed> feed) {
    S().feed = std::move(feed);
}
const std::shared_ptr<IInputFeed>& Input::feed() {
    return S().feed;
}

void Input::Install(Scene& scene) {
    scene.GetSystem<InputSystem>();
}

void Input::Update() {
    State& s = S();
    // With no feed an empty frame is still applied, so a key that was held reads as up for one
    // frame and then as not held.
    RawInputFrame frame = s.feed ? s.feed->Poll() : RawInputFrame{};
    s.tracker.Apply(frame, s.options);
}

// Replacing the whole state forgets held keys without an "Up" frame for them.
void Input::Reset() {
    S() = State{};
}

} // namespace eng
