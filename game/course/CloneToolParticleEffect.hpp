#pragma once
// The pickup and ground effects of a race, one copy of each per horse: the coin, power and speed
// sparkles a pickup shows where it was taken, and the water splash and sand dust a horse raises.
//
// Design: one per race scene, published in `instance` while it lives; the race scene's horse hooks
// (CHorseHooks) pass the horse model's splash and dust requests on to it.
// Copies are made once when the scene is created and only moved and switched on and off afterwards;
// the particle systems of each copy are listed then too, so that showing one in a race frame (every
// pickup taken, every splash) looks nothing up and allocates nothing.
// On a small phone no copies are made and every request does nothing.
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

#include <array>
#include <string>
#include <vector>

namespace eng {
class ParticleSystem;
}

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

    void SetParticleCoinPos(int id, const eng::Vector3& pos) { Show(enum_coin, id, pos); }
    void SetParticlePowerPos(int id, const eng::Vector3& pos) { Show(enum_power, id, pos); }
    void SetParticleSpeedPos(int id, const eng::Vector3& pos) { Show(enum_speed, id, pos); }
    void SetParticleSplashPos(int id, const eng::Vector3& pos) { Show(enum_splash, id, OnGround(pos)); }
    void SetParticleDustPos(int id, const eng::Vector3& pos) { Show(enum_dust, id, OnGround(pos)); }
    void ReSetParticleCoinPos(int id) { Hide(enum_coin, id); }
    void ReSetParticlePowerPos(int id) { Hide(enum_power, id); }
    void ReSetParticleSpeedPos(int id) { Hide(enum_speed, id); }
    void ReSetParticleSplashPos(int id) { Hide(enum_splash, id); }
    void ReSetParticleDustPos(int id) { Hide(enum_dust, id); }

    static void Reset() { instance.reset(); }

private:
    using Systems = std::vector<eng::Handle<eng::ParticleSystem>>;
    std::vector<eng::Handle<eng::GameObject>>& Copies(int effect);
    void Show(int effect, int id, const eng::Vector3& pos);
    void Hide(int effect, int id);
    eng::GameObject* CopyOf(int effect, int id);

    // By effect, then by copy: the copy's particle systems, children included.
    std::array<std::vector<Systems>, EFFECT_COUNT> m_systems;
    static eng::Vector3 OnGround(const eng::Vector3& p) { return {p.x, 0.0f, p.z}; }
};
