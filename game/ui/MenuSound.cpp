/*
 * Sends every sound through Play or Stop, which look up the current player on each call, so no
 * pointer to an old scene's player is kept.
 */
#include "ui/MenuSound.hpp"

#include "audio/CUIScenceAudio.hpp"

namespace menu_sound {

void Play(EuAudioType type) {
    if (CUIScenceAudio* player = CUIScenceAudio::instance.get()) player->PlaySound(type);
}

void Stop(EuAudioType type) {
    if (CUIScenceAudio* player = CUIScenceAudio::instance.get()) player->StopSound(type);
}

void Button() {
    Play(EuAudioType::enum_type_btn_stone);
}

void TurnPage() {
    Play(EuAudioType::enum_type_turn_page);
}

} // namespace menu_sound
