#include "audio/CHorseHoofSound.hpp"

#include "audio/CGameScenceAudio.hpp"
#include "audio/CRacingHorseAudioClip.hpp"
#include "progress/CFileData.hpp"

#include "engine/audio/AudioSource.hpp"
#include "services/GameServices.hpp"

void CHorseHoofSound::Play(eng::AudioSource& source, EuHorseSound sound, EuHorseGround ground) {
    if (!game::Services().fileData.bSound) {
        Stop(source);
        return;
    }
    if (sound == m_lastPlaySound && ground == m_lastGround) return;
    // A jump keeps the ground it took off from: its clip carries the landing, and restarting it over a
    // pit would play the take-off twice. The gait after it starts on the new ground.
    if (sound == m_lastPlaySound && sound == EuHorseSound::enum_horse_jump) return;
    m_lastPlaySound = sound;
    m_lastGround = ground;
    source.Stop();
    if (sound == EuHorseSound::enum_horse_easy) {
        if (CGameScenceAudio::m_oInstance)
            CGameScenceAudio::m_oInstance->PlaySound(EuAudioType::enum_type_easy);
        return;
    }
    const CRacingHorseAudioClip::GaitSound* gait = CRacingHorseAudioClip::FindGait(sound);
    if (!gait) return;
    source.SetPitch(gait->pitch);
    source.SetVolume(gait->volume);
    source.SetLoop(gait->loop);
    source.SetClip(CRacingHorseAudioClip::GaitClip(sound, ground));
    if (source.clip()) source.Play();
}

void CHorseHoofSound::Stop(eng::AudioSource& source) {
    source.Stop();
    m_lastPlaySound = EuHorseSound::enum_horse_default;
}
