#include "MonkeyPlayers.hpp"

#include "engine/store/Prefs.hpp"
#include "progress/CFileData.hpp"
#include "progress/GameClock.hpp"
#include "progress/SavedValue.hpp"

#include <array>

namespace {

using F = CFileData;

struct Player {
    const char* name;
    int open; // levels open (0: a store never started)
    int won;  // the first levels won with three stars
    int coins;
    bool taught; // the equipment, booster and offer tutorials are behind
    bool offline;
};
constexpr std::array<Player, MonkeyPlayers::kCount> kPlayers{{
    {"new player", 0, 0, 0, false, false},
    {"fourth-level player offline", 4, 3, 2000, false, true},
    {"fifth-level player", 5, 4, 5000, false, false},
    {"seventh-level player", 7, 6, 20000, false, false},
    {"veteran", F::LEVEL_COUNT, F::LEVEL_COUNT, 500000, true, false},
}};

void Write(const Player& p) {
    eng::Prefs::SetInt(F::MAX_LEVEL_NUM, p.open);
    for (int k = 0; k < p.won; ++k)
        eng::Prefs::SetInt(F::arrLevelNum[static_cast<size_t>(k)], 3);
    eng::Prefs::SetInt(F::STAR_COUNT, p.won * 3);
    eng::Prefs::SetInt(F::COIN_COUNT, p.coins);
    eng::Prefs::SetInt(F::STUTORIAL, 1);
    // Started before: the daily bonus and the more-games reminder are due, the offer runs from now.
    eng::Prefs::SetInt(F::SHOWDAILYBONUS, 1);
    eng::Prefs::SetInt(F::FIRST_AWAKE_MORE_GAME, 1);
    eng::Prefs::SetInt(F::SET_START_TIME, 1);
    SavedValue::WriteInt64Text(F::START_OFFER_TIME, GameClock::NowTicks());
    if (!p.taught) return;
    eng::Prefs::SetInt(F::TUTORIAL_EQUIP_UP, 1);
    eng::Prefs::SetInt(F::USE_ADDSPEEDTOOL_TUTORIAL, 1);
    eng::Prefs::SetInt(F::OFFERTIME_TUTORIAL, 1);
}

} // namespace

MonkeyPlayers::Played MonkeyPlayers::Write(uint64_t index) {
    const Player& p = kPlayers[index % kCount];
    eng::Prefs::DeleteAll();
    if (p.open > 0) ::Write(p);
    eng::Prefs::Save();
    eng::Prefs::Drain();
    return {p.name, p.offline};
}
