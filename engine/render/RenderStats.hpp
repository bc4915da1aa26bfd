#pragma once
// What the last rendered frame cost, for benchmarks and on-screen debug text. The backend fills it;
// the model keeps the last frame's copy so that game code (which never sees GL) can show it.
namespace eng {

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int cameras = 0;
    int meshesDrawn = 0; // renderers and combined batches (each instance of an instanced draw counts)
    int particles = 0;
    int instancesUploaded = 0; // opaque instance slots rewritten because they moved or changed
    int guiElements = 0;
    void Clear() { *this = RenderStats{}; }

    // The last frame drawn by the backend (all zero headless).
    static const RenderStats& Last() { return LastSlot(); }
    static void SetLast(const RenderStats& s) { LastSlot() = s; }
    static void Reset() { LastSlot() = RenderStats{}; }

private:
    static RenderStats& LastSlot() {
        static RenderStats last;
        return last;
    }
};

} // namespace eng
