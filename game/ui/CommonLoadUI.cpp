#include "ui/CommonLoadUI.hpp"

#include "common/GameContext.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/resources/Assets.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/Resources.hpp"
#include "services/GameServices.hpp"
#include "ui/LayoutCheck.hpp"
#include "ui/ScreenClasses.hpp"
#include "ui/ShiftUiWithBackground.hpp"
#include "ui/UI_Logic.hpp"

namespace {

// Inside a frame the scene is iterating its behaviours: the copy is switched off at once and goes at
// the frame's end.
void Discard(eng::GameObject& o) {
    eng::Scene& scene = o.scene();
    if (scene.inFrame()) {
        o.SetActive(false);
        scene.Destroy(o);
    } else {
        scene.DestroyImmediate(o);
    }
}

// A layout whose root brings its own screen class (the test fixtures do) keeps it.
bool CarriesScreen(const eng::GameObject& o) {
    return o.GetComponent<UI_Logic>() || o.GetComponent<ShiftUiWithBackground>();
}

} // namespace

eng::GameObject& CommonLoadUI::LoadScreen(const std::string& path, const std::string& name,
                                          eng::Transform* parent, const char* screen) {
    eng::GameObject& o = eng::Assets::Instantiate(path, parent);
    o.SetName(name);
    try {
        if (screen && !CarriesScreen(o)) {
            const eng::ComponentRegistry::Factory* make = eng::ComponentRegistry::Find(screen);
            if (!make) throw eng::ResourceError(path + ": screen class \"" + screen + "\" is not registered");
            (*make)(o, nlohmann::json::object());
        }
        // A layout opened outside the loaders' tables (an overlay, the preview) finds its class by path.
        if (!CarriesScreen(o)) ScreenClasses::AttachTo(path, o);
        LayoutCheck::Textures(o, path);
        for (UI_Logic* screen : o.GetComponentsInChildren<UI_Logic>(true))
            screen->Init();
    } catch (...) {
        Discard(o);
        throw;
    }
    return o;
}

eng::GameObject& CommonLoadUI::Open(eng::Handle<eng::GameObject>& slot, const ScreenRow& row) {
    // A copy destroyed this frame by someone else is going: build a fresh one.
    if (!slot || slot->destroyPending()) slot = &LoadScreen(row.path, row.name, &transform(), row.screen);
    slot->SetActive(true);
    return *slot;
}

void CommonLoadUI::Close(eng::Handle<eng::GameObject>& slot, const ScreenRow& row) {
    if (!slot) return;
    slot->SetActive(false);
    switch (row.close) {
    case EuClosePolicy::Hide:
        break;
    case EuClosePolicy::Destroy:
        DestroyIn(slot);
        break;
    case EuClosePolicy::DestroyKeepAssets:
        DestroyIn(slot, false);
        break;
    case EuClosePolicy::DestroySmallPhone:
        if (bSmallPhone) DestroyIn(slot);
        break;
    }
}

void CommonLoadUI::DestroyIn(eng::Handle<eng::GameObject>& slot, bool unloadAssets) {
    if (!slot) return;
    // Outside a frame (start-up, tests) it goes at once, so that the unload below can free its assets;
    // inside one the engine repeats the unload once the frame's destructions are done.
    eng::Scene& scene = slot->scene();
    if (scene.inFrame())
        scene.Destroy(*slot);
    else
        scene.DestroyImmediate(*slot);
    slot.reset();
    if (unloadAssets) eng::Assets::UnloadUnusedAssets();
}

void CommonLoadUI::ReadDeviceClass() {
    bSmallPhone =
        game::Services().fileData.euPhoneConfiguration == EuPhoneConfiguration::enum_config_smallphone;
}
