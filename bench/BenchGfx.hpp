#pragma once
// The hidden offscreen window and renderer the rendering benchmarks share (one per process: a GL
// context is costly and the benchmarks run one after another), and the thread's CPU clock they report.
#include "engine/render/gl/GLRenderer.hpp"
#include "engine/render/gl/GLWindow.hpp"

#include <memory>

namespace bench_gfx {

struct Gfx {
    std::unique_ptr<eng::GLWindow> window;
    std::unique_ptr<eng::GLRenderer> renderer;
};

// The shared context, made on first use; null when no GL context can be had (the benchmark skips).
Gfx* Context();
// CPU time of the calling thread, in milliseconds.
double ThreadCpuMs();

} // namespace bench_gfx
