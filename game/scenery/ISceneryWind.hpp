#pragma once
// The looping wind that goes with the speed lines, played by the race scene's sound player.
//
// Design: a seam like the race sounds: the race scene fills it with its sound player when it is built
// and clears it when it goes; tests fill it with a recorder (SetInstance).
#include "common/Seam.hpp"

#include <memory>

class ISceneryWind {
public:
    virtual ~ISceneryWind() = default;
    virtual void PlayWind() = 0; // starts the loop (enum_type_wind)
    virtual void StopWind() = 0;

    static Seam<ISceneryWind>& Slot();
    static ISceneryWind* GetInstance();
    static void SetInstance(std::shared_ptr<ISceneryWind> wind);
    static void Reset();
};
