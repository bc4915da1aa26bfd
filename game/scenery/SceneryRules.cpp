/*
 * Turns level, field size, distance and speed into texture paths, counts, positions and opacities.
 * The functions keep no state, so they can be called in any order with the same results.
 */
#include "scenery/SceneryRules.hpp"

#include <algorithm>
#include <cmath>

namespace scenery {

bool IsScenceIndex(int set) {
    return set >= 0 && set < SCENCE_COUNT;
}

std::string ScenceTexturePath(int set, int k) {
    const std::string s = std::to_string(set + 1);
    return "Texture/RingTypeScence/S0" + s + "/S0" + s + "_0" + std::to_string(k + 1);
}

int SkyNumber(int sIndexSky) {
    return sIndexSky >= 0 && sIndexSky < SKY_COUNT ? sIndexSky + 1 : 1;
}

std::string SkyTexturePath(int sIndexSky) {
    return "Texture/Sky/sky0" + std::to_string(SkyNumber(sIndexSky));
}

float TreeKeepShare(int levelNum, int horseCount) {
    constexpr int kLevelsPerChapter = 6;
    // Levels count from zero, so level 5 is the sixth of its chapter and gets 0.1. Elsewhere 4
    // horses give 0.4, while 6 would give 0.1 and are raised to 0.2.
    if ((levelNum + 1) % kLevelsPerChapter == 0) return TREE_SHARE_REWARD_LEVEL;
    return std::max(TREE_SHARE_MIN, 1.0f - TREE_SHARE_PER_HORSE * static_cast<float>(horseCount));
}

int TreesKept(int treeCount, float share) {
    // The fraction is dropped: 10 trees at a share of 0.55 leave 5.
    return static_cast<int>(static_cast<float>(treeCount) * share);
}

int SignIndex(float d) {
    return static_cast<int>(d / SIGN_STEP);
}

float SignZ(int signIndex) {
    // Sign 0 stands at z 400, which is 500 past START_POS.
    return START_POS + SIGN_STEP * static_cast<float>(signIndex) + SIGN_STEP;
}

std::string RoadSignTexturePath(int signIndex) {
    return "Texture/RoadSign/S06_" + std::to_string(static_cast<int>(SIGN_STEP) * (signIndex + 1));
}

int FarmBlock(float d) {
    return static_cast<int>(d / SINGLE_FARM_LEN);
}

float SegmentZ(int block, int segment) {
    // Segment 1 starts the block; 0 is one length behind it, 2 and 3 one and two ahead.
    constexpr int kOffsets[SEGMENT_COUNT] = {-1, 0, 1, 2};
    // For block 1 this is 160, and segments 0 to 3 stand at -100, 160, 420 and 680.
    const float c = SINGLE_FARM_LEN * static_cast<float>(block) + START_POS;
    return c + SINGLE_FARM_LEN * static_cast<float>(kOffsets[segment]);
}

float FarmSkyZ(int block) {
    return SINGLE_FARM_LEN * static_cast<float>(block) + START_POS + SKY_AHEAD;
}

float SpeedLineAlpha(float speed, float maxSpeed) {
    if (maxSpeed <= 0.0f) return 0.0f;
    // Opacity is 0 at 90 % of the maximum speed, 0.5 at 95 % and 1 at full speed.
    return std::clamp(1.0f - SPEED_LINE_FADE * (1.0f - speed / maxSpeed), 0.0f, 1.0f);
}

float ScrollOffset(float xx, float speed, float dt) {
    xx -= speed / SPEED_LINE_SCROLL * dt;
    // A loop, since one long frame can scroll by more than a whole texture.
    while (xx <= -1.0f)
        xx += 1.0f;
    while (xx >= 1.0f)
        xx -= 1.0f;
    return xx;
}

} // namespace scenery
