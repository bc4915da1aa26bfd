#include "audio/CGameScenceAudio.hpp"

#include "audio/CRacingHorseAudioClip.hpp"
#include "race/GameLogic.hpp"

#include "engine/audio/AudioSource.hpp"

#include <array>

namespace {

using P = CGameScenceAudio;
using T = EuAudioType;

constexpr std::array<SourceRow<P>, 11> kSources{{
    {&P::oBtnStone, "oBtnStone"},
    {&P::oGainCoin, "oGainCoin"},
    {&P::oBackgroundGameScence, "oBackgroundGameScence"},
    {&P::oReadyData, "oReadyData"},
    {&P::oMatchRes, "oMatchRes"},
    {&P::oWarningTime, "oWarningTime"},
    {&P::oStar, "oStar"},
    {&P::oReward, "oReward"},
    {&P::oRankFirstCheer, "oRankFirstCheer"},
    {&P::oTextFly, "oTextFly"},
    {&P::oEasy, "oEasy"},
}};

constexpr std::array<ClipRow<P>, 17> kClips{{
    {&P::apBackgroundGameScence, "Audio/game_race"},
    {&P::apReadyData, "Audio/timing1"},
    {&P::apGo, "Audio/timing2"},
    {&P::apMatchWin, "Audio/game_win"},
    {&P::apMatchLose, "Audio/game_lose"},
    {&P::apStar, "Audio/star"},
    {&P::apReward, "Audio/number"},
    {&P::apRankFirstCheer, "Audio/cheer"},
    {&P::apTextFly, "Audio/fly"},
    {&P::apWarningTime, "Audio/warning"},
    {&P::apHorseEasy, "Audio/scream"},
    {&P::apWind, "Audio/wind"},
    {&P::apWoodFall, "Audio/wood"},
    {&P::apWallFall, "Audio/fall"},
    {&P::apWater, "Audio/water"},
    {&P::apSkill, "Audio/skill"},
    {&P::apLevelUp, "Audio/levelup"},
}};

// type, source, clip, volume, loop, music, stoppable, skip while playing. Rows that share a source cut
// each other off: the countdown, "go" and the wind; the result sounds; the falls, the splash and the
// reward count; the flying text and the booster.
constexpr std::array<SoundRow<P>, 19> kSounds{{
    {T::enum_type_btn_stone, &P::oBtnStone, &P::apBtnStone},
    {T::enum_type_update_equip_success, &P::oMatchRes, &P::apLevelUp},
    {T::enum_type_gain_coin, &P::oGainCoin, &P::apGainCoin},
    {T::enum_type_background_game, &P::oBackgroundGameScence, &P::apBackgroundGameScence, 0.7f, true, true,
     true},
    {T::enum_type_ready_data, &P::oReadyData, &P::apReadyData},
    {T::enum_type_go, &P::oReadyData, &P::apGo},
    {T::enum_type_match_win, &P::oMatchRes, &P::apMatchWin},
    {T::enum_type_match_lose, &P::oMatchRes, &P::apMatchLose},
    {T::enum_type_star, &P::oStar, &P::apStar},
    {T::enum_type_reward, &P::oReward, &P::apReward},
    {T::enum_type_player_cheer, &P::oRankFirstCheer, &P::apRankFirstCheer},
    {T::enum_type_fly, &P::oTextFly, &P::apTextFly},
    {T::enum_type_skill, &P::oTextFly, &P::apSkill},
    {T::enum_type_warning_time, &P::oWarningTime, &P::apWarningTime, 1.0f, true, false, true},
    {T::enum_type_easy, &P::oEasy, &P::apHorseEasy, 1.0f, false, false, false, true},
    // Stopping the wind stops its source, and with it a countdown sound that still plays there.
    {T::enum_type_wind, &P::oReadyData, &P::apWind, 1.0f, true, false, true},
    {T::enum_type_wood_fall_ground, &P::oReward, &P::apWoodFall},
    {T::enum_type_wall_fall, &P::oReward, &P::apWallFall},
    {T::enum_type_water, &P::oReward, &P::apWater},
}};

} // namespace

void CGameScenceAudio::Awake() {
    m_oInstance = eng::Handle<CGameScenceAudio>(this);
    MakeSources<P>(kSources);
    SetAudioSource();
    CRacingHorseAudioClip::LoadRaceHorseAudioClip();
    PlaySound(EuAudioType::enum_type_background_game);
}

void CGameScenceAudio::OnDestroy() {
    if (m_oInstance.get() == this) {
        m_oInstance.reset();
        CRacingHorseAudioClip::UnloadRaceHorseAudioClip();
    }
}

void CGameScenceAudio::LoadAudioSource() {
    LoadClips<P>(kClips);
}

void CGameScenceAudio::PlaySound(EuAudioType type) {
    PlayFrom<P>(kSounds, type);
}

void CGameScenceAudio::StopSound(EuAudioType type) {
    StopFrom<P>(kSounds, type);
}

void CGameScenceAudio::UnloadBeginAudioclip() {
    apReadyData.reset();
    apGo.reset();
}

void CGameScenceAudio::Silence(bool music) {
    SilenceFrom<P>(kSounds, music);
    if (!music) SilenceRaceRunSound();
}

void CGameScenceAudio::SilenceRaceRunSound() {
    // The other horses' run loop plays on the race loop's own source: stop it too, and have the race
    // loop start it again on its next racing frame with sound on.
    GameLogic* logic = GameLogic::instance.get();
    if (!logic) return;
    if (eng::AudioSource* run = logic->m_oRunSource.get()) run->Stop();
    logic->bPlayRunSound = true;
}

std::vector<std::string> CGameScenceAudio::ClipPaths() {
    std::vector<std::string> paths = PathsOf<P>(kClips);
    for (const std::string& p : CRacingHorseAudioClip::ClipPaths())
        paths.push_back(p);
    return paths;
}
