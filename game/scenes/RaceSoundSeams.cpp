#include "scenes/RaceSoundSeams.hpp"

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

namespace {
eng::AudioSource& HoofSourceOf(eng::GameObject& horse) {
    if (auto* source = horse.GetComponent<eng::AudioSource>()) return *source;
    return horse.AddComponent<eng::AudioSource>();
}
} // namespace

// The ground is grass: the course's water and sand slow the horse, and their splash and dust effects
// carry the ground's look; the sand and water hoof clips wait for the horse model to say where it runs.
void RaceSoundSeams::Play(eng::GameObject& horse, const horse_gait::HoofSound& sound) {
    if (!m_player) return;
    m_hooves[&horse].Play(HoofSourceOf(horse), sound.sound);
}

void RaceSoundSeams::Stop(eng::GameObject& horse) {
    auto it = m_hooves.find(&horse);
    if (it == m_hooves.end()) return;
    if (auto* source = horse.GetComponent<eng::AudioSource>()) it->second.Stop(*source);
    m_hooves.erase(it);
}
