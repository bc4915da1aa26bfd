/*
 * Prepares one switched-off copy of each effect per horse in Awake, then serves requests by moving
 * a copy and toggling it. Show and Hide both go through CopyOf, which turns a request that cannot
 * be met into a null and so into no action. The copy lists and m_systems share the same indices,
 * effect first and horse id second.
 */
#include "course/CloneToolParticleEffect.hpp"

#include "course/CToolPool.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/resources/Assets.hpp"
#include "progress/CFileData.hpp"
#include "progress/ChooseLevelState.hpp"
#include "progress/LevelInformation.hpp"
#include "services/GameServices.hpp"

#include <algorithm>

std::vector<eng::Handle<eng::GameObject>>& CloneToolParticleEffect::Copies(int effect) {
    switch (effect) {
    case enum_coin:
        return arrParticleCoin;
    case enum_power:
        return arrParticlePower;
    case enum_speed:
        return arrParticleSpeed;
    case enum_splash:
        return arrParticleSplash;
    default:
        return arrParticleDust;
    }
}

void CloneToolParticleEffect::Awake() {
    // Published before the phone check, so callers find an instance even when effects are
    // disabled; nCount then stays 0.
    instance = eng::Handle<CloneToolParticleEffect>(this);
    bEnableParticleEffect =
        game::Services().fileData.euPhoneConfiguration != EuPhoneConfiguration::enum_config_smallphone;
    if (!bEnableParticleEffect) return;
    const int level = game::Services().chooseLevel.m_iLevelNum;
    // An invalid level, or a level table shorter than the index, gives no copies. A negative
    // person count is raised to 0.
    nCount =
        LevelInformation::IsValidLevel(level) &&
                level < static_cast<int>(game::Services().levelInformation.arrLevel.size())
            ? std::max(
                  0, static_cast<int>(
                         game::Services().levelInformation.arrLevel[static_cast<size_t>(level)].sPersonCount))
            : 0;
    eng::GameObject& parent = eng::GameObject::Create(PARENT_NAME);
    for (int effect = 0; effect < EFFECT_COUNT; ++effect) {
        const std::string name = TEMPLATE_NAMES[static_cast<size_t>(effect)];
        const eng::Assets::PrefabPtr prefab = eng::Assets::LoadPrefab(TEMPLATE_PATH + name);
        std::vector<eng::Handle<eng::GameObject>>& copies = Copies(effect);
        std::vector<Systems>& systems = m_systems[static_cast<size_t>(effect)];
        copies.clear();
        systems.clear();
        for (int id = 0; id < nCount; ++id) {
            eng::GameObject& copy = eng::Assets::Instantiate(prefab, &parent.transform());
            copy.SetName(name);
            copy.transform().SetLocalPosition(eng::Vector3(0.0f));
            CToolPool::SetActiveRecursively(copy, false);
            copies.emplace_back(&copy);
            // One entry is added for every copy, even one without particle systems, so that index
            // `id` fits both lists.
            Systems& own = systems.emplace_back();
            // The copy is already inactive at this point, so the search is told to include
            // inactive objects.
            for (eng::ParticleSystem* ps : copy.GetComponentsInChildren<eng::ParticleSystem>(true))
                own.emplace_back(ps);
        }
    }
}

void CloneToolParticleEffect::OnDestroy() {
    // A later instance may have replaced this one, and its handle must survive.
    if (instance.get() != this) return;
    instance.reset();
}

// Null when effects are off, the id is outside 0 to nCount - 1 (such as -1 for a body without a
// horse id), or the copy no longer exists.
eng::GameObject* CloneToolParticleEffect::CopyOf(int effect, int id) {
    std::vector<eng::Handle<eng::GameObject>>& copies = Copies(effect);
    if (!bEnableParticleEffect || id < 0 || id >= nCount || id >= static_cast<int>(copies.size()))
        return nullptr;
    return copies[static_cast<size_t>(id)].get();
}

void CloneToolParticleEffect::Show(int effect, int id, const eng::Vector3& pos) {
    eng::GameObject* copy = CopyOf(effect, id);
    if (!copy) return;
    // Moved before it is switched on, so the effect never shows at its previous place.
    copy->transform().SetPosition(pos);
    CToolPool::SetActiveRecursively(*copy, true);
    // A copy shown again starts its burst afresh.
    for (const eng::Handle<eng::ParticleSystem>& ps :
         m_systems[static_cast<size_t>(effect)][static_cast<size_t>(id)]) {
        if (!ps || !ps->gameObject().activeInHierarchy()) continue;
        ps->Clear();
        ps->Stop();
        ps->Play();
    }
}

void CloneToolParticleEffect::Hide(int effect, int id) {
    eng::GameObject* copy = CopyOf(effect, id);
    if (!copy) return;
    // Switched off before the move, so nothing is seen jumping to the origin.
    CToolPool::SetActiveRecursively(*copy, false);
    copy->transform().SetPosition(eng::Vector3(0.0f));
}
