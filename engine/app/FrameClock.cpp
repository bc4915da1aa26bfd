/*
 * Adds each frame's elapsed time to a running remainder and takes whole steps out of it, carrying
 * the rest to the next call.
 */
#include "engine/app/FrameClock.hpp"

#include <cmath>

namespace eng {

int FrameClock::Advance(double elapsed) {
    if (!(elapsed > 0.0) || !std::isfinite(elapsed)) elapsed = 0.0;
    // Snap to whole steps when close: vsync intervals jitter around the step.
    const double steps = elapsed / m_step;
    const double whole = std::round(steps);
    if (whole >= 1.0 && std::fabs(steps - whole) < m_snap) elapsed = whole * m_step;
    m_accumulated += elapsed;
    // The 1e-9 keeps rounding from turning one full step, computed as 0.9999999999, into none.
    int n = static_cast<int>(std::floor(m_accumulated / m_step + 1e-9));
    if (n > m_maxSteps) {
        m_dropped += (n - m_maxSteps) * m_step;
        m_accumulated -= (n - m_maxSteps) * m_step;
        n = m_maxSteps;
    }
    m_accumulated -= n * m_step;
    if (m_accumulated < 0.0) m_accumulated = 0.0;
    return n;
}

} // namespace eng
