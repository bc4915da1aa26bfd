#pragma once
// The menu scene's sound player: buttons, pages, coins, upgrades, the stable horse and the menu music.
#include "audio/CAudio.hpp"

class CUIScenceAudio : public CAudio {
public:
    // Seconds the menu music waits while the host still shows its loading screen.
    static constexpr float MUSIC_DELAY_WHILE_LOADING = 5.0f;

    static inline eng::Handle<CUIScenceAudio> instance;

    eng::Handle<eng::GameObject> oBtnWood, oBtnUpdateEquipSuccess, oBtnTurnPage, oHorseSneeze, oHorseShake,
        oBackgroundUI, oHorseEasy;
    eng::AudioClipPtr apBtnWood, apUpdateEquipSuccess, apTurnPage, apHorseSneeze, apHorseShake,
        apBackgroundUI, apHorseEasy, apScream2;

    CUIScenceAudio();
    void Awake() override;
    void OnDestroy() override;

    void LoadAudioSource() override;
    void PlaySound(EuAudioType type) override;
    void StopSound(EuAudioType type) override;

    // Every clip file this player loads.
    static std::vector<std::string> ClipPaths();

protected:
    void Silence(bool music) override;

private:
    void PlayBackgroundMusic();
};
