#pragma once
// AiHorse.InitActor: picks the race's pace makers into RaceContext::arrActor. The race scene fills the
// IAiPaceMakers seam with it; the race loop calls it once before the race's first frame.
#include "horse/IAiHorseActor.hpp"

class AiPaceMakers : public IAiPaceMakers {
public:
    static constexpr int PICKS = 2;
    static constexpr int PICKS_SMALL_PHONE = 1;
    // A pick is drawn from [0, DRAW_RANGE); the draw writes its old value into LOST_ID, so that id never
    // ends up a pace maker and a pick of it is lost.
    static constexpr int DRAW_RANGE = 6;
    static constexpr int LOST_ID = 5;

    void InitActor() override;
};
