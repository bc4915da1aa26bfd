/*
 * Builds the AI horses in the constructor and places them later, when a variant's SetPosition
 * calls PlaceHorses. The id k links the arrays: slot k of the models, scene objects and transforms
 * belongs to the same AI horse, and the last slot of the models and transforms belongs to the
 * player. Transforms and the player's model are filled in only by placing, so until then those
 * slots are empty.
 */
#include "race/CInstantiateHorses.hpp"
#include "common/RaceContext.hpp"

#include "common/CommonData.hpp"
#include "engine/resources/Assets.hpp"
#include "horse/CHorseInLineSite.hpp"
#include "horse/CHorseInRingSite.hpp"
#include "horse/IAiHorseActor.hpp"
#include "progress/ChooseLevelState.hpp"
#include "progress/LevelHorse.hpp"
#include "progress/LevelInformation.hpp"
#include "progress/LevelOfAiHorse.hpp"
#include "race/HourseMaterial.hpp"
#include "services/GameServices.hpp"

#include <algorithm>

using eng::GameObject;
using eng::Transform;
using eng::Vector3;

namespace {

constexpr int kTextureCycle = 6;

const Level* ChosenLevel() {
    const int n = game::Services().chooseLevel.m_iLevelNum;
    // A level number outside the list gives null, which IsStraightTrack answers with false, so the
    // horses then get the ring model.
    if (n < 0 || n >= static_cast<int>(game::Services().levelInformation.arrLevel.size())) return nullptr;
    return &game::Services().levelInformation.arrLevel[static_cast<size_t>(n)];
}

const LevelHorse* ChosenLevelAiHorses() {
    // Loading comes before the bounds test because the test reads the size of the loaded table.
    game::Services().levelOfAiHorse.EnsureLoaded();
    const int n = game::Services().chooseLevel.m_iLevelNum;
    if (n < 0 || n >= static_cast<int>(game::Services().levelOfAiHorse.arrLevelHorse.size())) return nullptr;
    return &game::Services().levelOfAiHorse.arrLevelHorse[static_cast<size_t>(n)];
}

bool IsStraightTrack(const Level* level) {
    return level && (level->euSite == EuSiteType::enum_sitetype_line ||
                     level->euSite == EuSiteType::enum_sitetype_lineAI);
}

// Texture i of an array, or none when the scene gave fewer.
const eng::TexturePtr* TextureAt(const CInstantiateHorses::TextureArray& arr, int i) {
    // A short array gives null, and the caller then leaves that part of the template's look as it
    // is.
    return i < static_cast<int>(arr.size()) ? &arr[static_cast<size_t>(i)] : nullptr;
}

} // namespace

CInstantiateHorses::CInstantiateHorses(const TextureArray& textureHorse, const TextureArray& texturePerson,
                                       const ParentArray& objParent) {
    // A negative count is treated as 0, which still leaves one slot for the player, so back() in
    // PlaceHorses is valid. With 3 AI horses, ids 0 to 2 are theirs and id 3 is the player's.
    const int aiCount = std::max(0, game::Race().m_AiCount);
    m_arrHorsePos.assign(static_cast<size_t>(aiCount) + 1, {});
    m_arrHorse.assign(static_cast<size_t>(aiCount) + 1, nullptr);
    m_arrAiHorseGb.assign(static_cast<size_t>(aiCount), {});
    if (textureHorse.empty() || texturePerson.empty()) return;

    if (const LevelHorse* ai = ChosenLevelAiHorses())
        for (int k = 0; k < static_cast<int>(ai->arrHorseData.size()); ++k)
            arrHorseEntity.push_back(CHorseEntity::ForAi(k, ai->arrHorseData[static_cast<size_t>(k)]));
    if (aiCount == 0) return;

    // The smallest supply decides: for 5 wanted horses, 4 table entries and 6 parents, ids 0 to 3
    // are built and id 4 keeps its empty slots.
    const int buildable = std::min({aiCount, static_cast<int>(arrHorseEntity.size()),
                                    static_cast<int>(objParent.size()), MAX_AI_HORSES});
    for (int k = 0; k < buildable; ++k)
        BuildAiHorse(k, objParent[static_cast<size_t>(k)].get(), textureHorse, texturePerson);
    eng::Assets::UnloadUnusedAssets();
}

