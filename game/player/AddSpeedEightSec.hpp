#pragma once
// The flame behind the player's horse while the speed-up booster runs: started by StartUp (the player's
// controller calls it when the booster starts), it shows after a short delay and grows over the
// booster's 8 s (the flame quad's texture reveals more of the flame, and its shadow on the ground
// lengthens with it), then goes. A brake cuts it short (bManualDisable).
//
// Design: the flame's flags, class-wide in the rules, are members here, one flame per horse; the controller
// reaches the component on its horse object.
#include "common/CommonData.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"

#include <string>

namespace eng {
class MeshRenderer;
class Transform;
} // namespace eng

class AddSpeedEightSec : public eng::Behaviour {
public:
    static constexpr float stayTime = CommonData::ADDSPEED_TIME;
    static constexpr float kShowDelay = 0.1f;

    float flameMin = 0.35f;             // share of the flame shown at the start
    float flamePlaneStartScale = 1.0f;  // the shadow's z scale at full flame
    std::string strFlamePath = "Flame"; // the flame shell: a quad with its own mesh
    std::string strShadowPath = "FlameShadow";

    bool bStayData = false;      // the flame is showing
    bool bManualDisable = false; // set by a brake: end the display now

    AddSpeedEightSec();
    void Awake() override;
    void Update() override;

    void StartUp();
    // The share of the flame shown now (flameMin .. 1).
    float FlameShare() const { return m_fShare; }

    // Registers "AddSpeedEightSec": { ["flame": path], ["shadow": path], ["flameMin": share] }.
    static void RegisterComponent();

private:
    void BeginDisplay();
    void EndDisplay();
    void ShowFlame(bool show);
    void SetShare(float m);

    eng::Handle<eng::MeshRenderer> m_oFlame;
    eng::Handle<eng::Transform> m_oShadow;
    float m_fStartTime = 0.0f;
    float m_fShare = 0.0f;
};
