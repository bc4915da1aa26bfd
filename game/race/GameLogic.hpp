#pragma once
// The race loop: one per race scene. When the scene is created it reads the chosen level, fixes the
// number of horses and the track kind, and before the first frame lines the horses up behind the gate.
// Each racing frame it keeps course objects coming ahead of the player, plays the run sound of the
// other horses (louder the closer the nearest one runs) and warns a player who rides the wrong way.
//
// Design: the race-wide values every race object reads (m_euRaceState, m_euMatchSite, fStartRacingTime)
// are GameLogicState's, which GameLogic derives from, so game::Race().m_euRaceState and the horse models'
// game::Race().m_euRaceState are one field. The line-up is owned here and published to the horse
// models through game::Race().m_pInstanHorse while it lives. The course pool, the overlays and the
// sound player are reached through interfaces that do nothing until their objects register. The run
// sound plays on an audio source of this object (added when the scene gave none).
#include "common/GameLogicState.hpp"
#include "common/RaceContext.hpp"
#include "common/TrackGeometry.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Texture.hpp"
#include "race/CInstantiateHorses.hpp"

#include <memory>
#include <vector>

class ICoursePool;
class IRacePlayer;

class GameLogic : public eng::Behaviour, public GameLogicState {
public:
    // Gate position used when the scene has no start gate.
    static inline const eng::Vector3 DEFAULT_GATE_POS{track::GATE_X, 1.5f, track::START_LINE_Z};
    static constexpr float REFRESH_SPACING = 300.0f; // ring: least run length between two refreshes
    static constexpr int LINE_REFRESH_FIRST = 300;   // straight: refreshes at 300, 900, 1500, ...
    static constexpr int LINE_REFRESH_STEP = 600;
    static constexpr float LINE_REARM_DISTANCE = 10.0f;
    static constexpr int NO_AI_DISTANCE = 65535;

    static inline eng::Handle<GameLogic> instance;

    // Supplied by the scene.
    std::vector<eng::TexturePtr> m_arrTexture;       // AI horse bodies
    std::vector<eng::TexturePtr> m_arrPersonTexture; // AI riders
    std::vector<eng::Handle<eng::GameObject>> m_arrAiParent;

    eng::Handle<IRacePlayer> m_oPlayer;
    eng::Handle<eng::Transform> m_oPlayerHorseTransform;
    std::unique_ptr<CInstantiateHorses> m_InstanHorse;
    ICoursePool* oMgrPool = nullptr;

    bool bRefreshTool = true;
    float fLastRefreshToolLength = -100.0f;
    bool bPlayRunSound = false;
    void (GameLogic::*delegateRefreshTool)() = nullptr;

    // This object's audio source, which loops the run sound of the other horses.
    eng::Handle<eng::AudioSource> m_oRunSource;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void RefreshToolRing();
    void RefreshToolLine();
    void CheckPlayDirection();
    void CheckRingField();
    void CheckLinearField();
    // True when the player rides the WRONG way on the ring track.
    bool IsNormalRun() const;
    void PlayHorseRunSound();
    void SetRunSoundVolume();

    // The run-sound volume for the distance d to the nearest AI horse (the audio source clamps it to
    // [0, 1], so it is silent from d of about 196 on).
    static float RunSoundVolume(int d);
    // Wrong way on the ring at (x, z) with heading `yaw` (degrees) and forward direction `forward`.
    static bool IsWrongWayOnRing(float x, float z, float yaw, const eng::Vector3& forward);
    // Wrong way on the straight track with heading `yaw`.
    static bool IsWrongWayOnLine(float yaw);

    // The player's horse model and transform, or none.
    CHorse* PlayerHorse() const;
    eng::Transform* PlayerTransform() const { return m_oPlayerHorseTransform.get(); }

    static void Reset();

private:
    void LineUpHorses();
    void ShuffleTextures();
    int PlayerRunLength() const;
    int NearestAiDistance() const;
};
