/*
 * Turns a resource path, a file path or samples in memory into a clip. Load tries a weak cache,
 * then resolves the extension and calls MakeClip, which picks the constructor: WAV samples go into
 * an OpenAL buffer, compressed bytes are kept for streaming, and without a device a compressed
 * clip keeps just its header figures. A buffer is stored with the device generation, which
 * buffer() and the destructor compare before using it. Bad data throws ResourceError, while an
 * OpenAL failure leaves a valid clip with no buffer.
 */
#include "engine/audio/AudioClip.hpp"

#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/SoundFile.hpp"
#include "engine/resources/Resources.hpp"

#include <AL/al.h>

#include <cctype>
#include <filesystem>
#include <unordered_map>

namespace eng {
namespace {

// Entries are weak, so the cache keeps no clip alive; an expired entry stays until Load overwrites
// it or ClearCache runs.
std::unordered_map<std::string, std::weak_ptr<AudioClip>>& Cache() {
    static std::unordered_map<std::string, std::weak_ptr<AudioClip>> cache;
    return cache;
}

// Expects the 1 or 2 channels and 8 or 16 bits that the constructor has checked; any other value
// would fall through to a 16-bit or stereo format.
ALenum AlFormat(const PcmData& pcm) {
    if (pcm.channels == 1) return pcm.bitsPerSample == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
    return pcm.bitsPerSample == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
}

// The file a resource path names: itself when it has an extension, else the first of these that exists
// (short effects ship as WAV, long music as Ogg Vorbis).
constexpr const char* kExtensions[] = {".wav", ".ogg"};

std::string ResolveFile(const std::string& path) {
    // Any dot suffix in the last path part counts: "Audio/v1.2" has the extension ".2" and is not
    // tried with ".wav".
    if (std::filesystem::path(path).has_extension()) return path;
    for (const char* ext : kExtensions)
        if (Resources::Exists(path + ext)) return path + ext;
    // Neither file exists; the WAV name is returned so that Load has a full path to put in its
    // error.
    return path + kExtensions[0];
}

bool IsWav(const std::string& filePath) {
    std::string ext = std::filesystem::path(filePath).extension().string();
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".wav";
}

// A compressed file is checked by its header and kept as it is: a silent device needs only its length,
// a real one streams it.
std::shared_ptr<AudioClip> MakeClip(const std::string& name, const std::string& filePath) {
    if (IsWav(filePath)) return std::make_shared<AudioClip>(name, WavFile::Read(filePath));
    auto bytes = std::make_shared<const std::vector<uint8_t>>(SoundFile::ReadBytes(filePath));
    // Throws on a bad header before any clip exists, with or without a device.
    const SoundFile::Info info = SoundFile::Probe(*bytes, filePath);
    if (!AudioDevice::available())
        return std::make_shared<AudioClip>(name, info.channels, info.sampleRate, info.frames);
    return std::make_shared<AudioClip>(name, std::move(bytes), info.channels, info.sampleRate, info.frames);
}

} // namespace

AudioClip::AudioClip(const std::string& name, const PcmData& pcm)
    : m_name(name), m_length(pcm.seconds()), m_frequency(pcm.sampleRate), m_channels(pcm.channels),
      m_frames(pcm.frames()) {
    bool supported = (pcm.channels == 1 || pcm.channels == 2) &&
                     (pcm.bitsPerSample == 8 || pcm.bitsPerSample == 16) && pcm.sampleRate > 0;
    // The modulo refuses a partial last frame: 16-bit stereo has 4 bytes per frame, so 10 bytes
    // are rejected.
    if (!supported || m_frames == 0 || pcm.bytes.size() % pcm.bytesPerFrame() != 0)
        throw ResourceError(name + ": unsupported or empty sound data");
    if (!AudioDevice::available()) return;
    // Clears an error left by earlier AL calls, which the checks below would otherwise take for
    // their own.
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    if (alGetError() != AL_NO_ERROR) return; // out of buffers: this clip stays silent
    alBufferData(id, AlFormat(pcm), pcm.bytes.data(), static_cast<ALsizei>(pcm.bytes.size()), pcm.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &id);
        return;
    }
    // Recorded after both AL calls succeeded, so a nonzero m_buffer always has its samples.
    m_buffer = id;
    m_generation = AudioDevice::generation();
}

// 44100 frames at 22050 Hz give 2 seconds; a frequency of 0 or less gives length 0 instead of a
// division by zero.
AudioClip::AudioClip(const std::string& name, int channels, int frequency, size_t frames)
    : m_name(name),
      m_length(frequency > 0 ? static_cast<float>(frames) / static_cast<float>(frequency) : 0.0f),
      m_frequency(frequency), m_channels(channels), m_frames(frames) {}

AudioClip::AudioClip(const std::string& name, std::shared_ptr<const std::vector<uint8_t>> encoded,
                     int channels, int frequency, size_t frames)
    : AudioClip(name, channels, frequency, frames) {
    if (m_frames == 0 || !encoded || encoded->empty())
        throw ResourceError(name + ": unsupported or empty sound data");
    m_encoded = std::move(encoded);
}

AudioClip::~AudioClip() {
    if (m_buffer && m_generation == AudioDevice::generation()) {
        ALuint id = m_buffer;
        alDeleteBuffers(1, &id);
    }
}

unsigned AudioClip::buffer() const {
    // A clip without a buffer keeps generation 0, which the device's counter, starting at 1, does
    // not match.
    return m_generation == AudioDevice::generation() ? m_buffer : 0;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& resourcePath) {
    // The key is the path as given, so "Audio/gold" and "Audio/gold.wav" are cached as separate
    // clips.
    auto& cache = Cache();
    auto it = cache.find(resourcePath);
    if (it != cache.end())
        if (auto clip = it->second.lock()) return clip;
    const std::string file = ResolveFile(resourcePath);
    if (!Resources::Exists(file))
        throw ResourceError("missing sound \"" + resourcePath + "\" (" + Resources::FullPath(file) + ")");
    std::shared_ptr<AudioClip> clip;
    try {
        clip = MakeClip(resourcePath, Resources::FullPath(file));
    } catch (const ResourceError& e) {
        throw ResourceError("sound \"" + resourcePath + "\": " + e.what());
    }
    // Reached after a successful load, so a failed path is tried again next time.
    cache[resourcePath] = clip;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& filePath) {
    return MakeClip(filePath, filePath);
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
