#include "GameState.hpp"
#include "ui/MenuEntryRequest.hpp"

#include "ai/CAutoplayBot.hpp"
#include "audio/CGameScenceAudio.hpp"
#include "audio/CRacingHorseAudioClip.hpp"
#include "audio/CUIScenceAudio.hpp"
#include "common/CommonData.hpp"
#include "course/CManagerPool.hpp"
#include "course/CPosSet.hpp"
#include "horse/IAiHorseActor.hpp"
#include "horse/IRacerBot.hpp"
#include "player/CPlayer.hpp"
#include "player/IPlayerControlSource.hpp"
#include "race/GameLogic.hpp"
#include "scenery/ISceneryWind.hpp"
#include "scenery/speedLine.hpp"

void ResetGameState() {
    // What outlives a race: the process's course pool and lane table, the screen scale, the device's
    // effect switch, the stand-in riders' settings. The race itself lives in the race scene's
    // RaceContext, and its objects and seams go with the scene; the saved state, the tables and the
    // bridge are long-lived services that each test builds afresh.
    CManagerPool::Reset();
    CPosSet::Reset();
    CommonData::Reset();
    GameLogic::Reset();
    IAiPaceMakers::Slot().Clear();
    IRacerBot::Slot().Clear();
    CAutoplayBot::Reset();
    CPlayer::Reset();
    IPlayerControlSource::Driver().Clear();
    speedLine::Reset();
    ISceneryWind::Reset();
    // Sound players and the race's horse clips.
    CGameScenceAudio::m_oInstance.reset();
    CUIScenceAudio::instance.reset();
    CRacingHorseAudioClip::UnloadRaceHorseAudioClip();
    // What the race screens ask of the next menu scene.
    MenuEntryRequest::Reset();
}
