#include "engine/render/gl/GLTextureCache.hpp"

#include "engine/render/MipChain.hpp"

#include <algorithm>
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
    if (!m_retired.empty()) glDeleteTextures(static_cast<GLsizei>(m_retired.size()), m_retired.data());
}

namespace {

// Levels that can be left out while the rest keep the exact sizes of the full chain's: both sides must
// halve without remainder, or the smaller image would be sampled at a slightly different level.
int LevelsThatHalve(const Texture& t, int wanted) {
    if (!t.mipmaps || t.filter == TextureFilter::Point) return 0;
    int n = 0;
    while (n < wanted && t.width() % (2 << n) == 0 && t.height() % (2 << n) == 0)
        ++n;
    return n;
}

} // namespace

int GLTextureCache::levelsLeftOut(const Texture& texture) const {
    auto it = m_entries.find(texture.id());
    return it == m_entries.end() || !it->second.name ? 0 : it->second.leftOut;
}

GLuint GLTextureCache::Get(const TexturePtr& texture, int unusedLevels) {
    if (!texture) return m_white;
    Entry& e = m_entries[texture->id()];
    const int leftOut = LevelsThatHalve(*texture, unusedLevels);
    // Uploaded with as many levels as asked for or more: it serves; drawn larger now: upload again.
    if (e.name && e.version == texture->version() && e.leftOut <= leftOut) return e.name;
    std::string error;
    if (!texture->EnsurePixels(&error)) {
        if (m_reported.insert(texture->name()).second)
            std::fprintf(stderr, "texture %s cannot be shown: %s\n", texture->name().c_str(), error.c_str());
        if (!e.name) m_entries.erase(texture->id());
        return m_white;
    }
    e.texture = texture;
    Upload(e, *texture, leftOut);
    return e.name;
}

void GLTextureCache::Upload(Entry& e, Texture& t, int leftOut) {
    // Another set of levels goes into a new texture: the driver does not reliably take a chain of other
    // sizes into an existing one. The old name may still be bound by a draw queued this frame, so it is
    // deleted at the next sweep.
    if (e.name && e.leftOut != leftOut) {
        m_retired.push_back(e.name);
        e.name = 0;
    }
    if (!e.name) glGenTextures(1, &e.name);
    glBindTexture(GL_TEXTURE_2D, e.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (t.mipmaps)
        UploadChain(t, leftOut);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     t.pixels().data());
    const bool point = t.filter == TextureFilter::Point;
    const GLint wrap = t.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    const GLint minify = t.mipmaps ? (point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR)
                                   : (point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    e.version = t.version();
    e.leftOut = leftOut;
    // The driver holds its own copy now; a file texture's pixels would only sit in memory until the next
    // upload, which decodes the file again.
    t.DropFilePixels();
}

// Every level from `first` down to 1 x 1, built on the CPU (see MipChain.hpp), as levels 0, 1 ...
void GLTextureCache::UploadChain(const Texture& t, int first) {
    auto upload = [first](int l, int w, int h, const std::vector<uint8_t>& rgba) {
        if (l >= first)
            glTexImage2D(GL_TEXTURE_2D, l - first, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    };
    upload(0, t.width(), t.height(), t.pixels());
    const int count = mips::LevelCount(t.width(), t.height());
    mips::Level level;
    for (int l = 1; l < count; ++l) {
        level = l == 1 ? mips::Half(t.width(), t.height(), t.pixels()) : mips::Half(level);
        upload(l, level.width, level.height, level.rgba);
    }
}

void GLTextureCache::Sweep() {
    if (!m_retired.empty()) glDeleteTextures(static_cast<GLsizei>(m_retired.size()), m_retired.data());
    m_retired.clear();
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
