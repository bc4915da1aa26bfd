#include "ai/CDisableAiParent.hpp"

#include "common/CommonData.hpp"
#include "common/RaceContext.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/core/GameObject.hpp"
#include "progress/CFileData.hpp"
#include "progress/ChooseLevelState.hpp"
#include "progress/LevelInformation.hpp"
#include "services/GameServices.hpp"

namespace {

bool LevelSnows() {
    const GameServices& s = game::Services();
    const int n = s.chooseLevel.m_iLevelNum;
    if (n < 0 || n >= static_cast<int>(s.levelInformation.arrLevel.size())) return false;
    return s.levelInformation.arrLevel[static_cast<size_t>(n)].bSnowing;
}

} // namespace

// The first three gate places stand where the snow would cover the camera's view; small phones do
// without the effect.
bool CDisableAiParent::SnowShown(const std::string& name) {
    if (name == "root1" || name == "root2" || name == "root3") return false;
    if (game::Services().fileData.euPhoneConfiguration == EuPhoneConfiguration::enum_config_smallphone)
        return false;
    return LevelSnows();
}

void CDisableAiParent::Start() {
    // Its place in the line-up: where its walk-in ends, and where a skipped intro puts it at once.
    vtOriPos = transform().position();
    if (eng::Transform* snow = transform().Find(strSnow)) {
        objSnow = eng::Handle<eng::GameObject>(&snow->gameObject());
        snow->gameObject().SetActive(SnowShown(gameObject().name()));
    }
}

void CDisableAiParent::Update() {
    if (game::Race().bJumpToStarAnimation) {
        transform().SetPosition(vtOriPos);
        if (auto* anim = gameObject().GetComponent<eng::Animation>()) anim->Stop();
    }
    if (game::Race().m_euRaceState != EuRaceState::racing) return;
    if (objSnow) objSnow->SetActive(false);
    if (eng::Transform* horse = transform().Find(CommonData::m_strCloneHorseName))
        horse->SetParent(nullptr, true);
    SetEnabled(false);
    gameObject().SetActive(false);
}
