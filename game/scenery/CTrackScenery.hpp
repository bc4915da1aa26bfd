#pragma once
// Dresses a race scene for the chosen level: ground, track surface, infield, crowd stands, hedges,
// trees, hills and the sky on the ring track; four recycled segments, the distance board and the sky
// on the straight track; the speed lines on the camera; the fog and backdrop of the level's sky.
//
// Design: everything that never moves is static and folded into a few draws per material (the ring in
// cells, each straight segment on its own, since segments move). The rules live in the scene objects
// (CFieldTexture, CDirectFarmRender, CloneDirectFarm, RandomActiveTree, CreateTree, speedLine); this
// builder only lays the parts out where the track geometry puts them.
#include "scenery/SceneryInputs.hpp"

namespace eng {
class Scene;
class GameObject;
} // namespace eng

class CTrackScenery {
public:
    // Ring: the static parts are combined in cells of this many units.
    static constexpr float RING_CELL = 128.0f;
    static constexpr float RING_SKY_RADIUS = 450.0f;
    static constexpr float FARM_SKY_RADIUS = 380.0f;
    // Linear fog of the level's sky colour hides the far plane's edge.
    static constexpr float FOG_START = 160.0f;
    static constexpr float FOG_END = 540.0f;

    // The one call a race scene makes, after its race loop exists (the horse count is known then).
    // `straight` is the scene's track kind.
    static eng::GameObject& Build(eng::Scene& scene, bool straight);
    // The same with the inputs given (tests).
    static eng::GameObject& Build(eng::Scene& scene, bool straight, SceneryInputs inputs);
};
