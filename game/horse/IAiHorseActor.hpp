#pragma once
// The component on an AI horse's scene object that drives it: the line-up hands it the horse model it
// builds for that horse (any component of the object that implements this interface).
//
// Design: the AI actors come above the race code, so the race loop reaches the once-per-race choice of
// the pace makers through a seam (IAiPaceMakers) that the race scene fills.
#include "common/Seam.hpp"

#include <memory>

class CHorse;

class IAiHorseActor {
public:
    virtual ~IAiHorseActor() = default;
    // Takes the horse model the line-up built for this AI horse.
    virtual void Init(std::shared_ptr<CHorse> oHorse) = 0;
};

class IAiPaceMakers {
public:
    virtual ~IAiPaceMakers() = default;
    // AiHorse.InitActor: picks the pace makers of the race.
    virtual void InitActor() = 0;

    static Seam<IAiPaceMakers>& Slot();
};
