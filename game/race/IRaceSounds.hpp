#pragma once
// The race sounds that the race objects ask the race scene's sound player for: the horse-run clip that
// the race loop loops on its own audio source, the gate's "go" and the player's cheer at the finish.
//
// Design: the sound player comes above the race code, so the race reaches it through this interface;
// it registers itself when created (SetInstance) and clears the slot when destroyed. Until then there
// is no run clip and the other calls do nothing, so races run headless and silent.
#include "engine/audio/AudioClip.hpp"

#include <memory>

class IRaceSounds {
public:
    virtual ~IRaceSounds() = default;
    // The looping sound of the other horses running (none: the race loop's source stays silent).
    virtual eng::AudioClipPtr HorseRunClip() { return nullptr; }
    virtual void PlayGoSound() {}
    virtual void PlayPlayerCheer() {}

    static IRaceSounds& GetInstance();
    static void SetInstance(std::shared_ptr<IRaceSounds> sounds);
    static void Reset();
};
