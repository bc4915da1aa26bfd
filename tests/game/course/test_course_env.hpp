#pragma once
// A clean world for course tests: a fresh engine and game state, the course components registered,
// recorded course sounds, a level table written by the test, course tables written by the test into a
// temporary assets folder (which links the shipped templates and curve data), and stand-ins for the
// player controller and the AI actor that carry a real horse model and skill runner.
#include "GameState.hpp"
#include "common/CGameObjectLayer.hpp"
#include "common/CommonData.hpp"
#include "common/GameLogicState.hpp"
#include "common/RaceContext.hpp"
#include "course/CManagerPool.hpp"
#include "course/CloneToolParticleEffect.hpp"
#include "course/CourseComponents.hpp"
#include "course/ICourseRider.hpp"
#include "course/ICourseSounds.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/resources/Assets.hpp"
#include "engine/resources/Resources.hpp"
#include "horse/CHorseInLineSite.hpp"
#include "horse/CHorseInRingSite.hpp"
#include "horse/CHorseLineUp.hpp"
#include "horse/CHorseSkill.hpp"
#include "horse/IAiHorseActor.hpp"
#include "horse/IRacePlayer.hpp"
#include "progress/ChooseLevelState.hpp"
#include "progress/LevelInformation.hpp"
#include "services/GameServices.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace course_test {

namespace fs = std::filesystem;
using L = CGameObjectLayer;

struct RecordingCourseSounds : ICourseSounds {
    std::vector<EuCourseSound> played;
    void PlaySound(EuCourseSound s) override { played.push_back(s); }
    int Count(EuCourseSound s) const {
        int n = 0;
        for (EuCourseSound p : played)
            n += p == s;
        return n;
    }
};

// A horse body: a collider of the horse's size on the horse's layer and a real horse model with its
// skill runner, run once per frame as the controllers do.
template <typename Base> class TestRiderT : public Base, public ICourseRider {
public:
    std::shared_ptr<CHorse> horse;
    std::unique_ptr<CHorseSkill> skill;
    std::vector<ENUM_SKILL> hudSkills;
    float magnetTime = -1.0f;

    CHorseSkill* GetHorseSkill() override { return skill.get(); }
    void ActiveSkillUI(ENUM_SKILL s) override { hudSkills.push_back(s); }
    void SetMagnetTime(float seconds) override { magnetTime = seconds; }
    void Update() override {
        if (skill) skill->UseSkill();
    }
};

class TestPlayer : public TestRiderT<IRacePlayer> {
public:
    int forbids = 0;
    void SetCollisionForbidAddSpeed() override { ++forbids; }
    void Awake() override { PublishPlayer(); }
    void OnDestroy() override { UnpublishPlayer(); }
};

class TestAi : public TestRiderT<eng::Behaviour>, public IAiHorseActor {
public:
    void Init(std::shared_ptr<CHorse> oHorse) override { horse = std::move(oHorse); }
};

// Horse collider: 0.8 wide, 1.6 high, 2.4 long, standing on the ground.
inline void AddHorseCollider(eng::GameObject& o) {
    o.AddComponent<eng::BoxCollider>(eng::Vector3(0.8f, 1.6f, 2.4f), eng::Vector3(0.0f, 0.8f, 0.0f));
}

inline std::shared_ptr<CHorse> MakeHorse(int id, bool player) {
    const CHorseEntity entity(id, 10.0f, 2.0f, 2.0f, 100.0f);
    auto h = std::make_shared<CHorseInRingSite>(entity, 1.0f, player);
    h->m_oHorseEntity.m_fCurSpeed = 20.0f;
    h->m_fCurSpeed = 20.0f;
    h->fShieldTime = -1.0f;
    h->fAutoJumpTime = -1.0f;
    return h;
}

inline Level MakeLevel(EuSiteType site, int personCount = 2, bool snow = false) {
    Level l;
    l.euSite = site;
    l.sMatchLength = 1200;
    l.sPersonCount = static_cast<int16_t>(personCount);
    l.bSnowing = snow;
    return l;
}

class CourseTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("ALSOFT_DRIVERS", "null", 0);
        m_shippedRoot = eng::Resources::Root();
        ResetWorld();
    }
    void TearDown() override {
        eng::ResetEngine();
        game::UnbindRace(m_race.get());
        ResetAll();
        eng::Resources::SetRoot(m_shippedRoot);
        if (!m_tempRoot.empty()) fs::remove_all(m_tempRoot);
    }

    void ResetAll() {
        ResetGameState();
        CManagerPool::Reset();
        CloneToolParticleEffect::Reset();
        ICourseSounds::Slot().Clear();
        eng::Assets::Reset();
    }

    // A fresh engine, game state and course, an all-empty level table and recorded sounds.
    void ResetWorld() {
        eng::ResetEngine();
        ResetAll();
        // A fresh race, built here: the course tests build their scenes by hand.
        m_race = std::make_unique<RaceContext>();
        game::BindRace(m_race.get());
        eng::Resources::SetRoot(m_shippedRoot);
        game::Services().levelInformation.arrLevel.assign(LevelInformation::LEVEL_COUNT, Level{});
        sounds = std::make_shared<RecordingCourseSounds>();
        ICourseSounds::Slot().Fill(sounds);
        RegisterCourseComponents();
    }

    std::unique_ptr<RaceContext> m_race;

    static void UseLevel(const Level& level, int index = 0) {
        game::Services().levelInformation.arrLevel[static_cast<size_t>(index)] = level;
        game::Services().chooseLevel.m_iLevelNum = index;
    }

    // Serves `table` as the course table of level `index` (zero-based); shipped resources stay reachable.
    void WriteCourseTable(int index, const std::string& table) {
        if (m_tempRoot.empty()) {
            char pattern[] = "/tmp/trotvale_course_XXXXXX";
            m_tempRoot = mkdtemp(pattern);
            const fs::path shipped(m_shippedRoot);
            for (const char* dir : {"Tool", "Scene", "Texture"})
                if (fs::exists(shipped / dir))
                    fs::create_directory_symlink(shipped / dir, fs::path(m_tempRoot) / dir);
            fs::create_directories(fs::path(m_tempRoot) / "Data" / "LevelToolData");
            fs::create_directory_symlink(shipped / "Data" / "PosData",
                                         fs::path(m_tempRoot) / "Data" / "PosData");
        }
        std::ofstream(fs::path(m_tempRoot) / "Data" / "LevelToolData" /
                      ("levelTool_" + std::to_string(index + 1) + ".txt"))
            << table;
        eng::Resources::SetRoot(m_tempRoot);
    }

    // A course table with `code` at (record, field) and nothing else.
    static std::string TableWith(std::vector<std::tuple<int, int, int>> cells) {
        int records = 0;
        for (auto [r, f, c] : cells)
            records = std::max(records, r + 1);
        std::vector<std::vector<std::string>> rows(static_cast<size_t>(records),
                                                   std::vector<std::string>(30));
        for (auto [r, f, c] : cells)
            rows[static_cast<size_t>(r)][static_cast<size_t>(f)] = std::to_string(c);
        std::string text;
        for (const auto& row : rows) {
            for (size_t i = 0; i < row.size(); ++i)
                text += (i ? "," : "") + row[i];
            text += "|";
        }
        return text;
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            eng::SceneManager::Step();
    }
    static int Frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

    // A player or AI horse body at `pos`, listed in `lineUp` under `id`.
    template <typename Rider>
    Rider& MakeRider(const std::string& name, int layer, const eng::Vector3& pos, int id) {
        eng::GameObject& o = eng::GameObject::Create(name);
        o.SetLayer(layer);
        o.transform().SetPosition(pos);
        AddHorseCollider(o);
        Rider& r = o.AddComponent<Rider>();
        r.horse = MakeHorse(id, layer == L::GAME_LAYER_PLAYER_HORSE);
        r.skill = std::make_unique<CHorseSkill>(*r.horse);
        if constexpr (std::is_base_of_v<IRacePlayer, Rider>) r.m_objHorse = r.horse;
        if (static_cast<int>(lineUp.m_arrHorse.size()) <= id) {
            lineUp.m_arrHorse.resize(static_cast<size_t>(id + 1));
            lineUp.m_arrHorsePos.resize(static_cast<size_t>(id + 1));
        }
        lineUp.m_arrHorse[static_cast<size_t>(id)] = r.horse;
        lineUp.m_arrHorsePos[static_cast<size_t>(id)] = eng::Handle<eng::Transform>(&o.transform());
        game::Race().m_pInstanHorse = &lineUp;
        return r;
    }

    CHorseLineUp lineUp;
    std::shared_ptr<RecordingCourseSounds> sounds;
    std::string m_shippedRoot;
    std::string m_tempRoot;
};

} // namespace course_test
