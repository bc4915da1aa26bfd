/*
 * Turns the bytes of a RIFF/WAVE file into PcmData and writes PcmData back as such a file. Parse
 * runs a short-lived Parser over the bytes: its walk notes the format and where the samples lie,
 * and Build judges the format and copies the samples only afterwards, so the two chunks may come
 * in either order. Read is ReadBytes followed by Parse, with the path as the name in errors.
 * Samples are little-endian in the file and in host order in PcmData, hence the swaps on
 * big-endian hosts.
 */
#include "engine/audio/WavFile.hpp"

#include "engine/resources/Resources.hpp"

#include <bit>
#include <cstring>
#include <fstream>

namespace eng {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

uint16_t U16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t U32(const uint8_t* p) {
    // Each byte is widened before its shift: a byte of 128 or more shifted by 24 as a plain int
    // would reach the sign bit.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

struct Format {
    uint16_t tag = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t blockAlign = 0;
    uint16_t bits = 0;
};

// Holds references to the bytes and the name, so both must outlive it; Parse builds one as a
// temporary and runs it once.
class Parser {
public:
    Parser(const std::vector<uint8_t>& file, const std::string& name) : m_file(file), m_name(name) {}

    PcmData Run() {
        if (m_file.size() < 12 || std::memcmp(m_file.data(), "RIFF", 4) != 0) Fail("not a RIFF file");
        if (std::memcmp(m_file.data() + 8, "WAVE", 4) != 0) Fail("RIFF file but not WAVE");
        size_t pos = 12;
        while (pos + 8 <= m_file.size()) {
            const uint8_t* head = m_file.data() + pos;
            std::string id(reinterpret_cast<const char*>(head), 4);
            size_t size = U32(head + 4);
            size_t body = pos + 8;
            // Written as a subtraction because body never exceeds the file size here, whereas body
            // + size could wrap where size_t has 32 bits.
            if (size > m_file.size() - body)
                Fail("chunk \"" + Printable(id) + "\" runs past the end of the file");
            // The first chunk of each kind counts; later duplicates are stepped over like unknown
            // chunks.
            if (id == "fmt " && !m_haveFormat) ReadFormat(m_file.data() + body, size);
            if (id == "data" && !m_haveData) {
                m_dataPos = body;
                m_dataSize = size;
                m_haveData = true;
            }
            // Chunks start on even offsets: a 5-byte body at 20 ends at 25, and the pad byte puts
            // the next header at 26. A pad byte missing at the end of the file does no harm, as
            // the loop condition then ends the walk.
            pos = body + size + (size & 1);
        }
        if (!m_haveFormat) Fail("no \"fmt \" chunk");
        if (!m_haveData) Fail("no \"data\" chunk");
        return Build();
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw ResourceError(m_name + ": bad WAV file: " + what);
    }

    // The id comes straight from the file, so bytes outside printable ASCII become '?' before they
    // enter an error message.
    static std::string Printable(const std::string& id) {
        std::string s;
        for (unsigned char c : id)
            s += (c >= 32 && c < 127) ? static_cast<char>(c) : '?';
        return s;
    }

    void ReadFormat(const uint8_t* p, size_t size) {
        if (size < 16) Fail("\"fmt \" chunk of " + std::to_string(size) + " bytes (at least 16)");
        m_format = {U16(p), U16(p + 2), U32(p + 4), U16(p + 12), U16(p + 14)};
        if (m_format.tag == kFormatExtensible) {
            // cbSize, valid bits, channel mask, then the sub-format GUID whose first two bytes are the tag.
            if (size < 40)
                Fail("extensible \"fmt \" chunk of " + std::to_string(size) + " bytes (at least 40)");
            m_format.tag = U16(p + 24);
        }
        m_haveFormat = true;
    }

    PcmData Build() const {
        const Format& f = m_format;
        if (f.tag != kFormatPcm) Fail("format " + std::to_string(f.tag) + " is not integer PCM");
        if (f.channels != 1 && f.channels != 2)
            Fail(std::to_string(f.channels) + " channels (only mono or stereo)");
        if (f.bits != 8 && f.bits != 16) Fail(std::to_string(f.bits) + " bits per sample (only 8 or 16)");
        if (f.rate == 0 || f.rate > 384000) Fail("sample rate " + std::to_string(f.rate));
        // 16-bit stereo gives 2 * 16 / 8 = 4 bytes a frame. The block align must say the same and
        // the data must divide by it, so 10 bytes of such data are refused.
        const size_t frameBytes = static_cast<size_t>(f.channels) * f.bits / 8;
        if (f.blockAlign != frameBytes)
            Fail("block align " + std::to_string(f.blockAlign) + " for " + std::to_string(frameBytes) +
                 "-byte frames");
        if (m_dataSize == 0) Fail("no samples");
        if (m_dataSize % frameBytes != 0)
            Fail("data size " + std::to_string(m_dataSize) + " is not a whole number of frames");

        PcmData pcm;
        pcm.channels = f.channels;
        pcm.bitsPerSample = f.bits;
        pcm.sampleRate = static_cast<int>(f.rate);
        auto begin = m_file.begin() + static_cast<std::ptrdiff_t>(m_dataPos);
        pcm.bytes.assign(begin, begin + static_cast<std::ptrdiff_t>(m_dataSize));
        if constexpr (std::endian::native == std::endian::big) {
            if (f.bits == 16)
                for (size_t i = 0; i + 1 < pcm.bytes.size(); i += 2)
                    std::swap(pcm.bytes[i], pcm.bytes[i + 1]);
        }
        return pcm;
    }

    const std::vector<uint8_t>& m_file;
    const std::string& m_name;
    Format m_format;
    bool m_haveFormat = false;
    bool m_haveData = false;
    size_t m_dataPos = 0;
    size_t m_dataSize = 0;
};

} // namespace

PcmData WavFile::Parse(const std::vector<uint8_t>& file, const std::string& name) {
    return Parser(file, name).Run();
}

PcmData WavFile::Read(const std::string& filePath) {
    return Parse(ReadBytes(filePath), filePath);
}

std::vector<uint8_t> WavFile::ReadBytes(const std::string& filePath) {
    std::ifstream in(filePath, std::ios::binary | std::ios::ate);
    if (!in) throw ResourceError(filePath + ": cannot open the sound file");
    std::streamoff size = in.tellg();
    if (size < 0) throw ResourceError(filePath + ": cannot read the sound file");
    if (static_cast<uint64_t>(size) > kMaxFileBytes)
        throw ResourceError(filePath + ": sound file of " + std::to_string(size) + " bytes is too large");
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    // An empty file skips the read and comes back as an empty vector, which Parse then refuses as
    // not RIFF.
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size))
        throw ResourceError(filePath + ": cannot read the sound file");
    return bytes;
}

