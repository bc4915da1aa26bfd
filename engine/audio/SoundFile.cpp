/*
 * Decodes sound files held in memory to 16-bit PCM through libsndfile. The callbacks at the top
 * present a byte vector as a file, and Decoder wraps one open handle over it. SoundFile uses a
 * short-lived Decoder to read the header (Probe) or the whole sound (Decode), while SoundStream
 * keeps one open and reads piece by piece. Channel count, sample rate and size are checked before
 * decoding starts, and bad input throws ResourceError with the file's name.
 */
#include "engine/audio/SoundFile.hpp"

#include "engine/resources/Resources.hpp"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {
namespace {

// libsndfile's virtual I/O over a block of memory.
struct Memory {
    // Not owned: the vector must outlive the decoder that reads through it.
    const std::vector<uint8_t>* bytes;
    sf_count_t pos = 0;
};

sf_count_t Length(void* user) {
    return static_cast<sf_count_t>(static_cast<Memory*>(user)->bytes->size());
}

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    Memory& m = *static_cast<Memory*>(user);
    const sf_count_t size = static_cast<sf_count_t>(m.bytes->size());
    sf_count_t to = offset;
    if (whence == SEEK_CUR) to = m.pos + offset;
    if (whence == SEEK_END) to = size + offset;
    // The end itself is a valid position, where reads return 0; anything outside fails and leaves
    // pos unchanged.
    if (to < 0 || to > size) return -1;
    m.pos = to;
    return m.pos;
}

sf_count_t ReadBytes(void* out, sf_count_t count, void* user) {
    Memory& m = *static_cast<Memory*>(user);
    const sf_count_t left = static_cast<sf_count_t>(m.bytes->size()) - m.pos;
    // A read past the end is cut short: with 10 bytes left, a request for 64 returns 10 and the
    // next one 0.
    const sf_count_t n = std::max<sf_count_t>(0, std::min(count, left));
    if (n > 0) std::memcpy(out, m.bytes->data() + m.pos, static_cast<size_t>(n));
    m.pos += n;
    return n;
}

// Fills the write slot of the callback table; the file is opened for reading only.
sf_count_t WriteBytes(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t Tell(void* user) {
    return static_cast<Memory*>(user)->pos;
}

constexpr sf_count_t kBlockFrames = 4096;

// Floats to 16-bit samples in host order (as PcmData keeps them), clamped, a non-number as silence.
void ToPcm16(const float* in, size_t n, uint8_t* out) {
    for (size_t i = 0; i < n; ++i) {
        const float v = std::isfinite(in[i]) ? std::clamp(in[i], -1.0f, 1.0f) : 0.0f;
        // 0.5 becomes 16383.5 and rounds to 16384; -1 becomes -32767, so -32768 is not produced.
        const auto sample = static_cast<int16_t>(std::lround(v * 32767.0f));
        // Copied bytewise because out is a byte buffer with no promised alignment for int16_t.
        std::memcpy(out + 2 * i, &sample, 2);
    }
}

class Decoder {
public:
    Decoder(const std::vector<uint8_t>& file, const std::string& name) : m_memory{&file}, m_name(name) {
        SF_VIRTUAL_IO io{Length, Seek, ReadBytes, WriteBytes, Tell};
        m_file = sf_open_virtual(&io, SFM_READ, &m_info, &m_memory);
        // With no handle to ask, a null argument makes libsndfile report why the open failed. The
        // destructor does not run after this throw, and there is no handle to close.
        if (!m_file) Fail(sf_strerror(nullptr));
    }
    ~Decoder() {
        if (m_file) sf_close(m_file);
    }
    // libsndfile holds the address of m_memory, so a copied Decoder would share a handle that
    // points into the first one.
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    SoundFile::Info Info() const {
        Check();
        return {m_info.channels, m_info.samplerate, static_cast<size_t>(m_info.frames)};
    }

    // A piece of at most `frames` frames from where the last one ended; empty at the end.
    size_t ReadPiece(std::vector<uint8_t>& out, size_t frames) {
        const size_t channels = static_cast<size_t>(m_info.channels);
        m_block.resize(frames * channels);
        const sf_count_t got = sf_readf_float(m_file, m_block.data(), static_cast<sf_count_t>(frames));
        // A read error and the end of the data both come back as 0 frames.
        const size_t n = got > 0 ? static_cast<size_t>(got) : 0;
        out.resize(n * channels * 2);
        ToPcm16(m_block.data(), n * channels, out.data());
        return n;
    }
    bool SeekTo(size_t frame) { return sf_seek(m_file, static_cast<sf_count_t>(frame), SEEK_SET) >= 0; }

    PcmData Run() {
        // Must come before the resize below, which trusts the header's frame and channel counts.
        Check();
        const size_t channels = static_cast<size_t>(m_info.channels);
        PcmData pcm;
        pcm.channels = m_info.channels;
        pcm.bitsPerSample = 16;
        pcm.sampleRate = m_info.samplerate;
        // Two bytes per sample: 44100 stereo frames take 176400 bytes.
        pcm.bytes.resize(static_cast<size_t>(m_info.frames) * channels * 2);
        std::vector<float> block(kBlockFrames * channels);
        size_t written = 0; // samples
        const size_t capacity = pcm.bytes.size() / 2;
        for (;;) {
            const sf_count_t got = sf_readf_float(m_file, block.data(), kBlockFrames);
            if (got <= 0) break;
            // Limits the copy to the space left, in case the decoder delivers more frames than the
            // header announced.
            const size_t n = std::min(static_cast<size_t>(got) * channels, capacity - written);
            ToPcm16(block.data(), n, pcm.bytes.data() + 2 * written);
            written += n;
            if (written == capacity) break;
        }
        // A stream that ends early (a cut file) keeps what could be decoded.
        pcm.bytes.resize((written - written % channels) * 2);
        // Stopping early is accepted, but an error reported by libsndfile discards what was
        // decoded and throws.
        if (sf_error(m_file) != SF_ERR_NO_ERROR) Fail(sf_strerror(m_file));
        if (pcm.bytes.empty()) Fail("no samples could be decoded");
        return pcm;
    }

private:
    void Check() const {
        if (m_info.channels != 1 && m_info.channels != 2)
            Fail(std::to_string(m_info.channels) + " channels (only mono or stereo)");
        if (m_info.samplerate <= 0 || m_info.samplerate > 384000)
            Fail("sample rate " + std::to_string(m_info.samplerate));
        if (m_info.frames <= 0) Fail("no samples");
        // The size is that of the 16-bit output, not of the file. Info runs this check too, so a
        // streamed clip is held to the same limit.
        if (static_cast<uint64_t>(m_info.frames) * static_cast<uint64_t>(m_info.channels) * 2 >
            SoundFile::kMaxDecodedBytes)
            Fail("too long to hold in memory");
    }

    [[noreturn]] void Fail(const std::string& what) const {
        throw ResourceError(m_name + ": bad sound file: " + what);
    }

    Memory m_memory;
    std::string m_name;
    std::vector<float> m_block;
    SF_INFO m_info{};
    SNDFILE* m_file = nullptr;
};

} // namespace

