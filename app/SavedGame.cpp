/*
 * Loads the saved data first and the controls after it, and turns a std::exception from either
 * into false with a message.
 */
#include "SavedGame.hpp"

#include "common/GameContext.hpp"
#include "services/GameServices.hpp"

#include <exception>

bool LoadSavedGame(std::string* error) {
    try {
        game::Services().fileData.EnsureLoaded();
        game::Services().controls.Load();
        return true;
    } catch (const std::exception& e) {
        if (error) *error = std::string("the saved game could not be loaded: ") + e.what();
        return false;
    }
}
