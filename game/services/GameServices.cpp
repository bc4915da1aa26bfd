#include "services/GameServices.hpp"

GameServices::GameServices()
    : fileData(platform, levelInformation), playerHorseData(fileData, gameData),
      gameData(fileData, playerHorseData, platform) {
    // Paid coin packs go through the one operation that moves coins.
    platform.SetCoinSink([this](int coins) { fileData.SetCoinCount(coins); });
}

std::vector<GameServices::SeamState> GameServices::Seams() const {
    const auto state = [](const auto& seam) {
        return SeamState{seam.Name(), seam.IsFilled(), seam.IsNull()};
    };
    return {state(platform.uiHooks), state(fileData.uiHooks)};
}