PcmData SoundFile::Decode(const std::vector<uint8_t>& file, const std::string& name) {
    if (file.empty()) throw ResourceError(name + ": bad sound file: empty");
    return Decoder(file, name).Run();
}

SoundFile::Info SoundFile::Probe(const std::vector<uint8_t>& file, const std::string& name) {
    if (file.empty()) throw ResourceError(name + ": bad sound file: empty");
    return Decoder(file, name).Info();
}

std::vector<uint8_t> SoundFile::ReadBytes(const std::string& filePath) {
    return WavFile::ReadBytes(filePath);
}

struct SoundStream::Impl {
    // Declaration order matters: file is initialised first because decoder reads it, then info
    // asks the decoder. Destruction runs in reverse, closing the decoder while the bytes still
    // exist.
    std::shared_ptr<const std::vector<uint8_t>> file; // outlives the decoder reading it
    Decoder decoder;
    SoundFile::Info info;
    Impl(std::shared_ptr<const std::vector<uint8_t>> bytes, const std::string& name)
        : file(std::move(bytes)), decoder(*file, name), info(decoder.Info()) {}
};

SoundStream::SoundStream(std::shared_ptr<const std::vector<uint8_t>> file, const std::string& name) {
    // Checked here because Impl dereferences the pointer while initialising its members.
    if (!file || file->empty()) throw ResourceError(name + ": bad sound file: empty");
    m_impl = std::make_unique<Impl>(std::move(file), name);
}

SoundStream::~SoundStream() = default;

const SoundFile::Info& SoundStream::info() const {
    return m_impl->info;
}

// Continues where the last Read or Seek left off. The result counts frames, not bytes: 100 stereo
// frames put 400 bytes in out.
size_t SoundStream::Read(std::vector<uint8_t>& out, size_t frames) {
    return m_impl->decoder.ReadPiece(out, frames);
}

bool SoundStream::Seek(size_t frame) {
    return m_impl->decoder.SeekTo(frame);
}

PcmData SoundFile::Read(const std::string& filePath) {
    // ReadBytes is the class's own function here, found before the callback of the same name
    // above.
    return Decode(ReadBytes(filePath), filePath);
}

} // namespace eng
