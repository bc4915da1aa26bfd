#include "engine/audio/DriverChoice.hpp"

#include <cstdlib>
#include <fstream>
#include <string>

namespace eng::audio_drivers {
namespace {

// Linux lists the ALSA cards in /proc/asound/cards, or says " --- no soundcards ---"; no file at all
// means no ALSA either.
bool NoAlsaCard() {
    std::ifstream cards("/proc/asound/cards");
    if (!cards) return true;
    std::string line;
    return !std::getline(cards, line) || line.find("no soundcards") != std::string::npos;
}

void SetUnlessGiven(const char* name, const char* value) {
    const char* given = std::getenv(name);
    if (!given || !*given) setenv(name, value, 1);
}

} // namespace

void ChooseBeforeOpening() {
    SetUnlessGiven("ALSOFT_LOGLEVEL", "0");
    if (NoAlsaCard()) SetUnlessGiven("ALSOFT_DRIVERS", "-alsa,-sndio,");
}

} // namespace eng::audio_drivers
