#include "engine/audio/AudioClip.hpp"

#include "engine/audio/AudioDevice.hpp"
#include "engine/resources/Resources.hpp"

#include <AL/al.h>

#include <filesystem>
#include <unordered_map>

namespace eng {
namespace {

std::unordered_map<std::string, std::weak_ptr<AudioClip>>& Cache() {
    static std::unordered_map<std::string, std::weak_ptr<AudioClip>> cache;
    return cache;
}

ALenum AlFormat(const PcmData& pcm) {
    if (pcm.channels == 1) return pcm.bitsPerSample == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
    return pcm.bitsPerSample == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
}

std::string WithWavExtension(const std::string& path) {
    return std::filesystem::path(path).has_extension() ? path : path + ".wav";
}

} // namespace

AudioClip::AudioClip(const std::string& name, const PcmData& pcm)
    : m_name(name), m_length(pcm.seconds()), m_frequency(pcm.sampleRate), m_channels(pcm.channels),
      m_frames(pcm.frames()) {
    bool supported = (pcm.channels == 1 || pcm.channels == 2) &&
                     (pcm.bitsPerSample == 8 || pcm.bitsPerSample == 16) && pcm.sampleRate > 0;
    if (!supported || m_frames == 0 || pcm.bytes.size() % pcm.bytesPerFrame() != 0)
        throw ResourceError(name + ": unsupported or empty sound data");
    if (!AudioDevice::available()) return;
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    if (alGetError() != AL_NO_ERROR) return; // out of buffers: this clip stays silent
    alBufferData(id, AlFormat(pcm), pcm.bytes.data(), static_cast<ALsizei>(pcm.bytes.size()), pcm.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &id);
        return;
    }
    m_buffer = id;
    m_generation = AudioDevice::generation();
}

AudioClip::~AudioClip() {
    if (m_buffer && m_generation == AudioDevice::generation()) {
        ALuint id = m_buffer;
        alDeleteBuffers(1, &id);
    }
}

unsigned AudioClip::buffer() const {
    return m_generation == AudioDevice::generation() ? m_buffer : 0;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& resourcePath) {
    auto& cache = Cache();
    auto it = cache.find(resourcePath);
    if (it != cache.end())
        if (auto clip = it->second.lock()) return clip;
    const std::string file = WithWavExtension(resourcePath);
    if (!Resources::Exists(file))
        throw ResourceError("missing sound \"" + resourcePath + "\" (" + Resources::FullPath(file) + ")");
    PcmData pcm;
    try {
        pcm = WavFile::Read(Resources::FullPath(file));
    } catch (const ResourceError& e) {
        throw ResourceError("sound \"" + resourcePath + "\": " + e.what());
    }
    auto clip = std::make_shared<AudioClip>(resourcePath, pcm);
    cache[resourcePath] = clip;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& filePath) {
    return std::make_shared<AudioClip>(filePath, WavFile::Read(filePath));
}

std::shared_ptr<AudioClip> AudioClip::FromPcm(const std::string& name, const PcmData& pcm) {
    return std::make_shared<AudioClip>(name, pcm);
}

bool AudioClip::IsCached(const std::string& resourcePath) {
    auto it = Cache().find(resourcePath);
    return it != Cache().end() && !it->second.expired();
}

void AudioClip::ClearCache() {
    Cache().clear();
}

} // namespace eng
