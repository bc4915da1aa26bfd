#pragma once
// The engine showcase: a scene that uses every drawable kind, shown until the game's own scenes take
// over the window, and rendered by the benchmarks.
//
// An oval dirt track on textured grass under a sky with distance fog; fences and trees combined into a
// few draws; lit primitives (box, sphere, cylinder, capsule, plane, quad), a see-through box, jumps
// with a shared striped material whose texture offset scrolls; a spark fountain; an overhead second
// camera in a corner viewport; GUI text and textures; a marker whose visibility callbacks drive a GUI
// line. The camera rides round the track.
//
// Keys: B motion blur on/off, F fog on/off, P sparks on/off, Space stops the camera.
namespace eng {

class Scene;

struct ShowcaseOptions {
    int sceneryObjects = 300; // fence posts, rails and trees (renderers)
    int guiElements = 20;     // GUI textures and texts in all
    bool combineStatic = true;
    bool motionBlur = true;
};

void BuildShowcase(Scene& scene, const ShowcaseOptions& options = {});
// Registers the scene "Showcase" (built with `options`).
void RegisterShowcaseScene(const ShowcaseOptions& options = {});

} // namespace eng
