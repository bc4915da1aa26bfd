/*
 * Stacks equally sized images in one column, each wrapped around its own top and bottom edges, and
 * then tells each image which part of the column is its own. All members are checked before
 * anything is built, so a refused set leaves them untouched.
 */
#include "engine/render/TextureAtlas.hpp"

#include <algorithm>
#include <cstring>

namespace eng {

namespace {

bool PowerOfTwo(int n) {
    // A power of two has one bit set, which n & (n - 1) clears: 8 & 7 is 0, but 6 & 5 is 4.
    return n > 0 && (n & (n - 1)) == 0;
}

} // namespace

TexturePtr TextureAtlas::Pack(const std::string& name, const std::vector<TexturePtr>& members) {
    if (members.empty() || !members.front()) return nullptr;
    const int w = members.front()->width(), h = members.front()->height();
    const auto fits = [&](const TexturePtr& t) {
        return t && t->width() == w && t->height() == h &&
               t->pixels().size() == static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    };
    if (!PowerOfTwo(h) || !std::all_of(members.begin(), members.end(), fits)) return nullptr;
    // For h = 64 the gutter is 32 rows and a cell 128, so three members make 384 rows.
    const int gutter = h / 2, cell = h + 2 * gutter;
    const int total = cell * static_cast<int>(members.size());
    const size_t rowBytes = static_cast<size_t>(w) * 4;
    std::vector<uint8_t> rgba(rowBytes * static_cast<size_t>(total));
    for (size_t k = 0; k < members.size(); ++k) {
        const std::vector<uint8_t>& src = members[k]->pixels();
        for (int r = 0; r < cell; ++r) {
            // % keeps the sign of a negative, hence the added h: with h = 64, r = 0 gives -32,
            // then 32.
            const int from = ((r - gutter) % h + h) % h; // the image tiled, its row 0 at the gutter's end
            std::memcpy(&rgba[(k * static_cast<size_t>(cell) + static_cast<size_t>(r)) * rowBytes],
                        &src[static_cast<size_t>(from) * rowBytes], rowBytes);
        }
    }
    auto atlas = std::make_shared<Texture>(name, w, total);
    atlas->SetPixels(w, total, std::move(rgba));
    atlas->wrap = TextureWrap::Repeat;
    atlas->filter = members.front()->filter;
    atlas->mipmaps = members.front()->mipmaps;
    const float scale = static_cast<float>(h) / static_cast<float>(total);
    for (size_t k = 0; k < members.size(); ++k) {
        // Skips the lower gutter: member 1 of three at h = 64 starts at (128 + 32) / 384.
        const float offset =
            static_cast<float>(static_cast<int>(k) * cell + gutter) / static_cast<float>(total);
        members[k]->PlaceInAtlas(atlas, {1.0f, scale, 0.0f, offset});
    }
    return atlas;
}

} // namespace eng
