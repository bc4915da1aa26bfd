#pragma once
// The course of a race: reads the level's course table, keeps the objects of the coming stretch on the
// course and returns those behind the player to per-kind pools, tells an AI horse which obstacle lies
// just ahead and where its edges are, pulls nearby coins to the player under a magnet, and hides the
// whole course when the race ends.
//
// Design:
// - One pool per process (GetInstance), published to the race loop through ICoursePool by Install().
//   InitData() rebuilds every per-race value; the previous race's objects belong to its scene.
// - A course object's key is the lap digit followed by its node's index in that lap's list ("012").
//   hashtabUsingGameObject maps it to the object together with its lap, index and kind, so returning
//   and the neighbour look-ups never parse keys; it is ordered, so every walk over the course runs in
//   the same order on every platform and a seeded race stays reproducible. The same entries are also
//   reachable by lap and index (m_arrPlaced), so a neighbour look-up costs no string.
// - The AI asks for the obstacle ahead every frame, and the player's magnet pulls coins every frame, so
//   the obstacles and the coins on the course are also kept in two flat lists, rebuilt after every
//   refresh (capacity kept): those per-frame queries look at their own kind only and allocate nothing.
//   Nothing else in the course runs per frame.
// - Course objects touch only horses: InitData keeps every course layer out of contact with every
//   layer but the two horse layers (a pickup floating above a bar must not see the bar's triggers, and
//   lane 5 lies against the outer guard bar).
#include "common/TrackGeometry.hpp"
#include "course/CCourseTable.hpp"
#include "course/CToolPool.hpp"
#include "course/EuToolName.hpp"
#include "course/ICoursePool.hpp"
#include "course/Node.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/math/Math.hpp"
#include "engine/render/Texture.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <memory_resource>
#include <string>
#include <vector>

class CCoin;
class CPosSet;
namespace eng {
class PhysicsWorld;
}

class CManagerPool : public ICoursePool {
public:
    static constexpr int LAP_MAX = CCourseTable::LAP_COUNT;
    static constexpr float HALF_STRAIGHT = track::HALF_STRAIGHT; // |z| beyond this: a curve
    static constexpr float START_LINE_Z =
        track::START_LINE_Z; // ring: the stretch before it belongs to the lap's end
    static constexpr float LINE_REFRESH_SPAN = 600.0f;
    static constexpr float LINE_RETURN_OFFSET = track::START_LINE_Z - 300.0f;
    static constexpr float LINE_PLACE_FROM = track::START_LINE_Z;
    static constexpr float LINE_PLACE_TO = track::START_LINE_Z + LINE_REFRESH_SPAN;
    // The obstacle finder: squared ground distance strictly between these, within this angle ahead.
    static constexpr float FIND_MIN_SQR = 10.0f;
    static constexpr float FIND_MAX_SQR = 50.0f;
    static constexpr float FIND_AHEAD_ANGLE = 70.0f;
    // Angles within this of the limit count as the limit (float rounding of the angle itself).
    static constexpr float FIND_ANGLE_TOLERANCE = 1e-3f;
    static constexpr float ATTRACT_COIN_SQR = 150.0f;
    static constexpr int SNOW_DAY_FALG = 4;
    static constexpr const char* TOOL_PARENT_NAME = "toolParent";
    static constexpr const char* SNOW_TEXTURE = "Texture/other_snow";
    static constexpr const char* WALL_SNOW_TEXTURE = "Texture/water_wall_snow";

    // An object on the course.
    struct CUsingTool {
        eng::Handle<eng::GameObject> obj;
        int iLap = 0;
        int iIndex = 0;
        EuToolName toolName = EuToolName::enum_default;
        float x = 0.0f; // the node's position
        float z = 0.0f;
        // The obstacle's "ObstacleLeft" and "ObstacleRight" children (found once, when placed).
        eng::Handle<eng::Transform> left;
        eng::Handle<eng::Transform> right;
    };

    CManagerPool();

    static CManagerPool& GetInstance();
    // The pool if one was created, without creating one.
    static const CManagerPool* TryInstance() { return instance.get(); }
    static std::shared_ptr<CManagerPool> GetShared();
    // Makes this process's pool the one the race loop uses (ICoursePool::SetInstance).
    static void Install();
    static void Reset();

    // ICoursePool.
    void InitData() override;
    void CreateToolFromPool() override;
    void InactiveAllGameObject() override;

    // The obstacle just ahead of a horse (see the .cpp), with the points to slide past it.
    eng::Vector3 FindNearPosOfObsInSite(const eng::Vector3& horseForward, const eng::Vector3& horsePos,
                                        EuToolName& toolName, eng::Vector3& vtLeftSlidePoint,
                                        eng::Vector3& vtRightSlidePoint);
    // Coins on the course within a squared ground distance of 150 of (x, z) fly to the player.
    void SetAttractCoin(float x, float z) override;

