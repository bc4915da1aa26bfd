#pragma once
// The frame-rate overlay for checking a device: every 2 s of real time it shows the frames per second
// over that span, the system memory and the graphics memory. F3 shows or hides it; it starts hidden,
// counting all the while, so the first figure shown is already a whole span; the text is written only
// while it shows.
#include "engine/core/Behaviour.hpp"
#include "engine/gui/GUIText.hpp"

#include <string>

class FPSDisplay : public eng::Behaviour {
public:
    static constexpr double kSpan = 2.0; // seconds of real time per figure

    int count = 0;   // frames in the current span
    double time = 0; // real time the current span began
    eng::Handle<eng::GUIText> textFrame;

    // What the overlay reads for a frame rate and memory sizes in MB.
    static std::string Text(double framesPerSecond, int systemMemoryMB, int graphicsMemoryMB);
    // A frame at real time `now` (Update passes the clock; tests pass their own).
    void Tick(double now);
    bool shown() const;

    void Awake() override;
    void Update() override;
};
