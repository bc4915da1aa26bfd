/*
 * Brings the engine and the game back to a known start, with the resets first and the setup after
 * them, so that no reset can undo the setup.
 */
#include "BenchWorld.hpp"

#include "GameState.hpp"
#include "engine/app/EngineModules.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Screen.hpp"
#include "engine/render/RenderReset.hpp"
#include "scenes/Scenes.hpp"
#include "ui/UiComponents.hpp"

namespace bench_world {

void Fresh() {
    eng::ResetEngine();
    eng::ResetRenderState();
    ResetGameState();
    ResetUiClassState();
    eng::AudioDevice::SetDisabled(true);
    eng::RegisterEngineModules();
    eng::Screen::SetSize(800, 480);
    RegisterScenes();
}

} // namespace bench_world
