// The refresh routines of both track kinds: returning the objects behind the player, placing the next
// stretch, turning objects to the ring track and re-texturing them on snow levels.
#include "course/CManagerPool.hpp"

#include "common/Quar.hpp"
#include "course/CCoin.hpp"
#include "engine/render/Renderer.hpp"

#include <algorithm>

using eng::GameObject;
using eng::Vector3;
using K = EuToolName;

// ---- placing ----------------------------------------------------------------------------------------

CManagerPool::CUsingTool** CManagerPool::PlacedSlot(int lap, int index) {
    // Returns the slot's address so that PlaceNode can fill it and ReturnTools can clear it. A
    // null result means there is no such slot; a slot that holds null means the node is not on the
    // course.
    if (lap < 0 || lap >= static_cast<int>(m_arrPlaced.size())) return nullptr;
    std::vector<CUsingTool*>& placed = m_arrPlaced[static_cast<size_t>(lap)];
    if (index < 0 || index >= static_cast<int>(placed.size())) return nullptr;
    return &placed[static_cast<size_t>(index)];
}

// Gives null outside the lists, so a neighbour look-up may pass index - 1 or index + 1 without
// checking the ends.
const Node* CManagerPool::NodeAt(int lap, int index) const {
    if (lap < 0 || lap >= static_cast<int>(arrList.size())) return nullptr;
    const std::vector<Node>& list = arrList[static_cast<size_t>(lap)];
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(index)];
}

// The lap must be a valid index of arrList; both refresh routines test it first. The walk stops at
// the first node outside the position table, which NodeX and NodeZ read unchecked, so nodes after
// it are not placed.
template <typename Pred> void CManagerPool::PlaceLap(int lap, Pred take) {
    const std::vector<Node>& list = arrList[static_cast<size_t>(lap)];
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        const Node& n = list[static_cast<size_t>(i)];
        if (!InTable(n)) break;
        if (take(NodeX(n), NodeZ(n))) PlaceNode(lap, i);
    }
}

// Takes an object from its kind's pool, dresses and places it, then enters it in the map and its
// slot. A node without a kind, or whose pool hands out nothing, is left out silently.
void CManagerPool::PlaceNode(int lap, int index) {
    const Node& n = arrList[static_cast<size_t>(lap)][static_cast<size_t>(index)];
    if (n.toolName == K::enum_default || !oToolParent) return;
    std::string key = KeyOf(lap, index);
    // This test must precede Pop: emplace would keep the older entry, leaving the popped object
    // with none through which ReturnTools could give it back.
    if (hashtabUsingGameObject.count(key)) return; // placed once per race
    GameObject* o = arrToolPool[static_cast<size_t>(ToolIndex(n.toolName))].Pop();
    if (!o) return;
    if (m_bSnow) ChangeSnowTexture(n.toolName, *o);
    // The position must be set before the rotation, because SetEulerAngles reads it to tell curve
    // from straight.
    o->transform().SetPosition(Vector3(NodeX(n), n.fHeight, NodeZ(n)));
    if (delegateSetEulerAngles) (this->*delegateSetEulerAngles)(n.toolName, *o);
    o->transform().SetParent(&oToolParent->transform(), true);
    CUsingTool tool{eng::Handle<GameObject>(o), lap, index, n.toolName, NodeX(n), NodeZ(n), {}, {}};
    if (IsObstacle(n.toolName)) {
        tool.left = eng::Handle<eng::Transform>(o->transform().Find("ObstacleLeft"));
        tool.right = eng::Handle<eng::Transform>(o->transform().Find("ObstacleRight"));
    }
    // A map entry keeps its address until it is erased, so the slot can point straight at it.
    auto it = hashtabUsingGameObject.emplace(std::move(key), std::move(tool)).first;
    if (CUsingTool** slot = PlacedSlot(lap, index)) *slot = &it->second;
}

// ---- returning --------------------------------------------------------------------------------------

