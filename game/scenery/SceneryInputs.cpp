/*
 * Collects the scenery's settings from the game's services into one plain struct.
 */
#include "scenery/SceneryInputs.hpp"

#include "progress/CFileData.hpp"
#include "progress/ChooseLevelState.hpp"
#include "progress/LevelInformation.hpp"
#include "services/GameServices.hpp"

SceneryInputs SceneryInputs::FromGame() {
    SceneryInputs in;
    in.levelNum = game::Services().chooseLevel.m_iLevelNum;
    // The number must pass the level check and also lie inside the loaded table; otherwise the
    // struct's defaults stand: set 0, sky 0, trees, ring track.
    if (LevelInformation::IsValidLevel(in.levelNum) &&
        static_cast<size_t>(in.levelNum) < game::Services().levelInformation.arrLevel.size()) {
        const Level& l = game::Services().levelInformation.arrLevel[static_cast<size_t>(in.levelNum)];
        in.sIndexScence = l.sIndexScence;
        in.sIndexSky = l.sIndexSky;
        in.bExistTree = l.bExistTree;
        in.euSite = l.euSite;
    }
    // Both flags can end up false, for a device class that is neither. horseCount stays 0.
    in.smallPhone =
        game::Services().fileData.euPhoneConfiguration == EuPhoneConfiguration::enum_config_smallphone;
    in.normalPhone =
        game::Services().fileData.euPhoneConfiguration == EuPhoneConfiguration::enum_config_normal;
    return in;
}
