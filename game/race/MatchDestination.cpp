/*
 * Places the finish for the chosen level and turns contacts with it into arrivals. Start positions
 * the object once; after that each new contact passes through the race-state check, is mapped to a
 * horse id, and reaches Arrive, which tests the run length and hands out the next place. The place
 * is written to the horse, where GameRank reads it to keep finished horses in crossing order.
 */
#include "race/MatchDestination.hpp"
#include "common/RaceContext.hpp"

#include "common/CGameObjectLayer.hpp"
#include "common/CommonData.hpp"
#include "common/GameLogicState.hpp"
#include "common/Quar.hpp"
#include "course/CPosSet.hpp"
#include "horse/CHorse.hpp"
#include "horse/CHorseLineUp.hpp"
#include "progress/ChooseLevelState.hpp"
#include "progress/LevelInformation.hpp"
#include "race/IRaceOverlays.hpp"
#include "race/IRaceSounds.hpp"
#include "services/GameServices.hpp"

#include <cmath>

using eng::Quaternion;
using eng::Vector3;
namespace math = eng::math;

namespace {

constexpr int kLapLength = 1200;
constexpr float kRowsPerUnit = 0.2f; // one table row per 5 units of track
// Six x, z pairs, one after another, so the pair of lane 2 starts at offset 4.
constexpr int kValuesPerRow = 12;
constexpr float kCurveStartZ = CommonData::m_fHalfStraFieldLen;

// Null when the level number is outside the level list; callers then leave the finish where it is
// or ignore the arrival.
const Level* ChosenLevel() {
    const int n = game::Services().chooseLevel.m_iLevelNum;
    if (n < 0 || n >= static_cast<int>(game::Services().levelInformation.arrLevel.size())) return nullptr;
    return &game::Services().levelInformation.arrLevel[static_cast<size_t>(n)];
}

bool IsStraight(const Level& level) {
    return level.euSite == EuSiteType::enum_sitetype_line || level.euSite == EuSiteType::enum_sitetype_lineAI;
}

// If the child is missing, the handle stays empty, which ShowDestinationLine checks for.
void HideChild(eng::Transform& parent, const char* name, eng::Handle<eng::GameObject>& out) {
    if (eng::Transform* t = parent.Find(name)) {
        out = eng::Handle<eng::GameObject>(&t->gameObject());
        out->SetActive(false);
    }
}

} // namespace

void MatchDestination::Awake() {
    instance = eng::Handle<MatchDestination>(this);
    HideChild(transform(), "FinishLine", oDesLine);
    HideChild(transform(), "FinishFlag", oDesFlag);
}

void MatchDestination::OnDestroy() {
    // Cleared only while it still points here, so destroying an older finish does not drop a newer
    // one.
    if (instance.get() == this) instance.reset();
}

void MatchDestination::ShowDestinationLine() {
    if (oDesLine) oDesLine->SetActive(true);
    if (oDesFlag) oDesFlag->SetActive(true);
}

MatchDestination::Placement MatchDestination::RingPlacement(int matchLength, const Quaternion& initial) {
    CPosSet& posSet = CPosSet::GetInstance();
    // The index computed below relies on a filled table, so it is built here if its size is not
    // the expected one.
    if (static_cast<int>(posSet.arrToolPos.size()) != CPosSet::LAP_COUNT) posSet.InitDataOfRingSite();
    // The second modulo keeps the result in 0 to 1199 even for a negative sum. For a matchLength
    // of 2400, 2440 wraps to 40, which gives row 8 and entry 12 * 8 + 4 = 100, so x is value 100
    // and z is value 101.
    const int d = ((matchLength + RING_LENGTH_OFFSET) % kLapLength + kLapLength) % kLapLength;
    const int row = static_cast<int>(static_cast<float>(d) * kRowsPerUnit);
    const size_t entry = static_cast<size_t>(kValuesPerRow * row + 2 * FINISH_LANE);
    const float x = posSet.arrToolPos[entry];
    const float z = posSet.arrToolPos[entry + 1];

    Placement p;
    p.position = Vector3(x, FINISH_Y_RING, z);
    p.rotation = initial;
    if (std::abs(z) > kCurveStartZ) {
        // Across the curve: turned with the angle round it, and round once more in the near curve.
        float turn = -Quar::CalculateAngle(x, z);
        if (z < 0.0f) turn -= 180.0f;
        // Multiplying from the left turns the finish about the world's up axis on top of the
        // rotation it already had.
        p.rotation = math::AngleAxis(turn, math::kUp) * initial;
    } else if (x < 0.0f) {
        // The straight on the negative x side gets a fixed half turn that replaces the initial
        // rotation; the other straight keeps the initial one.
        p.rotation = math::Euler(0.0f, 180.0f, 0.0f);
    }
    return p;
}

void MatchDestination::Start() {
    const Level* level = ChosenLevel();
    if (!level) return;
    if (IsStraight(*level)) {
        transform().SetPosition(
            Vector3(FINISH_X_LINE, 0.0f, static_cast<float>(level->sMatchLength) + FINISH_Z_LINE_OFFSET));
        return;
    }
    const Placement p = RingPlacement(level->sMatchLength, transform().rotation());
    transform().SetPosition(p.position);
    transform().SetRotation(p.rotation);
}

// The player's id is the AI count, one past the last AI id. Other layers, or an AI body with no
// line-up to search, give -1.
int MatchDestination::HorseIdOf(const eng::Contact& contact) const {
    const int layer = contact.otherLayer();
    if (layer == CGameObjectLayer::GAME_LAYER_PLAYER_HORSE) return game::Race().m_AiCount;
    if (layer != CGameObjectLayer::GAME_LAYER_AI_HORSE) return -1;
    const CHorseLineUp* lineUp = game::Race().m_pInstanHorse;
    return lineUp ? lineUp->FindId(contact.otherTransform()) : -1;
}

void MatchDestination::OnContactBegin(const eng::Contact& contact) {
    if (game::Race().m_euRaceState != EuRaceState::racing || !contact.other) return;
    const int id = HorseIdOf(contact);
    if (id < 0) return;
    Arrive(id);
}

void MatchDestination::Arrive(int id) {
    const CHorseLineUp* lineUp = game::Race().m_pInstanHorse;
    const Level* level = ChosenLevel();
    CHorse* horse = lineUp ? lineUp->Horse(id) : nullptr;
    if (!horse || !level) return;
    // On the ring the finish is passed on earlier laps too.
    if (horse->m_fTotalRunLength < level->sMatchLength) return;
    // Ends the race for this horse only; the race-wide state is not touched, so the others can
    // still arrive.
    horse->m_euRaceState = EuRaceState::raceEnd;
    // The bound protects the fixed-size array; the flag keeps a repeated touch from using up
    // another place.
    if (id < MAX_HORSES && !arrHorseFirstArriveDestination[static_cast<size_t>(id)]) {
        // Counting up first makes the winner's place 1, which leaves 0 in m_iArrivePlace to mean
        // "not arrived" for GameRank::KeepArrivalOrder.
        ++rankCount;
        horse->m_iRank = rankCount;
        horse->m_iArrivePlace = rankCount;
        arrHorseFirstArriveDestination[static_cast<size_t>(id)] = true;
    }
    // The player's arrival, detected here only: the cheer and the result overlay, once per race.
    if (id == game::Race().m_AiCount && bPlayFirstSound) {
        IRaceSounds::GetInstance().PlayPlayerCheer();
        bPlayFirstSound = false;
        IRaceOverlays::GetInstance().ActiveEndUI();
    }
}
