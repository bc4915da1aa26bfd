#pragma once
// Input for tests and the headless bot: sets exactly what each frame sees.
//
// Two ways, usable together:
// - whole frames: QueueFrame(frame) makes the next poll return exactly that frame;
// - events: PressKey, TouchBegin, MouseDown ... take effect from the next frame on and stay until undone
//   (a held key stays held). A press and release given before one frame show as the press in that
//   frame and the release in the next (see InputFrameBuilder).
// Queued frames come first; events wait until the queue is empty.
#include "engine/input/IInputFeed.hpp"
#include "engine/input/InputFrameBuilder.hpp"

#include <deque>
#include <memory>

namespace eng {

class ScriptedInputFeed : public IInputFeed {
public:
    // A new feed, made the current one (Input::SetFeed).
    static std::shared_ptr<ScriptedInputFeed> Use();

    void QueueFrame(RawInputFrame frame);
    size_t queuedFrames() const { return m_frames.size(); }

    void PressKey(KeyCode k) { m_builder.KeyDown(k); }
    void ReleaseKey(KeyCode k) { m_builder.KeyUp(k); }
    // Press in the next frame, release in the one after.
    void TapKey(KeyCode k);

    void TouchBegin(int id, Vector2 pos) { m_builder.FingerDown(id, pos); }
    void TouchMove(int id, Vector2 pos) { m_builder.FingerMove(id, pos); }
    void TouchEnd(int id) { m_builder.FingerUp(id); }
    void TouchEnd(int id, Vector2 pos) { m_builder.FingerUp(id, pos); }
    void TouchCancel(int id) { m_builder.FingerCancel(id); }
    // Down in the next frame, lifted in the one after.
    void Tap(int id, Vector2 pos);

    void MouseMove(Vector2 pos) { m_builder.MouseMove(pos); }
    void MouseDown(int button = 0) { m_builder.MouseButtonDown(button); }
    void MouseUp(int button = 0) { m_builder.MouseButtonUp(button); }
    // Move there, press in the next frame, release in the one after.
    void Click(Vector2 pos, int button = 0);

    void SetAcceleration(Vector3 a) { m_builder.SetAcceleration(a); }
    // The device the next key presses come from.
    void SetKeySource(KeySource s) { m_builder.SetKeySource(s); }
    void SetTilt(float sideways) { m_builder.SetAcceleration({sideways, 0.0f, -1.0f}); }
    void SetLeftStick(Vector2 s) { m_builder.SetLeftStick(s); }
    void ReleaseAll() { m_builder.ReleaseAll(); }

    InputFrameBuilder& builder() { return m_builder; }

    RawInputFrame Poll() override;

private:
    std::deque<RawInputFrame> m_frames;
    InputFrameBuilder m_builder;
};

} // namespace eng
