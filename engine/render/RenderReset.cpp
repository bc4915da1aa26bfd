/*
 * Resets the renderer's class-wide stores one after another, dropping materials before the
 * textures they point to, and detaches the particle collision query so that no old callback stays
 * installed.
 */
#include "engine/render/RenderReset.hpp"

#include "engine/render/FramePump.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Primitives.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/RenderStats.hpp"
#include "engine/render/Textures.hpp"

namespace eng {

void ResetRenderState() {
    RenderSettings::Reset();
    Materials::Reset();
    Primitives::Reset();
    Textures::Reset();
    FramePump::Reset();
    ParticleSystem::SetCollisionQuery(nullptr);
    RenderStats::Reset();
}

} // namespace eng
