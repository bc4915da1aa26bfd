#include "engine/input/InputTracker.hpp"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

float FiniteOr(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}

bool IsEnd(TouchPhase p) {
    return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}

constexpr int kMouseFingerId = 0;

} // namespace

void InputTracker::Apply(const RawInputFrame& raw, const Options& options) {
    ApplyKeys(raw);
    m_keySource = raw.keySource;
    ApplyMouse(raw);
    const Vector3& a = raw.acceleration;
    m_accel = {FiniteOr(a.x, 0.0f), FiniteOr(a.y, 0.0f), FiniteOr(a.z, 0.0f)};
    m_stick = {std::clamp(FiniteOr(raw.leftStick.x, 0.0f), -1.0f, 1.0f),
               std::clamp(FiniteOr(raw.leftStick.y, 0.0f), -1.0f, 1.0f)};
    GatherTouches(raw, options.touchEmulation);
    TrackFingers(m_gathered);
    ApplyVisibility(options.multiTouch);
    Report();
}

void InputTracker::ApplyKeys(const RawInputFrame& raw) {
    std::bitset<kKeyCodeCount> now = raw.keys;
    now.reset(KeyIndex(KeyCode::None));
    m_keysDown = now & ~m_keys;
    m_keysUp = m_keys & ~now;
    m_keys = now;
}

void InputTracker::ApplyMouse(const RawInputFrame& raw) {
    for (int b = 0; b < kMouseButtonCount; ++b) {
        m_buttonsDown[b] = raw.mouse[b] && !m_buttons[b];
        m_buttonsUp[b] = !raw.mouse[b] && m_buttons[b];
        m_buttons[b] = raw.mouse[b];
    }
    if (Finite(raw.mousePosition)) m_mousePos = raw.mousePosition;
}

void InputTracker::GatherTouches(const RawInputFrame& raw, bool emulate) {
    std::vector<RawTouch>& out = m_gathered;
    out.clear();
    bool mouseFinger = emulate && (m_buttons[0] || m_buttonsUp[0]);
    if (mouseFinger) out.push_back({kMouseFingerId, m_mousePos, m_buttons[0], false});
    // The mouse finger comes first, so a real finger 0 is dropped as a repeat of its id.
    for (const RawTouch& t : raw.touches) {
        bool dup =
            std::any_of(out.begin(), out.end(), [&](const RawTouch& o) { return o.fingerId == t.fingerId; });
        if (!dup) out.push_back(t); // a feed listing one id twice: the first entry counts
    }
}

InputTracker::Finger* InputTracker::Find(int id) {
    auto it = std::find_if(m_fingers.begin(), m_fingers.end(), [id](const Finger& f) { return f.id == id; });
    return it == m_fingers.end() ? nullptr : &*it;
}

void InputTracker::TrackFingers(const std::vector<RawTouch>& raw) {
    // Fingers whose last report was their end are gone now.
    std::erase_if(m_fingers, [](const Finger& f) { return f.reported && IsEnd(f.phase); });
    for (Finger& f : m_fingers) {
        f.seen = false;
        f.delta = {0.0f, 0.0f};
        if (f.pendingEnd) {
            f.phase = f.pendingCancel ? TouchPhase::Canceled : TouchPhase::Ended;
            f.pendingEnd = false;
            f.seen = true; // this frame belongs to that end; a new contact with the id waits
        }
    }
    for (const RawTouch& t : raw)
        TrackOne(t);
    for (Finger& f : m_fingers)
        if (!f.seen) f.phase = TouchPhase::Ended; // vanished from the feed: lifted where last seen
}

void InputTracker::TrackOne(const RawTouch& t) {
    Finger* f = Find(t.fingerId);
    if (f && f->seen) return;
    if (!f) {
        if (!Finite(t.position)) return;
        m_fingers.push_back({t.fingerId,
                             t.position,
                             TouchPhase::Began,
                             {0.0f, 0.0f},
                             true,
                             !t.down,
                             t.canceled,
                             false,
                             false});
        return;
    }
    f->seen = true;
    Vector2 pos = Finite(t.position) ? t.position : f->pos;
    f->delta = pos - f->pos;
    f->pos = pos;
    if (!t.down)
        f->phase = t.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    else
        f->phase = (f->delta.x != 0.0f || f->delta.y != 0.0f) ? TouchPhase::Moved : TouchPhase::Stationary;
}

void InputTracker::ApplyVisibility(bool multiTouch) {
    if (multiTouch) {
        for (Finger& f : m_fingers)
            f.visible = true;
        return;
    }
    bool haveOne = false;
    for (Finger& f : m_fingers) {
        // The one reported finger keeps its place; a new finger may take it only when none is reported.
        if (f.visible && !haveOne) {
            haveOne = true;
            continue;
        }
        f.visible = false;
    }
    if (haveOne) return;
    for (Finger& f : m_fingers)
        if (f.phase == TouchPhase::Began && !f.reported) {
            f.visible = true;
            return;
        }
}

void InputTracker::Report() {
    m_touches.clear();
    for (Finger& f : m_fingers) {
        if (!f.visible) {
            f.reported = false;
            continue;
        }
        Touch t{f.id, f.pos, f.delta, f.phase};
        if (!f.reported) {
            if (IsEnd(f.phase)) continue; // shown for the first time as it leaves: nothing to report
            t.phase = TouchPhase::Began;
            t.deltaPosition = {0.0f, 0.0f};
            f.reported = true;
        }
        m_touches.push_back(t);
    }
    // Hidden fingers that ended are dropped now; reported ones go at the start of the next frame.
    std::erase_if(m_fingers, [](const Finger& f) { return !f.reported && !f.pendingEnd && IsEnd(f.phase); });
}

} // namespace eng