void CInstantiateHorses::BuildAiHorse(int k, GameObject* parent, const TextureArray& textureHorse,
                                      const TextureArray& texturePerson) {
    // Leaving before anything is stored keeps model and scene object empty together for this id.
    if (!parent) return;
    const CHorseEntity& entity = arrHorseEntity[static_cast<size_t>(k)];
    std::shared_ptr<CHorse> model;
    if (IsStraightTrack(ChosenLevel()))
        model = std::make_shared<CHorseInLineSite>(entity, entity.m_fJumpProbability, false);
    else
        model = std::make_shared<CHorseInRingSite>(entity, entity.m_fJumpProbability, false);
    // The line-up and the scene object's actors share this one model, so a state set through the
    // line-up, as the start gate does, is the state the actors see.
    m_arrHorse[static_cast<size_t>(k)] = model;

    GameObject& horse = eng::Assets::Instantiate(CommonData::m_strHorseName);
    horse.SetName(CommonData::m_strCloneHorseName);
    m_arrAiHorseGb[static_cast<size_t>(k)] = eng::Handle<GameObject>(&horse);
    if (auto* look = horse.GetComponentInChildren<HourseMaterial>(true)) {
        // Horse textures run one step ahead of rider textures: k = 0 takes horse 1 and rider 0,
        // and k = 5 wraps to horse 0 with rider 5.
        if (const eng::TexturePtr* t = TextureAt(textureHorse, (k + 1) % kTextureCycle))
            look->SetHorseTexture(*t);
        if (const eng::TexturePtr* t = TextureAt(texturePerson, k % kTextureCycle))
            look->SetPersonTexture(*t);
    }
    horse.transform().SetParent(&parent->transform(), false);
    for (const auto& c : horse.components())
        if (auto* actor = dynamic_cast<IAiHorseActor*>(c.get())) actor->Init(model);
}

// The variants override this to hand their own start table to PlaceHorses.
void CInstantiateHorses::SetPosition(Transform*, std::shared_ptr<CHorse>, const Vector3&) {}

void CInstantiateHorses::PlaceHorses(Transform* playerHorse, std::shared_ptr<CHorse> playerModel,
                                     const Vector3& gate, const std::array<float, MAX_AI_HORSES>& arrStartZ) {
    if (playerHorse) {
        // Moving the parent keeps the player's own offset below it; only a horse without a parent
        // is moved itself. Of the gate position just x is used, as y and z are fixed.
        Transform* parent = playerHorse->parent();
        (parent ? parent : playerHorse)->SetPosition({gate.x, 0.0f, PLAYER_PARENT_Z});
    }
    const int aiCount = static_cast<int>(m_arrAiHorseGb.size());
    // The list may be longer than the start tables, which hold MAX_AI_HORSES entries, so the limit
    // keeps both lookups in range.
    for (int k = 0; k < std::min(aiCount, MAX_AI_HORSES); ++k) {
        GameObject* horse = m_arrAiHorseGb[static_cast<size_t>(k)].get();
        if (!horse) continue;
        // With the gate at x = 10, id 0 stands at 7.8 and id 1 at 12.2, so the horses alternate
        // around the player's lane.
        if (Transform* parent = horse->transform().parent())
            parent->SetPosition({gate.x + arrStartOffsetX[static_cast<size_t>(k)], AI_PARENT_Y,
                                 arrStartZ[static_cast<size_t>(k)]});
        // The start place is carried by the parent, so any local offset from the template has to
        // be cleared for the horse to stand on it.
        horse->transform().SetLocalPosition(Vector3(0.0f));
        m_arrHorsePos[static_cast<size_t>(k)] = eng::Handle<Transform>(&horse->transform());
    }
    m_arrHorse.back() = std::move(playerModel);
    m_arrHorsePos.back() = eng::Handle<Transform>(playerHorse);
}

// arrStartZ is this class's own table; it differs from that of CInstantiateHorseTime only for id
// 5, which starts at -102 here and at -103 there.
void CInstantiateHorseTask::SetPosition(Transform* playerHorse, std::shared_ptr<CHorse> playerModel,
                                        const Vector3& gate) {
    PlaceHorses(playerHorse, std::move(playerModel), gate, arrStartZ);
}

void CInstantiateHorseTime::SetPosition(Transform* playerHorse, std::shared_ptr<CHorse> playerModel,
                                        const Vector3& gate) {
    PlaceHorses(playerHorse, std::move(playerModel), gate, arrStartZ);
}
