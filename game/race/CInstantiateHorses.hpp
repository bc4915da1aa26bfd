#pragma once
// The line-up of a race: builds every AI horse (its stats from the level's AI table, its motion model,
// its scene object from the "horseAiLatest" template with its textures, under its start parent), places
// the AI horses and the player behind the start gate, and lists every horse by id.
//
// Variants by track kind: CInstantiateHorseTask (ring) and CInstantiateHorseTime (straight) differ only
// in the start z of the AI horses.
//
// Design: the arrays always hold m_AiCount + 1 entries, even when something could not be built (the
// scene gave no textures, the AI table lists too few horses for the level, or a seventh AI horse with no
// start place): such an id keeps an empty entry, which every reader checks (CHorseLineUp::Horse,
// HorsePos), so a broken level leaves a horse out instead of crashing the race.
#include "engine/core/GameObject.hpp"
#include "engine/render/Texture.hpp"
#include "horse/CHorseEntity.hpp"
#include "horse/CHorseLineUp.hpp"

#include <array>
#include <memory>
#include <vector>

class CInstantiateHorses : public CHorseLineUp {
public:
    using TextureArray = std::vector<eng::TexturePtr>;
    using ParentArray = std::vector<eng::Handle<eng::GameObject>>;

    static constexpr int MAX_AI_HORSES = 6;
    static constexpr float PLAYER_PARENT_Z = -102.7f;
    static constexpr float AI_PARENT_Y = -0.03f;
    // x of AI id k relative to the gate's x.
    static constexpr std::array<float, MAX_AI_HORSES> arrStartOffsetX{-2.2f, 2.2f, -4.4f, 4.4f, -6.6f, 6.6f};

    // Builds the AI horses; an empty texture array means the scene gave none, and nothing is built.
    CInstantiateHorses(const TextureArray& textureHorse, const TextureArray& texturePerson,
                       const ParentArray& objParent);
    ~CInstantiateHorses() override = default;

    // Places the player's parent and every AI horse around the gate position and completes the arrays
    // with the player's model and transform. The base places nothing.
    virtual void SetPosition(eng::Transform* playerHorse, std::shared_ptr<CHorse> playerModel,
                             const eng::Vector3& gate);

    std::vector<eng::Handle<eng::GameObject>> m_arrAiHorseGb;
    std::vector<CHorseEntity> arrHorseEntity;

protected:
    void PlaceHorses(eng::Transform* playerHorse, std::shared_ptr<CHorse> playerModel,
                     const eng::Vector3& gate, const std::array<float, MAX_AI_HORSES>& arrStartZ);

private:
    void BuildAiHorse(int k, eng::GameObject* parent, const TextureArray& textureHorse,
                      const TextureArray& texturePerson);
};

// Ring track.
class CInstantiateHorseTask : public CInstantiateHorses {
public:
    static constexpr std::array<float, MAX_AI_HORSES> arrStartZ{-107.0f, -104.0f, -102.0f,
                                                                -100.0f, -106.0f, -102.0f};
    using CInstantiateHorses::CInstantiateHorses;
    void SetPosition(eng::Transform* playerHorse, std::shared_ptr<CHorse> playerModel,
                     const eng::Vector3& gate) override;
};

// Straight track.
class CInstantiateHorseTime : public CInstantiateHorses {
public:
    static constexpr std::array<float, MAX_AI_HORSES> arrStartZ{-107.0f, -104.0f, -102.0f,
                                                                -100.0f, -106.0f, -103.0f};
    using CInstantiateHorses::CInstantiateHorses;
    void SetPosition(eng::Transform* playerHorse, std::shared_ptr<CHorse> playerModel,
                     const eng::Vector3& gate) override;
};
