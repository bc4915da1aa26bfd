#pragma once
// The looping wind that goes with the speed lines, played by the race scene's sound player.
//
// Design: the sound player registers itself here (SetInstance) when it is created, as the race sounds
// do in IRaceSounds; with none registered the speed lines are silent.
#include <memory>

class ISceneryWind {
public:
    virtual ~ISceneryWind() = default;
    virtual void PlayWind() = 0; // starts the loop (enum_type_wind)
    virtual void StopWind() = 0;

    static ISceneryWind* GetInstance();
    static void SetInstance(std::shared_ptr<ISceneryWind> wind);
    static void Reset();
};
