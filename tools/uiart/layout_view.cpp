// Renders layouts to a PNG, for looking at the interface art without the screens' code:
//
//   trotvale_layout_view OUT.png [--size WxH] [--frames N] [--backdrop] [--show PATH] [--hide PATH]
//                        [--text PATH=TEXT] LAYOUT[@PARENT][:x,y,z] ...
//
// Each LAYOUT ("UI/MainUI") is instantiated in order; "@PARENT" puts it under an object found by path
// from the first layout's root ("UiLevelSelectOp"), ":x,y,z" sets its local position. --backdrop draws
// the menu meadow behind, standing in for the 3D stable the menus sit on. --show and --hide switch an
// object (a path from the first layout's root) on or off, and --text fills a text, as a screen would
// before it is seen.
#include "engine/app/Application.hpp"
#include "engine/app/CommandLine.hpp"
#include "engine/app/EngineModules.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Transform.hpp"
#include "engine/gui/GUIText.hpp"
#include "engine/gui/GUITexture.hpp"
#include "engine/render/Camera.hpp"
#include "engine/resources/Assets.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Item {
    std::string prefab, parent;
    bool hasPos = false;
    eng::Vector3 pos{0.0f};
};

Item ParseItem(const std::string& arg) {
    Item it;
    std::string rest = arg;
    if (auto colon = rest.find(':'); colon != std::string::npos) {
        it.hasPos = std::sscanf(rest.c_str() + colon + 1, "%f,%f,%f", &it.pos.x, &it.pos.y, &it.pos.z) == 3;
        rest = rest.substr(0, colon);
    }
    if (auto at = rest.find('@'); at != std::string::npos) {
        it.parent = rest.substr(at + 1);
        rest = rest.substr(0, at);
    }
    it.prefab = rest;
    return it;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(
            stderr,
            "usage: trotvale_layout_view OUT.png [--size WxH] [--backdrop] LAYOUT[@PARENT][:x,y,z] ...\n");
        return 2;
    }
    eng::AppOptions o;
    o.screenshot = argv[1];
    o.frames = 3;
    bool backdrop = false;
    std::vector<Item> items;
    std::vector<std::pair<std::string, bool>> switches;
    std::vector<std::pair<std::string, std::string>> texts;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--backdrop") {
            backdrop = true;
        } else if ((a == "--show" || a == "--hide") && i + 1 < argc) {
            switches.emplace_back(argv[++i], a == "--show");
        } else if (a == "--text" && i + 1 < argc) {
            const std::string t = argv[++i];
            const auto eq = t.find('=');
            if (eq != std::string::npos) texts.emplace_back(t.substr(0, eq), t.substr(eq + 1));
        } else if (a == "--frames" && i + 1 < argc) {
            o.frames = std::atol(argv[++i]);
        } else if (a == "--size" && i + 1 < argc) {
            std::sscanf(argv[++i], "%dx%d", &o.width, &o.height);
        } else {
            items.push_back(ParseItem(a));
        }
    }
    eng::RegisterEngineModules();
    eng::SceneManager::Register("LayoutView", [items, backdrop, switches, texts](eng::Scene& scene) {
        auto& cam = scene.CreateObject("Camera").AddComponent<eng::Camera>();
        cam.clearFlags = eng::CameraClearFlags::SolidColor;
        cam.backgroundColor = {0.35f, 0.55f, 0.40f, 1.0f};
        if (backdrop) {
            auto& bg = scene.CreateObject("backdrop");
            bg.transform().SetPosition({0.5f, 0.5f, -1.0f});
            auto& t = bg.AddComponent<eng::GUITexture>();
            t.SetTexture("Texture/UI/bg_meadow");
            t.SetPixelRect({-400, -240, 800, 480});
        }
        eng::GameObject* first = nullptr;
        for (const Item& it : items) {
            eng::Transform* parent = nullptr;
            if (!it.parent.empty() && first) parent = first->transform().Find(it.parent);
            if (!it.parent.empty() && !parent) std::fprintf(stderr, "no object %s\n", it.parent.c_str());
            eng::GameObject& o = eng::Assets::Instantiate(it.prefab, parent ? parent : nullptr);
            if (it.hasPos) o.transform().SetLocalPosition(it.pos);
            if (!first) first = &o;
        }
        for (const auto& [path, on] : switches) {
            eng::Transform* t = first ? first->transform().Find(path) : nullptr;
            if (t)
                t->gameObject().SetActive(on);
            else
                std::fprintf(stderr, "no object %s\n", path.c_str());
        }
        for (const auto& [path, value] : texts) {
            eng::Transform* t = first ? first->transform().Find(path) : nullptr;
            auto* text = t ? t->gameObject().GetComponent<eng::GUIText>() : nullptr;
            if (text)
                text->SetText(value);
            else
                std::fprintf(stderr, "no text %s\n", path.c_str());
        }
    });
    return eng::Application::Run(o, "LayoutView");
}
