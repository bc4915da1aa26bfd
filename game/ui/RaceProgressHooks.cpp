/*
 * Carries progress events that happen during a race over to the menu by leaving them in static
 * fields of MenuEntryRequest. Register puts the hooks in the saved state's slot and also hands
 * them to a scene object, which clears the slot when it is destroyed.
 */
#include "ui/RaceProgressHooks.hpp"

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "progress/IProgressUiHooks.hpp"
#include "services/GameServices.hpp"
#include "ui/MenuEntryRequest.hpp"

#include <memory>

namespace race_progress_hooks {
namespace {

class RaceProgressHooks : public IProgressUiHooks {
public:
    void ShowFirstWonReward(EuFirstWinTool tool, int count) override {
        MenuEntryRequest::euFirstWinTool = tool;
        MenuEntryRequest::iFirstWinCount = count;
        // There is room for one request: another reward before the menu reads it replaces the tool
        // and the count.
        MenuEntryRequest::bShowFirstWonReward = true;
    }
    void OnOfferTimeEnded() override { MenuEntryRequest::bResetData = true; }
};

// Clears the hooks with the scene, unless the services went first (the end of the program).
class Keeper : public eng::Behaviour {
public:
    // Shared ownership keeps the pointer given to Clear valid until the scene object goes.
    std::shared_ptr<RaceProgressHooks> hooks;
    void OnDestroy() override {
        if (GameServices* services = game::TryServices()) services->fileData.uiHooks.Clear(hooks.get());
    }
};

} // namespace

void Register(eng::Scene& scene) {
    auto hooks = std::make_shared<RaceProgressHooks>();
    game::Services().fileData.uiHooks.Fill(hooks);
    scene.CreateObject("SeamKeeper_IProgressUiHooks").AddComponent<Keeper>().hooks = hooks;
}

} // namespace race_progress_hooks
