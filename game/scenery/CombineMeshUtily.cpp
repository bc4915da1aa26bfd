/*
 * Batching waits for Start; if the root is already gone, nothing happens and combined stays 0.
 */
#include "scenery/CombineMeshUtily.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/StaticBatch.hpp"

CombineMeshUtily::CombineMeshUtily(eng::GameObject& root, float size) : obj(&root), cellSize(size) {}

void CombineMeshUtily::Start() {
    if (eng::GameObject* root = obj.get()) combined = eng::StaticBatch::Combine(*root, cellSize);
}
