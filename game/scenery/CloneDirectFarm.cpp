/*
 * Makes a straight track seem endless by moving a fixed set of objects along z. Update turns the
 * player's z into a distance, from which PlaceSign picks the board's texture and place and
 * PlaceSegments shifts sky and segments. Start saves the positions of sky and board first, because
 * later moves replace only z and reuse the stored x and y.
 */
#include "scenery/CloneDirectFarm.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Textures.hpp"
#include "horse/IRacePlayer.hpp"

namespace {
// A horse whose local yaw lies strictly between these faces back down the track.
constexpr float kBackwardsFrom = 90.0f;
constexpr float kBackwardsTo = 270.0f;
} // namespace

void CloneDirectFarm::Awake() {
    // Small phones leave arrTextureRoadSign empty; PlaceSign then loads each texture when its turn
    // comes.
    if (m_bSmallPhone) return;
    for (int s = 0; s < scenery::SIGN_COUNT; ++s)
        arrTextureRoadSign.push_back(eng::Textures::Load(scenery::RoadSignTexturePath(s)));
}

void CloneDirectFarm::Start() {
    if (eng::GameObject* sky = oSky.get()) vtSkyPos = sky->transform().position();
    if (eng::GameObject* sign = oRoadSign.get()) vtRoadSign = sign->transform().position();
    FindPlayer();
}

void CloneDirectFarm::FindPlayer() {
    // Update calls this every frame too, so a player created after Start is still found; one
    // already set is kept.
    if (tsPlayer) return;
    if (IRacePlayer* p = IRacePlayer::m_oInstance.get())
        tsPlayer = eng::Handle<eng::Transform>(&p->transform());
}

void CloneDirectFarm::Update() {
    FindPlayer();
    eng::Transform* player = tsPlayer.get();
    if (!player) return;
    const float z = player->position().z;
    if (z < 0.0f) {
        const float yaw = player->localEulerAngles().y;
        // Pitch and roll are cleared along with yaw; a yaw of exactly 90 or 270 is left alone.
        if (yaw > kBackwardsFrom && yaw < kBackwardsTo) player->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        return;
    }
    const float d = z - fStartPos;
    PlaceSign(d);
    PlaceSegments(d);
}

void CloneDirectFarm::PlaceSign(float d) {
    eng::GameObject* sign = oRoadSign.get();
    if (!sign) return;
    const int s = scenery::SignIndex(d);
    if (s > scenery::SIGN_COUNT - 1) {
        if (sign->activeSelf()) sign->SetActive(false);
        return;
    }
    // The texture is swapped only when the index changes, while the position below is set on each
    // call that reaches it.
    if (s != SignIndexLast) {
        SignIndexLast = s;
        if (m_bSmallPhone) {
            // One board texture at a time: let the last one go before painting the next.
            if (matRoadSign) matRoadSign->mainTexture = nullptr;
            textureRoadSign.reset();
            eng::Textures::UnloadUnused();
            textureRoadSign = eng::Textures::Load(scenery::RoadSignTexturePath(s));
        } else {
            textureRoadSign = arrTextureRoadSign[static_cast<size_t>(s)];
        }
        if (matRoadSign) matRoadSign->mainTexture = textureRoadSign;
    }
    vtRoadSign.z = scenery::SignZ(s);
    sign->transform().SetPosition(vtRoadSign);
}

void CloneDirectFarm::PlaceSegments(float d) {
    const int b = scenery::FarmBlock(d);
    // Nothing moves while the player stays within one block, and block 0 or below leaves the
    // segments where they are.
    if (b == fLastOff || b <= 0) return;
    fLastOff = b;
    if (eng::GameObject* sky = oSky.get()) {
        vtSkyPos.z = scenery::FarmSkyZ(b);
        sky->transform().SetPosition(vtSkyPos);
    }
    eng::GameObject* first = oNextPartFarm[1].get();
    if (!first) return;
    // Segment 1 lends its x and y to all the segments; only z is worked out per index.
    vtPos = first->transform().position();
    for (int i = 0; i < scenery::SEGMENT_COUNT; ++i)
        if (eng::GameObject* seg = oNextPartFarm[static_cast<size_t>(i)].get()) {
            vtPos.z = scenery::SegmentZ(b, i);
            seg->transform().SetPosition(vtPos);
        }
}
