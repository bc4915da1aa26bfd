#pragma once
// The long-lived services: everything that lives as long as the program (or a test) and outlives every
// scene - the platform bridge, the tables, the saved state with its settings, the game-data facade and
// the chosen level. Game code reaches them through game::Services() (common/GameContext.hpp) by the
// names the rules use: game::Services().fileData.coinCount, game::Services().platform.GetCoins().
//
// Design: this folder sits above progress/, platform/ and ai/ so that none of them includes another's
// owner. The services own the pieces and wire them together by reference once, here: the saved state
// gets the bridge it hands coins to and the level table its results read, the bridge gets the saved
// state as the sink of paid coins. Nothing is loaded at construction; each piece loads itself on first
// use, in the start-up order the saved state keeps (bridge, then the saved values). The program builds
// one and binds it; a test builds one per case and binds it with game::ScopedServices.
#include "platform/Platform.hpp"
#include "progress/CFileData.hpp"
#include "progress/CGameData.hpp"
#include "progress/ChooseLevelState.hpp"
#include "progress/ControlSettings.hpp"
#include "progress/LevelInformation.hpp"
#include "progress/LevelOfAiHorse.hpp"
#include "progress/LevelStepRewardBox.hpp"
#include "progress/PlayerHorseData.hpp"

#include "common/GameContext.hpp"

#include <vector>

class GameServices {
public:
    GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    // Declared in wiring order: a member holds references only to those above it, except the horse
    // table and the facade, which hold each other (neither touches the other while being built).
    Platform platform;
    LevelInformation levelInformation;
    LevelStepRewardBox levelStepRewardBox;
    LevelOfAiHorse levelOfAiHorse;
    CFileData fileData;
    PlayerHorseData playerHorseData;
    CGameData gameData;
    ChooseLevelState chooseLevel;
    ControlSettings controls;
    // The result screen's advert weight, summed over the races of a run: a small full-screen advert
    // shows each time it reaches 1.
    float fGameRunTime = 0.0f;

    // Every upward seam the services own, for the check that a shipped scene filled them.
    struct SeamState {
        const char* name;
        bool filled;
        bool null;
    };
    std::vector<SeamState> Seams() const;
};
