#pragma once
// The base of the two scene sound players (menu: CUIScenceAudio, race: CGameScenceAudio). A player
// plays a sound named by EuAudioType on a fixed source (a child object with an AudioSource); sounds
// that share a source cut each other off. Effects obey the sound switch and music the music switch of
// the saved settings (game::Services().fileData.bSound, bMusic), and switching either off silences what plays
// at once.
//
// Design: a player is three tables (SoundTable.hpp) and the rules here that walk them. A source the
// scene did not set is made as a child named after the field, so a player dropped into any scene is
// complete. A clip file that is missing or damaged is reported on stderr and leaves that clip empty:
// its sounds stay silent and the game goes on.
#include "audio/EuAudioType.hpp"
#include "audio/SoundTable.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "services/GameServices.hpp"

#include <span>
#include <string>
#include <vector>

class CAudio : public eng::Behaviour {
public:
    eng::Handle<eng::GameObject> oBtnStone;
    eng::Handle<eng::GameObject> oGainCoin;
    eng::AudioClipPtr apBtnStone;
    eng::AudioClipPtr apGainCoin;

    virtual void LoadAudioSource() {}
    virtual void PlaySound(EuAudioType /*type*/) {}
    virtual void StopSound(EuAudioType /*type*/) {}

    // Loads apBtnStone and apGainCoin, then the player's own clips (LoadAudioSource).
    void SetAudioSource();
    // On obj's audio source: volume, stop, clip, loop, play. No source or no clip: nothing plays.
    static void PlayClip(eng::GameObject* obj, const eng::AudioClipPtr& ap, bool bLoop, float volume);

    // Watches the two switches and silences effects or music the frame one goes off.
    void Update() override;

    // The clip files of the base (both players load them).
    static std::vector<std::string> BaseClipPaths();
    // A missing or damaged file: one line on stderr, an empty clip.
    static eng::AudioClipPtr LoadClip(const std::string& path);

protected:
    static eng::AudioSource* SourceOf(const eng::Handle<eng::GameObject>& obj);

    // Stops the sources of effects (music false) or of music (music true).
    virtual void Silence(bool /*music*/) {}

    template <class P> void MakeSources(std::span<const SourceRow<P>> rows);
    template <class P> void LoadClips(std::span<const ClipRow<P>> rows);
    template <class P> void PlayFrom(std::span<const SoundRow<P>> rows, EuAudioType type);
    template <class P> void StopFrom(std::span<const SoundRow<P>> rows, EuAudioType type);
    template <class P> void SilenceFrom(std::span<const SoundRow<P>> rows, bool music);
    template <class P> static std::vector<std::string> PathsOf(std::span<const ClipRow<P>> rows);

private:
    static bool SoundOn();
    static bool MusicOn();
    void MakeSource(eng::Handle<eng::GameObject>& slot, const char* name);

    bool m_bSoundWas = true;
    bool m_bMusicWas = true;
};

template <class P> void CAudio::MakeSources(std::span<const SourceRow<P>> rows) {
    P& self = static_cast<P&>(*this);
    for (const SourceRow<P>& row : rows)
        MakeSource(self.*row.source, row.name);
}

template <class P> void CAudio::LoadClips(std::span<const ClipRow<P>> rows) {
    P& self = static_cast<P&>(*this);
    for (const ClipRow<P>& row : rows)
        self.*row.clip = LoadClip(row.path);
}

template <class P> void CAudio::PlayFrom(std::span<const SoundRow<P>> rows, EuAudioType type) {
    P& self = static_cast<P&>(*this);
    const SoundRow<P>* row = FindSound(rows, type);
    if (!row || !(row->music ? MusicOn() : SoundOn())) return;
    eng::AudioSource* source = SourceOf(self.*row->source);
    if (!source) return;
    if (row->skipWhilePlaying && source->isPlaying()) return;
    source->SetPitch(row->pitch);
    PlayClip(&source->gameObject(), self.*row->clip, row->loop, row->volume);
}

template <class P> void CAudio::StopFrom(std::span<const SoundRow<P>> rows, EuAudioType type) {
    P& self = static_cast<P&>(*this);
    const SoundRow<P>* row = FindSound(rows, type);
    if (!row || !row->stoppable) return;
    if (eng::AudioSource* source = SourceOf(self.*row->source)) source->Stop();
}

template <class P> void CAudio::SilenceFrom(std::span<const SoundRow<P>> rows, bool music) {
    P& self = static_cast<P&>(*this);
    for (const SoundRow<P>& row : rows) {
        if (row.music != music) continue;
        // No player puts music and effects on one source, so stopping by kind is exact.
        if (eng::AudioSource* source = SourceOf(self.*row.source)) source->Stop();
    }
}

template <class P> std::vector<std::string> CAudio::PathsOf(std::span<const ClipRow<P>> rows) {
    std::vector<std::string> paths = BaseClipPaths();
    for (const ClipRow<P>& row : rows)
        paths.emplace_back(row.path);
    return paths;
}
