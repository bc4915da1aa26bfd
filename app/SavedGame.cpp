#include "SavedGame.hpp"

#include "progress/CFileData.hpp"

#include <exception>

bool LoadSavedGame(std::string* error) {
    try {
        CFileData::EnsureLoaded();
        return true;
    } catch (const std::exception& e) {
        if (error) *error = std::string("the saved game could not be loaded: ") + e.what();
        return false;
    }
}
