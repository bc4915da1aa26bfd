#include "ScreenPreview.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/resources/JsonResource.hpp"
#include "engine/resources/Resources.hpp"
#include "scenes/Scenes.hpp"
#include "ui/CommonLoadUI.hpp"

#include <array>
#include <filesystem>

namespace {
constexpr const char* kOption = "--screen";
constexpr const char* kSceneName = "ScreenPreview";
constexpr std::array<const char*, 2> kLayoutFolders{"UI/", "TutorialUI/"};

bool LayoutExists(const std::string& path) {
    return eng::Resources::Exists(eng::JsonResourcePath(path));
}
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
        eng::GameObject& loader = scene.CreateObject(kSceneName);
        loader.AddComponent<CommonLoadUI>();
        const std::string name = std::filesystem::path(layoutPath).filename().string();
        CommonLoadUI::LoadScreen(layoutPath, name, &loader.transform());
    });
    return kSceneName;
}
