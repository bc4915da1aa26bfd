#pragma once
// Where the scenery stands on each track kind. Every position follows CommonData's track geometry: the
// lanes between the borders at |x| 113.9 and 129.1, the straights 260 long, the curves round
// (0, +-130).
#include "engine/core/Object.hpp"
#include "scenery/SceneryInputs.hpp"

#include <vector>

namespace eng {
class Scene;
class GameObject;
} // namespace eng
class CDirectFarmRender;

namespace track_dressing {

// Ring: ground "S01_01", track "S01_02", infield "S01_03", stands "S01_05", hedges and tree crowns
// "S01_06", hills "S01_07", trees, a windmill, the far woods and the sky, combined in cells.
void BuildRing(eng::Scene& scene, eng::GameObject& root, const SceneryInputs& in);
// Straight: four segments with CDirectFarmRender, the CloneDirectFarm keeper, the distance board and
// the sky. Returns the segments' renderers for CFieldTexture.
std::vector<eng::Handle<CDirectFarmRender>> BuildStraight(eng::Scene& scene, eng::GameObject& root,
                                                          const SceneryInputs& in);

} // namespace track_dressing
