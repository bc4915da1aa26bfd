#pragma once
#include "common/Seam.hpp"
// The sounds course objects ask the race scene's sound player for: a bar or wall falling, a bar piece
// landing, a coin or booster taken, a power or speed pickup taken.
//
// Design: the sound player (CGameScenceAudio) comes above the course, so the course reaches it through
// this interface, as the race loop does through IRaceSounds. The values are those of the game's sound
// types (EuAudioType), so the player can map them one to one. The race scene fills this seam when it
// is built (RegisterRaceSeams) and clears it when it goes. Components keep a shared reference taken
// when they start, which never dangles.
#include <memory>

enum class EuCourseSound : int {
    enum_type_gain_coin = 4,
    enum_type_star = 13,
    enum_type_wood_fall_ground = 21,
    enum_type_wall_fall = 22,
};

class ICourseSounds {
public:
    virtual ~ICourseSounds() = default;
    virtual void PlaySound(EuCourseSound /*sound*/) {}

    static Seam<ICourseSounds>& Slot();
    // The registered player; an empty seam is a programming error.
    static std::shared_ptr<ICourseSounds> GetInstance() {
        Slot().Get();
        return Slot().Shared();
    }
};
