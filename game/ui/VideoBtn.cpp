/*
 * Matches the button's texture and highlight to whether a video is ready; Init supplies the
 * highlight object, and until then a refresh does nothing.
 */
#include "ui/VideoBtn.hpp"

#include "common/GameContext.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/gui/GUITexture.hpp"
#include "services/GameServices.hpp"
#include "ui/DynamicLoadUI.hpp"

void VideoBtn::Init(eng::GameObject* light) {
    objLight = light;
    RefreshBunStatus();
}

void VideoBtn::RefreshBunStatus() {
    if (!objLight) return;
    const bool ready = game::Services().platform.g_bAdIsReady;
    if (auto* tex = gameObject().GetComponent<eng::GUITexture>())
        tex->SetTexture(ready ? DynamicLoadUI::kLightVideoAdBtn : DynamicLoadUI::kGrayVideoAdBtn);
    objLight->SetActive(ready);
    // Played after the highlight is activated, and only when a video is ready.
    if (auto* anim = objLight->GetComponent<eng::Animation>(); ready && anim) anim->Play(kGlowClip);
}
