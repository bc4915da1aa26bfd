#pragma once
// The seams a race scene fills while it is built: one registration function per seam, so that each
// can be pointed at its real implementation in one place. Each also leaves a keeper in the scene that
// clears what it filled when the scene goes (loading the next scene destroys it).
//
// Their fillings: the course pool is the process's CManagerPool; the race, course, scenery-wind and
// hoof sounds are the scene's sound player (CGameScenceAudio); the overlays are the scene's overlay
// loader (GamingScenceUIMgr), which fills its seam itself; the horse hooks pass splash and dust to the
// scene's CloneToolParticleEffect, the two horse sounds to the sound player and the boost lock to the
// player controller.
#include <string>
#include <vector>

namespace eng {
class Scene;
}

namespace race_seams {

void RegisterCoursePool(eng::Scene& scene);
void RegisterRaceSounds(eng::Scene& scene); // IRaceSounds and ICourseSounds
void RegisterRaceOverlays(eng::Scene& scene);
void RegisterHorseHooks(eng::Scene& scene); // after RegisterRaceSounds: it plays through them
void RegisterRaceSeams(eng::Scene& scene);  // all of the above

struct SeamState {
    std::string name;
    bool filled = false;
    std::string nullReason; // empty: a real implementation
};
// Every seam a race scene fills, as it stands now.
std::vector<SeamState> RaceSeamStates();

} // namespace race_seams
