/*
 * Plays back scripted input: each poll hands out one queued frame, and once none is left the
 * builder makes the frame from the events given so far.
 */
#include "engine/input/ScriptedInputFeed.hpp"

#include "engine/input/Input.hpp"

namespace eng {

std::shared_ptr<ScriptedInputFeed> ScriptedInputFeed::Use() {
    auto feed = std::make_shared<ScriptedInputFeed>();
    Input::SetFeed(feed);
    return feed;
}

void ScriptedInputFeed::QueueFrame(RawInputFrame frame) {
    m_frames.push_back(std::move(frame));
}

void ScriptedInputFeed::TapKey(KeyCode k) {
    m_builder.KeyDown(k);
    m_builder.KeyUp(k);
}

void ScriptedInputFeed::Tap(int id, Vector2 pos) {
    m_builder.FingerDown(id, pos);
    m_builder.FingerUp(id, pos);
}

void ScriptedInputFeed::Click(Vector2 pos, int button) {
    m_builder.MouseMove(pos);
    m_builder.MouseButtonDown(button);
    m_builder.MouseButtonUp(button);
}

RawInputFrame ScriptedInputFeed::Poll() {
    // With two frames queued, a TapKey shows its press in the third poll and its release in the
    // fourth.
    if (m_frames.empty()) return m_builder.TakeFrame();
    RawInputFrame f = std::move(m_frames.front());
    m_frames.pop_front();
    return f;
}

} // namespace eng
