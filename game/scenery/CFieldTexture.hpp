#pragma once
// Dresses the track in the level's scenery set and sky.
//
// When created: loads the set's seven textures (a missing one is replaced by the fallback texture);
// on a ring-track level gives every descendant whose name starts with "S01" texture d - 1 of the set
// (d the name's sixth character) and finds the descendant "Sky"; puts the level's sky on the sky's
// shared material. Before the first frame, on a straight-track level, hands the set to each segment.
// A set index outside 0..4 leaves the ground textures as they are.
#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture.hpp"
#include "scenery/SceneryInputs.hpp"

#include <vector>

class CDirectFarmRender;

class CFieldTexture : public eng::Behaviour {
public:
    static constexpr int nScenceCount = 5;
    static constexpr int nTextureCount = 7;
    // The shared material of the race's guard bars.
    static constexpr const char* GUARD_BAR_MATERIAL = "GuardBar";

    explicit CFieldTexture(const SceneryInputs& inputs) : m_inputs(inputs) {}

    void Awake() override;
    void Start() override;

    std::vector<eng::Handle<CDirectFarmRender>> arrDirectFarmRender;
    eng::Handle<eng::Renderer> renderSky;
    std::vector<eng::Handle<eng::Renderer>> render{nTextureCount};
    std::vector<eng::TexturePtr> arrTextureScence;

private:
    void LoadScenceSet();
    void FindRingRenderers(eng::Transform& t);
    void ApplySky();

    SceneryInputs m_inputs;
};
