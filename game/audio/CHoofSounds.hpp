#pragma once
// The hoof sounds of one horse on the ground under it, as a component of the horse's body: the gait the
// animation asked for last, played on the horse's own audio source on the ground its body touches
// (water while it touches a water range, else sand while it touches a sand range, else grass).
//
// The animation asks only when the gait changes; the ground and the sound switch can change in
// between, so the component looks at both after every frame's updates and plays the held gait again
// when either changed: into a pit and out of it, or sound switched off (silence at once) and on again
// (the gait comes back where it stands).
//
// Contacts are counted per touching collider rather than by a flag, so a horse leaving one pit while
// still in an overlapping one keeps that ground, and a range taken back to the course pool (its end is
// reported as it goes) lets go of the ground.
#include "audio/CHorseHoofSound.hpp"
#include "common/EuHorseSound.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Behaviour.hpp"

#include <vector>

class CHoofSounds : public eng::Behaviour {
public:
    // The gait sound the horse's legs ask for now (enum_horse_easy plays the race's "easy" sound).
    void Play(EuHorseSound sound);
    // Pause or an unseen horse: silence until the next Play.
    void Stop();

    EuHorseGround ground() const;
    const CHorseHoofSound& follower() const { return m_follower; }

    // Room for every water and sand range a horse may stand in at once: a contact in a race frame
    // grows nothing.
    CHoofSounds() { m_touching.reserve(16); }

    void LateUpdate() override;
    void OnContactBegin(const eng::Contact& contact) override;
    void OnContactEnd(const eng::Contact& contact) override;

private:
    eng::AudioSource& Source();

    struct Touch {
        const eng::Component* collider;
        EuHorseGround ground;
    };
    std::vector<Touch> m_touching;
    CHorseHoofSound m_follower;
    EuHorseSound m_gait = EuHorseSound::enum_horse_default;
    eng::Handle<eng::AudioSource> m_source;
};
