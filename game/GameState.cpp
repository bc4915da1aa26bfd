#include "GameState.hpp"

#include "ai/LevelOfAiHorse.hpp"
#include "common/ChooseLevelState.hpp"
#include "common/CommonData.hpp"
#include "course/CManagerPool.hpp"
#include "course/CPosSet.hpp"
#include "horse/IAiHorseActor.hpp"
#include "platform/Platform.hpp"
#include "platform/PlatformMessageQueue.hpp"
#include "progress/CFileData.hpp"
#include "progress/LevelInformation.hpp"
#include "progress/LevelStepRewardBox.hpp"
#include "progress/PlayerHorseData.hpp"
#include "race/CLaneAiHorse.hpp"
#include "race/CLanePlayer.hpp"
#include "race/GameLogic.hpp"

void ResetGameState() {
    // Progress and platform.
    CFileData::Reset();
    LevelInformation::Reset();
    LevelStepRewardBox::Reset();
    PlayerHorseData::Reset();
    Platform::Reset();
    PlatformMessageQueue::Reset();
    LevelOfAiHorse::Reset();
    // What outlives a race: the process's course pool and lane table, the chosen level, the screen
    // scale, the device's effect switch, the stand-in riders' settings. The race itself lives in the
    // race scene's RaceContext, and its objects and seams go with the scene.
    CManagerPool::Reset();
    CPosSet::Reset();
    ChooseLevelState::Reset();
    CommonData::Reset();
    GameLogic::Reset();
    IAiHorseActor::Reset();
    CLaneAiHorse::Reset();
    CLanePlayer::Reset();
}
