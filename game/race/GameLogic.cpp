/*
 * Sets a race scene up and then watches over the player's run. Awake loads the level and fixes the
 * number of AI horses, the site and the matching course refresh; Start finds the player, lines the
 * horses up and readies the course pool, so it depends on the player's own Awake having run. While
 * the race is on, Update refreshes the course by distance run, sets the volume of the running
 * sound by the nearest AI horse and shows or hides the wrong-way warning. In other race states it
 * stops the sound and arms it to start afresh. The line-up object is owned here and lent to the
 * race context as a plain pointer, which OnDestroy takes back.
 */
#include "race/GameLogic.hpp"
#include "common/RaceContext.hpp"
#include "race/MatchSiteOf.hpp"

#include "common/CommonData.hpp"
#include "course/ICoursePool.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/Input.hpp"
#include "horse/CHorse.hpp"
#include "horse/IAiHorseActor.hpp"
#include "horse/IRacePlayer.hpp"
#include "platform/Platform.hpp"
#include "progress/CFileData.hpp"
#include "progress/ChooseLevelState.hpp"
#include "progress/LevelInformation.hpp"
#include "race/CHorseBars.hpp"
#include "race/IRaceOverlays.hpp"
#include "race/IRaceSounds.hpp"
#include "services/GameServices.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using eng::Transform;
using eng::Vector3;
namespace math = eng::math;

namespace {

// The level a race scene opened without the menus races.
constexpr int kLevelWithoutMenus = 2;
constexpr int kTextureShuffles = 3;
// RefreshToolRing and the wrong-way test share this limit, so both change over at the same place
// on the track.
constexpr float kCurveStartZ = CommonData::m_fHalfStraFieldLen; // |z| beyond this: a curve
constexpr float kStartLineZ = CommonData::BEGIN_POS_LINE_SITE;
// Wrong-way limits, degrees.
constexpr float kBackwardsFrom = 90.0f;
constexpr float kBackwardsTo = 270.0f;
constexpr float kRightStraightWrongFrom = 110.0f;
constexpr float kRightStraightWrongTo = 250.0f;
constexpr float kCurveWrongAngle = 110.0f;
// Run-sound volume: full within kFullVolumeDistance, then falling by kVolumeSlope per unit.
constexpr int kFullVolumeDistance = 30;
// The line gives 0.996 at 30 units, close to the full volume it takes over from, and reaches zero
// at 196.
constexpr float kVolumeAtZero = 1.176f;
constexpr float kVolumeSlope = 0.006f;

bool Backwards(float yaw) {
    return yaw > kBackwardsFrom && yaw < kBackwardsTo;
}

// Returns null for a number outside the table, which callers have to test. The pointer looks into
// arrLevel and holds only while that array is left as it is.
const Level* ChosenLevel() {
    const int n = game::Services().chooseLevel.m_iLevelNum;
    if (n < 0 || n >= static_cast<int>(game::Services().levelInformation.arrLevel.size())) return nullptr;
    return &game::Services().levelInformation.arrLevel[static_cast<size_t>(n)];
}

} // namespace

// ---- creation and the first frame ---------------------------------------------------------------------

