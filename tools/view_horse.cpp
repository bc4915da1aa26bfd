// A close look at the race horse: five horses in a row on a patch of track, each held in one state by its
// speed (standing, walking, jogging, galloping) and one jumping every 1.2 s, played by the real prefab,
// clips and state machine. For looking at the model and its clips, not part of the game.
//
//   view_horse [--view side|quarter|close|race|rear] --screenshot FILE --frames N (SDL_VIDEODRIVER=offscreen)
//   view_horse [--view ...]                                              (a window)
// The jumper is in mid-jump at frames 24 + 72k.
#include "common/RaceContextHolder.hpp"
#include "engine/app/Application.hpp"
#include "engine/app/CommandLine.hpp"
#include "engine/app/EngineModules.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ProceduralTexture.hpp"
#include "engine/resources/Assets.hpp"
#include "horse/CHorse.hpp"
#include "player/AddSpeedEightSec.hpp"
#include "player/CHorseAnimation.hpp"
#include "player/CPlayer.hpp"
#include "race/HourseMaterial.hpp"
#include "scenes/Scenes.hpp"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using eng::Vector3;
using eng::Vector4;

constexpr float kSpacing = 3.6f;
constexpr int kJumpEvery = 72; // frames

// Holds a horse at one speed, and the jumper jumping on its beat.
class HoldSpeed : public eng::Behaviour {
public:
    std::shared_ptr<CHorse> horse;
    float speed = 0.0f;
    bool jumper = false;
    void Update() override {
        if (!horse) return;
        if (jumper && eng::Time::frameCount() % kJumpEvery == 0) horse->m_bJump = true;
        if (!horse->m_bJump) horse->m_fCurSpeed = horse->m_oHorseEntity.m_fCurSpeed = speed;
    }
};

void Block(eng::Scene& scene, const char* name, Vector3 pos, Vector3 scale, Vector4 color) {
    eng::GameObject& o = scene.CreateObject(name);
    o.transform().SetPosition(pos);
    o.transform().SetLocalScale(scale);
    auto m = std::make_shared<eng::Material>(name);
    m->color = color;
    o.AddComponent<eng::MeshRenderer>(eng::PrimitiveDesc{eng::PrimitiveType::Box}, m);
}

void BuildViewer(eng::Scene& scene, const std::string& view) {
    scene.CreateObject("RaceContext").AddComponent<RaceContextHolder>().race().m_euRaceState =
        EuRaceState::racing;
    Block(scene, "Grass", {7, -0.07f, 0}, {80, 0.02f, 80}, {0.3f, 0.55f, 0.25f, 1});
    Block(scene, "Track", {7, -0.05f, 0}, {40, 0.02f, 6}, {0.62f, 0.48f, 0.33f, 1});
    const std::vector<std::pair<float, bool>> row = {
        {0, false}, {3, false}, {7.5f, false}, {18, false}, {12, true}};
    const std::vector<Vector4> coats = {{0.45f, 0.27f, 0.14f, 1},
                                        {0.12f, 0.1f, 0.1f, 1},
                                        {0.6f, 0.6f, 0.6f, 1},
                                        {0.62f, 0.33f, 0.15f, 1},
                                        {0.86f, 0.7f, 0.42f, 1}};
    const std::vector<std::pair<Vector4, Vector4>> silks = {{{0.9f, 0.1f, 0.1f, 1}, {1, 1, 1, 1}},
                                                            {{0.1f, 0.3f, 0.9f, 1}, {1, 0.85f, 0.1f, 1}},
                                                            {{0.1f, 0.6f, 0.2f, 1}, {1, 1, 1, 1}},
                                                            {{0.95f, 0.5f, 0.1f, 1}, {0.1f, 0.1f, 0.1f, 1}},
                                                            {{0.55f, 0.15f, 0.7f, 1}, {1, 1, 1, 1}}};
    for (size_t i = 0; i < row.size(); ++i) {
        // The galloper is the player's horse, with the speed-up booster's flame burning.
        const bool player = i == 3;
        eng::GameObject& h = eng::Assets::Instantiate(player ? "SceneHorsePlayer" : "horseAiLatest");
        if (player) {
            h.GetComponent<CPlayer>()->SetEnabled(false); // held in place here, not raced
            h.GetComponent<AddSpeedEightSec>()->StartUp();
        }
        h.transform().SetPosition({static_cast<float>(i) * kSpacing, -0.03f, 0});
        // Side views see the row in profile; the race view sees it abreast from behind, at race distance.
        h.transform().SetEulerAngles({0, view == "race" ? 0.0f : 90.0f, 0});
        if (auto* look = player ? nullptr : h.GetComponent<HourseMaterial>()) {
            look->SetHorseTexture(eng::procedural::Noise("ViewCoat" + std::to_string(i), 32, coats[i], 0.06f,
                                                         4, 17 + static_cast<uint32_t>(i)));
            look->SetPersonTexture(eng::procedural::Stripes("ViewSilk" + std::to_string(i), 32, 4,
                                                            silks[i].first, silks[i].second, i % 2 == 0));
        }
        auto model =
            std::make_shared<CHorse>(CHorseEntity(static_cast<int>(i), 12, 2.5f, 2, 100), 1.0f, false);
        h.GetComponent<CHorseAnimation>()->SetHorse(model, false);
        auto& hold = h.AddComponent<HoldSpeed>();
        hold.horse = model;
        hold.speed = row[i].first;
        hold.jumper = row[i].second;
    }
    eng::GameObject& cam = scene.CreateObject("Main Camera");
    auto& camera = cam.AddComponent<eng::Camera>();
    camera.fieldOfView = 40.0f;
    camera.clearFlags = eng::CameraClearFlags::SolidColor;
    camera.backgroundColor = {0.55f, 0.72f, 0.9f, 1.0f};
    const float mid = 2.0f * kSpacing;
    if (view == "quarter") {
        cam.transform().SetPosition({mid + 9, 3.2f, -11});
    } else if (view == "close") {
        // The galloper and the jumper, from the side, close.
        cam.transform().SetPosition({3.5f * kSpacing, 1.4f, -7.5f});
        cam.transform().LookAt({3.5f * kSpacing, 1.2f, 0});
    } else if (view == "race") {
        cam.transform().SetPosition({mid, 4.0f, -10.0f});
        cam.transform().LookAt({mid, 1.0f, 6.0f});
        camera.fieldOfView = 55.0f;
    } else if (view == "rear") {
        cam.transform().SetPosition({-8, 2.4f, -1.5f});
        camera.fieldOfView = 30.0f;
    } else {
        cam.transform().SetPosition({mid, 1.6f, -17});
    }
    if (view != "close" && view != "race") cam.transform().LookAt({mid, 1.1f, 0});
    eng::GameObject& sun = scene.CreateObject("Sun");
    sun.transform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<eng::Light>();
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string view = "side";
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--view") {
            view = args[i + 1];
            args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
            break;
        }
    eng::ParseResult parsed = eng::ParseCommandLine(args);
    if (!parsed.ok()) {
        std::fprintf(stderr, "view_horse: %s\n", parsed.error.c_str());
        return 2;
    }
    eng::RegisterEngineModules();
    RegisterScenes();
    eng::SceneManager::Register("HorseViewer", [view](eng::Scene& scene) { BuildViewer(scene, view); });
    return eng::Application::Run(parsed.options, "HorseViewer");
}
