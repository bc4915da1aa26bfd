/*
 * Opens the gate while the shared race state has m_bOpenDoor set, and removes itself a fixed delay
 * later. Awake gathers the doors and the hidden prompt, and Start works out the open rotations
 * from that list, so it has to run second. Update then turns the doors and starts the racers on
 * each open frame, while bReSet and bActiveGo let the prompt, the sound and the delayed EndRun
 * happen once.
 */
#include "race/CHorseBars.hpp"
#include "common/RaceContext.hpp"

#include "common/GameLogicState.hpp"
#include "engine/core/Time.hpp"
#include "engine/resources/Assets.hpp"
#include "engine/resources/Resources.hpp"
#include "horse/CHorse.hpp"
#include "horse/CHorseLineUp.hpp"
#include "race/IRaceSounds.hpp"

using eng::Quaternion;
using eng::Vector3;
namespace math = eng::math;

CHorseBars::CHorseBars() {
    RegisterMethod("EndRun", [this] { EndRun(); });
}

void CHorseBars::Awake() {
    instance = eng::Handle<CHorseBars>(this);
    // A path that is not found is skipped, which moves later doors up one place and so changes
    // which way they swing in Start.
    for (const std::string& path : arrDoorPath)
        if (eng::Transform* door = transform().Find(path)) arrBarDoorTransform.emplace_back(door);
    if (eng::Resources::Exists(std::string(PROMPT_GO) + ".json")) {
        eng::GameObject& prompt = eng::Assets::Instantiate(PROMPT_GO);
        prompt.SetActive(false);
        objPromptGo = eng::Handle<eng::GameObject>(&prompt);
    }
}

void CHorseBars::Start() {
    // Odd doors swing one way, even doors the other.
    arrQuater.clear();
    for (size_t i = 0; i < arrBarDoorTransform.size(); ++i) {
        // A door that is gone still gets an entry, so arrQuater[i] keeps matching
        // arrBarDoorTransform[i]. From a z angle of 0, door 0 aims at -90 and door 1 at +90.
        const eng::Transform* door = arrBarDoorTransform[i].get();
        Vector3 e = door ? door->localEulerAngles() : Vector3(0.0f);
        e.z += (i % 2 == 1) ? DOOR_TURN : -DOOR_TURN;
        arrQuater.push_back(math::Euler(e));
    }
}

void CHorseBars::Update() {
    if (game::Race().m_bOpenDoor) {
        OpenDoors();
        StartRacing();
        // m_bOpenDoor stays set over many frames; clearing bReSet on the first keeps EndRun from
        // being scheduled again on the next.
        if (bReSet) {
            bActiveGo = true;
            bReSet = false;
        }
    }
    if (bActiveGo) {
        if (objPromptGo) objPromptGo->SetActive(true);
        IRaceSounds::GetInstance().PlayGoSound();
        Invoke("EndRun", END_RUN_DELAY);
        bActiveGo = false;
    }
}

void CHorseBars::OpenDoors() {
    // Each step starts from the current rotation, so the swing slows towards the end: at damping 3
    // and a 0.02 s frame, a door covers 0.06 of the remaining turn.
    const float t = damping * eng::Time::deltaTime();
    for (size_t i = 0; i < arrBarDoorTransform.size() && i < arrQuater.size(); ++i)
        if (eng::Transform* door = arrBarDoorTransform[i].get())
            door->SetLocalRotation(math::Slerp(door->localRotation(), arrQuater[i], t));
}

void CHorseBars::StartRacing() {
    if (const CHorseLineUp* lineUp = game::Race().m_pInstanHorse)
        for (int id = 0; id < static_cast<int>(lineUp->m_arrHorse.size()); ++id)
            if (CHorse* horse = lineUp->Horse(id)) horse->m_euRaceState = EuRaceState::racing;
    // Leaving raceBefore here also protects the start time: later open frames find the state
    // changed and do not move it.
    if (game::Race().m_euRaceState == EuRaceState::raceBefore) {
        game::Race().m_euRaceState = EuRaceState::racing;
        game::Race().fStartRacingTime = eng::Time::time();
    }
}

void CHorseBars::EndRun() {
    // The flag lives in the race state and would outlast the gate, so it is cleared before the
    // gate goes.
    game::Race().m_bOpenDoor = false;
    gameObject().SetActive(false);
    if (objPromptGo) eng::GameObject::Destroy(objPromptGo.get());
    eng::GameObject::Destroy(&gameObject());
}

void CHorseBars::OnDestroy() {
    // Another gate may have taken over instance in its own Awake; its handle must survive the end
    // of this one.
    if (instance.get() == this) instance.reset();
}
