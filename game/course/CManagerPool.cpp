#include "course/CManagerPool.hpp"

#include "common/CGameObjectLayer.hpp"
#include "course/CPosSet.hpp"
#include "course/CourseComponents.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Textures.hpp"
#include "engine/resources/Resources.hpp"
#include "progress/ChooseLevelState.hpp"
#include "progress/LevelInformation.hpp"
#include "services/GameServices.hpp"

#include <algorithm>
#include <charconv>

std::shared_ptr<CManagerPool> CManagerPool::instance;

namespace {

using L = CGameObjectLayer;

// Pairs the contact lists make room for before the race: a few per object standing on the course (its
// parts against the horses near it), and every two horses of a field of seven with their parts.
constexpr size_t kPairsPerCourseObject = 4;
constexpr size_t kHorsePairs = 256;

// Layers that course objects carry.
constexpr std::array<int, 9> kCourseLayers = {
    L::GAME_LAYER_LAP_AVOID_WALL,    L::GAME_LAYER_PERFECT_JUMP_FALG,
    L::GAME_LAYER_OBS_WOOD_WALL,     L::GAME_LAYER_OBSTACLE_OTHER,
    L::GAME_LAYER_SET_JUMP,          L::GAME_LAYER_GAME_TOOL,
    L::GAME_LAYER_JUMP_BEGIN,        L::GAME_LAYER_WATER_TRIGGER_RANGE,
    L::GAME_LAYER_SAND_TRIGGER_RANGE};

const Level* LevelAt(int levelNum) {
    if (levelNum < 0 || levelNum >= static_cast<int>(game::Services().levelInformation.arrLevel.size()))
        return nullptr;
    return &game::Services().levelInformation.arrLevel[static_cast<size_t>(levelNum)];
}

} // namespace

CManagerPool::CManagerPool() {
    for (int k = 0; k < TOOL_KIND_COUNT; ++k)
        arrToolName[static_cast<size_t>(k)] = std::string(TOOL_TEMPLATE_NAMES[static_cast<size_t>(k)]);
}

std::shared_ptr<CManagerPool> CManagerPool::GetShared() {
    if (!instance) instance = std::make_shared<CManagerPool>();
    return instance;
}

CManagerPool& CManagerPool::GetInstance() {
    return *GetShared();
}

void CManagerPool::Install() {
    ICoursePool::Slot().Fill(GetShared());
}

void CManagerPool::Reset() {
    if (instance) ICoursePool::Slot().Clear(instance.get());
    instance.reset();
}

std::string CManagerPool::KeyOf(int lap, int index) {
    return std::to_string(lap) + std::to_string(index);
}

bool CManagerPool::ParseKey(const std::string& key, int& lap, int& index) {
    if (key.size() < 2 || key[0] < '0' || key[0] > '9') return false;
    const char* first = key.data() + 1;
    const char* last = key.data() + key.size();
    const auto [ptr, ec] = std::from_chars(first, last, index);
    if (ec != std::errc() || ptr != last || index < 0) return false;
    lap = key[0] - '0';
    return true;
}

void CManagerPool::IsolateCourseLayers(eng::PhysicsWorld& physics) {
    for (int course : kCourseLayers)
        for (int other = 0; other < eng::PhysicsWorld::kLayerCount; ++other)
            if (other != L::GAME_LAYER_PLAYER_HORSE && other != L::GAME_LAYER_AI_HORSE)
                physics.IgnoreLayerCollision(course, other);
}

bool CManagerPool::IsSnowLevel(int levelNum) {
    const Level* level = LevelAt(levelNum);
    return level && (level->bSnowing || level->sIndexScence == SNOW_DAY_FALG);
}

bool CManagerPool::IsLineSite(int levelNum) {
    const Level* level = LevelAt(levelNum);
    return level && (level->euSite == EuSiteType::enum_sitetype_line ||
                     level->euSite == EuSiteType::enum_sitetype_lineAI);
}

void CManagerPool::DiscardPreviousRace() {
    // Normally the previous race's objects went with its scene; a race restarted in the same scene
    // takes its old course away here.
    if (eng::GameObject* parent = oToolParent.get()) eng::GameObject::Destroy(parent);
    oToolParent.reset();
    arrToolPool.clear();
    hashtabUsingGameObject.clear();
    readyRemovyKey.clear();
    m_arrObstacle.clear();
    m_arrObstacleByZ.clear();
    m_arrCoin.clear();
    m_arrPlaced.clear();
}

