#pragma once
// Back to a clean renderer model: default look settings, no cached textures, materials or meshes, no
// frame pump, no particle collision query. The image decoder stays (it belongs to the GL backend).
namespace eng {
void ResetRenderState();
}
