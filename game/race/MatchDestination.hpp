#pragma once
// The finish. Placed before the first frame where a horse has run the race distance: on the straight
// track across the lanes at z = distance - 91, on the ring at the course position of that point of the
// lap (turned along the curve when it falls in one). A horse that touches it having run at least the
// race distance has finished: its own state becomes raceEnd and it gets the next arrival place.
//
// Design: only the first touch of a contact counts, as a body passing a line; on the ring the finish is
// passed on every lap, and touches with too short a run length are ignored. Arrivals are counted per
// horse id once, so a second touch after finishing changes nothing.
#include "common/TrackGeometry.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

#include <array>

class MatchDestination : public eng::Behaviour {
public:
    static constexpr int MAX_HORSES = 7;
    static constexpr float FINISH_Y_RING = 2.5f;
    static constexpr float FINISH_X_LINE = track::GATE_X;
    static constexpr float FINISH_Z_LINE_OFFSET = -91.0f; // straight: z = sMatchLength - 91
    static constexpr int RING_LENGTH_OFFSET = 40;         // ring: table row of (sMatchLength + 40) mod 1200
    static constexpr int FINISH_LANE = 2;

    static inline eng::Handle<MatchDestination> instance;

    eng::Handle<eng::GameObject> oDesLine; // child "FinishLine"
    eng::Handle<eng::GameObject> oDesFlag; // child "FinishFlag"
    int rankCount = 0;
    std::array<bool, MAX_HORSES> arrHorseFirstArriveDestination{};
    bool bPlayFirstSound = true;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnContactBegin(const eng::Contact& contact) override;

    // Shows the finish flag and line (the small map asks for it).
    void ShowDestinationLine();

    // The finish line's place and heading on the ring for a race distance, from the ring position table.
    struct Placement {
        eng::Vector3 position{0.0f};
        eng::Quaternion rotation{1, 0, 0, 0};
    };
    static Placement RingPlacement(int matchLength, const eng::Quaternion& initial);

    static void Reset() { instance.reset(); }

private:
    // The horse id of the touching body, or -1.
    int HorseIdOf(const eng::Contact& contact) const;
    void Arrive(int id);
};
