#include "scenery/ChangeParticleCoordinate.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/JsonFields.hpp"

void ChangeParticleCoordinate::Awake() {
    if (eng::Transform* t = transform().Find("textureRing"))
        oTextureRing = eng::Handle<eng::GameObject>(&t->gameObject());
    if (eng::Transform* t = transform().Find("particleRing"))
        oParticleRing = eng::Handle<eng::GameObject>(&t->gameObject());
    if (!oCameraTutorial)
        if (eng::Transform* t = transform().Find("cameraTutorial"))
            oCameraTutorial = eng::Handle<eng::Camera>(t->gameObject().GetComponent<eng::Camera>());
}

void ChangeParticleCoordinate::RegisterComponent() {
    eng::ComponentRegistry::Register("ChangeParticleCoordinate",
                                     [](eng::GameObject& o, const nlohmann::json& fields) {
                                         eng::JsonFields(fields, "ChangeParticleCoordinate").RejectUnknown();
                                         o.AddComponent<ChangeParticleCoordinate>();
                                     });
}

void ChangeParticleCoordinate::Start() {
    Place();
}

// After the frame's updates, so a ring moved this frame carries its particles in the same frame.
void ChangeParticleCoordinate::LateUpdate() {
    Place();
}

void ChangeParticleCoordinate::Place() {
    eng::GameObject* ring = oTextureRing.get();
    eng::GameObject* particles = oParticleRing.get();
    eng::Camera* camera = oCameraTutorial.get();
    if (!ring || !particles || !camera) return;
    // An interface element's position is its anchor in screen fractions.
    const eng::Vector3 at = ring->transform().position();
    float depth = camera->WorldToScreenPoint(particles->transform().position()).z;
    // Behind the camera (not yet placed) the particles go a little way in front of it.
    if (depth <= camera->nearClipPlane) depth = kDefaultDepth;
    const eng::Vector3 screen{at.x * static_cast<float>(eng::Screen::width()),
                              at.y * static_cast<float>(eng::Screen::height()), depth};
    particles->transform().SetPosition(camera->ScreenToWorldPoint(screen));
}
