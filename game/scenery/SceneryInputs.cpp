#include "scenery/SceneryInputs.hpp"

#include "progress/CFileData.hpp"
#include "progress/LevelInformation.hpp"
#include "race/ChooseLevelState.hpp"

SceneryInputs SceneryInputs::FromGame() {
    SceneryInputs in;
    in.levelNum = ChooseLevelState::m_iLevelNum;
    if (LevelInformation::IsValidLevel(in.levelNum) &&
        static_cast<size_t>(in.levelNum) < LevelInformation::arrLevel.size()) {
        const Level& l = LevelInformation::arrLevel[static_cast<size_t>(in.levelNum)];
        in.sIndexScence = l.sIndexScence;
        in.sIndexSky = l.sIndexSky;
        in.bExistTree = l.bExistTree;
        in.euSite = l.euSite;
    }
    in.smallPhone = CFileData::euPhoneConfiguration == EuPhoneConfiguration::enum_config_smallphone;
    in.normalPhone = CFileData::euPhoneConfiguration == EuPhoneConfiguration::enum_config_normal;
    return in;
}
