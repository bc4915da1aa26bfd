#include "course/CCoin.hpp"

#include "course/CloneToolParticleEffect.hpp"
#include "engine/core/Time.hpp"
#include "horse/IRacePlayer.hpp"

#include <cmath>

namespace {
// Whole thousandths, toward zero.
float Thousandths(float v) {
    return std::trunc(v * 1000.0f) / 1000.0f;
}
} // namespace

void CCoin::Update() {
    BaseEquipment::Update();
    if (!bFlyToPlayer) return;
    if (const IRacePlayer* player = IRacePlayer::m_oInstance.get())
        FlyTowards(player->transform().position());
}

void CCoin::FlyTowards(const eng::Vector3& playerPos) {
    const eng::Vector3 p = transform().position();
    vtPlayerPos = eng::Vector3(playerPos.x, p.y, playerPos.z);
    vtFlyDirection = vtPlayerPos - p;
    const float d2 = vtFlyDirection.x * vtFlyDirection.x + vtFlyDirection.z * vtFlyDirection.z;
    speed = FLY_SPEED - d2 / FLY_SLOWDOWN;
    if (speed <= 0.0f) {
        // The player has run out of the magnet's reach (d2 >= 150): the pull ends here. Pulling on with
        // a negative speed would throw the coin away from the player ever faster, off to infinity.
        bFlyToPlayer = false;
        return;
    }
    tmp = Thousandths(speed * eng::Time::deltaTime());
    step = tmp;
    const eng::Vector3 move(Thousandths(vtFlyDirection.x * step), vtFlyDirection.y * step,
                            Thousandths(vtFlyDirection.z * step));
    transform().SetPosition(p + move);
}

void CCoin::OnTouch(eng::GameObject& body) {
    DealCollision(body, ENUM_SKILL::enum_Coin);
    bFlyToPlayer = false;
    PlayForPlayer(body, EuCourseSound::enum_type_gain_coin);
    SwitchOffOnRewardLevel(REWARD_OFF_TIME_COIN);
}

void CCoin::ShowParticle(int id, const eng::Vector3& pos) {
    if (CloneToolParticleEffect* fx = CloneToolParticleEffect::instance.get())
        fx->SetParticleCoinPos(id, pos);
}

void CCoin::HideParticle(int id) {
    if (CloneToolParticleEffect* fx = CloneToolParticleEffect::instance.get()) fx->ReSetParticleCoinPos(id);
}
