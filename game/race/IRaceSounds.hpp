#pragma once
#include "common/Seam.hpp"
// The race sounds that the race objects ask the race scene's sound player for: the horse-run clip that
// the race loop loops on its own audio source, the gate's "go" and the player's cheer at the finish.
//
// Design: the sound player comes above the race code, so the race reaches it through this seam, which
// the race scene fills when it is built (RegisterRaceSeams) and clears when it goes. Calling through an
// empty seam is a programming error.
#include "engine/audio/AudioClip.hpp"

#include <memory>

class IRaceSounds {
public:
    virtual ~IRaceSounds() = default;
    // The looping sound of the other horses running (none: the race loop's source stays silent).
    virtual eng::AudioClipPtr HorseRunClip() { return nullptr; }
    virtual void PlayGoSound() {}
    virtual void PlayPlayerCheer() {}
    // A bought booster starts (enum_type_skill); a perfect jump was judged (enum_type_update_equip_success).
    virtual void PlaySkillSound() {}
    virtual void PlayPerfectJumpSound() {}
    // A count-down number shows (enum_type_ready_data).
    virtual void PlayReadySound() {}

    static Seam<IRaceSounds>& Slot();
    static IRaceSounds& GetInstance() { return Slot().Get(); }
};
