#include "scenes/Scenes.hpp"

#include "ai/AiComponents.hpp"
#include "engine/core/SceneManager.hpp"
#include "player/PlayerComponents.hpp"
#include "race/RaceComponents.hpp"
#include "scenes/RaceSceneBuilder.hpp"
#include "scenes/ShiftScene.hpp"
#include "ui/ShiftToNextScence.hpp"
#include "ui/UiComponents.hpp"

void RegisterScenes() {
    RegisterRaceComponents();
    RegisterAiComponents();
    RegisterPlayerComponents();
    RegisterUiComponents();
    eng::SceneManager::Register(ShiftToNextScence::kSceneName, shift_scene::Build);
    eng::SceneManager::Register(
        "GameScence", [](eng::Scene& scene) { race_scene::Build(scene, race_scene::TrackKind::Ring); });
    eng::SceneManager::Register("DirectFarmScence", [](eng::Scene& scene) {
        race_scene::Build(scene, race_scene::TrackKind::Straight);
    });
}
