#pragma once
// The horses' clips for one race: the hoof loops per gait and the jump, on grass (the named fields), on
// sand and in water, and the short whinny. Loaded by the race scene's sound player when it is created
// and dropped when it goes.
#include "common/EuHorseSound.hpp"

#include "engine/audio/AudioClip.hpp"

#include <array>
#include <string>
#include <vector>

class CRacingHorseAudioClip {
public:
    static inline eng::AudioClipPtr apHorseWalk, apHorseRun, apHorseJump, apHorseEasy, apHorseJogging;

    // How a hoof sound plays on the horse's source.
    struct GaitSound {
        EuHorseSound sound;
        const char* path;         // on grass; "<path>_sand" and "<path>_water" on the other grounds
        eng::AudioClipPtr* grass; // the named field that holds it on grass
        bool loop;
        float pitch;
        float volume;
    };
    static const std::array<GaitSound, 4>& GaitSounds();
    static const GaitSound* FindGait(EuHorseSound sound);

    static void LoadRaceHorseAudioClip();
    static void UnloadRaceHorseAudioClip();
    // The clip of a gait on a ground, or none (not loaded, or a sound with no hoof clip).
    static eng::AudioClipPtr GaitClip(EuHorseSound sound, EuHorseGround ground);

    static std::vector<std::string> ClipPaths();

private:
    static constexpr size_t kGrounds = 3;
    // Sand and water; grass lives in the named fields.
    static inline std::array<std::array<eng::AudioClipPtr, 4>, kGrounds - 1> s_otherGrounds;
    static std::string PathOn(const GaitSound& gait, EuHorseGround ground);
};