void GameLogic::Awake() {
    instance = eng::Handle<GameLogic>(this);
    if (game::Services().fileData.euPhoneConfiguration == EuPhoneConfiguration::enum_config_smallphone)
        bDisableEffect = true;
    // Has to come before ChosenLevel is used below: with no table loaded there would be no level,
    // and the AI count and site would stay as they were.
    if (!game::Services().levelInformation.IsLoaded()) {
        game::Services().chooseLevel.m_iLevelNum = kLevelWithoutMenus;
        game::Services().levelInformation.Init();
    }
    ShuffleTextures();
    eng::Input::SetMultiTouchEnabled(true);
    eng::AudioSource* source = gameObject().GetComponent<eng::AudioSource>();
    if (!source) {
        // Play on awake is switched off so that the source stays silent until PlayHorseRunSound
        // starts it.
        source = &gameObject().AddComponent<eng::AudioSource>();
        source->SetPlayOnAwake(false);
    }
    m_oRunSource = eng::Handle<eng::AudioSource>(source);

    if (const Level* level = ChosenLevel()) {
        // The level's head count includes the player, so 6 means 5 AI horses; the floor keeps a
        // count of 0 from giving -1.
        game::Race().SetAiCount(std::max(0, level->sPersonCount - 1));
        game::Race().m_euMatchSite = MatchSiteOf(level->euSite);
        if (game::Race().m_euMatchSite == EuMatchSite::enum_ring_site)
            delegateRefreshTool = &GameLogic::RefreshToolRing;
        else if (game::Race().m_euMatchSite == EuMatchSite::enum_line_site)
            delegateRefreshTool = &GameLogic::RefreshToolLine;
    }
    // Level numbers count from 0 inside the game and from 1 in the event.
    game::Services().platform.flurryEvent_TodayEntryLevelAndRestart(game::Services().chooseLevel.m_iLevelNum +
                                                                    1);
}

// Swaps a random entry with the last one three times. Swapping only reorders, so no texture is
// lost or doubled, but with many textures most keep their place.
void GameLogic::ShuffleTextures() {
    const int n = static_cast<int>(m_arrTexture.size());
    if (n == 0) return;
    for (int i = 0; i < kTextureShuffles; ++i)
        std::swap(m_arrTexture[static_cast<size_t>(eng::Random::Range(0, n))], m_arrTexture.back());
}

void GameLogic::Start() {
    // Looked up here and not in Awake, because the player publishes itself in its own Awake. The
    // handle may be empty, and later users test for that.
    m_oPlayer = IRacePlayer::m_oInstance;
    if (IRacePlayer* player = m_oPlayer.get())
        m_oPlayerHorseTransform = eng::Handle<Transform>(&player->transform());
    game::Race().m_euRaceState = EuRaceState::raceBefore;
    LineUpHorses();
    // A race-loop test with no AI actors leaves the seam empty: no pace makers to pick.
    if (IAiPaceMakers* paceMakers = IAiPaceMakers::Slot().TryGet()) paceMakers->InitActor();
    oMgrPool = &ICoursePool::GetInstance();
    oMgrPool->InitData();
}

// Chooses the line-up by site: ring and line each have their own class. For another site nothing
// is made, and m_InstanHorse stays null, which NearestAiDistance allows for. Without starting bars
// in the scene the default gate position is used.
void GameLogic::LineUpHorses() {
    const Vector3 gate =
        CHorseBars::instance ? CHorseBars::instance->transform().position() : DEFAULT_GATE_POS;
    if (game::Race().m_euMatchSite == EuMatchSite::enum_ring_site)
        m_InstanHorse =
            std::make_unique<CInstantiateHorseTask>(m_arrTexture, m_arrPersonTexture, m_arrAiParent);
    else if (game::Race().m_euMatchSite == EuMatchSite::enum_line_site)
        m_InstanHorse =
            std::make_unique<CInstantiateHorseTime>(m_arrTexture, m_arrPersonTexture, m_arrAiParent);
    else
        return;
    IRacePlayer* player = m_oPlayer.get();
    m_InstanHorse->SetPosition(PlayerTransform(), player ? player->m_objHorse : nullptr, gate);
    // The race context gets a plain pointer while the unique_ptr here keeps ownership, so the
    // pointer is good only as long as this object lives.
    game::Race().m_pInstanHorse = m_InstanHorse.get();
}

// Both values are compared before they are cleared, so that a later race scene that has already
// put in its own is left alone.
void GameLogic::OnDestroy() {
    if (m_InstanHorse && game::Race().m_pInstanHorse == m_InstanHorse.get())
        game::Race().m_pInstanHorse = nullptr;
    if (instance.get() == this) instance.reset();
}

// ---- each frame -----------------------------------------------------------------------------------------

