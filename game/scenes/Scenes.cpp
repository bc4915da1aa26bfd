#include "scenes/Scenes.hpp"

#include "engine/core/SceneManager.hpp"
#include "player/PlayerComponents.hpp"
#include "race/RaceComponents.hpp"
#include "scenes/RaceSceneBuilder.hpp"

void RegisterScenes() {
    RegisterRaceComponents();
    RegisterPlayerComponents();
    eng::SceneManager::Register(
        "GameScence", [](eng::Scene& scene) { race_scene::Build(scene, race_scene::TrackKind::Ring); });
    eng::SceneManager::Register("DirectFarmScence", [](eng::Scene& scene) {
        race_scene::Build(scene, race_scene::TrackKind::Straight);
    });
}
