/*
 * Publishes the holder of the booster indicators through a static handle and looks up its icon,
 * shells and texts by name.
 */
#include "ui/OtherGamingUI.hpp"

void OtherGamingUI::Awake() {
    instance = this;
}

void OtherGamingUI::OnDestroy() {
    // Only the current holder withdraws the handle, so one that took over in the meantime stays
    // reachable.
    if (instance.get() == this) instance.reset();
}

void OtherGamingUI::findTransform() {
    oMagnetIconUI = &FindObject("magnetIcon");
    oToolAddSpeedShellUI = &FindObject("toolAddSpeed");
    oToolAutoJumpShellUI = &FindObject("toolAutoJump");
    oToolShieldShellUI = &FindObject("toolShield");
    textAddSpeedLifeTime = FindObject("toolAddSpeed/textLife").GetComponent<eng::GUIText>();
    textAutoJumpLifeTime = FindObject("toolAutoJump/textLife").GetComponent<eng::GUIText>();
    textShieldLifeTime = FindObject("toolShield/textLife").GetComponent<eng::GUIText>();
}
