#pragma once
// The six horses standing in the stalls: one model per stall, each in the skin of the horse the stall
// shows (owned horses first, ShiftHorseOp::g_arrHorseRealityID).
#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"
#include "engine/gui/GUITexture.hpp"
#include "engine/math/Math.hpp"
#include "engine/render/Material.hpp"
#include "ui/IStableView.hpp"

#include <array>
#include <vector>

namespace eng {
class MeshRenderer;
}

class CloneHorseInStable : public eng::Behaviour, public IStableView {
public:
    static constexpr int STALL_COUNT = 6;
    static constexpr float OFF_POS = 4.7f;
    static constexpr float kStallHorseScale = 0.75f;
    static constexpr const char* kHorsePrefab = "horseAiLatest";
    static inline eng::Handle<CloneHorseInStable> instance;

    eng::Vector3 horsePosOfFirst{3.14f, 0.02f, 6.24f};
    eng::Vector3 horseEuagle{0.0f, 296.6f, 0.0f};
    std::array<eng::MaterialPtr, STALL_COUNT> textureOfHorse; // the skins, by horse id
    std::array<eng::Handle<eng::GameObject>, STALL_COUNT> arrHorseInStable;
    eng::Handle<eng::GUITexture> guitextureTouchRangeOfHorseInStable;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Rebuilds the stall order and re-skins every stall.
    void MoveUnlockHorseDataToTop() override;
    void ShowStallHorse(int stall, bool show) override;

    // The one place a stall's horse model is made: the prefab, without its race parts.
    static eng::GameObject& CreateStallHorse(eng::Transform& parent, int stall);
    static eng::Vector3 StallPosition(const eng::Vector3& first, int stall);
    // The skin the model in `stall` wears now (none before the stable has dressed it).
    const eng::MaterialPtr& SkinOf(int stall) const;

private:
    // Every part of a stall's model drawn in the horse's coat.
    static std::vector<eng::Handle<eng::MeshRenderer>> CoatParts(eng::GameObject& horse);
    void Skin(int stall, int horseId);
    std::array<std::vector<eng::Handle<eng::MeshRenderer>>, STALL_COUNT> m_coatParts;
};
