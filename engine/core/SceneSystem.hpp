#pragma once
// A subsystem that takes part in the frame (physics, visibility, input) and lives with the scene.
namespace eng {

class Scene;
class GameObject;

class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    virtual void OnInputPhase(Scene&) {}      // frame step 1
    virtual void OnPhysicsPhase(Scene&) {}    // frame step 5
    virtual void OnVisibilityPhase(Scene&) {} // frame step 7
    // An object is about to be deleted (its components are still there).
    virtual void OnObjectDestroyed(GameObject&) {}
};

} // namespace eng
