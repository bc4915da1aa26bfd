#pragma once
// The race scene's sound player as the race, the course, the scenery and the horse animation see it.
// It lives with the scene wiring, not with the player, so that the sound player knows none of the
// interfaces it answers (they belong to folders that themselves sit above the sounds).
// The player is a scene object, so the seams hold this small shared object instead; it reaches the
// player through a handle and goes quiet once the player is gone, so a course component that kept it
// never calls a dead object.
#include "audio/CGameScenceAudio.hpp"
#include "course/ICourseSounds.hpp"
#include "player/IHoofSounds.hpp"
#include "race/IRaceSounds.hpp"
#include "scenery/ISceneryWind.hpp"

class RaceSoundSeams : public IRaceSounds, public ICourseSounds, public ISceneryWind, public IHoofSounds {
public:
    explicit RaceSoundSeams(CGameScenceAudio* player) : m_player(player) {}

    eng::AudioClipPtr HorseRunClip() override;
    void PlayGoSound() override;
    void PlayPlayerCheer() override;
    void PlaySkillSound() override;
    void PlayPerfectJumpSound() override;
    void PlayReadySound() override;
    void PlaySound(EuCourseSound sound) override;
    void PlayWind() override;
    void StopWind() override;
    // The hooves play on the horse's own source (CHoofSounds, made on first use), so a gait loop starts
    // only when the gait or the ground under the horse changes.
    void Play(eng::GameObject& horse, const horse_gait::HoofSound& sound) override;
    void Stop(eng::GameObject& horse) override;

private:
    eng::Handle<CGameScenceAudio> m_player;
};
