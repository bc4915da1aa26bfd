#include "MonkeyHands.hpp"

#include "ai/CAutoplayBot.hpp"
#include "common/GameContext.hpp"
#include "common/RaceContext.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Screen.hpp"
#include "horse/CHorseLineUp.hpp"
#include "progress/ControlSettings.hpp"
#include "services/GameServices.hpp"
#include "ui/ClickButton.hpp"
#include "ui/UI_Logic.hpp"
#include "ui/UiFront.hpp"

#include <algorithm>
#include <iterator>

namespace {

using eng::KeyCode;

// The keys a player reaches for: the race keys, the menus' focus keys and a few that mean nothing.
constexpr KeyCode kKeys[] = {KeyCode::W,         KeyCode::A,         KeyCode::S,         KeyCode::D,
                             KeyCode::UpArrow,   KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow,
                             KeyCode::Space,     KeyCode::Return,    KeyCode::Alpha1,    KeyCode::Alpha2,
                             KeyCode::Alpha3,    KeyCode::Q,         KeyCode::E,         KeyCode::Tab,
                             KeyCode::Backspace, KeyCode::LeftShift, KeyCode::F1,        KeyCode::Z};
// What the gamepad's buttons press (the desktop feed's mapping): d-pad and Y/X, A, B and Start, the
// shoulders and Back, the triggers.
constexpr KeyCode kPadKeys[] = {KeyCode::W,       KeyCode::S,     KeyCode::LeftArrow, KeyCode::RightArrow,
                                KeyCode::UpArrow, KeyCode::Space, KeyCode::Escape,    KeyCode::Alpha1,
                                KeyCode::Alpha2,  KeyCode::Alpha3};
// The race keys, pressed together when a rider mashes them.
constexpr KeyCode kRaceKeys[] = {KeyCode::W,     KeyCode::S,      KeyCode::A,      KeyCode::D,
                                 KeyCode::Space, KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3};

constexpr int kFinger = 1;
// The rider's steer, as a share of a full turn, below which it holds no steering key.
constexpr float kRiderSteerDeadZone = 0.15f;
// Frames the game runs after each input, at most.
constexpr int kAfterFrames = 12;

template <typename T, size_t N> T Pick(MonkeyRandom& rng, const T (&table)[N]) {
    return table[static_cast<size_t>(rng.Range(0, static_cast<int>(N)))];
}

} // namespace

uint64_t MonkeyRandom::Next() {
    // splitmix64: one multiply-xorshift step per number, the same everywhere.
    uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int MonkeyRandom::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo));
}

float MonkeyRandom::Range(float lo, float hi) {
    const float unit = static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24);
    return lo + (hi - lo) * unit;
}

const std::vector<MonkeyHands::Kind>& MonkeyHands::Kinds() {
    static const std::vector<Kind> kinds = {
        {"tap-button", 40, 10, &MonkeyHands::TapButton},
        {"tap", 8, 8, &MonkeyHands::TapAnywhere},
        {"drag", 5, 5, &MonkeyHands::Drag},
        {"swipe", 4, 10, &MonkeyHands::Swipe},
        {"hold-button", 4, 6, &MonkeyHands::HoldButton},
        {"two-fingers", 3, 4, &MonkeyHands::TwoFingers},
        {"key", 10, 18, &MonkeyHands::Key},
        {"key-mash", 2, 6, &MonkeyHands::KeyMash},
        {"gamepad", 5, 8, &MonkeyHands::Gamepad},
        {"stick", 2, 5, &MonkeyHands::Stick},
        {"back", 6, 1, &MonkeyHands::Back},
        {"focus", 2, 1, &MonkeyHands::Focus},
        {"tilt", 2, 6, &MonkeyHands::Tilt},
        {"idle", 7, 10, &MonkeyHands::Idle},
        {"ride", 0, 25, &MonkeyHands::Ride},
    };
    return kinds;
}

MonkeyHands::MonkeyHands(uint64_t seed, Stepper step)
    : m_rng(seed ^ 0x6D6F6E6B6579ull), m_step(std::move(step)), m_feed(eng::ScriptedInputFeed::Use()),
      m_rider(std::make_unique<CAutoplayBot>()) {}

MonkeyHands::~MonkeyHands() = default;

void MonkeyHands::NewRace() {
    m_rider = std::make_unique<CAutoplayBot>();
}

std::vector<std::string> MonkeyHands::KindNames() {
    std::vector<std::string> names;
    for (const Kind& k : Kinds())
        names.emplace_back(k.name);
    return names;
}

const char* MonkeyHands::Play(bool inRace) {
    int total = 0;
    for (const Kind& k : Kinds())
        total += inRace ? k.raceWeight : k.menuWeight;
    int pick = m_rng.Range(0, total);
    const Kind* chosen = &Kinds().front();
    for (const Kind& k : Kinds()) {
        pick -= inRace ? k.raceWeight : k.menuWeight;
        if (pick < 0) {
            chosen = &k;
            break;
        }
    }
    m_detail.clear();
    (this->*chosen->play)();
    m_step(m_rng.Range(1, kAfterFrames + 1));
    return chosen->name;
}

