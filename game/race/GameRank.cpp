#include "race/GameRank.hpp"
#include "common/RaceContext.hpp"

#include "common/CommonData.hpp"
#include "common/GameLogicState.hpp"
#include "common/Quar.hpp"
#include "engine/core/Time.hpp"
#include "horse/CHorse.hpp"
#include "horse/CHorseLineUp.hpp"
#include "progress/ChooseLevelState.hpp"
#include "progress/LevelInformation.hpp"
#include "services/GameServices.hpp"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

bool IsStraightLevel() {
    const int n = game::Services().chooseLevel.m_iLevelNum;
    if (n < 0 || n >= static_cast<int>(game::Services().levelInformation.arrLevel.size())) return false;
    const EuSiteType site = game::Services().levelInformation.arrLevel[static_cast<size_t>(n)].euSite;
    return site == EuSiteType::enum_sitetype_line || site == EuSiteType::enum_sitetype_lineAI;
}

} // namespace

void GameRank::Start() {
    game::Race().m_iPlayerRank = 0;
    m_arrRank.resize(static_cast<size_t>(std::max(0, game::Race().m_AiCount) + 1));
    std::iota(m_arrRank.begin(), m_arrRank.end(), 0);
    delegateRank = IsStraightLevel() ? &GameRank::RankInLineSite : &GameRank::Rank;
}

void GameRank::Update() {
    if (game::Race().m_euRaceState != EuRaceState::racing) return;
    RankTime -= eng::Time::deltaTime();
    if (RankTime < 0.0f) {
        if (delegateRank) (this->*delegateRank)();
        RankTime = RANK_INTERVAL;
    }
    KeepArrivalOrder();
    WritePlaces();
}

void GameRank::WritePlaces() {
    const CHorseLineUp* lineUp = game::Race().m_pInstanHorse;
    if (!lineUp) return;
    for (size_t i = 0; i < m_arrRank.size(); ++i) {
        const int id = m_arrRank[i];
        const int place = static_cast<int>(i) + 1;
        if (CHorse* horse = lineUp->Horse(id)) horse->m_iRank = place;
        if (id == game::Race().m_AiCount) game::Race().m_iPlayerRank = place;
    }
}

template <typename Beats> void GameRank::InsertionSort(Beats beats) {
    for (size_t i = 1; i < m_arrRank.size(); ++i)
        for (size_t j = i; j > 0 && beats(m_arrRank[j], m_arrRank[j - 1]); --j)
            std::swap(m_arrRank[j], m_arrRank[j - 1]);
}

void GameRank::RankInLineSite() {
    const CHorseLineUp* lineUp = game::Race().m_pInstanHorse;
    if (!lineUp) return;
    // A horse missing from the line-up has run nowhere.
    auto length = [lineUp](int id) {
        const CHorse* h = lineUp->Horse(id);
        return h ? h->m_fTotalRunLength : std::numeric_limits<int>::min();
    };
    InsertionSort([&](int a, int b) { return length(a) > length(b); });
}

bool GameRank::BeatsOnRing(const RingPlace& a, const RingPlace& b) {
    if (a.laps != b.laps) return a.laps > b.laps;
    if (a.part != b.part) return a.part > b.part;
    switch (a.part) {
    case 1:
        return a.z >= b.z;
    case 3:
        return a.z <= b.z;
    case 2:
    case 4:
        return Quar::CalculateAngle(a.x, a.z) > Quar::CalculateAngle(b.x, b.z);
    default:
        return false; // the horse already ahead stays ahead
    }
}

void GameRank::Rank() {
    const CHorseLineUp* lineUp = game::Race().m_pInstanHorse;
    if (!lineUp) return;
    auto place = [lineUp](int id, RingPlace& out) {
        const CHorse* h = lineUp->Horse(id);
        const eng::Transform* ts = lineUp->HorsePos(id);
        if (!h || !ts) return false;
        const eng::Vector3 p = ts->position();
        out = {h->m_iLapCount, h->m_iPart, p.x, p.z};
        return true;
    };
    InsertionSort([&](int a, int b) {
        RingPlace pa, pb;
        if (!place(a, pa)) return false;
        if (!place(b, pb)) return true;
        return BeatsOnRing(pa, pb);
    });
}

// The live rules judge where horses are now, but a horse over the line has its place: one that eased off
// after the finish must not fall behind a horse still racing, and a player who crossed second is second
// even when the winner has slowed down since. Finished horses go first in the order they crossed; the
// others keep their live order. Checked every frame, as a horse may cross between re-orderings.
void GameRank::KeepArrivalOrder() {
    const CHorseLineUp* lineUp = game::Race().m_pInstanHorse;
    if (!lineUp) return;
    auto arrived = [lineUp](int id) {
        const CHorse* h = lineUp->Horse(id);
        return h ? h->m_iArrivePlace : 0;
    };
    InsertionSort([&](int a, int b) {
        const int pa = arrived(a), pb = arrived(b);
        return pa > 0 && (pb == 0 || pa < pb);
    });
}
