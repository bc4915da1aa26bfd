/*
 * Clears the seven pace maker flags, then draws one or two ids at random to set.
 */
#include "ai/AiPaceMakers.hpp"

#include "common/RaceContext.hpp"
#include "engine/core/Random.hpp"
#include "progress/CFileData.hpp"
#include "services/GameServices.hpp"

void AiPaceMakers::InitActor() {
    bool* arrActor = game::Race().arrActor;
    for (int i = 0; i < 7; ++i)
        arrActor[i] = false;
    const bool small =
        game::Services().fileData.euPhoneConfiguration == EuPhoneConfiguration::enum_config_smallphone;
    const int picks = small ? PICKS_SMALL_PHONE : PICKS;
    int previous = -1;
    for (int k = 0; k < picks; ++k) {
        int b = eng::Random::Range(0, DRAW_RANGE);
        // A repeated draw moves to the next id and wraps inside the range: 3 twice gives 3 and 4,
        // 5 twice gives 5 and 0.
        if (b == previous) b = (previous + 1) % DRAW_RANGE;
        const bool remembered = arrActor[b];
        arrActor[b] = true;
        arrActor[LOST_ID] = remembered;
        previous = b;
    }
}
