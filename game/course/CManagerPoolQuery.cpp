// What the race asks of the course while it runs: the obstacle ahead of an AI horse with its slide
// points, the coins a magnet pulls, and hiding the course when the race ends.
#include "course/CManagerPool.hpp"

#include "course/CCoin.hpp"
#include "course/CToolPool.hpp"

#include <algorithm>
#include <cmath>

using eng::Vector3;
using K = EuToolName;

namespace {

constexpr int kLaneCount = CCourseTable::LANE_COUNT;
constexpr int kRowEntries = CCourseTable::ROW_ENTRIES;

// Past this z distance the squared ground distance is over FIND_MAX_SQR whatever x is (with a margin for
// the rounding of the bounds).
const float kFindReachZ = std::sqrt(CManagerPool::FIND_MAX_SQR) + 0.5f;

int LaneOf(const Node& n) {
    return (n.iIndexPos % kRowEntries) / 2;
}

int RowOf(const Node& n) {
    return n.iIndexPos / kRowEntries;
}

Vector3 PositionOr(const eng::Handle<eng::Transform>& t, const Vector3& otherwise) {
    const eng::Transform* c = t.get();
    return c ? c->position() : otherwise;
}

} // namespace

const CManagerPool::CUsingTool* CManagerPool::OnCourse(int lap, int index) const {
    if (lap < 0 || lap >= static_cast<int>(m_arrPlaced.size())) return nullptr;
    const std::vector<CUsingTool*>& placed = m_arrPlaced[static_cast<size_t>(lap)];
    if (index < 0 || index >= static_cast<int>(placed.size())) return nullptr;
    const CUsingTool* tool = placed[static_cast<size_t>(index)];
    return tool && tool->obj ? tool : nullptr;
}

// FindNearPosOfObsInSite: the nearest obstacle on the course at a squared ground distance strictly
// between 10 and 50 and less than 70 degrees off the heading; none gives (0, 0, 0), enum_default and
// zero slide points. Long water gives only its position. The others give the world positions of their
// "ObstacleLeft" and "ObstacleRight" children, corrected for bars beside the track edge or beside
// their neighbours, and for a run of wooden walls (a zero point: no way past on that side).
Vector3 CManagerPool::FindNearPosOfObsInSite(const Vector3& horseForward, const Vector3& horsePos,
                                             EuToolName& toolName, Vector3& vtLeftSlidePoint,
                                             Vector3& vtRightSlidePoint) {
    toolName = K::enum_default;
    if (!bInactiveAllGameObject) return Vector3(0.0f);
    const Vector3 forward(horseForward.x, 0.0f, horseForward.z);
    const CUsingTool* found = nullptr;
    uint32_t foundIndex = 0;
    float best = FIND_MAX_SQR;
    // The nearest by squared distance, and of those equally near the first in the list: the same one a
    // walk over the whole list in its order picks.
    auto it = std::lower_bound(m_arrObstacleByZ.begin(), m_arrObstacleByZ.end(), horsePos.z - kFindReachZ,
                               [](const CObstacleZ& e, float z) { return e.z < z; });
    for (; it != m_arrObstacleByZ.end() && it->z <= horsePos.z + kFindReachZ; ++it) {
        const CUsingTool& tool = m_arrObstacle[it->index];
        const float dx = tool.x - horsePos.x, dz = tool.z - horsePos.z;
        const float d = dx * dx + dz * dz;
        if (d <= FIND_MIN_SQR || d > best || (d == best && (!found || it->index > foundIndex)) || !tool.obj)
            continue;
        if (eng::math::Angle(Vector3(dx, 0.0f, dz), forward) >= FIND_AHEAD_ANGLE - FIND_ANGLE_TOLERANCE)
            continue;
        best = d;
        found = &tool;
        foundIndex = it->index;
    }
    if (!found) {
        vtLeftSlidePoint = Vector3(0.0f);
        vtRightSlidePoint = Vector3(0.0f);
        return Vector3(0.0f);
    }
    toolName = found->toolName;
    const eng::GameObject& object = *found->obj;
    if (toolName == K::enum_obstLongWater) return object.transform().position();
    vtLeftSlidePoint = PositionOr(found->left, vtLeftSlidePoint);
    vtRightSlidePoint = PositionOr(found->right, vtRightSlidePoint);
    if (toolName == K::enum_obstHorizon || toolName == K::enum_obstCross)
        SlidePointsOfBar(*found, vtLeftSlidePoint, vtRightSlidePoint);
    else if (toolName == K::enum_obstWoodWall)
        SlidePointsOfWall(*found, vtLeftSlidePoint, vtRightSlidePoint);
    return object.transform().position();
}

