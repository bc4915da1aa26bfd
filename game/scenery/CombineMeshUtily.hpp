#pragma once
// Before its first frame, folds the static meshes under `obj` into one draw per material (per grid cell
// of `cellSize` units; 0 puts each material in one mesh), so that scenery costs few draw calls.
// Runs after every creation step, so trees that were thinned out are already hidden.
#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"

namespace eng {
class GameObject;
}

class CombineMeshUtily : public eng::Behaviour {
public:
    CombineMeshUtily(eng::GameObject& root, float cellSize);
    void Start() override;

    eng::Handle<eng::GameObject> obj;
    float cellSize;
    int combined = 0; // source renderers folded
};
