#pragma once
// The hoof sounds of the player's horse, as the animation asks for them: which gait sound, at which
// pitch and volume, looping or once, on the horse's own audio source; and silence on a pause.
//
// Design: the sound player sits above the animation, so the animation calls it through this seam,
// which the race scene's sound player fills. Until it is filled the horse is silent (headless races and
// tests with no sound player); the animation still tracks which sound it would play (lastPlaySound).
#include "common/Seam.hpp"
#include "player/CHorseGait.hpp"

namespace eng {
class GameObject;
}

class IHoofSounds {
public:
    virtual ~IHoofSounds() = default;
    // Stop whatever the horse's source plays and start `sound` (CRacingHorseAudioClip's clip for it).
    virtual void Play(eng::GameObject& horse, const horse_gait::HoofSound& sound) = 0;
    virtual void Stop(eng::GameObject& horse) = 0;

    // Never destroyed: the scene objects that clear it may go at program exit, after function statics.
    static Seam<IHoofSounds>& Instance() {
        static Seam<IHoofSounds>* seam = new Seam<IHoofSounds>("IHoofSounds");
        return *seam;
    }
};