template <typename Pred> void CManagerPool::ReturnTools(Pred behind) {
    // Keys are collected here and erased after the walk, since erasing the current entry would
    // invalidate the loop's iterator. The slot is cleared first so that it does not outlive its
    // entry.
    for (auto& [key, tool] : hashtabUsingGameObject) {
        if (!behind(tool.z)) continue;
        arrToolPool[static_cast<size_t>(ToolIndex(tool.toolName))].Push(tool.obj);
        readyRemovyKey.push_back(key);
        if (CUsingTool** slot = PlacedSlot(tool.iLap, tool.iIndex)) *slot = nullptr;
    }
    for (const std::string& key : readyRemovyKey)
        hashtabUsingGameObject.erase(key);
    readyRemovyKey.clear();
}

// Must follow every change to the map: the lists hold copies, so a returned object would otherwise
// still be found as an obstacle or pulled as a coin.
void CManagerPool::RebuildQueryLists() {
    m_arrObstacle.clear();
    m_arrCoin.clear();
    for (const auto& [key, tool] : hashtabUsingGameObject) {
        GameObject* o = tool.obj.get();
        if (!o) continue;
        if (IsObstacle(tool.toolName)) m_arrObstacle.push_back(tool);
        if (CCoin* coin = o->GetComponent<CCoin>())
            m_arrCoin.push_back({eng::Handle<CCoin>(coin), eng::Handle<eng::Transform>(&o->transform())});
    }
    m_arrObstacleByZ.clear();
    for (size_t i = 0; i < m_arrObstacle.size(); ++i)
        m_arrObstacleByZ.push_back({m_arrObstacle[i].z, static_cast<uint32_t>(i)});
    // The finder's binary search needs ascending z. std::sort may reorder equal elements, so the
    // index breaks ties: obstacles 4 and 2 at the same z come out as 2, 4.
    std::sort(m_arrObstacleByZ.begin(), m_arrObstacleByZ.end(), [](const CObstacleZ& a, const CObstacleZ& b) {
        return a.z < b.z || (a.z == b.z && a.index < b.index);
    });
}

void CManagerPool::ReturnToolToPoolInRingSite() {
    const bool odd = iRefreshIndex % 2 == 1;
    // The objects of the curve the player is in stay; every other one goes.
    ReturnTools([odd](float z) { return odd ? z < HALF_STRAIGHT : z > -HALF_STRAIGHT; });
}

void CManagerPool::ReturnToolToPoolInLineSite() {
    // At index 1 the limit is START_LINE_Z + 300, so the far half of the first stretch (up to
    // START_LINE_Z + 600) stays while the second is placed.
    const float behindZ = LINE_REFRESH_SPAN * static_cast<float>(iRefreshIndex) + LINE_RETURN_OFFSET;
    ReturnTools([behindZ](float z) { return z < behindZ; });
}

// ---- the two refresh routines -----------------------------------------------------------------------

void CManagerPool::CreateToolFromPoolInRingSite() {
    // Two refreshes make a lap: indices 4 and 5 are the halves of lap 2. Returning comes first, so
    // that the objects handed back can serve the new stretch, and it needs the index before it is
    // raised.
    const int r = iRefreshIndex;
    const int lap = r / 2;
    const bool odd = r % 2 == 1;
    ReturnToolToPoolInRingSite();
    if (lap < m_iTotalLap && lap < static_cast<int>(arrList.size())) {
        // The stretch of the right-hand straight before the start line ends the lap: it comes with the
        // lap's second half.
        auto beforeStart = [](float x, float z) { return x > 0.0f && z < START_LINE_Z; };
        if (odd) PlaceLap(lap, beforeStart);
        PlaceLap(lap, [odd, beforeStart](float x, float z) {
            if (beforeStart(x, z)) return false;
            return odd ? x < 0.0f : x > 0.0f;
        });
        // Once the laps are used up the index stays put, and further calls only return objects and
        // rebuild the lists.
        ++iRefreshIndex;
    }
    RebuildQueryLists();
}

void CManagerPool::CreateToolFromPoolInLineSite() {
    const int r = iRefreshIndex;
    const int lap = r / 2;
    if (r >= 1) ReturnToolToPoolInLineSite();
    if (lap < m_iTotalLap && lap < static_cast<int>(arrList.size())) {
        // z runs on across laps while the list changes every second refresh: index 3 reads list 1
        // from START_LINE_Z + 1800 to below START_LINE_Z + 2400. The open end keeps a border node
        // out of two stretches.
        const float from = LINE_REFRESH_SPAN * static_cast<float>(r) + LINE_PLACE_FROM;
        const float to = LINE_REFRESH_SPAN * static_cast<float>(r) + LINE_PLACE_TO;
        PlaceLap(lap, [from, to](float, float z) { return z >= from && z < to; });
        ++iRefreshIndex;
    }
    RebuildQueryLists();
}

