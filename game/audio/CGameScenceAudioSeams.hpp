#pragma once
// The race scene's sound player as the race and the course see it. The player is a scene object, so
// the interfaces hold this small shared object instead; it reaches the player through a handle and
// goes quiet once the player is gone, so a course component that kept it never calls a dead object.
#include "audio/CGameScenceAudio.hpp"
#include "course/ICourseSounds.hpp"
#include "race/IRaceSounds.hpp"

class CGameScenceAudioSeams : public IRaceSounds, public ICourseSounds {
public:
    explicit CGameScenceAudioSeams(CGameScenceAudio* player) : m_player(player) {}

    eng::AudioClipPtr HorseRunClip() override;
    void PlayGoSound() override;
    void PlayPlayerCheer() override;
    void PlaySound(EuCourseSound sound) override;

private:
    eng::Handle<CGameScenceAudio> m_player;
};
