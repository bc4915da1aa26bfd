#pragma once
// The hoof sounds of one horse on its own audio source, following what its legs do. A horse animation
// keeps one of these and calls Play every frame with the sound its state asks for:
//   walk -> enum_horse_walk, jogging -> enum_horse_jogging, jump -> enum_horse_jump,
//   scraping a guard bar -> enum_horse_easy, anything else -> enum_horse_run;
// and the ground under the horse (grass unless it is in a water or sand range).
//
// A clip starts only when the sound or the ground differs from the last one started, so calling every
// frame costs nothing while the gait holds. The jump clip plays once and carries the landing at its end,
// so a change of ground during a jump waits for the next gait; the gaits loop. While the sound switch is off
// nothing plays, and a loop that was playing stops.
#include "common/EuHorseSound.hpp"

namespace eng {
class AudioSource;
}

class CHorseHoofSound {
public:
    void Play(eng::AudioSource& source, EuHorseSound sound,
              EuHorseGround ground = EuHorseGround::enum_ground_grass);
    // Pause or an unseen horse: stop the source; the next Play starts afresh.
    void Stop(eng::AudioSource& source);

    EuHorseSound lastPlaySound() const { return m_lastPlaySound; }
    EuHorseGround lastGround() const { return m_lastGround; }

private:
    EuHorseSound m_lastPlaySound = EuHorseSound::enum_horse_default;
    EuHorseGround m_lastGround = EuHorseGround::enum_ground_grass;
};
