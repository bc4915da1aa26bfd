#pragma once
// GL textures for model textures, uploaded on first use and again when a texture's version moves on.
// Entries whose texture has died are deleted by Sweep(), so UnloadUnusedAssets frees GPU memory too.
#include "engine/render/Texture.hpp"

#include <epoxy/gl.h>

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace eng {

class GLTextureCache {
public:
    GLTextureCache();
    ~GLTextureCache();
    GLTextureCache(const GLTextureCache&) = delete;
    GLTextureCache& operator=(const GLTextureCache&) = delete;

    // The GL name for a texture (white when null or when its image cannot be read).
    GLuint Get(const TexturePtr& texture) { return Get(texture, 0); }
    // The same for a texture whose largest `unusedLevels` mip levels are never sampled (an image always
    // drawn at a half, a quarter ... of its size): those levels are left out of GPU memory, and the
    // rest are the same levels a full upload has, so what is drawn does not change. Asked for with
    // fewer, the texture is uploaded again with them.
    GLuint Get(const TexturePtr& texture, int unusedLevels);
    // Mip levels left out of a texture's upload now (0 when not uploaded).
    int levelsLeftOut(const Texture& texture) const;
    GLuint white() const { return m_white; }
    void Sweep();
    size_t size() const { return m_entries.size(); }

private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        GLuint name = 0;
        uint64_t version = 0;
        int leftOut = 0;
    };
    void Upload(Entry& e, Texture& t, int leftOut);
    void UploadChain(const Texture& t, int first);

    std::unordered_map<uint64_t, Entry> m_entries;
    std::unordered_set<std::string> m_reported; // unreadable files, reported once
    GLuint m_white = 0;
    std::vector<GLuint> m_retired; // replaced this frame, deleted at the next sweep
};

} // namespace eng
