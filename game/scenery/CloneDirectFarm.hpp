#pragma once
// The endless straight track: four 260-unit segments recycled round the player, the sky kept ahead,
// and one distance board that steps on every 500 units (11 boards: 500 m .. 5500 m).
//
// Each frame, with z the followed object's position: behind the start area (z < 0) only a backwards
// facing horse is turned to face the track; otherwise the board and the segments are placed for the
// distance d = z - fStartPos. On a small phone only the board's current texture is held.
#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Texture.hpp"
#include "scenery/SceneryRules.hpp"

#include <array>
#include <vector>

namespace eng {
class GameObject;
}

class CloneDirectFarm : public eng::Behaviour {
public:
    static constexpr float singleFarmLen = scenery::SINGLE_FARM_LEN;
    static constexpr float halfSingleFarmLen = scenery::HALF_SINGLE_FARM_LEN;
    static constexpr float fStartPos = scenery::START_POS;

    explicit CloneDirectFarm(bool smallPhone) : m_bSmallPhone(smallPhone) {}

    void Awake() override;
    void Start() override;
    void Update() override;

    eng::Handle<eng::Transform> tsPlayer;
    std::array<eng::Handle<eng::GameObject>, scenery::SEGMENT_COUNT> oNextPartFarm;
    eng::Handle<eng::GameObject> oSky;
    eng::Handle<eng::GameObject> oRoadSign;
    // The board's material (its texture shows the distance).
    eng::MaterialPtr matRoadSign;
    int SignIndexLast = -1;
    eng::TexturePtr textureRoadSign;
    std::vector<eng::TexturePtr> arrTextureRoadSign;
    eng::Vector3 vtRoadSign{0.0f};
    eng::Vector3 vtSkyPos{0.0f};
    eng::Vector3 vtPos{0.0f};
    int fLastOff = 0;

private:
    void FindPlayer();
    void PlaceSign(float d);
    void PlaceSegments(float d);

    bool m_bSmallPhone;
};
