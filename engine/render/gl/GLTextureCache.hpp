#pragma once
// GL textures for model textures, uploaded on first use and again when a texture's version moves on.
// Entries whose texture has died are deleted by Sweep(), so UnloadUnusedAssets frees GPU memory too.
#include "engine/render/Texture.hpp"

#include <epoxy/gl.h>

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace eng {

class GLTextureCache {
public:
    GLTextureCache();
    ~GLTextureCache();
    GLTextureCache(const GLTextureCache&) = delete;
    GLTextureCache& operator=(const GLTextureCache&) = delete;

    // The GL name for a texture (white when null or when its image cannot be read).
    GLuint Get(const TexturePtr& texture);
    GLuint white() const { return m_white; }
    void Sweep();
    size_t size() const { return m_entries.size(); }

private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        GLuint name = 0;
        uint64_t version = 0;
    };
    void Upload(Entry& e, Texture& t);

    std::unordered_map<uint64_t, Entry> m_entries;
    std::unordered_set<std::string> m_reported; // unreadable files, reported once
    GLuint m_white = 0;
};

} // namespace eng