    // The refresh and orientation routines of the two track kinds.
    void CreateToolFromPoolInRingSite();
    void CreateToolFromPoolInLineSite();
    void ReturnToolToPoolInRingSite();
    void ReturnToolToPoolInLineSite();
    void SetEulerAngles(EuToolName kind, eng::GameObject& object);
    void ChangeSnowTexture(EuToolName kind, eng::GameObject& object);
    // Reads the level's course table into arrList.
    void CloneTool();

    static std::string KeyOf(int lap, int index);
    // The lap (first character) and index (the rest) of a key; false when it is not one.
    static bool ParseKey(const std::string& key, int& lap, int& index);
    // Every course layer touches only the horse layers.
    static void IsolateCourseLayers(eng::PhysicsWorld& physics);
    static bool IsSnowLevel(int levelNum);
    static bool IsLineSite(int levelNum);

    std::array<std::string, TOOL_KIND_COUNT> arrToolName;
    float fToolJumpHeight = CCourseTable::JUMP_HEIGHT;
    float fNormalHeight = CCourseTable::NORMAL_HEIGHT;
    std::vector<std::vector<Node>> arrList;
    std::vector<CToolPool> arrToolPool;
    CPosSet* oPosSet = nullptr;
    eng::TexturePtr textureWallOrWaterSnow;
    eng::TexturePtr textureSnow;
    std::vector<std::string> readyRemovyKey;

private:
    // The course map's entries: kept when returned, so a race's refreshes reuse what the warm-up made.
    std::pmr::unsynchronized_pool_resource m_placedEntries;

public:
    std::pmr::map<std::string, CUsingTool> hashtabUsingGameObject{&m_placedEntries};
    eng::Handle<eng::GameObject> oToolParent;
    int iRefreshIndex = 0;
    int m_iTotalLap = LAP_MAX;
    int iToolPosLength = 0;
    bool bInactiveAllGameObject = true;
    void (CManagerPool::*delegateSetEulerAngles)(EuToolName, eng::GameObject&) = nullptr;
    void (CManagerPool::*delegateCreateToolFromPool)() = nullptr;

    // The obstacles and coins now on the course (rebuilt after each refresh).
    const std::vector<CUsingTool>& obstaclesOnCourse() const { return m_arrObstacle; }
    size_t coinsOnCourse() const { return m_arrCoin.size(); }

private:
    struct CCoinOnCourse {
        eng::Handle<CCoin> coin;
        eng::Handle<eng::Transform> ts;
    };

    // The x and z of a node's position.
    float NodeX(const Node& n) const { return m_arrToolPos[static_cast<size_t>(n.iIndexPos)]; }
    float NodeZ(const Node& n) const { return m_arrToolPos[static_cast<size_t>(n.iIndexPos) + 1]; }
    bool InTable(const Node& n) const { return n.iIndexPos >= 0 && n.iIndexPos + 1 < iToolPosLength; }
    // Places every node of `lap` that `take` accepts, walking the list up to the first node outside the
    // position table.
    template <typename Pred> void PlaceLap(int lap, Pred take);
    void PlaceNode(int lap, int index);
    // Returns every object on the course whose node `behind` accepts.
    template <typename Pred> void ReturnTools(Pred behind);
    void RebuildQueryLists();
    const Node* NodeAt(int lap, int index) const;
    const CUsingTool* OnCourse(int lap, int index) const;
    CUsingTool** PlacedSlot(int lap, int index);
    void SlidePointsOfBar(const CUsingTool& found, eng::Vector3& left, eng::Vector3& right) const;
    void SlidePointsOfWall(const CUsingTool& found, eng::Vector3& left, eng::Vector3& right) const;
    void DiscardPreviousRace();
    // Fills every kind's pool, the course map and the lists with what this race's course needs at once
    // (a lap's worth; every wooden wall of the race), so that refreshes in the race allocate nothing.
    void FillPools();

    static std::shared_ptr<CManagerPool> instance;

    bool m_bSnow = false;
    // This race's copy of the position table: the class-wide table may be rebuilt or reset while
    // objects of this race still stand on the course.
    std::vector<float> m_arrToolPos;
    std::vector<CUsingTool> m_arrObstacle;
    // The obstacles by the z of their node (index into m_arrObstacle; ties in list order): the finder
    // looks only at the few within its reach in z instead of every obstacle on the course.
    struct CObstacleZ {
        float z;
        uint32_t index;
    };
    std::vector<CObstacleZ> m_arrObstacleByZ;
    // Per lap and list index: the entry of hashtabUsingGameObject while the node is on the course.
    std::vector<std::vector<CUsingTool*>> m_arrPlaced;
    std::vector<CCoinOnCourse> m_arrCoin;
};