void GameLogic::Update() {
    if (game::Race().m_euRaceState != EuRaceState::racing) {
        // Armed in every frame outside racing, so the first racing frame after a start or a pause
        // plays the clip again.
        bPlayRunSound = true;
        if (m_oRunSource) m_oRunSource->Stop();
        if (game::Race().m_euRaceState == EuRaceState::raceEnd && oMgrPool) oMgrPool->InactiveAllGameObject();
        return;
    }
    // Empty when the level's site is neither ring nor line; the course is then not refreshed.
    if (delegateRefreshTool) (this->*delegateRefreshTool)();
    if (game::Services().fileData.bSound) {
        PlayHorseRunSound();
        SetRunSoundVolume();
    }
    CheckPlayDirection();
}

CHorse* GameLogic::PlayerHorse() const {
    const IRacePlayer* player = m_oPlayer.get();
    return player ? player->m_objHorse.get() : nullptr;
}

// With no player horse the answer is 0, the same as for a horse that has not yet run.
int GameLogic::PlayerRunLength() const {
    const CHorse* horse = PlayerHorse();
    return horse ? horse->m_fTotalRunLength : 0;
}

// ---- course refresh -------------------------------------------------------------------------------------

void GameLogic::RefreshToolRing() {
    // The flag is armed on the straights and used up in a curve. If the spacing is not yet reached
    // on entering the curve the flag stays set, so the refresh can still come further round the
    // same curve.
    const Transform* ts = PlayerTransform();
    if (!ts || !oMgrPool) return;
    const float z = std::abs(ts->position().z);
    const float runLength = static_cast<float>(PlayerRunLength());
    if (z > kCurveStartZ && bRefreshTool) {
        // At most one refresh per pass through a curve, and only after enough running since the last.
        if (runLength - fLastRefreshToolLength > REFRESH_SPACING) {
            oMgrPool->CreateToolFromPool();
            bRefreshTool = false;
            fLastRefreshToolLength = runLength;
        }
    } else if (z < kCurveStartZ) {
        bRefreshTool = true;
    }
}

// Refreshes at set run lengths and then waits for LINE_REARM_DISTANCE before it may do so again.
void GameLogic::RefreshToolLine() {
    if (!oMgrPool) return;
    const int runLength = PlayerRunLength();
    const int sinceFirst = runLength - LINE_REFRESH_FIRST;
    // Exactly at 300, 900, 1500, ...: a frame that steps over one of them refreshes nothing.
    if (bRefreshTool && sinceFirst >= 0 && sinceFirst % LINE_REFRESH_STEP == 0) {
        if (runLength >= 1) {
            fLastRefreshToolLength = static_cast<float>(runLength);
            oMgrPool->CreateToolFromPool();
            // The run length is a whole number and can stay the same for several frames; clearing
            // the flag stops a second refresh at the same value.
            bRefreshTool = false;
        }
        return;
    }
    if (static_cast<float>(runLength) - fLastRefreshToolLength > LINE_REARM_DISTANCE) bRefreshTool = true;
}

// ---- run sound ------------------------------------------------------------------------------------------

void GameLogic::PlayHorseRunSound() {
    // Lets the clip start once for each stretch of racing; without it every frame would start it
    // over.
    if (!bPlayRunSound) return;
    // Looping, from the beginning of the clip: a resume restarts it.
    if (eng::AudioSource* source = m_oRunSource.get()) {
        source->SetLoop(true);
        source->SetClip(IRaceSounds::GetInstance().HorseRunClip());
        source->Play();
    }
    bPlayRunSound = false;
}

// Compares distance run, not position, and treats horses ahead and behind alike: with the player
// at 500 and others at 480 and 530 the result is 20. With no line-up or no AI horses it returns
// NO_AI_DISTANCE.
int GameLogic::NearestAiDistance() const {
    int nearest = NO_AI_DISTANCE;
    if (!m_InstanHorse) return nearest;
    const int player = PlayerRunLength();
    for (int id = 0; id < game::Race().m_AiCount; ++id)
        if (const CHorse* horse = m_InstanHorse->Horse(id))
            nearest = std::min(nearest, std::abs(horse->m_fTotalRunLength - player));
    return nearest;
}

