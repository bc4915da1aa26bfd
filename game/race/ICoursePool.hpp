#pragma once
// What the race loop asks of the course object pool: prepare a race, lay out the next stretch of
// obstacles and pickups ahead of the player, and hide every course object when the race ends.
//
// Design: the race loop sits below the pool in the build (the pool reads the line-up and the horse
// models), so it reaches the pool through this interface. There is one pool per process: the pool
// registers itself with SetInstance when it is first created; until then GetInstance() answers with a
// pool that lays out nothing, so a race runs headless with an empty course.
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

    // The process's pool, or the empty pool when none has registered.
    static ICoursePool& GetInstance();
    static void SetInstance(std::shared_ptr<ICoursePool> pool);
    // Back to the empty pool.
    static void Reset();
};

// The course of a race that has no pool: nothing is laid out.
class CEmptyCoursePool : public ICoursePool {
public:
    void InitData() override {}
    void CreateToolFromPool() override {}
    void InactiveAllGameObject() override {}
    void SetAttractCoin(float, float) override {}
};
