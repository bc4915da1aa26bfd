/*
 * Passes race and course sound requests on to the scene's player, testing the handle on each call.
 */
#include "audio/CGameScenceAudioSeams.hpp"

#include "audio/CRacingHorseAudioClip.hpp"

// The clip is a static of another class, but it is handed out only while the player exists.
eng::AudioClipPtr CGameScenceAudioSeams::HorseRunClip() {
    return m_player ? CRacingHorseAudioClip::apHorseRun : nullptr;
}

void CGameScenceAudioSeams::PlayGoSound() {
    if (m_player) m_player->PlaySound(EuAudioType::enum_type_go);
}

void CGameScenceAudioSeams::PlayPlayerCheer() {
    if (m_player) m_player->PlaySound(EuAudioType::enum_type_player_cheer);
}

// The course's sounds carry the numbers of the game's sound types.
void CGameScenceAudioSeams::PlaySound(EuCourseSound sound) {
    if (m_player) m_player->PlaySound(static_cast<EuAudioType>(static_cast<int>(sound)));
}
