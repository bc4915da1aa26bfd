#include "scenes/MenuSceneBuilder.hpp"

#include "audio/CUIScenceAudio.hpp"
#include "common/CommonData.hpp"
#include "common/GameContext.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/gui/GUITexture.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "scenery/CloneHorseInStable.hpp"
#include "scenes/MenuUiHooks.hpp"
#include "services/GameServices.hpp"
#include "ui/ChooseLevel.hpp"
#include "ui/DynamicLoadUI.hpp"
#include "ui/EnterStableOfCamera.hpp"
#include "ui/FirstWonRewardUI.hpp"
#include "ui/MenuEntryRequest.hpp"
#include "ui/ShiftHorseOp.hpp"
#include "ui/ShiftUiWithBackground.hpp"
#include "ui/Stable.hpp"
#include "ui/UiMain.hpp"

#include <array>
#include <memory>
#include <string>

using eng::GameObject;
using eng::Vector3;
using eng::Vector4;

namespace menu_scene {
namespace {

// The stable: stalls 0-3 in a row along -z on the +x side, stalls 4 and 5 facing stalls 3 and 2 on the
// -x side. A stall's door hangs in a frame whose local x points away from the aisle, so the stall
// browser's door places (x 2.105 for stalls 0-3, -2.105 for 4 and 5) land on the aisle side.
constexpr float kStallDepth = 4.7f;
constexpr float kDoorFrameX = -1.0f;   // stalls 0-3; mirrored for 4 and 5
constexpr float kClosedDoorY = 1.0f;   // a closed door's centre height
constexpr float kBackWallX = 5.6f;     // behind stalls 0-3
constexpr float kFarBackWallX = -7.2f; // behind stalls 4 and 5
const Vector3 kTitleCameraPos{-16.0f, 5.5f, 17.0f};
const Vector3 kTitleCameraAngles{14.0f, 140.0f, 0.0f};

// Owns the menu's seam implementation for as long as the scene lives.
class MenuSeams : public eng::Behaviour {
public:
    void Awake() override {
        m_hooks = std::make_shared<MenuUiHooks>();
        GameServices& g = game::Services();
        m_services = &g;
        g.platform.uiHooks.Fill(m_hooks);
        g.fileData.uiHooks.Fill(m_hooks);
        m_hooks->KeepScreenAwake();
    }
    // The services may already be gone when the program ends with the scene still standing.
    void OnDestroy() override {
        if (game::TryServices() != m_services || !m_services) return;
        m_services->platform.uiHooks.Clear(m_hooks.get());
        m_services->fileData.uiHooks.Clear(m_hooks.get());
    }

private:
    GameServices* m_services = nullptr;
    std::shared_ptr<MenuUiHooks> m_hooks;
};

GameObject& Box(eng::Scene& scene, const std::string& name, eng::Transform* parent, const Vector3& localPos,
                const Vector3& scale, const char* material, const Vector4& color) {
    GameObject& o = scene.CreateObject(name);
    if (parent) o.transform().SetParent(parent, false);
    o.transform().SetLocalPosition(localPos);
    o.transform().SetLocalScale(scale);
    eng::MaterialPtr m = eng::Materials::Shared(material);
    m->color = color;
    o.AddComponent<eng::MeshRenderer>(eng::PrimitiveDesc{eng::PrimitiveType::Box}, m);
    return o;
}

float StallZ(int k) {
    return CloneHorseInStable::StallPosition({3.14f, 0.0f, 6.24f}, k).z;
}

// A sliding bar door: three rails and two posts in a frame parented at the stall's aisle side.
eng::Transform& Door(eng::Scene& scene, eng::Transform& stable, int k) {
    const bool far = k > 3;
    GameObject& frame = scene.CreateObject("doorFrame" + std::to_string(k));
    frame.transform().SetParent(&stable, false);
    frame.transform().SetLocalPosition(
        {far ? -kDoorFrameX - 2.105f * 2.0f : kDoorFrameX, 0.0f, StallZ(k) - 0.743f});
    // Upside down on the far side, so that the same door travel opens both rows upwards.
    frame.transform().SetLocalEulerAngles({0.0f, 0.0f, far ? 180.0f : 0.0f});
    GameObject& door = scene.CreateObject("barDoor" + std::to_string(k));
    door.transform().SetParent(&frame.transform(), false);
    door.transform().SetLocalPosition({(far ? -1.0f : 1.0f) * ShiftHorseOp::OPEN_DOOR_X,
                                       far ? -kClosedDoorY : kClosedDoorY, ShiftHorseOp::OPEN_DOOR_Z});
    const Vector4 wood{0.42f, 0.27f, 0.14f, 1};
    for (int r = 0; r < 3; ++r)
        Box(scene, "rail", &door.transform(), {0.0f, -0.7f + 0.7f * static_cast<float>(r), 0.0f},
            {0.12f, 0.16f, kStallDepth - 0.4f}, "StableDoorWood", wood);
    for (int p = -1; p <= 1; p += 2)
        Box(scene, "post", &door.transform(),
            {0.0f, 0.0f, 0.5f * static_cast<float>(p) * (kStallDepth - 0.6f)}, {0.16f, 1.7f, 0.16f},
            "StableDoorWood", wood);
    return door.transform();
}

void BuildStable(eng::Scene& scene, Stable& stable) {
    eng::Transform& root = stable.transform();
    const Vector4 wall{0.66f, 0.5f, 0.34f, 1}, floor{0.55f, 0.45f, 0.3f, 1}, beam{0.36f, 0.22f, 0.12f, 1};
    Box(scene, "floor", &root, {0.0f, -0.05f, -1.0f}, {16.0f, 0.1f, 26.0f}, "StableFloor", floor);
    Box(scene, "straw", &root, {0.0f, 0.01f, -1.0f}, {3.0f, 0.02f, 26.0f}, "StableStraw",
        {0.86f, 0.74f, 0.4f, 1});
    Box(scene, "backWall", &root, {kBackWallX, 1.8f, -1.0f}, {0.3f, 3.6f, 22.0f}, "StableWall", wall);
    Box(scene, "farBackWall", &root, {kFarBackWallX, 1.8f, -5.5f}, {0.3f, 3.6f, 11.0f}, "StableWall", wall);
    for (int k = 0; k <= 4; ++k) { // partitions between stalls 0-3
        const float z = StallZ(0) + kStallDepth * 0.5f - kStallDepth * static_cast<float>(k);
        Box(scene, "partition", &root, {3.3f, 1.2f, z}, {4.4f, 2.4f, 0.15f}, "StableWall", wall);
    }
    for (int k = 0; k <= 2; ++k) { // partitions of stalls 4 and 5
        const float z = StallZ(4) - kStallDepth * 0.5f + kStallDepth * static_cast<float>(k);
        Box(scene, "partition", &root, {-4.1f, 1.2f, z}, {6.2f, 2.4f, 0.15f}, "StableWall", wall);
    }
    Box(scene, "ridgeBeam", &root, {0.0f, 3.8f, -1.0f}, {0.3f, 0.3f, 24.0f}, "StableBeam", beam);
    for (int k = 0; k < Stable::STALL_COUNT; ++k)
        stable.transBarDoor[static_cast<size_t>(k)] = &Door(scene, root, k);
}

// Falling leaves over the yard in the title view.
GameObject& Leaves(eng::Scene& scene) {
    GameObject& leaves = scene.CreateObject("Leaves");
    leaves.transform().SetPosition({-8.0f, 9.0f, 8.0f});
    leaves.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    auto& ps = leaves.AddComponent<eng::ParticleSystem>();
    ps.shape = eng::ParticleShape::Cone;
    ps.shapeRadius = 10.0f;
    ps.shapeAngle = 20.0f;
    ps.startSpeed = 1.0f;
    ps.startLifetime = 8.0f;
    ps.startSize = 0.12f;
    ps.startColor = {0.85f, 0.5f, 0.15f, 1.0f};
    ps.maxParticles = 80;
    ps.SetEmissionRate(8.0f);
    return leaves;
}

} // namespace

// What the race asked of the menus on its way out (the result or pause screen): the screen to open
// with the stable camera, the main menu's reset, the prompts of the level selection. Read once, here.
void TakeRaceRequest() {
    EnterStableOfCamera::bActive = EnterStableOfCamera::bActive || MenuEntryRequest::bActive;
    if (MenuEntryRequest::bActive) EnterStableOfCamera::g_euActiveCurUi = MenuEntryRequest::g_euActiveCurUi;
    UiMain::bResetDataOfCameraAndDoor |= MenuEntryRequest::bResetDataOfCameraAndDoor;
    UiMain::bResetData |= MenuEntryRequest::bResetData;
    ShiftHorseOp::bBuyHorseFlag |= MenuEntryRequest::bBuyHorseFlag;
    ChooseLevel::bShowLevelOffertime |= MenuEntryRequest::bShowLevelOffertime;
    ChooseLevel::bShowRateUI |= MenuEntryRequest::bShowRateUI;
    if (MenuEntryRequest::bShowFirstWonReward) {
        FirstWonRewardUI::InitRewardToolCount(MenuEntryRequest::euFirstWinTool,
                                              MenuEntryRequest::iFirstWinCount);
        ChooseLevel::bShowFirstWonReward = true;
    }
    MenuEntryRequest::Reset();
}

void Build(eng::Scene& scene) {
    CommonData::euCurScence = EuScence::enum_scence_ui;
    TakeRaceRequest();
    scene.CreateObject("MenuSeams").AddComponent<MenuSeams>();
    // The object the host's messages reach (a purchase, a closed video, a ready video); it stays for
    // the rest of the program, so a race entered from here has it too.
    game::Services().platform.CreateBridgeObject();
    game::Services().fileData.EnsureLoaded();
    game::Services().levelInformation.EnsureLoaded();
    game::Services().playerHorseData.EnsureLoaded();

    // The menu's sound player: its music, and the sounds the screens and the bridge ask for.
    scene.CreateObject("UIScenceAudio").AddComponent<CUIScenceAudio>();

    GameObject& sun = scene.CreateObject("Sun");
    sun.transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun.AddComponent<eng::Light>();

    GameObject& loaderObject = scene.CreateObject("DynamicLoadUI");
    auto& loader = loaderObject.AddComponent<DynamicLoadUI>();
    loader.ActiveBlackgroundUI();
    loader.InactiveBlackgroundUI();

    GameObject& stableObject = scene.CreateObject("Stable");
    auto& stable = stableObject.AddComponent<Stable>();
    BuildStable(scene, stable);
    if (eng::GameObject* fade = loader.Object(EuMenuScreen::kBlackgroundUI))
        stable.transBlackUI = fade->GetComponent<eng::GUITexture>();

    GameObject& horses = scene.CreateObject("CloneHorseInStable");
    horses.AddComponent<CloneHorseInStable>();

    GameObject& cam = scene.CreateObject("Main Camera");
    cam.transform().SetPosition(kTitleCameraPos);
    cam.transform().SetLocalEulerAngles(kTitleCameraAngles);
    auto& camera = cam.AddComponent<eng::Camera>();
    camera.fieldOfView = 35.0f;
    camera.nearClipPlane = 3.0f;
    camera.farClipPlane = 300.0f;
    camera.backgroundColor = {0.55f, 0.72f, 0.9f, 1.0f};
    auto& enter = cam.AddComponent<EnterStableOfCamera>();
    enter.objLeaves = &Leaves(scene);

    Box(scene, "Yard", nullptr, {0.0f, -0.12f, 0.0f}, {120.0f, 0.1f, 120.0f}, "MenuGrass",
        {0.36f, 0.58f, 0.27f, 1});
    if (!EnterStableOfCamera::bActive) loader.ActiveTitleUI();
}

} // namespace menu_scene
