#include "engine/render/gl/GLTextureCache.hpp"

#include <cstdio>

namespace eng {

GLTextureCache::GLTextureCache() {
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &m_white);
    glBindTexture(GL_TEXTURE_2D, m_white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GLTextureCache::~GLTextureCache() {
    for (auto& [id, e] : m_entries)
        glDeleteTextures(1, &e.name);
    glDeleteTextures(1, &m_white);
}

GLuint GLTextureCache::Get(const TexturePtr& texture) {
    if (!texture) return m_white;
    Entry& e = m_entries[texture->id()];
    if (e.name && e.version == texture->version()) return e.name;
    std::string error;
    if (!texture->EnsurePixels(&error)) {
        if (m_reported.insert(texture->name()).second)
            std::fprintf(stderr, "texture %s cannot be shown: %s\n", texture->name().c_str(), error.c_str());
        if (!e.name) m_entries.erase(texture->id());
        return m_white;
    }
    e.texture = texture;
    Upload(e, *texture);
    return e.name;
}

void GLTextureCache::Upload(Entry& e, Texture& t) {
    if (!e.name) glGenTextures(1, &e.name);
    glBindTexture(GL_TEXTURE_2D, e.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t.pixels().data());
    const bool point = t.filter == TextureFilter::Point;
    const GLint wrap = t.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    if (t.mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR);
    }
    e.version = t.version();
    // The driver holds its own copy now; a file texture's pixels would only sit in memory until the next
    // upload, which decodes the file again.
    t.DropFilePixels();
}

void GLTextureCache::Sweep() {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->second.texture.expired()) {
            glDeleteTextures(1, &it->second.name);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace eng
