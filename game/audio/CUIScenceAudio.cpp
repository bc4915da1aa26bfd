/*
 * Drives the menu scene's audio from three constant tables: sources by child name, clips by path,
 * and sounds that pair the two. Awake builds the sources, publishes the shared instance and then
 * starts the music, while later play, stop and silence requests all go through kSounds.
 */
#include "audio/CUIScenceAudio.hpp"

#include "platform/Platform.hpp"

#include "engine/audio/AudioSource.hpp"
#include "services/GameServices.hpp"

#include <array>

namespace {

using P = CUIScenceAudio;
using T = EuAudioType;

// Nine sources serve ten sounds, because shake and look-up share one. Keep the array size equal to
// the row count: a size too large still compiles and leaves a trailing row of null pointers.
constexpr std::array<SourceRow<P>, 9> kSources{{
    {&P::oBtnStone, "oBtnStone"},
    {&P::oGainCoin, "oGainCoin"},
    {&P::oBtnWood, "oBtnWood"},
    {&P::oBtnUpdateEquipSuccess, "oBtnUpdateEquipSuccess"},
    {&P::oBtnTurnPage, "oBtnTurnPage"},
    {&P::oHorseSneeze, "oHorseSneeze"},
    {&P::oHorseShake, "oHorseShake"},
    {&P::oBackgroundUI, "oBackgroundUI"},
    {&P::oHorseEasy, "oHorseEasy"},
}};

// The stone button and coin clips that kSounds also uses are inherited members and get no path
// here.
constexpr std::array<ClipRow<P>, 8> kClips{{
    {&P::apBtnWood, "Audio/button2"},
    {&P::apUpdateEquipSuccess, "Audio/levelup"},
    {&P::apTurnPage, "Audio/page"},
    {&P::apHorseSneeze, "Audio/sneeze"},
    {&P::apHorseShake, "Audio/head"},
    {&P::apBackgroundUI, "Audio/ui_menu"},
    {&P::apHorseEasy, "Audio/scream"},
    {&P::apScream2, "Audio/scream2"},
}};

// type, source, clip, volume, loop, music, stoppable, skip while playing, pitch
constexpr std::array<SoundRow<P>, 10> kSounds{{
    {T::enum_type_btn_stone, &P::oBtnStone, &P::apBtnStone},
    {T::enum_type_btn_wood, &P::oBtnWood, &P::apBtnWood},
    {T::enum_type_update_equip_success, &P::oBtnUpdateEquipSuccess, &P::apUpdateEquipSuccess},
    {T::enum_type_turn_page, &P::oBtnTurnPage, &P::apTurnPage},
    {T::enum_type_gain_coin, &P::oGainCoin, &P::apGainCoin, 0.6f},
    // The sneeze is deeper than the clip and never restarts over itself.
    {T::enum_type_horse_sneeze, &P::oHorseSneeze, &P::apHorseSneeze, 0.8f, false, false, true, true, 0.85f},
    {T::enum_type_horse_shake, &P::oHorseShake, &P::apHorseShake, 1.0f, false, false, true},
    // Looking up shares the shake's source: the two cut each other off.
    {T::enum_type_horse_look_up, &P::oHorseShake, &P::apScream2},
    {T::enum_type_background_ui, &P::oBackgroundUI, &P::apBackgroundUI, 1.0f, true, true, true},
    {T::enum_type_easy, &P::oHorseEasy, &P::apHorseEasy, 1.0f, false, false, true},
}};

} // namespace

CUIScenceAudio::CUIScenceAudio() {
    // This string must match the one Awake passes to Invoke, or the delayed start has no method to
    // run.
    RegisterMethod("PlayBackgroundMusic", [this] { PlayBackgroundMusic(); });
}

void CUIScenceAudio::Awake() {
    MakeSources<P>(kSources);
    SetAudioSource();
    // Published after the sources are made, so code arriving through instance does not meet a
    // half-built player.
    instance = eng::Handle<CUIScenceAudio>(this);
    // The flag is read once: if it is unset when Awake runs at 10 s, the music is due at 15 s,
    // even if loading ends sooner.
    if (game::Services().platform.bWaitFakeLoadingOver)
        PlayBackgroundMusic();
    else
        Invoke("PlayBackgroundMusic", MUSIC_DELAY_WHILE_LOADING);
}

void CUIScenceAudio::OnDestroy() {
    // A newer player may already have replaced the handle, and it must survive this one's
    // destruction.
    if (instance.get() == this) instance.reset();
}

void CUIScenceAudio::LoadAudioSource() {
    LoadClips<P>(kClips);
}

void CUIScenceAudio::PlaySound(EuAudioType type) {
    PlayFrom<P>(kSounds, type);
}

// Sneeze, shake, menu music and easy are the rows marked stoppable.
void CUIScenceAudio::StopSound(EuAudioType type) {
    StopFrom<P>(kSounds, type);
}

// The menu music is the one row flagged as music; the other nine follow the sound switch.
void CUIScenceAudio::Silence(bool music) {
    SilenceFrom<P>(kSounds, music);
}

std::vector<std::string> CUIScenceAudio::ClipPaths() {
    return PathsOf<P>(kClips);
}

void CUIScenceAudio::PlayBackgroundMusic() {
    PlaySound(EuAudioType::enum_type_background_ui);
}
