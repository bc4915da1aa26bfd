#include "scenes/Scenes.hpp"

#include "ai/AiComponents.hpp"
#include "engine/core/SceneManager.hpp"
#include "player/PlayerComponents.hpp"
#include "race/RaceComponents.hpp"
#include "scenery/ChangeParticleCoordinate.hpp"
#include "scenes/MenuSceneBuilder.hpp"
#include "scenes/RaceSceneBuilder.hpp"
#include "scenes/RaceView.hpp"
#include "scenes/ShiftScene.hpp"
#include "ui/ShiftToNextScence.hpp"
#include "ui/UiComponents.hpp"

namespace {
// A race entered from the menus (through the loading scene) is seen and played: the chase camera and
// the race controls; a race loaded directly (tests, the headless runner) has no view.
void BuildRace(eng::Scene& scene, race_scene::TrackKind kind) {
    const bool fromMenus = ShiftToNextScence::g_euShiftNextScence == enum_next_scence_game_ring ||
                           ShiftToNextScence::g_euShiftNextScence == enum_next_scence_game_linear;
    race_scene::Build(scene, kind);
    if (fromMenus) race_scene::AddRaceView(scene);
}
} // namespace

void RegisterScenes() {
    RegisterRaceComponents();
    RegisterAiComponents();
    RegisterPlayerComponents();
    RegisterUiComponents();
    ChangeParticleCoordinate::RegisterComponent();
    eng::SceneManager::Register(ShiftToNextScence::kSceneName, shift_scene::Build);
    eng::SceneManager::Register(menu_scene::kSceneName, menu_scene::Build);
    eng::SceneManager::Register("GameScence",
                                [](eng::Scene& scene) { BuildRace(scene, race_scene::TrackKind::Ring); });
    eng::SceneManager::Register("DirectFarmScence",
                                [](eng::Scene& scene) { BuildRace(scene, race_scene::TrackKind::Straight); });
}
