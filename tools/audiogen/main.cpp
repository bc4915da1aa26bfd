// audiogen: writes every shipped clip into assets/Audio/ (or the folder given as the only argument).
// Effects are 16-bit mono WAV at 22050 Hz; the music loops are Ogg Vorbis, which keeps them small.
#include "Clips.hpp"
#include "OggSerial.hpp"

#include <sndfile.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr unsigned kOggSerial = 0x54525601;

bool Write(const std::string& path, const synth::Buffer& b, bool ogg) {
    SF_INFO info{};
    info.samplerate = b.rate;
    info.channels = b.channels;
    info.format = ogg ? (SF_FORMAT_OGG | SF_FORMAT_VORBIS) : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        std::fprintf(stderr, "audiogen: cannot write %s: %s\n", path.c_str(), sf_strerror(nullptr));
        return false;
    }
    if (ogg) {
        // Quality 0..1; 0.3 is clean for soft music at this rate and keeps a minute under 400 KB.
        double quality = 0.3;
        sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
    } else {
        // Clamp instead of wrapping round, should a sample ever reach full scale.
        sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    }
    const sf_count_t frames = static_cast<sf_count_t>(b.frames);
    const bool ok = sf_writef_float(file, b.samples.data(), frames) == frames;
    sf_close(file);
    if (!ok) std::fprintf(stderr, "audiogen: short write to %s\n", path.c_str());
    if (ok && ogg && !synth::FixOggSerial(path, kOggSerial)) {
        std::fprintf(stderr, "audiogen: %s is not the Ogg stream it should be\n", path.c_str());
        return false;
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path dir = argc > 1 ? argv[1] : TROTVALE_ASSET_DIR "/Audio";
    std::filesystem::create_directories(dir);
    int failed = 0;
    for (const synth::ClipSpec& clip : synth::AllClips()) {
        const synth::Buffer b = clip.make();
        const std::string path = (dir / (clip.name + (clip.ogg ? ".ogg" : ".wav"))).string();
        if (!Write(path, b, clip.ogg)) ++failed;
        std::printf("%-12s %6.2f s  %s\n", clip.name.c_str(), b.seconds(), path.c_str());
    }
    return failed ? 1 : 0;
}
