#pragma once
// The scenery's procedural images, registered as generators under the names the scenery loads:
//   "Texture/RingTypeScence/S0<s>/S0<s>_0<k>"  the seven textures of each of the five scenery sets
//                                              (grass, track, infield, rail, crowd stand, hedge and
//                                              leaves, hills), s 1..5, k 1..7;
//   "Texture/Sky/sky0<n>"                      nine skies (gradient with clouds), n 1..9;
//   "Texture/RoadSign/S06_<m>"                 the distance boards, m 500, 1000 .. 5500;
//   "Texture/Scenery/SpeedLine", "Texture/Scenery/Bark", "Texture/Scenery/Sign"  the rest.
// Nothing is painted until a texture is first loaded, and each is made once and cached.
#include "engine/math/Math.hpp"

namespace scenery_textures {

void Register();
// The colours the sky of `sIndexSky` (0..8; others: the first sky) fades into at the horizon and at
// the top: the scene's fog and backdrop match them.
eng::Vector4 SkyHorizon(int sIndexSky);
eng::Vector4 SkyZenith(int sIndexSky);
// Registers when the probe name is not there yet (a test or a tool may have reset the textures).
void EnsureRegistered();

} // namespace scenery_textures