void CManagerPool::SlidePointsOfBar(const CUsingTool& found, Vector3& left, Vector3& right) const {
    const Node& n = *NodeAt(found.iLap, found.iIndex);
    const int lane = LaneOf(n);
    if (lane == 0)
        left = Vector3(0.0f);
    else if (lane == kLaneCount - 1)
        right = Vector3(0.0f);
    // A neighbour one lane over that can be passed through (not a vertical bar or a wall) is the way.
    auto neighbour = [&](int index) -> const CUsingTool* {
        const Node* m = NodeAt(found.iLap, index);
        if (!m || std::abs(m->iIndexPos - n.iIndexPos) != 2) return nullptr;
        if (m->toolName == K::enum_obstVertical || m->toolName == K::enum_obstWoodWall) return nullptr;
        return OnCourse(found.iLap, index);
    };
    if (const CUsingTool* l = neighbour(found.iIndex - 1)) left = l->obj->transform().position();
    if (const CUsingTool* r = neighbour(found.iIndex + 1)) right = r->obj->transform().position();
}

void CManagerPool::SlidePointsOfWall(const CUsingTool& found, Vector3& left, Vector3& right) const {
    const Node& n = *NodeAt(found.iLap, found.iIndex);
    // A run member: a wall in N's row, on the course, beside the member next to it in the list.
    auto member = [&](int index, const Node& beside) {
        const Node* m = NodeAt(found.iLap, index);
        if (!m || m->toolName != K::enum_obstWoodWall || RowOf(*m) != RowOf(n)) return false;
        if (std::abs(m->iIndexPos - beside.iIndexPos) > 2) return false;
        return OnCourse(found.iLap, index) != nullptr;
    };
    int first = found.iIndex, last = found.iIndex;
    while (member(first - 1, *NodeAt(found.iLap, first)))
        --first;
    while (member(last + 1, *NodeAt(found.iLap, last)))
        ++last;
    const CUsingTool* firstWall = first == found.iIndex ? &found : OnCourse(found.iLap, first);
    const CUsingTool* lastWall = last == found.iIndex ? &found : OnCourse(found.iLap, last);
    left = PositionOr(firstWall->left, left);
    right = PositionOr(lastWall->right, right);
    if (LaneOf(*NodeAt(found.iLap, last)) == kLaneCount - 1) right = Vector3(0.0f);
}

void CManagerPool::SetAttractCoin(float x, float z) {
    for (const CCoinOnCourse& c : m_arrCoin) {
        CCoin* coin = c.coin.get();
        const eng::Transform* ts = c.ts.get();
        if (!coin || !ts) continue;
        const Vector3 p = ts->position();
        const float dx = p.x - x, dz = p.z - z;
        if (dx * dx + dz * dz < ATTRACT_COIN_SQR) coin->bFlyToPlayer = true;
    }
}

void CManagerPool::InactiveAllGameObject() {
    if (!bInactiveAllGameObject) return;
    bInactiveAllGameObject = false;
    if (eng::GameObject* parent = oToolParent.get()) CToolPool::SetActiveRecursively(*parent, false);
}