// ---- orientation on the ring ------------------------------------------------------------------------

void CManagerPool::SetEulerAngles(EuToolName kind, GameObject& object) {
    if (!IsObstacle(kind)) return; // pickups keep their rotation
    const Vector3 p = object.transform().position();
    const float x = p.x, z = p.z;
    const bool curve = std::abs(z) > HALF_STRAIGHT;
    const float a = curve ? Quar::CalculateAngle(x, z) : 0.0f;
    // Water starts at a yaw of 160, the rest at 0. On the straight with x < 0, water ends at 160 -
    // 190 = -30, sand at -190 and the default kinds at 180.
    Vector3 e(270.0f, kind == K::enum_obstWater ? 160.0f : 0.0f, 0.0f);
    switch (kind) {
    case K::enum_obstWater:
        if (curve)
            e.y -= a;
        else if (x < 0.0f)
            e.y -= 190.0f;
        if (z < -HALF_STRAIGHT) e.y -= 190.0f;
        break;
    case K::enum_obstSand:
        if (x < 0.0f) e.y -= 190.0f;
        // These turns add to the 190 already taken for x < 0: with x and z both negative, the yaw
        // is -(190 + a + 180 + 180) = -(a + 550).
        if (curve) {
            e.y -= a;
            if (z < 0.0f) e.y -= 180.0f;
            e.y -= 180.0f;
        }
        break;
    default: // bars, fences, long water, the wooden wall
        if (curve) {
            e.y -= a;
            if (z < 0.0f) e.y -= 180.0f;
        } else if (x < 0.0f) {
            e.y = 180.0f;
        }
        break;
    }
    object.transform().SetEulerAngles(e);
}

// ---- snow -------------------------------------------------------------------------------------------

namespace {

void Retexture(GameObject& part, const eng::TexturePtr& texture) {
    if (eng::Renderer* r = part.GetComponent<eng::Renderer>()) r->material().mainTexture = texture;
}

void RetextureChildren(GameObject& part, const eng::TexturePtr& texture) {
    for (eng::Transform* c : part.transform().children())
        Retexture(c->gameObject(), texture);
}

// Bars and fences: every direct child, except that the named rail assembly passes it to its own children.
void RetextureAssembly(GameObject& object, const char* assembly, const eng::TexturePtr& texture) {
    for (eng::Transform* c : object.transform().children()) {
        // The assembly's own Renderer, if it has one, keeps its texture.
        if (c->name() == assembly)
            RetextureChildren(c->gameObject(), texture);
        else
            Retexture(c->gameObject(), texture);
    }
}

} // namespace

// Runs at each placement in a snow race, so an object reused from the pool simply gets the same
// texture again.
void CManagerPool::ChangeSnowTexture(EuToolName kind, GameObject& object) {
    switch (kind) {
    case K::enum_obstWater:
    case K::enum_obstSand:
    case K::enum_obstVertical:
        Retexture(object, textureSnow);
        break;
    case K::enum_obstCross:
        for (eng::Transform* c : object.transform().children()) {
            // A child without a Renderer is skipped together with its own children.
            if (!c->gameObject().GetComponent<eng::Renderer>()) continue;
            Retexture(c->gameObject(), textureSnow);
            RetextureChildren(c->gameObject(), textureSnow);
        }
        break;
    case K::enum_obstHorizon:
        RetextureAssembly(object, "ObstacleHorizon", textureSnow);
        break;
    case K::enum_obstLongFence:
        RetextureAssembly(object, "ObstacleLongFence", textureSnow);
        break;
    case K::enum_obstLongWater:
        Retexture(object, textureWallOrWaterSnow);
        break;
    case K::enum_obstWoodWall:
        if (eng::Transform* wall = object.transform().Find("WoodWall"))
            Retexture(wall->gameObject(), textureWallOrWaterSnow);
        break;
    default: // pickups
        break;
    }
}
