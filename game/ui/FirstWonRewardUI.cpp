/*
 * Fills the dialog from the class-wide tool and count when the layout is bound, so
 * InitRewardToolCount has to run before that, and closes it shortly after the claim press.
 */
#include "ui/FirstWonRewardUI.hpp"

#include "engine/core/GameObject.hpp"
#include "ui/ClickButton.hpp"
#include "ui/DynamicLoadUI.hpp"
#include "ui/UI_Sign.hpp"

FirstWonRewardUI::FirstWonRewardUI() {
    RegisterMethod("Close", [this] { Close(); });
}

void FirstWonRewardUI::findTransform() {
    guiTextureTool = FindObject("guiTextureTool").GetComponent<eng::GUITexture>();
    guiTextCount = FindObject("guiTextCount").GetComponent<eng::GUIText>();
    MakeButton("objClaimReward", UI_Sign::FIRST_WON_REWARD_UI_CLAIM);
    const int tool = static_cast<int>(euFirstWinTool);
    // The layout carries one picture per tool number, so value 2 looks up arrToolTexture/tool2. If
    // it is absent, the icon keeps its present texture.
    if (eng::Transform* picture = transform().Find("arrToolTexture/tool" + std::to_string(tool)))
        if (auto* t = picture->gameObject().GetComponent<eng::GUITexture>(); t && guiTextureTool)
            guiTextureTool->SetTexture(t->texture());
    if (guiTextCount) guiTextCount->SetText("X" + std::to_string(iToolcount));
}

void FirstWonRewardUI::commonClickButton(BaseButton& button) {
    if (button.m_iSign != UI_Sign::FIRST_WON_REWARD_UI_CLAIM || m_closing) return;
    // Blocks further presses during the delay, so Close is scheduled once.
    m_closing = true;
    Invoke("Close", kCloseDelay);
}

void FirstWonRewardUI::Close() {
    m_closing = false;
    bShowFirstWonReward = false;
    if (DynamicLoadUI::instance) DynamicLoadUI::instance->InactiveFirstWonRewardUI();
}
