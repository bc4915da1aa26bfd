#include "ui/RacePause.hpp"

#include "audio/CGameScenceAudio.hpp"
#include "common/RaceContext.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "platform/IPlatformUiHooks.hpp"
#include "services/GameServices.hpp"
#include "ui/GamingScenceUIMgr.hpp"
#include "ui/UiPause.hpp"

#include <memory>

namespace race_pause {

bool OnDealPause() {
    if (game::Race().m_euRaceState != EuRaceState::racing) return false;
    GamingScenceUIMgr* mgr = GamingScenceUIMgr::instance.get();
    if (!mgr) return false;
    if (CGameScenceAudio* audio = CGameScenceAudio::m_oInstance.get())
        audio->StopSound(EuAudioType::enum_type_background_game);
    game::Race().m_euRaceState = EuRaceState::racePause;
    mgr->InactiveGamingUI();
    mgr->InactiveSmallMapUI();
    game::Race().bShowText = true;
    mgr->ActivePauseUI();
    return true;
}

namespace {

// In the race scene only the pause concerns the race; the other hooks name menu screens that do not
// exist here, so they rightly do nothing.
class RacePlatformHooks : public IPlatformUiHooks {
public:
    void PauseRunningRace() override { OnDealPause(); }
};

// Clears the hooks with the scene, unless the services went first (the end of the program).
class HooksKeeper : public eng::Behaviour {
public:
    std::shared_ptr<RacePlatformHooks> hooks;
    void OnDestroy() override {
        if (GameServices* services = game::TryServices()) services->platform.uiHooks.Clear(hooks.get());
    }
};

} // namespace

void RegisterPlatformHooks(eng::Scene& scene) {
    auto hooks = std::make_shared<RacePlatformHooks>();
    game::Services().platform.uiHooks.Fill(hooks);
    scene.CreateObject("SeamKeeper_IPlatformUiHooks").AddComponent<HooksKeeper>().hooks = hooks;
}

} // namespace race_pause

void RacePauseKeys::Update() {
    if (eng::Input::GetKeyUp(eng::KeyCode::Escape)) race_pause::OnDealPause();
}

// A desktop window in the background cannot be played: the race waits on the pause screen.
void RacePauseKeys::OnApplicationFocus(bool focused) {
    if (!focused) race_pause::OnDealPause();
}
