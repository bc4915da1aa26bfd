#include "engine/render/gl/GLTextureCache.hpp"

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

int Side(int size, int level) {
    return std::max(1, size >> level);
}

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

// Builds the whole chain in a scratch texture, as a full upload would, and copies its levels from
// `first` down into the texture bound now, so the levels kept are the driver's, bit for bit.
void GLTextureCache::UploadFromLevel(Texture& t, int first) {
    GLint target = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &target);
    GLint readFbo = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFbo);
    GLuint scratch = 0, fbo = 0;
    glGenTextures(1, &scratch);
    glBindTexture(GL_TEXTURE_2D, scratch);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t.pixels().data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    std::vector<uint8_t> level;
    int last = 0;
    while (Side(t.width(), last) > 1 || Side(t.height(), last) > 1)
        ++last;
    for (int l = first; l <= last; ++l) {
        const int w = Side(t.width(), l), h = Side(t.height(), l);
        level.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, scratch, l);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(target));
        glTexImage2D(GL_TEXTURE_2D, l - first, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFbo));
    glDeleteFramebuffers(1, &fbo);
    glDeleteTextures(1, &scratch);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(target));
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
    if (leftOut > 0)
        UploadFromLevel(t, leftOut);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     t.pixels().data());
    const bool point = t.filter == TextureFilter::Point;
    const GLint wrap = t.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    if (t.mipmaps) {
        if (leftOut == 0) glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR);
    }
    e.version = t.version();
    e.leftOut = leftOut;
    // The driver holds its own copy now; a file texture's pixels would only sit in memory until the next
    // upload, which decodes the file again.
    t.DropFilePixels();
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
