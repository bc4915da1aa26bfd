#pragma once
// The holder of the booster indicators over a race: the magnet icon and the speed-up, auto-jump and
// shield shells with their remaining-time texts. The race controls show, hide and fill them.
#include "engine/core/GameObject.hpp"
#include "engine/gui/GUIText.hpp"
#include "ui/UI_Logic.hpp"

class OtherGamingUI : public UI_Logic {
public:
    static inline eng::Handle<OtherGamingUI> instance;

    eng::Handle<eng::GameObject> oMagnetIconUI, oToolAddSpeedShellUI, oToolAutoJumpShellUI,
        oToolShieldShellUI;
    eng::Handle<eng::GUIText> textAddSpeedLifeTime, textAutoJumpLifeTime, textShieldLifeTime;

    OtherGamingUI() { m_bTakesFront = false; }
    void Awake() override;
    void OnDestroy() override;
    void findTransform() override;
};
