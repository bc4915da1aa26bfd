/*
 * Loads clips, starts them on child objects' audio sources and silences a kind of sound when its
 * saved switch goes off. The base clips load first, then the derived player's hook runs. The
 * per-frame check compares each switch with its value from the frame before, so silencing happens
 * once per change.
 */
#include "audio/CAudio.hpp"

#include "progress/CFileData.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Scene.hpp"
#include "engine/resources/Resources.hpp"
#include "services/GameServices.hpp"

#include <array>
#include <cstdio>

namespace {

constexpr std::array<ClipRow<CAudio>, 2> kBaseClips{{
    {&CAudio::apBtnStone, "Audio/button1"},
    {&CAudio::apGainCoin, "Audio/gold"},
}};

} // namespace

void CAudio::SetAudioSource() {
    LoadClips<CAudio>(kBaseClips);
    LoadAudioSource();
}

void CAudio::PlayClip(eng::GameObject* obj, const eng::AudioClipPtr& ap, bool bLoop, float volume) {
    eng::AudioSource* source = obj ? obj->GetComponent<eng::AudioSource>() : nullptr;
    if (!source) return;
    source->SetVolume(volume);
    // Stopping comes before the clip test, so an empty clip still cuts off what the source was
    // playing.
    source->Stop();
    source->SetClip(ap);
    source->SetLoop(bLoop);
    if (ap) source->Play();
}

void CAudio::Update() {
    const bool sound = SoundOn(), music = MusicOn();
    // Both remembered values start as true, so a scene entered with a switch off is silenced on
    // its first update.
    if (m_bSoundWas && !sound) Silence(false);
    if (m_bMusicWas && !music) Silence(true);
    m_bSoundWas = sound;
    m_bMusicWas = music;
}

std::vector<std::string> CAudio::BaseClipPaths() {
    std::vector<std::string> paths;
    for (const ClipRow<CAudio>& row : kBaseClips)
        paths.emplace_back(row.path);
    return paths;
}

eng::AudioClipPtr CAudio::LoadClip(const std::string& path) {
    try {
        return eng::AudioClip::Load(path);
    } catch (const eng::ResourceError& e) {
        std::fprintf(stderr, "sound: %s (it stays silent)\n", e.what());
        return nullptr;
    }
}

eng::AudioSource* CAudio::SourceOf(const eng::Handle<eng::GameObject>& obj) {
    return obj ? obj->GetComponent<eng::AudioSource>() : nullptr;
}

bool CAudio::SoundOn() {
    return game::Services().fileData.bSound;
}

bool CAudio::MusicOn() {
    return game::Services().fileData.bMusic;
}

void CAudio::MakeSource(eng::Handle<eng::GameObject>& slot, const char* name) {
    // A source the scene has already set is kept, which also makes a repeated call harmless.
    if (slot) return;
    eng::GameObject& obj = scene().CreateObject(name);
    obj.transform().SetParent(&transform(), false);
    obj.AddComponent<eng::AudioSource>().SetPlayOnAwake(false);
    slot = eng::Handle<eng::GameObject>(&obj);
}
