#pragma once
// The live ranking: twice a second, while racing, the field is re-ordered by the rule of the track kind,
// and every frame each horse is given its place (m_iRank, read by the result screen).
//
// Straight track: by run length, longest first; ties keep their previous order.
// Ring track: more laps first; then the later part of the lap; then, within the same part, further
// along it (part 1 by larger z, part 3 by smaller z, the curves by the angle round the curve).
//
// Design: both rules are one insertion sort over the previous order with a "beats" test, so each horse
// moves up past the horses it beats and stops at the first it does not: a stable, nearly-sorted pass
// that costs little when the order hardly changes, and allocates nothing.
#include "engine/core/Behaviour.hpp"

#include <vector>

class CHorse;
class CHorseLineUp;

class GameRank : public eng::Behaviour {
public:
    static constexpr float RANK_INTERVAL = 0.5f;

    std::vector<int> m_arrRank; // horse ids, best place first
    float RankTime = RANK_INTERVAL;
    void (GameRank::*delegateRank)() = nullptr;

    void Start() override;
    void Update() override;

    void Rank();
    void RankInLineSite();

    // Ring rule: horse a (at x, z) is placed ahead of horse b.
    struct RingPlace {
        int laps = 0;
        int part = 0;
        float x = 0.0f;
        float z = 0.0f;
    };
    static bool BeatsOnRing(const RingPlace& a, const RingPlace& b);

private:
    template <typename Beats> void InsertionSort(Beats beats);
    void KeepArrivalOrder();
    void WritePlaces();
};
