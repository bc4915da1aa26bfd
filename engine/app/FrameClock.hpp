#pragma once
// Turns wall-clock time into fixed logic steps: each displayed frame runs as many 1/60 s steps as the
// time since the last one asks for.
//
// Design: the classic accumulator, with two guards. A frame longer than `maxSteps` steps (a stall, a
// window drag, a debugger) drops the surplus, so the game slows down for a moment instead of running a
// burst of catch-up frames that would stall again. And a frame within a small tolerance of a whole
// number of steps counts as exactly that number, so a 59.94 Hz display runs one step per frame instead
// of skipping or doubling one every few seconds.
namespace eng {

class FrameClock {
public:
    explicit FrameClock(double step = 1.0 / 60.0, int maxSteps = 4, double snapTolerance = 0.02)
        : m_step(step), m_maxSteps(maxSteps), m_snap(snapTolerance) {}

    // Adds `elapsed` seconds and returns the number of logic steps to run now.
    int Advance(double elapsed);
    double pending() const { return m_accumulated; }
    double step() const { return m_step; }
    // Time thrown away because frames were too long.
    double dropped() const { return m_dropped; }

private:
    double m_step;
    int m_maxSteps;
    double m_snap;
    double m_accumulated = 0.0;
    double m_dropped = 0.0;
};

} // namespace eng
