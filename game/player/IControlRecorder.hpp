#pragma once
// Takes the player's control record of every racing frame while a race is recorded (--record).
#include "horse/RacerControls.hpp"

class IControlRecorder {
public:
    virtual ~IControlRecorder() = default;
    virtual void Append(const RacerControls& c) = 0;
};
