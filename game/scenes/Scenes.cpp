#include "scenes/Scenes.hpp"

#include "engine/core/SceneManager.hpp"
#include "engine/render/ProceduralTexture.hpp"
#include "engine/render/Textures.hpp"
#include "race/RaceComponents.hpp"
#include "scenes/RaceSceneBuilder.hpp"

namespace {

void RegisterRaceTextures() {
    eng::Textures::RegisterGenerator("Texture/FinishChecker", [](const std::string& name) {
        return eng::procedural::Checker(name, 64, 8, {0.05f, 0.05f, 0.05f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
    });
}

} // namespace

void RegisterScenes() {
    RegisterRaceComponents();
    RegisterRaceTextures();
    eng::SceneManager::Register(
        "GameScence", [](eng::Scene& scene) { race_scene::Build(scene, race_scene::TrackKind::Ring); });
    eng::SceneManager::Register("DirectFarmScence", [](eng::Scene& scene) {
        race_scene::Build(scene, race_scene::TrackKind::Straight);
    });
}
