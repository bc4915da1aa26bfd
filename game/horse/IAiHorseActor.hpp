#pragma once
// The component on an AI horse's scene object that drives it: the line-up hands it the horse model it
// builds for that horse, and the race loop asks the actors once per race to pick their pace makers.
//
// Design: the AI actor comes above the race code, so the line-up finds it on the AI horse object
// through this interface (any component of the object that implements it). The class-wide pick routine
// is a slot the actor fills when it is registered; an empty slot picks nothing.
#include <functional>
#include <memory>

class CHorse;

class IAiHorseActor {
public:
    virtual ~IAiHorseActor() = default;
    // Takes the horse model the line-up built for this AI horse.
    virtual void Init(std::shared_ptr<CHorse> oHorse) = 0;

    // AiHorse.InitActor: picks the pace makers of the race.
    static inline std::function<void()> initActor;
    static void InitActor() {
        if (initActor) initActor();
    }
    static void Reset() { initActor = nullptr; }
};