eng::Vector2 MonkeyHands::AnyPoint() {
    // A little beyond the edges too: a finger can land on the bezel's last pixel.
    const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
    return {m_rng.Range(-2.0f, w + 2.0f), m_rng.Range(-2.0f, h + 2.0f)};
}

eng::Vector2 MonkeyHands::PointIn(const ClickButton& b) {
    return {b.rect.x + b.rect.width * m_rng.Range(0.1f, 0.9f),
            b.rect.y + b.rect.height * m_rng.Range(0.1f, 0.9f)};
}

ClickButton* MonkeyHands::AnyButton() {
    std::vector<ClickButton*> shown;
    for (const UI_Logic* screen : UiFront::All())
        if (screen->isActiveAndEnabled()) {
            std::vector<ClickButton*> buttons = screen->ShownButtons();
            shown.insert(shown.end(), buttons.begin(), buttons.end());
        }
    // Mostly one that a finger can reach (nothing of another screen drawn over it), as a person aims.
    std::vector<ClickButton*> reachable;
    for (ClickButton* b : shown)
        if (b->Reaches({b->rect.x + b->rect.width * 0.5f, b->rect.y + b->rect.height * 0.5f}))
            reachable.push_back(b);
    const std::vector<ClickButton*>& from = !reachable.empty() && m_rng.Chance(0.9f) ? reachable : shown;
    if (from.empty()) return nullptr;
    ClickButton* b = from[static_cast<size_t>(m_rng.Range(0, static_cast<int>(from.size())))];
    const UI_Logic* screen = b->owner();
    m_detail += (screen ? screen->gameObject().name() + "/" : std::string()) + b->gameObject().name() + " ";
    return b;
}

bool MonkeyHands::UseMouse() {
    // Mostly the device the buttons listen to, now and then the other one.
    const bool mousePath = ClickButton::g_euInputPath == ClickButton::InputPath::Mouse;
    return m_rng.Chance(0.85f) ? mousePath : !mousePath;
}

void MonkeyHands::Press(eng::Vector2 p, int frames, eng::Vector2 to, bool mouse) {
    m_detail += std::string(mouse ? "mouse " : "finger ") + std::to_string(static_cast<int>(p.x)) + "," +
                std::to_string(static_cast<int>(p.y)) + " ";
    if (mouse) {
        m_feed->MouseMove(p);
        m_feed->MouseDown();
    } else {
        m_feed->TouchBegin(kFinger, p);
    }
    // The finger travels to `to` over the held frames.
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        const eng::Vector2 at = p + (to - p) * t;
        if (mouse)
            m_feed->MouseMove(at);
        else
            m_feed->TouchMove(kFinger, at);
        m_step(1);
    }
    if (mouse)
        m_feed->MouseUp();
    else if (m_rng.Chance(0.03f))
        m_feed->TouchCancel(kFinger);
    else
        m_feed->TouchEnd(kFinger, to);
}

void MonkeyHands::HoldKey(KeyCode key, int frames) {
    m_detail += "key " + ControlSettings::KeyName(key) + " ";
    m_feed->PressKey(key);
    m_step(frames);
    m_feed->ReleaseKey(key);
}

void MonkeyHands::TapButton() {
    ClickButton* b = AnyButton();
    if (!b) return TapAnywhere();
    const eng::Vector2 p = PointIn(*b);
    Press(p, m_rng.Range(1, 6), p, UseMouse());
}

void MonkeyHands::TapAnywhere() {
    const eng::Vector2 p = AnyPoint();
    Press(p, m_rng.Range(1, 6), p, UseMouse());
}

void MonkeyHands::Drag() {
    Press(AnyPoint(), m_rng.Range(8, 60), AnyPoint(), UseMouse());
}

void MonkeyHands::Swipe() {
    // Quick and long, mostly up or sideways: the race's jump and steering swipes.
    const eng::Vector2 p = AnyPoint();
    const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
    const eng::Vector2 to = p + eng::Vector2{m_rng.Range(-0.5f, 0.5f) * w, m_rng.Range(-0.2f, 0.7f) * h};
    Press(p, m_rng.Range(2, 7), to, m_rng.Chance(0.3f));
}

void MonkeyHands::HoldButton() {
    ClickButton* b = AnyButton();
    const eng::Vector2 p = b ? PointIn(*b) : AnyPoint();
    // Sometimes the finger slides off before it lets go: the press ends without a click.
    const eng::Vector2 to = m_rng.Chance(0.4f) ? AnyPoint() : p;
    Press(p, m_rng.Range(20, 240), to, UseMouse());
}

