#pragma once
// The horse selection, the last step before a race: pick one of the owned horses in the stable, upgrade
// its equipment, and start; the race then uses the horse in front of the camera.
#include "engine/core/Object.hpp"
#include "ui/HorseEquipPanel.hpp"
#include "ui/HorsePanel.hpp"
#include "ui/UI_Logic.hpp"

class HorseSelectUI : public UI_Logic {
public:
    static constexpr float kRemarkTime = 1.0f;
    static constexpr float kRefreshAfterMove = 0.5f;
    static constexpr int kEquipTutorialLevel = 4;

    static inline bool bShow = true;
    static inline bool bClickEquip = false;
    static void ResetClassState() { bShow = true, bClickEquip = false; }
    static bool TutorialCondition();
    // Loads the race scene of the chosen level's track kind through the loading scene.
    static void SetGamingScence();

    HorseSelectUI();
    void Awake() override;
    void findTransform() override;
    void Start() override;
    void Update() override;
    bool commonTouchButton(BaseButton& button) override;
    void commonLeaveButton(BaseButton& button) override;
    void commonClickButton(BaseButton& button) override;
    void SetHorseInformation();
    HorseEquipPanel& Equipment() { return m_equip; }

private:
    HorsePanel m_panel;
    HorseEquipPanel m_equip;
    eng::Handle<eng::GameObject> m_left, m_right;
    void Upgrade();
    void CloseTutorial();
};
