#pragma once
// A clean engine and sound device, and a throw-away asset folder holding generated WAV files.
//
// The program asks OpenAL Soft for its null backend (NullDriver.cpp): a real device that mixes in real
// time without output, so sources really play here.
#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/WavFile.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/resources/Resources.hpp"

#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace audio_test {

// A sine tone of `seconds` at `rate`, in the given layout.
inline eng::PcmData Sine(float seconds, int rate = 22050, int channels = 1, int bits = 16,
                         float hz = 440.0f) {
    eng::PcmData pcm;
    pcm.channels = channels;
    pcm.bitsPerSample = bits;
    pcm.sampleRate = rate;
    const size_t frames = static_cast<size_t>(std::lround(seconds * rate));
    for (size_t i = 0; i < frames; ++i) {
        float v = std::sin(2.0f * 3.14159265f * hz * static_cast<float>(i) / static_cast<float>(rate));
        for (int c = 0; c < channels; ++c) {
            if (bits == 8) {
                pcm.bytes.push_back(static_cast<uint8_t>(128 + std::lround(100 * v)));
            } else {
                int16_t s = static_cast<int16_t>(std::lround(20000 * v));
                pcm.bytes.push_back(static_cast<uint8_t>(s & 0xFF));
                pcm.bytes.push_back(static_cast<uint8_t>((s >> 8) & 0xFF));
            }
        }
    }
    return pcm;
}

inline void Sleep(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Polls `done` until it holds or `ms` of wall time pass.
inline bool WaitFor(const std::function<bool()>& done, int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        Sleep(5);
    }
    return true;
}

class AudioFixture : public testing::Test {
protected:
    void SetUp() override {
        eng::ResetEngine();
        eng::AudioDevice::Reset();
        m_oldRoot = eng::Resources::Root();
        m_tmp = std::make_unique<testsupport::TempDir>("audio");
        m_dir = m_tmp->Dir();
        eng::Resources::SetRoot(m_dir.string());
    }
    void TearDown() override {
        eng::ResetEngine(); // sources go before the device
        eng::AudioDevice::Reset();
        eng::Resources::SetRoot(m_oldRoot);
        m_tmp.reset();
    }

    // Writes "<assets>/<relPath>" and returns its full path.
    std::string WriteBytes(const std::string& relPath, const std::vector<uint8_t>& bytes) const {
        std::filesystem::path p = m_dir / relPath;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream out(p, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return p.string();
    }
    std::string WriteWav(const std::string& relPath, const eng::PcmData& pcm) const {
        return WriteBytes(relPath, eng::WavFile::Encode(pcm));
    }
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            eng::SceneManager::Active().Step();
    }

    std::unique_ptr<testsupport::TempDir> m_tmp;
    std::filesystem::path m_dir;

private:
    std::string m_oldRoot;
};

} // namespace audio_test
