#include "common/GameContext.hpp"

#include <cstdio>
#include <cstdlib>

namespace game {
namespace {
// The only two class-wide pointers of the game: what is bound now. Everything else hangs off them.
GameServices* g_services = nullptr;
RaceContext* g_race = nullptr;

[[noreturn]] void Missing(const char* what) {
    std::fprintf(stderr, "%s used with none bound (a programming error)\n", what);
    std::abort();
}
} // namespace

GameServices& Services() {
    if (!g_services) Missing("game services");
    return *g_services;
}
GameServices* TryServices() {
    return g_services;
}
RaceContext* CurrentRace() {
    return g_race;
}
RaceContext& Race() {
    if (!g_race) Missing("race context");
    return *g_race;
}
void BindServices(GameServices* services) {
    g_services = services;
}
void BindRace(RaceContext* race) {
    g_race = race;
}
void UnbindRace(const RaceContext* race) {
    if (g_race == race) g_race = nullptr;
}

} // namespace game
