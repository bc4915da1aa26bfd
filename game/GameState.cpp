#include "GameState.hpp"

#include "ai/LevelOfAiHorse.hpp"
#include "common/ChooseLevelState.hpp"
#include "common/CommonData.hpp"
#include "course/CManagerPool.hpp"
#include "course/CPosSet.hpp"
#include "course/CloneToolParticleEffect.hpp"
#include "course/ICoursePool.hpp"
#include "course/ICourseSounds.hpp"
#include "horse/CHorseHooks.hpp"
#include "horse/IAiHorseActor.hpp"
#include "horse/IRacePlayer.hpp"
#include "platform/Platform.hpp"
#include "platform/PlatformMessageQueue.hpp"
#include "progress/CFileData.hpp"
#include "progress/LevelInformation.hpp"
#include "progress/LevelStepRewardBox.hpp"
#include "progress/PlayerHorseData.hpp"
#include "race/CHorseBars.hpp"
#include "race/CLaneAiHorse.hpp"
#include "race/CLanePlayer.hpp"
#include "race/GameLogic.hpp"
#include "race/GameRank.hpp"
#include "race/IRaceOverlays.hpp"
#include "race/IRaceSounds.hpp"
#include "race/MatchDestination.hpp"
#include "race/PerfectJump.hpp"

void ResetGameState() {
    // Progress and platform.
    CFileData::Reset();
    LevelInformation::Reset();
    LevelStepRewardBox::Reset();
    PlayerHorseData::Reset();
    Platform::Reset();
    PlatformMessageQueue::Reset();
    LevelOfAiHorse::Reset();
    // Course and horses.
    CManagerPool::Reset();
    CPosSet::Reset();
    CloneToolParticleEffect::Reset();
    ICourseSounds::Slot().Clear();
    CHorseHooks::Slot().Clear();
    // Race.
    ChooseLevelState::Reset();
    CommonData::Reset();
    GameLogic::Reset(); // and GameLogicState
    MatchDestination::Reset();
    CHorseBars::Reset();
    IRacePlayer::Reset();
    IAiHorseActor::Reset();
    ICoursePool::Slot().Clear();
    IRaceOverlays::Slot().Clear();
    IRaceSounds::Slot().Clear();
    CLaneAiHorse::Reset();
    CLanePlayer::Reset();
}
