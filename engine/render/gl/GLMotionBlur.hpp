#pragma once
// The motion-blur frame blend (see MotionBlur.hpp): per camera, a history image of its viewport that
// each frame becomes new * (1 - amount) + history * amount and is copied back over the viewport.
#include "engine/core/Object.hpp"
#include "engine/render/RenderStats.hpp"
#include "engine/render/gl/GLProgram.hpp"
#include "engine/render/gl/GLTarget.hpp"

#include <memory>
#include <vector>

namespace eng {

class Camera;

class GLMotionBlur {
public:
    explicit GLMotionBlur(bool gles, RenderStats& stats);
    ~GLMotionBlur();

    // Blends the camera's viewport of `scene` (the bound frame target) when the camera's effect is on.
    void Apply(const Camera& camera, GLTarget& scene);
    // Forgets histories of cameras that are gone or whose effect is off.
    void Sweep();

private:
    struct History {
        Handle<Camera> camera;
        std::unique_ptr<GLTarget> images[2];
        int current = 0;
        unsigned restarts = 0;
        bool primed = false;
        bool usedThisFrame = false;
    };
    History& HistoryFor(const Camera& camera);

    RenderStats& m_stats;
    GLProgram m_program;
    GLuint m_emptyVao = 0;
    std::vector<History> m_histories;
};

} // namespace eng
