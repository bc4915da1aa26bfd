/*
 * Hangs the belt under this object's transform, so it moves with it.
 */
#include "scenery/CreateTree.hpp"

#include "engine/resources/Assets.hpp"

void CreateTree::Awake() {
    if (m_bNormalPhone) eng::Assets::Instantiate(RESOURCE, &transform());
}
