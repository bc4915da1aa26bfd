#pragma once
// What the player's controller (CPlayer) hears from its horse's animation about jumps: the next swipe
// may jump again (bTouchJump, 1 s after a jump began), a perfect jump was judged
// (bPlayExcellectAnimation), and whether the jump tutorial's trigger was touched (bTuritoalJump, read
// and cleared when the perfect-jump flag is touched).
//
// Design: the controller implements this on the horse object; the animation finds it there once,
// before its first frame. A horse without one (the computer horses, test rigs) still judges its jumps
// into the horse model's counters.
class IJumpRider {
public:
    virtual ~IJumpRider() = default;
    virtual void ReSetTouchJump() = 0;
    virtual void OnPerfectJump() = 0;
    virtual bool TakeTutorialJump() = 0;
};
