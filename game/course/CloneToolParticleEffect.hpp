#pragma once
// The pickup and ground effects of a race, one copy of each per horse: the coin, power and speed
// sparkles a pickup shows where it was taken, and the water splash and sand dust a horse raises.
//
// Design: one per race scene, published in `instance` while it lives; the race scene's horse hooks
// (CHorseHooks) pass the horse model's splash and dust requests on to it.
// Copies are made once when the scene is created and only moved and switched on and off afterwards.
// On a small phone no copies are made and every request does nothing.
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

#include <array>
#include <string>
#include <vector>

class CloneToolParticleEffect : public eng::Behaviour {
public:
    enum EuEffect : int { enum_coin = 0, enum_power, enum_speed, enum_splash, enum_dust, EFFECT_COUNT };
    static constexpr std::array<const char*, EFFECT_COUNT> TEMPLATE_NAMES = {
        "GainCoinEffect", "GainPowerEffect", "GainSpeedEffect", "splash", "dust"};
    static constexpr const char* TEMPLATE_PATH = "Scene/Particle/";
    static constexpr const char* PARENT_NAME = "ParticleParent";

    static inline eng::Handle<CloneToolParticleEffect> instance;

    std::vector<eng::Handle<eng::GameObject>> arrParticleCoin;
    std::vector<eng::Handle<eng::GameObject>> arrParticlePower;
    std::vector<eng::Handle<eng::GameObject>> arrParticleSpeed;
    std::vector<eng::Handle<eng::GameObject>> arrParticleSplash;
    std::vector<eng::Handle<eng::GameObject>> arrParticleDust;
    bool bEnableParticleEffect = true;
    // Copies of each effect: one per horse of this race.
    int nCount = 0;

    void Awake() override;
    void OnDestroy() override;

    void SetParticleCoinPos(int id, const eng::Vector3& pos) { Show(arrParticleCoin, id, pos); }
    void SetParticlePowerPos(int id, const eng::Vector3& pos) { Show(arrParticlePower, id, pos); }
    void SetParticleSpeedPos(int id, const eng::Vector3& pos) { Show(arrParticleSpeed, id, pos); }
    void SetParticleSplashPos(int id, const eng::Vector3& pos) { Show(arrParticleSplash, id, OnGround(pos)); }
    void SetParticleDustPos(int id, const eng::Vector3& pos) { Show(arrParticleDust, id, OnGround(pos)); }
    void ReSetParticleCoinPos(int id) { Hide(arrParticleCoin, id); }
    void ReSetParticlePowerPos(int id) { Hide(arrParticlePower, id); }
    void ReSetParticleSpeedPos(int id) { Hide(arrParticleSpeed, id); }
    void ReSetParticleSplashPos(int id) { Hide(arrParticleSplash, id); }
    void ReSetParticleDustPos(int id) { Hide(arrParticleDust, id); }

    static void Reset() { instance.reset(); }

private:
    std::vector<eng::Handle<eng::GameObject>>& Copies(int effect);
    void Show(std::vector<eng::Handle<eng::GameObject>>& copies, int id, const eng::Vector3& pos);
    void Hide(std::vector<eng::Handle<eng::GameObject>>& copies, int id);
    eng::GameObject* CopyOf(std::vector<eng::Handle<eng::GameObject>>& copies, int id) const;
    static eng::Vector3 OnGround(const eng::Vector3& p) { return {p.x, 0.0f, p.z}; }
};