void MonkeyHands::TwoFingers() {
    ClickButton* a = AnyButton();
    ClickButton* b = AnyButton();
    const eng::Vector2 pa = a ? PointIn(*a) : AnyPoint();
    const eng::Vector2 pb = b ? PointIn(*b) : AnyPoint();
    m_feed->TouchBegin(kFinger, pa);
    m_step(m_rng.Range(0, 4));
    m_feed->TouchBegin(kFinger + 1, pb);
    m_step(m_rng.Range(1, 30));
    const bool firstUpFirst = m_rng.Chance(0.5f);
    m_feed->TouchEnd(firstUpFirst ? kFinger : kFinger + 1);
    m_step(m_rng.Range(0, 10));
    m_feed->TouchEnd(firstUpFirst ? kFinger + 1 : kFinger);
}

void MonkeyHands::Key() {
    m_feed->SetKeySource(eng::KeySource::Keyboard);
    HoldKey(Pick(m_rng, kKeys), m_rng.Chance(0.7f) ? m_rng.Range(1, 6) : m_rng.Range(6, 120));
}

void MonkeyHands::KeyMash() {
    // Several keys down in one frame and up again in random order.
    m_feed->SetKeySource(eng::KeySource::Keyboard);
    KeyCode held[4];
    const int n = m_rng.Range(2, 5);
    for (int i = 0; i < n; ++i)
        m_feed->PressKey(held[i] = Pick(m_rng, kRaceKeys));
    m_step(m_rng.Range(1, 20));
    for (int i = n; i-- > 0;) {
        m_feed->ReleaseKey(held[i]);
        if (m_rng.Chance(0.5f)) m_step(1);
    }
}

void MonkeyHands::Gamepad() {
    m_feed->SetKeySource(eng::KeySource::Gamepad);
    HoldKey(Pick(m_rng, kPadKeys), m_rng.Chance(0.7f) ? m_rng.Range(1, 6) : m_rng.Range(6, 90));
}

void MonkeyHands::Stick() {
    // The left stick is sideways tilt on the desktop feed; it springs back when let go.
    m_feed->SetKeySource(eng::KeySource::Gamepad);
    m_feed->SetTilt(m_rng.Range(-0.8f, 0.8f));
    m_step(m_rng.Range(5, 120));
    m_feed->SetTilt(0.0f);
}

void MonkeyHands::Back() {
    HoldKey(KeyCode::Escape, m_rng.Range(1, 4));
}

void MonkeyHands::Focus() {
    // As the window does: everything held lets go, the scene hears the loss, later the gain.
    m_feed->ReleaseAll();
    eng::SceneManager::Active().SendApplicationFocus(false);
    m_step(m_rng.Range(1, 180));
    eng::SceneManager::Active().SendApplicationFocus(true);
}

void MonkeyHands::Tilt() {
    m_feed->SetTilt(m_rng.Range(-1.0f, 1.0f));
    m_step(m_rng.Range(10, 300));
    if (m_rng.Chance(0.7f)) m_feed->SetTilt(0.0f);
}

void MonkeyHands::Idle() {
    m_step(m_rng.Range(30, 900));
}

void MonkeyHands::Ride() {
    // A while of sensible riding on the player's own keys, so that races get to their finish: the
    // rider's judgement becomes held steering and brake keys and tapped push and jump keys.
    const ControlSettings& keys = game::Services().controls;
    const KeyCode left = keys.KeyOf(EuControlAction::left), right = keys.KeyOf(EuControlAction::right);
    const KeyCode brake = keys.KeyOf(EuControlAction::brake);
    bool held[3] = {false, false, false};
    const KeyCode heldKeys[3] = {left, right, brake};
    m_feed->SetKeySource(eng::KeySource::Keyboard);
    const int frames = m_rng.Range(60, 600);
    for (int i = 0; i < frames; ++i) {
        const RaceContext* race = game::CurrentRace();
        const CHorse* horse =
            race && race->m_pInstanHorse ? race->m_pInstanHorse->Horse(race->m_AiCount) : nullptr;
        const eng::Transform* at = horse ? race->m_pInstanHorse->HorsePos(race->m_AiCount) : nullptr;
        if (!at) break;
        const RacerControls c = m_rider->Decide(*at, *horse);
        const bool want[3] = {c.steer<-kRiderSteerDeadZone, c.steer> kRiderSteerDeadZone, c.brake};
        for (int k = 0; k < 3; ++k) {
            if (want[k] == held[k]) continue;
            held[k] = want[k];
            want[k] ? m_feed->PressKey(heldKeys[k]) : m_feed->ReleaseKey(heldKeys[k]);
        }
        if (c.push) m_feed->TapKey(keys.KeyOf(EuControlAction::push));
        if (c.jump) m_feed->TapKey(keys.KeyOf(EuControlAction::jump));
        m_step(1);
    }
    for (int k = 0; k < 3; ++k)
        if (held[k]) m_feed->ReleaseKey(heldKeys[k]);
}
