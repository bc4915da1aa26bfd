#pragma once
// What the scenery reads from the game: the chosen level's scenery fields, the number of horses in the
// race and the device class. Gathered in one place so the scenery's objects never reach into the race
// or the saved state themselves, and tests set exactly the case they need.
#include "progress/Level.hpp"

struct SceneryInputs {
    int levelNum = 0; // zero-based
    int sIndexScence = 0;
    int sIndexSky = 0;
    bool bExistTree = true;
    EuSiteType euSite = EuSiteType::enum_sitetype_ring;
    // The horses in the race; 0: the race's own count, read when the trees wake (the race loop fixes it
    // when it is created, and a scene being loaded wakes its objects in creation order, after it).
    int horseCount = 0;
    bool smallPhone = false;
    bool normalPhone = true; // the extra tree backdrop is kept for normal devices only

    bool IsStraight() const {
        return euSite == EuSiteType::enum_sitetype_line || euSite == EuSiteType::enum_sitetype_lineAI;
    }

    // The current game: the chosen level record, CommonData's horse count, CFileData's device class.
    static SceneryInputs FromGame();
};
