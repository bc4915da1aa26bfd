#include "MonkeyPlayers.hpp"

#include "engine/store/Prefs.hpp"
#include "progress/CFileData.hpp"
#include "progress/GameClock.hpp"
#include "progress/SavedValue.hpp"

#include <array>

namespace {

using F = CFileData;

// `open` levels open, the first `won` of them with three stars.
void Open(int open, int won, int coins) {
    eng::Prefs::SetInt(F::MAX_LEVEL_NUM, open);
    for (int k = 0; k < won; ++k)
        eng::Prefs::SetInt(F::arrLevelNum[static_cast<size_t>(k)], 3);
    eng::Prefs::SetInt(F::STAR_COUNT, won * 3);
    eng::Prefs::SetInt(F::COIN_COUNT, coins);
    eng::Prefs::SetInt(F::STUTORIAL, 1);
    // Started before: the daily bonus and the more-games reminder are due, the offer clock runs from now.
    eng::Prefs::SetInt(F::SHOWDAILYBONUS, 1);
    eng::Prefs::SetInt(F::FIRST_AWAKE_MORE_GAME, 1);
    eng::Prefs::SetInt(F::SET_START_TIME, 1);
    SavedValue::WriteInt64Text(F::START_OFFER_TIME, GameClock::NowTicks());
}

void NewPlayer() {}

// The seventh level open: the fifth's horse selection still teaches the equipment, and winning the
// seventh brings the offer prompt.
void MidGame() {
    Open(7, 6, 20000);
}

void Veteran() {
    Open(F::LEVEL_COUNT, F::LEVEL_COUNT, 500000);
    eng::Prefs::SetInt(F::TUTORIAL_EQUIP_UP, 1);
    eng::Prefs::SetInt(F::OFFERTIME_TUTORIAL, 1);
}

struct Player {
    const char* name;
    void (*write)();
};
constexpr std::array<Player, MonkeyPlayers::kCount> kPlayers{{
    {"new player", NewPlayer},
    {"mid-game player", MidGame},
    {"veteran", Veteran},
}};

} // namespace

const char* MonkeyPlayers::Write(uint64_t index) {
    const Player& p = kPlayers[index % kCount];
    eng::Prefs::DeleteAll();
    p.write();
    eng::Prefs::Save();
    eng::Prefs::Drain();
    return p.name;
}
