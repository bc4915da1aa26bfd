#pragma once
// The numbers that decide how a race track is dressed: which textures a level's scenery set and sky
// load, how many trees stay for the size of the field, where the straight track's four segments and its
// distance sign stand for the player's position, and how strongly the speed lines show.
//
// Design: plain functions of plain values, so that each rule is tested on its own table of cases and
// the scene objects that apply them stay thin.
#include <string>

namespace scenery {

// Scenery sets and their textures: "Texture/RingTypeScence/S0<set+1>/S0<set+1>_0<k+1>".
constexpr int SCENCE_COUNT = 5;
constexpr int TEXTURE_COUNT = 7;
constexpr const char* FALLBACK_SCENCE_TEXTURE = "Texture/RingTypeScence/S01/S01_05";
// Skies: "Texture/Sky/sky0<n>", n = 1..9.
constexpr int SKY_COUNT = 9;
// The set whose trees are leafless (winter).
constexpr int LEAFLESS_SCENCE = 4;

// What each of a set's seven textures is painted as.
enum SceneryTexture : int {
    TEX_GRASS = 0,
    TEX_TRACK = 1,
    TEX_INFIELD = 2,
    TEX_RAIL = 3,
    TEX_STAND = 4,
    TEX_HEDGE = 5,
    TEX_HILLS = 6,
};

// Texture k (0..6) of set `set` (0..4).
std::string ScenceTexturePath(int set, int k);
bool IsScenceIndex(int set);
// The sky's number 1..9: sIndexSky + 1 for 0..8, else 1.
int SkyNumber(int sIndexSky);
std::string SkyTexturePath(int sIndexSky);

// Trees: the share kept. The last level of each chapter keeps 10 %; otherwise 1 - 0.15 per horse,
// never below 20 %.
constexpr float TREE_SHARE_REWARD_LEVEL = 0.1f;
constexpr float TREE_SHARE_PER_HORSE = 0.15f;
constexpr float TREE_SHARE_MIN = 0.2f;
float TreeKeepShare(int levelNum, int horseCount);
int TreesKept(int treeCount, float share);

// Straight track (z of the object that follows the player).
constexpr float SINGLE_FARM_LEN = 260.0f;
constexpr float HALF_SINGLE_FARM_LEN = 130.0f;
constexpr float START_POS = -100.0f;
constexpr float SIGN_STEP = 500.0f;
constexpr int SIGN_COUNT = 11; // 500 .. 5500
constexpr float SKY_AHEAD = 200.0f;
constexpr int SEGMENT_COUNT = 4;
// The sign index for distance d from START_POS (d >= 0); shown while <= SIGN_COUNT - 1.
int SignIndex(float d);
float SignZ(int signIndex);
// "Texture/RoadSign/S06_<500 (s + 1)>".
std::string RoadSignTexturePath(int signIndex);
// The block of SINGLE_FARM_LEN the player is in, and where each of the four segments stands for it:
// segment 1 at the block's start, 0 behind, 2 and 3 ahead.
int FarmBlock(float d);
float SegmentZ(int block, int segment);
float FarmSkyZ(int block);

// Speed lines: the share of the maximum speed above which they show, and their opacity.
constexpr float SHOW_LINE_SHARE = 0.9f;
constexpr float SPEED_LINE_FADE = 10.0f;
constexpr float SPEED_LINE_SCROLL = 15.0f;
float SpeedLineAlpha(float speed, float maxSpeed);
// The scrolled texture offset, kept inside (-1, 1).
float ScrollOffset(float xx, float speed, float dt);

} // namespace scenery