std::vector<uint8_t> WavFile::Encode(const PcmData& pcm) {
    std::vector<uint8_t> out;
    const uint32_t frameBytes = static_cast<uint32_t>(pcm.bytesPerFrame());
    const uint32_t dataSize = static_cast<uint32_t>(pcm.bytes.size());
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for the WAVE tag, 24 for the fmt chunk and
    // 8 for the data header make 36. Three sample bytes add 3 and a pad, giving 40 in a 48-byte
    // file.
    Put32(out, 36 + dataSize + (dataSize & 1));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, kFormatPcm);
    Put16(out, static_cast<uint32_t>(pcm.channels));
    Put32(out, static_cast<uint32_t>(pcm.sampleRate));
    Put32(out, static_cast<uint32_t>(pcm.sampleRate) * frameBytes);
    Put16(out, frameBytes);
    Put16(out, static_cast<uint32_t>(pcm.bitsPerSample));
    PutTag(out, "data");
    Put32(out, dataSize);
    const size_t dataStart = out.size();
    out.insert(out.end(), pcm.bytes.begin(), pcm.bytes.end());
    if constexpr (std::endian::native == std::endian::big) {
        if (pcm.bitsPerSample == 16)
            for (size_t i = dataStart; i + 1 < out.size(); i += 2)
                std::swap(out[i], out[i + 1]);
    }
    // The pad byte is counted in the RIFF size but not in the data chunk's own size.
    if (dataSize & 1) out.push_back(0);
    return out;
}

} // namespace eng
