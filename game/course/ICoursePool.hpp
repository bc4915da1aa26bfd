#pragma once
#include "common/Seam.hpp"
// What the race loop asks of the course object pool: prepare a race, lay out the next stretch of
// obstacles and pickups ahead of the player, and hide every course object when the race ends.
//
// Design: the race loop reaches the pool through this seam, which the race scene fills with the
// process's pool when it is built (RegisterRaceSeams) and clears when it goes. A race on an empty
// course (no obstacles, no pickups) fills it with CEmptyCoursePool on purpose.
#include <memory>

class ICoursePool {
public:
    virtual ~ICoursePool() = default;

    // Rebuilds every per-race value; called before the race's first frame.
    virtual void InitData() = 0;
    // Spawns the next batch of course objects ahead of the player.
    virtual void CreateToolFromPool() = 0;
    // Hides every pooled course object (the race is over).
    virtual void InactiveAllGameObject() = 0;
    // The player's magnet: every coin on the course within reach of ground point (x, z) flies to the
    // player.
    virtual void SetAttractCoin(float x, float z) = 0;

    static Seam<ICoursePool>& Slot();
    static ICoursePool& GetInstance() { return Slot().Get(); }
};

// The course of a race that has no pool: nothing is laid out.
class CEmptyCoursePool : public ICoursePool {
public:
    void InitData() override {}
    void CreateToolFromPool() override {}
    void InactiveAllGameObject() override {}
    void SetAttractCoin(float, float) override {}
};
