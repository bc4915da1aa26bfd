#pragma once
// The catalogue of interface pictures: each one's texture path, design size and SVG.
#include <string>
#include <vector>

namespace uiart {

struct ArtPiece {
    std::string path; // texture path as layouts name it, "Texture/UI/btn_green" (written as .png)
    int width;        // design size in pixels at 800 x 480
    int height;
    std::string svg;
};

std::vector<ArtPiece> BuildArt();

} // namespace uiart