// A gap of 29 plays at 1.0, and a gap of 100 at 1.176 - 0.6 = 0.576.
float GameLogic::RunSoundVolume(int d) {
    return d < kFullVolumeDistance ? 1.0f : kVolumeAtZero - kVolumeSlope * static_cast<float>(d);
}

void GameLogic::SetRunSoundVolume() {
    if (m_oRunSource) m_oRunSource->SetVolume(RunSoundVolume(NearestAiDistance()));
}

// ---- wrong way ------------------------------------------------------------------------------------------

void GameLogic::CheckPlayDirection() {
    const Level* level = ChosenLevel();
    if (!level) return;
    switch (level->euSite) {
    case EuSiteType::enum_sitetype_ring:
        CheckRingField();
        break;
    case EuSiteType::enum_sitetype_line:
    case EuSiteType::enum_sitetype_lineAI:
        CheckLinearField();
        break;
    default:
        break;
    }
}

// Facing straight across the track, at exactly 90 or 270 degrees, does not yet count as wrong.
bool GameLogic::IsWrongWayOnLine(float yaw) {
    return Backwards(yaw);
}

void GameLogic::CheckLinearField() {
    const Transform* ts = PlayerTransform();
    if (!ts) return;
    if (IsWrongWayOnLine(ts->eulerAngles().y))
        IRaceOverlays::GetInstance().ActiveWrongDirectionUI();
    else
        IRaceOverlays::GetInstance().InactiveWrongDirectionUI();
}

void GameLogic::CheckRingField() {
    Transform* ts = PlayerTransform();
    if (!ts) return;
    const Vector3 p = ts->position();
    // Behind the start line, turned round before running forward: face down the track again.
    if (p.z < kStartLineZ && p.x > 0.0f && Backwards(ts->eulerAngles().y) && PlayerRunLength() <= 0)
        ts->SetEulerAngles(Vector3(0.0f));
    // A true result here means the horse faces the wrong way, which is why it switches the warning
    // on.
    if (IsNormalRun())
        IRaceOverlays::GetInstance().ActiveWrongDirectionUI();
    else
        IRaceOverlays::GetInstance().InactiveWrongDirectionUI();
}

// Judges by where the horse is, since the racing direction differs on each part of the ring. On
// the right-hand straight it is yaw 0, on the left-hand one 180, so the same pair of limits is
// used with the answer turned round: yaw 180 is wrong at x = 119 and right at x = -119.
bool GameLogic::IsWrongWayOnRing(float x, float z, float yaw, const Vector3& forward) {
    if (std::abs(z) < kCurveStartZ) {
        if (x > 0.0f) return yaw > kRightStraightWrongFrom && yaw < kRightStraightWrongTo;
        return yaw <= kRightStraightWrongFrom || yaw >= kRightStraightWrongTo;
    }
    // In a curve the racing direction at the apex: -x round the far curve, +x round the near one.
    const Vector3 d = z > 0.0f ? Vector3(-1.0f, 0.0f, 0.0f) : Vector3(1.0f, 0.0f, 0.0f);
    // One fixed direction serves the whole curve. A horse entering the far curve along +z is 90
    // degrees off it, and so is one leaving along -z, so the limit of 110 leaves 20 degrees to
    // spare at both ends.
    return math::Angle(forward, d) > kCurveWrongAngle;
}

bool GameLogic::IsNormalRun() const {
    const Transform* ts = PlayerTransform();
    if (!ts) return false;
    const Vector3 p = ts->position();
    return IsWrongWayOnRing(p.x, p.z, ts->eulerAngles().y, ts->forward());
}

// Clears only the class-wide values; what belongs to one race goes with its object.
void GameLogic::Reset() {
    instance.reset();
    bDisableEffect = false;
}
