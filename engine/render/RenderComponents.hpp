#pragma once
// Prefab support for the drawable components, and the renderer's caches in UnloadUnusedAssets.
//
// Registers with the ComponentRegistry (fields in brackets are optional; colours are [r, g, b] or
// [r, g, b, a] in 0..1):
//   "MeshRenderer": { "mesh": "box"|"sphere"|"cylinder"|"capsule"|"plane"|"quad"|"ring",
//                     ["segments"], ["innerRadius", "outerRadius", "straightLength", "uvLength"] (ring),
//                     ["material": "Fence"] (shared by name; otherwise the renderer gets its own),
//                     ["color"], ["texture": "Texture/wood"], ["textureOffset": [u, v]],
//                     ["textureScale": [u, v]], ["blend": "opaque"|"alpha"|"additive"], ["lit"],
//                     ["fog"], ["doubleSided"], ["static"], ["enabled"] }
//   "Camera":       { ["fieldOfView"], ["near"], ["far"], ["depth"], ["rect": [x, y, w, h]],
//                     ["clear": "skybox"|"color"|"depth"|"nothing"], ["background"], ["cullingMask"],
//                     ["layerCullDistances": {"15": 60, ...}], ["enabled"] }
//   "Light":        { ["color"], ["intensity"], ["enabled"] }
//   "MotionBlur":   { ["amount"], ["enabled"] }
//   "ParticleSystem": { ["rate"], ["lifetime"], ["speed"], ["size"], ["speedRandomness"],
//                     ["sizeRandomness"], ["color"], ["gravity"], ["maxParticles"], ["duration"],
//                     ["loop"], ["playOnAwake"], ["shape": "cone"|"sphere"|"point"], ["angle"],
//                     ["radius"], ["colorOverLifetime": [[t, r, g, b, a], ...]], ["endSize"],
//                     ["texture"], ["blend"], ["collision"], ["enabled"] }
// Settings on a named shared material are applied by every prefab that names it; keep them the same.
namespace eng {
void RegisterRenderComponents();
} // namespace eng
