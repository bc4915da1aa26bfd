#include "scenes/RaceSceneBuilder.hpp"
#include "ai/CDisableAiParent.hpp"
#include "common/TrackGeometry.hpp"

#include "audio/CGameScenceAudio.hpp"
#include "common/CGameObjectLayer.hpp"
#include "common/CommonData.hpp"
#include "common/RaceContextHolder.hpp"
#include "course/CManagerPool.hpp"
#include "course/CloneToolParticleEffect.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ProceduralTexture.hpp"
#include "engine/render/TextureAtlas.hpp"
#include "engine/resources/Assets.hpp"
#include "player/CSetPlayerPos.hpp"
#include "race/CInstantiateHorses.hpp"
#include "race/GameLogic.hpp"
#include "race/GameRank.hpp"
#include "race/PerfectJump.hpp"
#include "scenery/CTrackScenery.hpp"
#include "scenery/FPSDisplay.hpp"
#include "scenes/RaceSeams.hpp"

#include <array>
#include <cmath>
#include <string>

using eng::GameObject;
using eng::PrimitiveDesc;
using eng::PrimitiveType;
using eng::Scene;
using eng::Vector3;
using eng::Vector4;
namespace math = eng::math;
using L = CGameObjectLayer;

namespace race_scene {
namespace {

constexpr float kHalfStraight = CommonData::m_fHalfStraFieldLen;
constexpr float kInnerBorder = CommonData::LEFT_BORDER;  // 113.9
constexpr float kOuterBorder = CommonData::RIGHT_BORDER; // 129.1
constexpr float kGateX = track::GATE_X;

// Coat and silk colours of the six AI horse looks.
constexpr std::array<Vector4, 6> kCoats{{{0.45f, 0.27f, 0.14f, 1},
                                         {0.62f, 0.33f, 0.15f, 1},
                                         {0.6f, 0.6f, 0.6f, 1},
                                         {0.12f, 0.1f, 0.1f, 1},
                                         {0.86f, 0.7f, 0.42f, 1},
                                         {0.92f, 0.9f, 0.86f, 1}}};
constexpr std::array<std::array<Vector4, 2>, 6> kSilks{{{{{0.9f, 0.1f, 0.1f, 1}, {1, 1, 1, 1}}},
                                                        {{{0.1f, 0.3f, 0.9f, 1}, {1, 0.85f, 0.1f, 1}}},
                                                        {{{0.1f, 0.6f, 0.2f, 1}, {1, 1, 1, 1}}},
                                                        {{{0.95f, 0.5f, 0.1f, 1}, {0.1f, 0.1f, 0.1f, 1}}},
                                                        {{{0.55f, 0.15f, 0.7f, 1}, {1, 1, 1, 1}}},
                                                        {{{0.9f, 0.9f, 0.1f, 1}, {0.1f, 0.2f, 0.6f, 1}}}}};

GameObject& Box(Scene& scene, const std::string& name, const Vector3& position, const Vector3& scale,
                float yaw, const char* material, const Vector4& color) {
    GameObject& o = scene.CreateObject(name);
    o.transform().SetPosition(position);
    o.transform().SetEulerAngles({0.0f, yaw, 0.0f});
    o.transform().SetLocalScale(scale);
    eng::MaterialPtr m = eng::Materials::Shared(material);
    m->color = color;
    o.AddComponent<eng::MeshRenderer>(PrimitiveDesc{PrimitiveType::Box}, m);
    return o;
}

GameObject& GuardBar(Scene& scene, const std::string& name, const Vector3& position, float length,
                     float yaw) {
    GameObject& o = Box(scene, name, position, {BAR_THICKNESS, BAR_HEIGHT, length}, yaw, "GuardBar",
                        {0.95f, 0.95f, 0.95f, 1.0f});
    o.SetLayer(L::GAME_LAYER_FIELD_GUARDBAR);
    o.AddComponent<eng::BoxCollider>();
    return o;
}

// A ring of tangent bar segments round one curve. `far`: the curve round (0, 130), else (0, -130).
// `faceRadius`: distance from the centre of the face that looks onto the lanes; `outward`: the bar
// stands outside that face.
void CurveBars(Scene& scene, bool far, float faceRadius, bool outward, const std::string& name) {
    const float step = 180.0f / static_cast<float>(CURVE_SEGMENTS);
    const float halfStep = 0.5f * step * math::kDeg2Rad;
    // A straight segment touches its circle only at its middle: keep an inner face's ends on the border.
    const float face = outward ? faceRadius : faceRadius * std::cos(halfStep);
    const float centreRadius = face + (outward ? 0.5f : -0.5f) * BAR_THICKNESS;
    const float length = 2.0f * (face + BAR_THICKNESS) * std::tan(halfStep) + 0.1f;
    for (int i = 0; i < CURVE_SEGMENTS; ++i) {
        const float theta = (static_cast<float>(i) + 0.5f) * step;
        const float c = std::cos(theta * math::kDeg2Rad), s = std::sin(theta * math::kDeg2Rad);
        // Both curves are raced from their entry (theta 0) to their exit (theta 180).
        const Vector3 p =
            far ? Vector3(centreRadius * c, 0.5f * BAR_HEIGHT, kHalfStraight + centreRadius * s)
                : Vector3(-centreRadius * c, 0.5f * BAR_HEIGHT, -kHalfStraight - centreRadius * s);
        const float yaw = far ? -theta : 180.0f - theta;
        GuardBar(scene, name, p, length, yaw);
    }
}

// The ground and the track surface are the scenery's (CTrackScenery); here stand the guard bars.
void BuildRingTrack(Scene& scene) {
    const float length = 2.0f * kHalfStraight;
    const float half = 0.5f * BAR_THICKNESS, y = 0.5f * BAR_HEIGHT;
    // Right-hand straight, raced toward +z: inner bar on the horses' left, outer on their right.
    GuardBar(scene, "CubeRight1", {kInnerBorder - half, y, 0.0f}, length, 0.0f);
    GuardBar(scene, "CubeRight2", {kOuterBorder + half, y, 0.0f}, length, 0.0f);
    // Left-hand straight, raced toward -z: the bars face that way.
    GuardBar(scene, "CubeLeft1", {-kInnerBorder + half, y, 0.0f}, length, 180.0f);
    GuardBar(scene, "CubeLeft2", {-kOuterBorder - half, y, 0.0f}, length, 180.0f);
    for (bool far : {true, false}) {
        CurveBars(scene, far, kInnerBorder, false, "CubeCurveInner");
        CurveBars(scene, far, kOuterBorder, true, "CubeCurveOuter");
    }
}

void BuildStraightTrack(Scene& scene) {
    const float midZ = STRAIGHT_TRACK_FROM_Z + 0.5f * STRAIGHT_TRACK_LENGTH;
    const float half = 0.5f * BAR_THICKNESS, y = 0.5f * BAR_HEIGHT;
    GuardBar(scene, "CubeRight1", {kInnerBorder - half, y, midZ}, STRAIGHT_TRACK_LENGTH, 0.0f);
    GuardBar(scene, "CubeRight2", {kOuterBorder + half, y, midZ}, STRAIGHT_TRACK_LENGTH, 0.0f);
}

void SupplyAiLooks(GameLogic& logic) {
    for (size_t i = 0; i < kCoats.size(); ++i) {
        logic.m_arrTexture.push_back(eng::procedural::Noise("HorseCoat" + std::to_string(i), 32, kCoats[i],
                                                            0.06f, 4, static_cast<uint32_t>(17 + i)));
        logic.m_arrPersonTexture.push_back(eng::procedural::Stripes("RiderSilk" + std::to_string(i), 32, 4,
                                                                    kSilks[i][0], kSilks[i][1], i % 2 == 0));
    }
    // All coats in one atlas and all silks in another: the computer horses then differ only in uv, and
    // each of their parts (body, neck, legs, saddle cloth, helmet) draws in one call for the whole field.
    eng::TextureAtlas::Pack("HorseCoats", logic.m_arrTexture);
    eng::TextureAtlas::Pack("RiderSilks", logic.m_arrPersonTexture);
}

void BuildAiParents(Scene& scene, GameLogic& logic) {
    for (int k = 0; k < CInstantiateHorses::MAX_AI_HORSES; ++k) {
        GameObject& parent = scene.CreateObject("root" + std::to_string(k + 1));
        parent.transform().SetPosition({kGateX + CInstantiateHorses::arrStartOffsetX[static_cast<size_t>(k)],
                                        CInstantiateHorses::AI_PARENT_Y,
                                        CInstantiateHorseTask::arrStartZ[k]});
        parent.AddComponent<CDisableAiParent>();
        logic.m_arrAiParent.emplace_back(&parent);
    }
}

void BuildPlayer(Scene& scene) {
    GameObject& parent = scene.CreateObject("PlayerHorseParent");
    parent.transform().SetPosition({kGateX, 0.0f, CInstantiateHorses::PLAYER_PARENT_Z});
    eng::Assets::Instantiate("SceneHorsePlayer", &parent.transform());
    // The player's walk-in object: a skipped intro puts it at its place at once.
    parent.AddComponent<CSetPlayerPos>();
}

void BuildExcellentDisplay(Scene& scene) {
    GameObject& display = scene.CreateObject("ExcellentJump");
    auto& jump = display.AddComponent<PerfectJump>();
    GameObject& text = scene.CreateObject("Add10");
    text.transform().SetParent(&display.transform(), false);
    text.SetActive(false);
    jump.textAdd10 = eng::Handle<GameObject>(&text);
    // Shown by the player controller when a perfect jump is judged.
    display.SetActive(false);
}

void KeepStaticPartsApart(Scene& scene) {
    auto& physics = scene.GetSystem<eng::PhysicsWorld>();
    physics.IgnoreLayerCollision(L::GAME_LAYER_FIELD_GUARDBAR, L::GAME_LAYER_FIELD_GUARDBAR);
    physics.IgnoreLayerCollision(L::GAME_LAYER_FIELD_GUARDBAR, L::GAME_LAYER_VECTORY);
}

} // namespace

void Build(Scene& scene, TrackKind kind) {
    // First of all the race itself: every object below reads and writes it from its creation on.
    scene.CreateObject("RaceContext").AddComponent<RaceContextHolder>();
    // Then the race loop: its creation step fixes the horse counts and the track kind the others read.
    GameObject& logicObject = scene.CreateObject("GameLogic");
    logicObject.AddComponent<eng::AudioSource>().SetPlayOnAwake(false);
    GameLogic& logic = logicObject.AddComponent<GameLogic>();
    SupplyAiLooks(logic);

    KeepStaticPartsApart(scene);
    race_seams::RegisterRaceSeams(scene);
    scene.CreateObject("ParticleEffects").AddComponent<CloneToolParticleEffect>();
    if (kind == TrackKind::Ring)
        BuildRingTrack(scene);
    else
        BuildStraightTrack(scene);
    CTrackScenery::Build(scene, kind == TrackKind::Straight);
    eng::Assets::Instantiate("SceneStartGate");
    eng::Assets::Instantiate("SceneFinish");
    scene.CreateObject("GameRank").AddComponent<GameRank>();
    BuildAiParents(scene, logic);
    BuildPlayer(scene);
    BuildExcellentDisplay(scene);
    scene.CreateObject("FPSDisplay").AddComponent<FPSDisplay>(); // F3
}

} // namespace race_scene
