#include "scenes/RaceView.hpp"

#include "common/CGameObjectLayer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "player/CTPCamera.hpp"

namespace race_scene {
namespace {

constexpr float kFieldOfView = 55.0f;
constexpr float kFarClip = 600.0f;
const eng::Vector3 kCameraStart{121.0f, 6.0f, -110.0f}; // behind the line-up, before the intro moves it
const eng::Vector3 kSunAngles{50.0f, -30.0f, 0.0f};

} // namespace

void AddRaceView(eng::Scene& scene) {
    eng::GameObject& cam = scene.CreateObject("Main Camera");
    cam.transform().SetPosition(kCameraStart);
    auto& camera = cam.AddComponent<eng::Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.farClipPlane = kFarClip;
    // What only the interface's own cameras draw (the tutorial's sparkle) stays out of the race view.
    camera.cullingMask &= ~(1u << CGameObjectLayer::GAME_LAYER_LIGHT_UI);
    // The camera brings the race controls up with the count-down, once the opening flights are over.
    cam.AddComponent<CTPCamera>();
    eng::GameObject& sun = scene.CreateObject("Sun");
    sun.transform().SetEulerAngles(kSunAngles);
    sun.AddComponent<eng::Light>();
}

} // namespace race_scene
