#pragma once
// The sound players on a real OpenAL device (OpenAL Soft's null backend, NullDriver.cpp), so sources
// really play, loop and stop, with the shipped clips under assets/Audio.
#include "GameState.hpp"
#include "audio/CGameScenceAudio.hpp"
#include "audio/CUIScenceAudio.hpp"
#include "progress/CFileData.hpp"

#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "services/GameServices.hpp"

#include "engine/core/SceneManager.hpp"
#include "scenes/RaceSeams.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace audio_test {

// Polls `done` until it holds or `ms` of wall time pass (the device mixes in real time).
inline bool WaitFor(const std::function<bool()>& done, int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class AudioPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        eng::ResetEngine();
        eng::AudioDevice::Reset();
        ResetGameState();
        ASSERT_TRUE(eng::AudioDevice::available()) << "the null sound device should open";
        game::Services().fileData.bSound = true;
        game::Services().fileData.bMusic = true;
    }
    void TearDown() override {
        eng::ResetEngine(); // sources go before the device
        ResetGameState();
        eng::AudioDevice::Reset();
    }

    // The race scene's own sound wiring: the player and every seam it answers, the horse hooks too.
    static CGameScenceAudio& MakeRacePlayer() {
        race_seams::RegisterRaceSounds(eng::SceneManager::Active());
        race_seams::RegisterHorseHooks(eng::SceneManager::Active());
        return *CGameScenceAudio::m_oInstance.get();
    }
    static CUIScenceAudio& MakeMenuPlayer() {
        return eng::GameObject::Create("UIScenceAudio").AddComponent<CUIScenceAudio>();
    }

    // The audio source on the player's child `name` (the field that carries it).
    static eng::AudioSource* Source(const eng::Behaviour& player, const std::string& name) {
        eng::Transform* child = player.transform().Find(name);
        return child ? child->gameObject().GetComponent<eng::AudioSource>() : nullptr;
    }
    static std::string ClipOf(const eng::AudioSource* source) {
        return source && source->clip() ? source->clip()->name() : "";
    }
    // Names of the player's sources that are playing now.
    static std::vector<std::string> Playing(const eng::Behaviour& player) {
        std::vector<std::string> names;
        for (eng::Transform* child : player.transform().children())
            if (auto* s = child->gameObject().GetComponent<eng::AudioSource>(); s && s->isPlaying())
                names.push_back(child->gameObject().name());
        return names;
    }
    static void StopAll(const eng::Behaviour& player) {
        for (eng::Transform* child : player.transform().children())
            if (auto* s = child->gameObject().GetComponent<eng::AudioSource>()) s->Stop();
    }
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            eng::SceneManager::Active().Step();
    }
};

} // namespace audio_test
