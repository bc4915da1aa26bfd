#pragma once
// Small images of one size packed into one texture, so that objects that differ only in which of them
// they show can share an instanced draw: each member is placed in the atlas (Texture::PlaceInAtlas) and
// the scene draws it from there, its uv mapped into its cell.
//
// Design: the cells are stacked in one column the members' width wide, so sampling across u repeats
// each image exactly as its own texture would. Each cell holds its image tiled up and down by half its
// height beyond its edges (a gutter of its own texels), so bilinear filtering at an edge, uv a little
// outside 0..1 in v, and the coarser mip levels read that image and never a neighbour: cells are a power
// of two tall, so every level down to one texel a cell halves them exactly. Members must map their uv
// within 0..1 (plus the half-height gutter) in v: a texture tiled many times over a surface does not
// belong in an atlas.
#include "engine/render/Texture.hpp"

#include <string>
#include <vector>

namespace eng {

class TextureAtlas {
public:
    // Packs `members` (all the same size, their height a power of two) into a new texture named `name`
    // and places each in it. Returns null, placing nothing, when there is nothing to pack, a member has no
    // pixels or the sizes differ.
    static TexturePtr Pack(const std::string& name, const std::vector<TexturePtr>& members);
};

} // namespace eng
