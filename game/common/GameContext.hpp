#pragma once
// The one lookup through which game code reaches state that is not its own:
//   - the long-lived services (saved state, tables, platform bridge, settings), which exist from the
//     program's start to its end (or a test's), and
//   - the current race context (one race's horses, course, rank, clock, camera and overlay state),
//     which the race scene creates and owns; leaving the scene ends it.
//
// Design: the game's class-wide fields (as the rules name them) stay reachable by those names as members of
// these two objects, so a rule still reads across from its description. Nothing here owns anything: the
// program (or a test) owns the services and the race scene owns its context; they bind and unbind themselves
// here. A test builds both directly and binds them with the scoped binders below.
class GameServices;
class RaceContext;

namespace game {

// The bound services; stops the program with a message when none is bound (a programming error).
GameServices& Services();
GameServices* TryServices();
// The current race, or null outside a race.
RaceContext* CurrentRace();
// The current race; stops the program with a message outside a race (a programming error).
RaceContext& Race();

void BindServices(GameServices* services);
// Binds a race; Unbind only clears when that race is still the bound one.
void BindRace(RaceContext* race);
void UnbindRace(const RaceContext* race);

// Binds for a scope and restores what was bound before (tests, nested headless runs).
class ScopedServices {
public:
    explicit ScopedServices(GameServices& services) : m_previous(TryServices()) { BindServices(&services); }
    ~ScopedServices() { BindServices(m_previous); }
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

private:
    GameServices* m_previous;
};

class ScopedRace {
public:
    explicit ScopedRace(RaceContext& race) : m_previous(CurrentRace()) { BindRace(&race); }
    ~ScopedRace() { BindRace(m_previous); }
    ScopedRace(const ScopedRace&) = delete;
    ScopedRace& operator=(const ScopedRace&) = delete;

private:
    RaceContext* m_previous;
};

} // namespace game
