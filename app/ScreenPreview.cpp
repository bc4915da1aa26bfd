#include "ScreenPreview.hpp"

#include "common/GameContext.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/gui/GUIElement.hpp"
#include "engine/resources/JsonResource.hpp"
#include "engine/resources/Resources.hpp"
#include "scenes/MenuUiHooks.hpp"
#include "scenes/Scenes.hpp"
#include "services/GameServices.hpp"
#include "ui/ClickButton.hpp"
#include "ui/CommonLoadUI.hpp"
#include "ui/DynamicLoadUI.hpp"
#include "ui/ShopScreens.hpp"
#include "ui/UI_Logic.hpp"

#include <array>
#include <cstdio>
#include <filesystem>

namespace {
constexpr const char* kOption = "--screen";
constexpr const char* kSceneName = "ScreenPreview";
constexpr std::array<const char*, 2> kLayoutFolders{"UI/", "TutorialUI/"};

bool LayoutExists(const std::string& path) {
    return eng::Resources::Exists(eng::JsonResourcePath(path));
}

// A layout with no screen class of its own still gets working buttons in the preview, so that hover,
// press, focus and the scaling of the hit rectangles can be tried on bare art: every object whose name
// starts with "btn" becomes a button that says on stdout when it is clicked.
class PreviewScreen : public UI_Logic {
public:
    void findTransform() override { AddButtons(transform()); }
    void commonClickButton(BaseButton& b) override {
        std::printf("clicked %s\n", b.gameObject().name().c_str());
        std::fflush(stdout);
    }

private:
    void AddButtons(eng::Transform& t) {
        for (eng::Transform* child : t.children()) {
            if (child->gameObject().name().rfind("btn", 0) == 0 &&
                child->gameObject().GetComponent<eng::GUIElement>())
                MakeButton(child->gameObject(), 0);
            AddButtons(*child);
        }
    }
};
} // namespace

bool TakeScreenOption(std::vector<std::string>& args, std::string& screen, std::string* error) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != kOption) continue;
        if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1][0] == '-') {
            *error = "--screen takes a layout path or a screen name (UI/MainUI, MainUI)";
            return false;
        }
        screen = args[i + 1];
        args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
        return true;
    }
    return true;
}

const char* ScreenOptionHelp() {
    return "  --screen NAME                 show one interface screen from its layout: a path such as\n"
           "                                UI/MainUI, or a screen name looked for under UI/ and\n"
           "                                TutorialUI/ (with --screenshot FILE: write it as PNG)\n";
}

std::string ResolveScreenLayout(const std::string& name, std::string* error) {
    if (name.find('/') != std::string::npos) {
        if (LayoutExists(name)) return name;
    } else {
        for (const char* folder : kLayoutFolders)
            if (LayoutExists(folder + name)) return folder + name;
    }
    *error = "no layout \"" + name + "\" under " + eng::Resources::Root();
    return "";
}

std::string PrepareScreenPreview(const std::string& layoutPath) {
    RegisterScenes();
    eng::SceneManager::Register(kSceneName, [layoutPath](eng::Scene& scene) {
        // The menu loader, so that a screen's dialogs (purchase, confirmation, offer) open as in the game;
        // a menu screen opens through its own slot, so that it can close itself.
        eng::GameObject& loader = scene.CreateObject(kSceneName);
        DynamicLoadUI& menu = loader.AddComponent<DynamicLoadUI>();
        // The host's messages reach the previewed shops and dialogs as they would in the menu scene.
        GameServices& services = game::Services();
        services.platform.CreateBridgeObject();
        if (!services.platform.uiHooks.IsFilled())
            services.platform.uiHooks.Fill(std::make_shared<MenuUiHooks>());
        if (!services.fileData.uiHooks.IsFilled())
            services.fileData.uiHooks.Fill(std::make_shared<MenuUiHooks>());
        const std::string name = std::filesystem::path(layoutPath).filename().string();
        eng::GameObject* opened = nullptr;
        for (int i = 0; i < DynamicLoadUI::kScreenCount && !opened; ++i)
            if (layoutPath == DynamicLoadUI::kScreens[static_cast<size_t>(i)].path) {
                menu.Active(static_cast<EuMenuScreen>(i));
                opened = menu.Object(static_cast<EuMenuScreen>(i));
            }
        eng::GameObject& screen =
            opened ? *opened : CommonLoadUI::LoadScreen(layoutPath, name, &loader.transform());
        if (!screen.GetComponentInChildren<UI_Logic>(true)) screen.AddComponent<PreviewScreen>().Init();
    });
    return kSceneName;
}