void CManagerPool::InitData() {
    EnsureCourseComponents();
    DiscardPreviousRace();
    // The position table loads the level table when it is absent, so it comes first.
    oPosSet = &CPosSet::GetInstance();
    oPosSet->InitData();
    const int levelNum = game::Services().chooseLevel.m_iLevelNum;
    const bool line = IsLineSite(levelNum);
    m_arrToolPos = oPosSet->arrToolPos;
    iToolPosLength = static_cast<int>(m_arrToolPos.size());

    delegateCreateToolFromPool =
        line ? &CManagerPool::CreateToolFromPoolInLineSite : &CManagerPool::CreateToolFromPoolInRingSite;
    delegateSetEulerAngles = line ? nullptr : &CManagerPool::SetEulerAngles;

    m_bSnow = IsSnowLevel(levelNum);
    textureSnow = m_bSnow ? eng::Textures::Load(SNOW_TEXTURE) : nullptr;
    textureWallOrWaterSnow = m_bSnow ? eng::Textures::Load(WALL_SNOW_TEXTURE) : nullptr;

    iRefreshIndex = 0;
    m_iTotalLap = LAP_MAX;
    bInactiveAllGameObject = true;
    arrList.assign(static_cast<size_t>(m_iTotalLap), {});

    eng::GameObject& parent = eng::GameObject::Create(TOOL_PARENT_NAME);
    oToolParent = eng::Handle<eng::GameObject>(&parent);
    IsolateCourseLayers(eng::SceneManager::Active().GetSystem<eng::PhysicsWorld>());
    arrToolPool.reserve(TOOL_KIND_COUNT);
    for (const std::string& name : arrToolName)
        arrToolPool.emplace_back("Tool/" + name, &parent.transform());

    CloneTool();
    m_arrPlaced.resize(arrList.size());
    for (size_t lap = 0; lap < arrList.size(); ++lap)
        m_arrPlaced[lap].assign(arrList[lap].size(), nullptr);
    FillPools();
    CreateToolFromPool();
}

// A refresh returns everything but the curve the player is in and places the next half lap, so what
// stands on the course at once is about a lap's worth: the pools get one lap's worth of each kind (the
// most of any lap), as many as a race makes by its end when they grow on demand; a longer stretch
// still gets its copies, made when placed. Wooden walls are never reused: every one of the race is made.
void CManagerPool::FillPools() {
    std::vector<std::array<int, TOOL_KIND_COUNT>> perLap(arrList.size());
    for (size_t lap = 0; lap < arrList.size(); ++lap) {
        perLap[lap].fill(0);
        for (const Node& n : arrList[lap])
            if (n.toolName != EuToolName::enum_default)
                ++perLap[lap][static_cast<size_t>(ToolIndex(n.toolName))];
    }
    size_t mostOnCourse = 0;
    for (size_t lap = 0; lap < perLap.size(); ++lap) {
        size_t onCourse = 0;
        for (int k = 0; k < TOOL_KIND_COUNT; ++k)
            onCourse += static_cast<size_t>(perLap[lap][static_cast<size_t>(k)]);
        mostOnCourse = std::max(mostOnCourse, onCourse);
    }
    for (int k = 0; k < TOOL_KIND_COUNT && k < static_cast<int>(arrToolPool.size()); ++k) {
        const size_t kind = static_cast<size_t>(k);
        int need = 0;
        for (size_t lap = 0; lap < perLap.size(); ++lap)
            need = arrToolPool[kind].bWood
                       ? need + perLap[lap][kind]
                       : std::max(need, perLap[lap][kind] + (lap > 0 ? perLap[lap - 1][kind] : 0));
        CToolPool& pool = arrToolPool[kind];
        pool.Fill(need);
        // Snow looks are this race's own materials: made now, so a placement only sets the texture.
        if (m_bSnow)
            for (auto* spares : {&pool.list, &pool.freshWalls})
                for (const eng::Handle<eng::GameObject>& o : *spares)
                    if (o) ChangeSnowTexture(static_cast<EuToolName>(k), *o);
    }
    // The map's entries are made once here and kept by its pool when the race returns them.
    for (size_t i = 0; i < mostOnCourse; ++i)
        hashtabUsingGameObject.emplace(std::to_string(i), CUsingTool{});
    hashtabUsingGameObject.clear();
    readyRemovyKey.reserve(mostOnCourse);
    // The horses meet what stands on the course and each other: room for that many pairs at once.
    eng::SceneManager::Active().GetSystem<eng::PhysicsWorld>().ReserveRoom(
        kPairsPerCourseObject * mostOnCourse + kHorsePairs);
    m_arrObstacle.reserve(mostOnCourse);
    m_arrObstacleByZ.reserve(mostOnCourse);
    m_arrCoin.reserve(mostOnCourse);
}

void CManagerPool::CloneTool() {
    const int levelNum = game::Services().chooseLevel.m_iLevelNum;
    if (!LevelAt(levelNum)) return; // no level chosen: an empty course
    const std::string resource = CCourseTable::ResourceName(levelNum);
    CCourseTable::LapLists lists =
        CCourseTable::Parse(eng::Resources::LoadText(resource), IsLineSite(levelNum), resource);
    for (size_t lap = 0; lap < lists.size() && lap < arrList.size(); ++lap)
        arrList[lap] = std::move(lists[lap]);
}

void CManagerPool::CreateToolFromPool() {
    if (delegateCreateToolFromPool) (this->*delegateCreateToolFromPool)();
}
