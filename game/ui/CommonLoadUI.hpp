#pragma once
// What both scenes' screen loaders share: loading a layout on demand, naming it and parenting it to the
// loader, showing, hiding and destroying it by its table row, and the two confirmation dialogs.
//
// Design: a screen's object lives in a Handle slot of the loader; Open builds it when the slot is
// empty, Close hides it and destroys it as its row says. Building a layout checks it at once: every
// texture it names must exist and every screen in it runs findTransform() there and then, so a wrong
// layout fails at load with the file and the object or field (eng::ResourceError) and leaves nothing
// half-built behind, instead of failing later in the middle of a frame.
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "ui/ScreenRow.hpp"

#include <string>

class CommonLoadUI : public eng::Behaviour {
public:
    static constexpr ScreenRow kRewardConfirmUI{"UI/RewardConfirmUI", "RewardConfirmUI",
                                                EuClosePolicy::DestroySmallPhone};
    static constexpr ScreenRow kBuyToolConfirmUI{"UI/BuyToolConfirmUI", "BuyToolConfirmUI",
                                                 EuClosePolicy::DestroySmallPhone};

    bool bSmallPhone = false;
    eng::Handle<eng::GameObject> objRewardUI;
    eng::Handle<eng::GameObject> objBuyToolConfirmUI;

    // Builds the layout at `path` under `parent`, names its root `name`, checks its textures and runs
    // the findTransform() of every screen in it. Throws eng::ResourceError; nothing stays behind then.
    // With `screen`, that registered screen class is put on the root before the screens initialise.
    static eng::GameObject& LoadScreen(const std::string& path, const std::string& name,
                                       eng::Transform* parent, const char* screen = nullptr);

    // Loads into `slot` if empty, then shows it with all its children.
    eng::GameObject& Open(eng::Handle<eng::GameObject>& slot, const ScreenRow& row);
    // Hides, then destroys as the row says. Closing what is not open does nothing.
    void Close(eng::Handle<eng::GameObject>& slot, const ScreenRow& row);
    // Destroys, forgets, and frees unused assets unless `unloadAssets` is false.
    void DestroyIn(eng::Handle<eng::GameObject>& slot, bool unloadAssets = true);

    void ActiveRewardUI() { Open(objRewardUI, kRewardConfirmUI); }
    void InactiveRewardUI() { Close(objRewardUI, kRewardConfirmUI); }
    void DestroyRewardUI() { DestroyIn(objRewardUI); }
    void ActiveBuyToolConfirmUI() { Open(objBuyToolConfirmUI, kBuyToolConfirmUI); }
    void InactiveBuyToolConfirmUI() { Close(objBuyToolConfirmUI, kBuyToolConfirmUI); }
    void DestroyBuyToolConfirmUI() { DestroyIn(objBuyToolConfirmUI); }

protected:
    // The device class decides: small phones destroy more dialogs on close.
    void ReadDeviceClass();
};
