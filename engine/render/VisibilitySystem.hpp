#pragma once
// Which renderers some camera sees, decided once a frame in the visibility phase (frame step 7).
//
// A renderer is visible when it is enabled on an active object and at least one enabled camera's
// frustum, culling mask and layer cull distance contain its bounds. When that flips, every active and
// enabled behaviour on the renderer's object hears OnBecameVisible or OnBecameInvisible. The system
// also keeps the scene's cameras and lights, which the backend draws with.
//
// Design: plain lists with null slots while a pass runs (callbacks may create or destroy renderers);
// the lists compact after the pass, so steady frames allocate nothing. A pass visits only the renderers
// it can change: with a camera, those active and enabled or seen last time; with none, those seen last
// time (they are seen no more). Most renderers of a race sit on pooled course objects that are
// switched off, and a switch moves one renderer in or out.
#include "engine/core/SceneSystem.hpp"
#include "engine/core/SlotBits.hpp"
#include "engine/render/CameraView.hpp"

#include <vector>

namespace eng {

class Renderer;
class Camera;
class Light;

class VisibilitySystem : public SceneSystem {
public:
    void OnVisibilityPhase(Scene& scene) override;

    void AddRenderer(Renderer& r);
    void RemoveRenderer(Renderer& r);
    // A renderer was enabled or disabled, or its object switched on or off.
    void RendererSwitched(const Renderer& r);
    void AddCamera(Camera& c);
    void RemoveCamera(Camera& c);
    void AddLight(Light& l);
    void RemoveLight(Light& l);

    // May hold null slots during a pass; outside one, the slots of renderers gone are closed up first.
    const std::vector<Renderer*>& renderers() {
        if (!m_inPass) Compact();
        return m_renderers;
    }
    // Calls f(renderer), in slot order, for every renderer some camera may draw: those the last pass saw
    // while nothing has moved, switched or changed cameras since (a frame's logic ends with that pass,
    // so a frame drawn after it costs only what is in view); otherwise every renderer that may be active
    // and enabled. Either way a superset: the caller still asks each, without touching the many pooled
    // objects that are switched off. Camera settings (lens, viewport, cull distances) are read by the
    // pass: change them in a frame's logic, not between its logic and its drawing.
    template <typename F> void ForEachDrawable(F&& f) {
        if (!m_inPass) Compact();
        const SlotBits& bits = SeenIsCurrent() ? m_seenBits : m_activeBits;
        const size_t n = m_renderers.size();
        for (size_t i = bits.Next(0, n); i != SlotBits::npos; i = bits.Next(i + 1, n))
            if (Renderer* r = m_renderers[i]) f(*r);
    }
    // Whether the seen set of the last pass still holds (see ForEachDrawable).
    bool SeenIsCurrent() const;
    const std::vector<Camera*>& cameras() const { return m_cameras; }
    const std::vector<Light*>& lights() const { return m_lights; }

    // Active, enabled cameras with a non-empty viewport, in drawing order (depth, then creation).
    void CamerasInDrawOrder(std::vector<Camera*>& out) const;
    // The brightest active light, or null.
    Light* Sun() const;

    // Recomputes visibility now and runs the callbacks (the visibility phase does this each frame).
    void Refresh();

    // Renderers a pass with a camera would visit (tests and benchmarks).
    size_t visitedRendererCount() const;

private:
    void Compact();

    std::vector<Renderer*> m_renderers;
    std::vector<Camera*> m_cameras;
    std::vector<Light*> m_lights;
    SlotBits m_activeBits;           // by slot of m_renderers: possibly active and enabled
    SlotBits m_seenBits;             // by slot: seen in the last pass
    std::vector<CameraView> m_views; // reused each pass
    // What the last pass saw by: the newest transform change, the activity stamp, the renderer
    // switches so far and the cameras it looked through.
    uint64_t m_passTransforms = 0, m_passActivity = 0, m_passSwitches = 0;
    uint64_t m_switches = 1;
    std::vector<const Camera*> m_passCameras;
    bool m_inPass = false;
    bool m_holes = false;         // null slots in any of the lists
    bool m_rendererHoles = false; // null slots in m_renderers
};

} // namespace eng
