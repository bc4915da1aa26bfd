#pragma once
// The race scenes' sound player: the countdown and gate, the race music, the result, pickups, knocked
// bars and walls, water, the wind at speed, the finish warning and cheer. It is also what the race,
// the course and the horse model reach when they want a sound (IRaceSounds, ICourseSounds, the sound
// slots of CHorseHooks): it registers itself there when created; once it is destroyed, what it
// registered does nothing until the next race scene's player takes its place.
#include "audio/CAudio.hpp"

#include <memory>

class CGameScenceAudio : public CAudio {
public:
    static inline eng::Handle<CGameScenceAudio> m_oInstance;

    eng::Handle<eng::GameObject> oBackgroundGameScence, oReadyData, oMatchRes, oWarningTime, oStar, oReward,
        oRankFirstCheer, oTextFly, oEasy;
    eng::AudioClipPtr apBackgroundGameScence, apReadyData, apGo, apMatchWin, apMatchLose, apStar, apReward,
        apRankFirstCheer, apTextFly, apWarningTime, apHorseEasy, apWind, apWoodFall, apWallFall, apWater,
        apSkill, apLevelUp;

    void Awake() override;
    void OnDestroy() override;

    void LoadAudioSource() override;
    void PlaySound(EuAudioType type) override;
    void StopSound(EuAudioType type) override;
    // The countdown is over: its two clips are not needed again this race.
    void UnloadBeginAudioclip();

    // Every clip file this player loads (the horse clips included).
    static std::vector<std::string> ClipPaths();

protected:
    void Silence(bool music) override;

private:
    void SilenceRaceRunSound();
};
