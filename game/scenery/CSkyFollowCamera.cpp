/*
 * Copies the camera's x and z to its own object in LateUpdate but keeps the object's height.
 */
#include "scenery/CSkyFollowCamera.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/VisibilitySystem.hpp"

void CSkyFollowCamera::LateUpdate() {
    const eng::Camera* cam = eng::Camera::main();
    // Without a main camera, the first active and enabled one in the visibility system's list is
    // followed; with none, nothing moves.
    if (!cam)
        if (auto* vis = scene().FindSystem<eng::VisibilitySystem>())
            for (const eng::Camera* c : vis->cameras())
                if (c && c->isActiveAndEnabled()) {
                    cam = c;
                    break;
                }
    if (!cam) return;
    const eng::Vector3 eye = cam->gameObject().transform().position();
    const eng::Vector3 p = transform().position();
    transform().SetPosition({eye.x, p.y, eye.z});
}
