#include "engine/reset/EngineReset.hpp"

#include "engine/anim/AnimationClip.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Engine.hpp"
#include "engine/gui/GuiScale.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/RenderReset.hpp"
#include "engine/resources/Assets.hpp"
#include "engine/store/Prefs.hpp"

namespace eng {

void ResetAllEngineState() {
    ResetEngine(); // destroys the scene first, so nothing below is still in use
    Input::Reset();
    GuiScale::Reset();
    AudioDevice::Reset();
    Assets::Reset();
    AnimationClip::ResetCache();
    ResetRenderState();
    Prefs::Reset();
}

} // namespace eng
