#include "scenes/RaceSoundSeams.hpp"

#include "audio/CHoofSounds.hpp"
#include "audio/CRacingHorseAudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"

eng::AudioClipPtr RaceSoundSeams::HorseRunClip() {
    return m_player ? CRacingHorseAudioClip::apHorseRun : nullptr;
}

void RaceSoundSeams::PlayGoSound() {
    if (m_player) m_player->PlaySound(EuAudioType::enum_type_go);
}

void RaceSoundSeams::PlayPlayerCheer() {
    if (m_player) m_player->PlaySound(EuAudioType::enum_type_player_cheer);
}

void RaceSoundSeams::PlaySkillSound() {
    if (m_player) m_player->PlaySound(EuAudioType::enum_type_skill);
}

void RaceSoundSeams::PlayPerfectJumpSound() {
    if (m_player) m_player->PlaySound(EuAudioType::enum_type_update_equip_success);
}

void RaceSoundSeams::PlayReadySound() {
    if (m_player) m_player->PlaySound(EuAudioType::enum_type_ready_data);
}

// The course's sounds carry the numbers of the game's sound types.
void RaceSoundSeams::PlaySound(EuCourseSound sound) {
    if (m_player) m_player->PlaySound(static_cast<EuAudioType>(static_cast<int>(sound)));
}

void RaceSoundSeams::PlayWind() {
    if (m_player) m_player->PlaySound(EuAudioType::enum_type_wind);
}

void RaceSoundSeams::StopWind() {
    if (m_player) m_player->StopSound(EuAudioType::enum_type_wind);
}

// The hooves play on the horse's own source, on the ground its body touches; the component that
// follows both is added to the horse on its first step.
void RaceSoundSeams::Play(eng::GameObject& horse, const horse_gait::HoofSound& sound) {
    if (!m_player) return;
    CHoofSounds* hooves = horse.GetComponent<CHoofSounds>();
    if (!hooves) hooves = &horse.AddComponent<CHoofSounds>();
    hooves->Play(sound.sound);
}

void RaceSoundSeams::Stop(eng::GameObject& horse) {
    if (auto* hooves = horse.GetComponent<CHoofSounds>()) hooves->Stop();
}
