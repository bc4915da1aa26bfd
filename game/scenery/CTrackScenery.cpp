/*
 * Assembles the scenery under one root object and returns it. Build settles the track kind, lays
 * out either the straight or the ring parts, then adds the CFieldTexture that paints them, the
 * speed lines and the fog settings.
 */
#include "scenery/CTrackScenery.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/RenderSettings.hpp"
#include "scenery/CFieldTexture.hpp"
#include "scenery/SceneryBuild.hpp"
#include "scenery/SceneryRules.hpp"
#include "scenery/SceneryTextures.hpp"
#include "scenery/SpeedLineTube.hpp"
#include "scenery/TrackDressing.hpp"

namespace {
void ApplySkyLook(int sIndexSky) {
    eng::RenderSettings::fog = true;
    eng::RenderSettings::fogMode = eng::FogMode::Linear;
    eng::RenderSettings::fogStartDistance = CTrackScenery::FOG_START;
    eng::RenderSettings::fogEndDistance = CTrackScenery::FOG_END;
    // Fog and backdrop horizon share one colour, so distant ground fades into the sky without a
    // visible edge.
    eng::RenderSettings::fogColor = scenery_textures::SkyHorizon(sIndexSky);
    eng::RenderSettings::skyHorizonColor = scenery_textures::SkyHorizon(sIndexSky);
    eng::RenderSettings::skyTopColor = scenery_textures::SkyZenith(sIndexSky);
}

} // namespace

eng::GameObject& CTrackScenery::Build(eng::Scene& scene, bool straight) {
    return Build(scene, straight, SceneryInputs::FromGame());
}

eng::GameObject& CTrackScenery::Build(eng::Scene& scene, bool straight, SceneryInputs inputs) {
    // Comes first so that the generated textures are registered before the parts below are built
    // and painted.
    scenery_textures::EnsureRegistered();
    // The scene's kind wins over a level record that says otherwise.
    if (straight != inputs.IsStraight())
        inputs.euSite = straight ? EuSiteType::enum_sitetype_line : EuSiteType::enum_sitetype_ring;
    eng::GameObject& root = scenery_build::Group(scene, "TrackScenery", nullptr);
    std::vector<eng::Handle<CDirectFarmRender>> farms;
    if (straight)
        farms = track_dressing::BuildStraight(scene, root, inputs);
    else
        track_dressing::BuildRing(scene, root, inputs);
    // Last: it textures what was built above.
    auto& field = root.AddComponent<CFieldTexture>(inputs);
    // Filled in time for CFieldTexture::Start, which hands the textures to these segments; on the
    // ring the list stays empty.
    field.arrDirectFarmRender = std::move(farms);
    speed_line_tube::Build(scene, root);
    ApplySkyLook(inputs.sIndexSky);
    return root;
}
