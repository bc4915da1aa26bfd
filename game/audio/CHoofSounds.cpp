#include "audio/CHoofSounds.hpp"

#include "common/CGameObjectLayer.hpp"

#include "engine/core/GameObject.hpp"

#include <algorithm>

namespace {

struct LayerGround {
    int layer;
    EuHorseGround ground;
};
// Water first: in both at once, the splash is what the rider hears.
constexpr LayerGround kGrounds[] = {
    {CGameObjectLayer::GAME_LAYER_WATER_TRIGGER_RANGE, EuHorseGround::enum_ground_water},
    {CGameObjectLayer::GAME_LAYER_SAND_TRIGGER_RANGE, EuHorseGround::enum_ground_sand},
};

} // namespace

eng::AudioSource& CHoofSounds::Source() {
    if (eng::AudioSource* s = m_source.get()) return *s;
    eng::AudioSource* s = gameObject().GetComponent<eng::AudioSource>();
    if (!s) {
        s = &gameObject().AddComponent<eng::AudioSource>();
        s->SetPlayOnAwake(false);
    }
    m_source = eng::Handle<eng::AudioSource>(s);
    return *s;
}

void CHoofSounds::Play(EuHorseSound sound) {
    m_gait = sound;
    m_follower.Play(Source(), sound, ground());
}

void CHoofSounds::Stop() {
    m_gait = EuHorseSound::enum_horse_default;
    m_follower.Stop(Source());
}

EuHorseGround CHoofSounds::ground() const {
    for (const LayerGround& g : kGrounds)
        if (std::any_of(m_touching.begin(), m_touching.end(),
                        [&](const Touch& t) { return t.ground == g.ground; }))
            return g.ground;
    return EuHorseGround::enum_ground_grass;
}

void CHoofSounds::LateUpdate() {
    // The "easy" sound is a one-off of the race's player, not a loop to carry onto another ground.
    if (m_gait == EuHorseSound::enum_horse_default || m_gait == EuHorseSound::enum_horse_easy) return;
    // Cheap when nothing changed: the follower starts a clip only on a change of gait or ground, and
    // stops the source when the sound switch is off.
    m_follower.Play(Source(), m_gait, ground());
}

void CHoofSounds::OnContactBegin(const eng::Contact& contact) {
    if (!contact.other) return;
    const int layer = contact.otherLayer();
    for (const LayerGround& g : kGrounds)
        if (g.layer == layer) m_touching.push_back({contact.otherCollider, g.ground});
}

void CHoofSounds::OnContactEnd(const eng::Contact& contact) {
    // By collider, not by layer: an end may come while the other object is going away.
    auto it = std::find_if(m_touching.begin(), m_touching.end(),
                           [&](const Touch& t) { return t.collider == contact.otherCollider; });
    if (it != m_touching.end()) m_touching.erase(it);
}
