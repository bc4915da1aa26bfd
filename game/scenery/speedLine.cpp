/*
 * Shows streaks and plays wind while the player's horse runs above a share of its top speed. Awake
 * takes hold of the renderer and hides it, Update looks for the horse until there is one and then
 * drives alpha, scroll and wind from its speed, and LateUpdate hangs the object on a camera once.
 * Until both horse and renderer are there, Update does nothing.
 */
#include "scenery/speedLine.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/VisibilitySystem.hpp"
#include "horse/CHorse.hpp"
#include "horse/IRacePlayer.hpp"
#include "scenery/ISceneryWind.hpp"
#include "scenery/SceneryRules.hpp"

void speedLine::Awake() {
    if (auto* r = gameObject().GetComponent<eng::MeshRenderer>()) {
        wave = eng::Handle<eng::MeshRenderer>(r);
        // The material's own colour is kept so that later only its alpha changes.
        colorWave = r->material().color;
        r->SetEnabled(false);
    }
}

void speedLine::FindPlayer() {
    if (player) return;
    if (IRacePlayer* p = IRacePlayer::m_oInstance.get()) player = p->m_objHorse;
}

void speedLine::Update() {
    FindPlayer();
    eng::MeshRenderer* r = wave.get();
    if (!player || !r) return;
    speed = player->m_fCurSpeed;
    const float maxSpeed = player->m_oHorseEntity.m_fMaxSpeed;
    if (speed > scenery::SHOW_LINE_SHARE * maxSpeed) {
        // bPlayWind is true while the wind is waiting to start, which limits PlayWind to one call
        // per crossing of the threshold. It is static, so it outlives the object and is set back
        // by Reset.
        if (bPlayWind) {
            if (ISceneryWind* wind = ISceneryWind::GetInstance()) wind->PlayWind();
            bPlayWind = false;
        }
        aph = scenery::SpeedLineAlpha(speed, maxSpeed);
        colorWave.w = aph;
        r->material().color = colorWave;
        xx = scenery::ScrollOffset(xx, speed, eng::Time::deltaTime());
        r->material().mainTextureOffset = {xx, 0.0f};
        if (!r->enabled()) r->SetEnabled(true);
    } else {
        // False means the wind was started, so StopWind is called once on the way down and not on
        // every slow frame.
        if (!bPlayWind)
            if (ISceneryWind* wind = ISceneryWind::GetInstance()) wind->StopWind();
        bPlayWind = true;
        if (r->enabled()) r->SetEnabled(false);
    }
}

void speedLine::LateUpdate() {
    // Tried again each frame until a camera turns up, then never again.
    if (!m_bOnCamera) RideOnCamera();
}

void speedLine::RideOnCamera() {
    eng::Camera* cam = eng::Camera::main();
    if (!cam)
        if (auto* vis = scene().FindSystem<eng::VisibilitySystem>())
            for (eng::Camera* c : vis->cameras())
                if (c && c->isActiveAndEnabled()) {
                    cam = c;
                    break;
                }
    if (!cam) return;
    // The tube's axis is its local +y: lay it along the camera's view.
    transform().SetParent(&cam->gameObject().transform(), false);
    // Set after the parenting, because these local values are meant relative to the camera.
    transform().SetLocalPosition({0.0f, 0.0f, CAMERA_OFFSET});
    transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    m_bOnCamera = true;
}
