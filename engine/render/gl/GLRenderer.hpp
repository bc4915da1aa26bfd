#pragma once
// Draws a scene: every enabled camera in depth order into its viewport (with its motion blur), then the
// GUI on top, into an off-screen frame image that Present() copies to the window and ReadPixels()
// returns for screenshots and tests.
//
// Needs a current GL context (GLWindow). Creating it installs the image-file decoder for textures.
#include "engine/render/RenderStats.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Scene;
class Font;
class Texture;

class GLRenderer {
public:
    // Throws GLError (shaders, framebuffers) or FontError (no DejaVu Sans) saying what is missing.
    explicit GLRenderer(bool gles);
    ~GLRenderer();
    GLRenderer(const GLRenderer&) = delete;
    GLRenderer& operator=(const GLRenderer&) = delete;

    // Renders the frame at `width` x `height` pixels (normally the window's drawable size, which
    // Screen should match).
    void Render(Scene& scene, int width, int height);
    // Copies the last frame to the window's framebuffer (to be swapped).
    void Present(int windowWidth, int windowHeight);
    // The last frame, RGBA8 with the bottom row first, alpha 255.
    std::vector<uint8_t> ReadPixels() const;
    int width() const;
    int height() const;

    const RenderStats& stats() const;
    // On by default: objects sharing a mesh and a look draw in one instanced call.
    void SetInstancing(bool on);
    // On by default: a round primitive small on screen draws one of its coarser levels (PrimitiveLod).
    void SetLevelsOfDetail(bool on);
    Font& font();
    // GL textures and meshes held now.
    size_t textureCount() const;
    size_t meshCount() const;
    // Largest mip levels of a texture left out of its upload, as it is drawn small (GLTextureCache).
    int textureLevelsLeftOut(const Texture& texture) const;
    // Frees GL objects of textures and meshes that nothing uses any more (done every frame as well).
    void Sweep();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace eng
