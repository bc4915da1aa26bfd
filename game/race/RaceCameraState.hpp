#pragma once
// The two flags of the race's chase camera that the gate and the start places read: the camera asks
// the gate to open (m_bOpenDoor, set 1.3 s after the count-down shows "1", cleared by the gate) and
// reports that the player skipped the intro (bJumpToStarAnimation).
//
// Design: the camera comes above the race objects, so its flags live here, class-wide, and the camera
// writes them; there is only ever one race camera.
struct RaceCameraState {
    static inline bool m_bOpenDoor = false;
    static inline bool bJumpToStarAnimation = false;

    static void Reset() {
        m_bOpenDoor = false;
        bJumpToStarAnimation = false;
    }
};
