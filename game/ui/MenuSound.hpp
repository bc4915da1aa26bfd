#pragma once
// The menu screens' button sounds: every click plays through the menu scene's sound player
// (CUIScenceAudio::instance), which obeys the sound switch. A screen shown with no player (a layout
// opened on its own) stays silent.
#include "audio/EuAudioType.hpp"

namespace menu_sound {

void Play(EuAudioType type);
void Stop(EuAudioType type);
// The stone button sound most buttons make.
void Button();
// The page-turn sound of the horse arrows and the level pages.
void TurnPage();

} // namespace menu_sound
