#include "GameState.hpp"

#include "audio/CGameScenceAudio.hpp"
#include "audio/CRacingHorseAudioClip.hpp"
#include "audio/CUIScenceAudio.hpp"
#include "course/CManagerPool.hpp"
#include "course/CPosSet.hpp"
#include "course/CloneToolParticleEffect.hpp"
#include "course/ICourseSounds.hpp"
#include "horse/CHorseHooks.hpp"
#include "race/CHorseBars.hpp"
#include "race/CLaneAiHorse.hpp"
#include "race/CLanePlayer.hpp"
#include "race/CommonData.hpp"
#include "race/GameLogic.hpp"
#include "race/GameRank.hpp"
#include "race/IAiHorseActor.hpp"
#include "race/ICoursePool.hpp"
#include "race/IRaceOverlays.hpp"
#include "race/IRacePlayer.hpp"
#include "race/IRaceSounds.hpp"
#include "race/MatchDestination.hpp"
#include "race/PerfectJump.hpp"
#include "race/RaceCameraState.hpp"
#include "scenery/ISceneryWind.hpp"
#include "scenery/speedLine.hpp"

void ResetGameState() {
    // Course and horses.
    CManagerPool::Reset();
    CPosSet::Reset();
    CloneToolParticleEffect::Reset();
    ICourseSounds::Reset();
    CHorseHooks::Reset();
    // Race.
    CommonData::Reset();
    GameLogic::Reset(); // and GameLogicState
    GameRank::Reset();
    MatchDestination::Reset();
    PerfectJump::Reset();
    CHorseBars::Reset();
    RaceCameraState::Reset();
    IRacePlayer::Reset();
    IAiHorseActor::Reset();
    ICoursePool::Reset();
    IRaceOverlays::Reset();
    IRaceSounds::Reset();
    CLaneAiHorse::Reset();
    CLanePlayer::Reset();
    speedLine::Reset();
    ISceneryWind::Reset();
    // Sound players and the race's horse clips.
    CGameScenceAudio::m_oInstance.reset();
    CUIScenceAudio::instance.reset();
    CRacingHorseAudioClip::UnloadRaceHorseAudioClip();
}
