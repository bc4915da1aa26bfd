#pragma once
// The start gate. When the chase camera has counted down it asks the gate to open (the camera's
// m_bOpenDoor): the doors swing open, every horse and the race switch to racing, the race clock starts,
// and "go" shows once. Two seconds later the gate is gone.
//
// Design: the race switches to racing only from raceBefore, so a race paused before the gate opened
// stays paused; the horses themselves are set racing on every frame the doors are open. The "go"
// prompt is created from "UI/go" when that layout ships; without it the gate opens all the same.
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

#include <string>
#include <vector>

class CHorseBars : public eng::Behaviour {
public:
    static constexpr const char* PROMPT_GO = "UI/go";
    static constexpr float END_RUN_DELAY = 2.0f;
    static constexpr float DOOR_TURN = 90.0f;

    static inline eng::Handle<CHorseBars> instance;

    std::vector<eng::Handle<eng::Transform>> arrBarDoorTransform; // set in the scene
    // Or, from a prefab: the doors' paths below the gate, looked up when the gate is created.
    std::vector<std::string> arrDoorPath;
    std::vector<eng::Quaternion> arrQuater; // each door's open rotation
    float damping = 3.0f;
    eng::Handle<eng::GameObject> objPromptGo;
    bool bReSet = true;
    bool bActiveGo = false;

    CHorseBars();
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void EndRun();

    static void Reset() { instance.reset(); }

private:
    void OpenDoors();
    void StartRacing();
};
