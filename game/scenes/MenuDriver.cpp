/*
 * Plays the menus by queueing raw input frames on a scripted feed and stepping the scene manager
 * once for each of them. Tap finds its button through FindButton, presses, looks at the button's
 * state and lifts, trying again while the press is refused. The waiting methods poll between steps
 * against engine time, so they depend on stepping to move that clock.
 */
#include "scenes/MenuDriver.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "ui/ClickButton.hpp"
#include "ui/UiFront.hpp"

#include <cmath>

MenuDriver::MenuDriver() : m_feed(eng::ScriptedInputFeed::Use()) {
    // A static setting shared by all buttons: they must listen to touches, since taps are sent as
    // fingers.
    ClickButton::g_euInputPath = ClickButton::InputPath::Touch;
}

void MenuDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        eng::SceneManager::Step();
}

// Rounds up, so the wait is not cut short: 0.1 seconds at 0.03 per frame gives 4 frames. The frame
// time must be above zero.
void MenuDriver::Idle(float seconds) {
    Step(static_cast<int>(std::ceil(seconds / eng::Time::deltaTime())));
}

// Looks before it steps, so an object already shown costs no frame, and a limit of 0 still gets
// one look.
bool MenuDriver::WaitFor(const std::string& name, float maxSeconds) {
    const float end = eng::Time::time() + maxSeconds;
    while (eng::Time::time() <= end) {
        eng::GameObject* o = eng::GameObject::Find(name);
        if (o && o->activeInHierarchy()) return true;
        Step();
    }
    return false;
}

bool MenuDriver::WaitForScene(const std::string& scene, float maxSeconds) {
    const float end = eng::Time::time() + maxSeconds;
    while (eng::Time::time() <= end) {
        if (Scene() == scene) return true;
        Step();
    }
    return false;
}

const std::string& MenuDriver::Scene() {
    return eng::SceneManager::ActiveName();
}

// The checks run from the screen down to the button, so the reason names the first thing that
// failed; on success the reason is left untouched. An empty path means that the screen object is
// itself the button.
ClickButton* MenuDriver::FindButton(const std::string& screen, const std::string& path, std::string* why) {
    auto fail = [&](const std::string& w) -> ClickButton* {
        if (why) *why = w;
        return nullptr;
    };
    eng::GameObject* s = eng::GameObject::Find(screen);
    if (!s || !s->activeInHierarchy()) return fail("screen " + screen + " is not shown");
    eng::Transform* t = path.empty() ? &s->transform() : s->transform().Find(path);
    if (!t) return fail(screen + " has no " + path);
    auto* b = t->gameObject().GetComponent<ClickButton>();
    if (!b) return fail(screen + "/" + path + " is not a button");
    if (!t->gameObject().activeInHierarchy()) return fail(screen + "/" + path + " is hidden");
    return b;
}

bool MenuDriver::Tap(const std::string& screen, const std::string& path, std::string* why) {
    // A screen that is still locked (a fade, a loading wait) refuses the press: lift, wait and tap
    // again, as a player would, for a while. The button is looked for afresh each time: one still
    // flying into place is aimed at where it is now, one its screen has built again is found again.
    const float end = eng::Time::time() + kRetrySeconds;
    while (true) {
        ClickButton* b = FindButton(screen, path, why);
        if (!b) return false;
        const eng::Vector2 c{b->rect.x + b->rect.width * 0.5f, b->rect.y + b->rect.height * 0.5f};
        // A covered button fails at once, without the retries given to a refused press.
        if (!b->Reaches(c)) {
            if (why) *why = screen + "/" + path + ": something in front takes the tap";
            return false;
        }
        // The step may destroy the button, for example when its screen is rebuilt, so it is held
        // by a handle and not by the raw pointer. A button that is gone counts as not accepted and
        // is looked up again.
        eng::Handle<ClickButton> button(b);
        m_feed->QueueFrame(eng::RawInputFrame{}.Finger(1, c));
        Step();
        // Read while the finger is still down: any state but ENUM_WAIT shows that the button took
        // the press.
        const bool accepted = button && button->m_euNewOpState != BaseButton::ENUM_WAIT;
        // Lifted even after a refused press, so that the next try begins with a new touch.
        m_feed->QueueFrame(eng::RawInputFrame{}.Lifted(1, c));
        Step();
        if (accepted) return true;
        // The time limit is tested only after a whole press and lift, so at least one tap is sent.
        if (eng::Time::time() > end) {
            if (why)
                *why = screen + "/" + path + " refused every tap for " + std::to_string(kRetrySeconds) + " s";
            return false;
        }
        Idle(kRetryInterval);
    }
}

void MenuDriver::Down(float x, float y) {
    m_feed->QueueFrame(eng::RawInputFrame{}.Finger(1, {x, y}));
    Step();
}

void MenuDriver::Up(float x, float y) {
    m_feed->QueueFrame(eng::RawInputFrame{}.Lifted(1, {x, y}));
    Step();
}

// Sends one tap blindly: no button is looked up, nothing is retried and no result is reported.
void MenuDriver::TapAt(float x, float y) {
    m_feed->QueueFrame(eng::RawInputFrame{}.Finger(1, {x, y}));
    Step();
    m_feed->QueueFrame(eng::RawInputFrame{}.Lifted(1, {x, y}));
    Step();
}

void MenuDriver::Back() {
    Key(eng::KeyCode::Escape);
}

void MenuDriver::Key(eng::KeyCode key) {
    m_feed->QueueFrame(eng::RawInputFrame{}.Key(key));
    Step();
    // A frame without the key is what releases it; otherwise no frame would mark the end of the
    // press.
    m_feed->QueueFrame(eng::RawInputFrame{});
    Step();
}
