/*
 * Carries a race from gate to menus with two timed calls and a following camera. Start schedules
 * the gate, Update watches for the player's finish and schedules the return, and LateUpdate moves
 * the camera this component sits on. The names given to Invoke must match those registered in the
 * constructor.
 */
#include "scenes/MenuRoadRace.hpp"

#include "common/CommonData.hpp"
#include "common/RaceContext.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"
#include "horse/CHorse.hpp"
#include "horse/CHorseLineUp.hpp"
#include "scenes/HeadlessRace.hpp"
#include "ui/EnterStableOfCamera.hpp"
#include "ui/ShiftToNextScence.hpp"

MenuRoadRace::MenuRoadRace() {
    RegisterMethod("OpenGate", [] { headless_race::OpenGate(); });
    RegisterMethod("BackToMenus", [] {
        // Set before the shift, because the menu scene reads bActive while it is built and skips
        // the title screen when it is true.
        EnterStableOfCamera::bActive = true;
        EnterStableOfCamera::g_euActiveCurUi = enum_ui_level;
        ShiftToNextScence::ShiftTo(enum_next_scence_ui);
    });
}

void MenuRoadRace::AddTo(eng::Scene& scene) {
    eng::GameObject& cam = scene.CreateObject("Main Camera");
    cam.transform().SetPosition({121.0f, 6.0f, -110.0f});
    auto& camera = cam.AddComponent<eng::Camera>();
    camera.fieldOfView = 55.0f;
    camera.farClipPlane = 600.0f;
    cam.AddComponent<MenuRoadRace>();
}

void MenuRoadRace::Start() {
    Invoke("OpenGate", kGateDelay);
}

void MenuRoadRace::Update() {
    // Without this the return would be scheduled again on each frame of the delay.
    if (m_bReturning) return;
    const RaceContext* race = game::CurrentRace();
    const CHorseLineUp* lineUp = race ? race->m_pInstanHorse : nullptr;
    // The player's horse has the index m_AiCount: with 5 there, it is Horse(5).
    const CHorse* player = lineUp ? lineUp->Horse(race->m_AiCount) : nullptr;
    if (!player || player->m_euRaceState != EuRaceState::raceEnd) return;
    m_bReturning = true;
    Invoke("BackToMenus", kReturnDelay);
}

// Rides behind and above the player's horse, looking a little ahead of it.
void MenuRoadRace::LateUpdate() {
    // The horse may not exist in the first frames, so it is looked up by name until found.
    if (!m_target)
        if (eng::GameObject* o = eng::GameObject::Find(CommonData::m_strPlayerHorse))
            m_target = &o->transform();
    if (!m_target) return;
    const eng::Vector3 back = -m_target->forward() * 9.0f + eng::Vector3(0, 4.0f, 0);
    const eng::Vector3 want = m_target->position() + back;
    // Covers a share of the remaining distance each frame, about a tenth at 60 frames per second,
    // so the camera trails smoothly. The target point is 9 behind the horse and 4 above it.
    transform().SetPosition(eng::math::Lerp(transform().position(), want, 6.0f * eng::Time::deltaTime()));
    transform().LookAt(m_target->position() + m_target->forward() * 6.0f + eng::Vector3(0, 1.0f, 0));
}
