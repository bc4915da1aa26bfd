/*
 * Keeps one table of gaits that drives the loading, lookup and release of the horses' clips. Grass
 * clips go through the table's pointers into the named fields; the other grounds sit in an array
 * indexed by ground, then by the gait's place in the table. Until loading has run, a lookup gives
 * an empty clip.
 */
#include "audio/CRacingHorseAudioClip.hpp"

#include "audio/CAudio.hpp"

namespace {

using S = EuHorseSound;

// The walk and the jump play faster than their clips; the run and the jog at half volume, as the other
// horses' run loop plays over them.
const std::array<CRacingHorseAudioClip::GaitSound, 4> kGaits{{
    {S::enum_horse_walk, "Audio/walk", &CRacingHorseAudioClip::apHorseWalk, true, 1.5f, 1.0f},
    {S::enum_horse_run, "Audio/run4", &CRacingHorseAudioClip::apHorseRun, true, 1.0f, 0.5f},
    {S::enum_horse_jump, "Audio/jump", &CRacingHorseAudioClip::apHorseJump, false, 1.5f, 1.0f},
    {S::enum_horse_jogging, "Audio/run2", &CRacingHorseAudioClip::apHorseJogging, true, 1.0f, 0.5f},
}};

// Indexed by the numeric value of EuHorseGround, so the order must match that enum and the length
// kGrounds.
constexpr const char* kGroundSuffix[] = {"", "_sand", "_water"};
constexpr const char* kWhinny = "Audio/scream2";

eng::AudioClipPtr Load(const std::string& path) {
    return CAudio::LoadClip(path);
}

// Works by address: the gait must be an element of kGaits itself, as FindGait returns, since a
// copy would give a meaningless index.
size_t IndexOf(const CRacingHorseAudioClip::GaitSound& gait) {
    return static_cast<size_t>(&gait - kGaits.data());
}

} // namespace

const std::array<CRacingHorseAudioClip::GaitSound, 4>& CRacingHorseAudioClip::GaitSounds() {
    return kGaits;
}

const CRacingHorseAudioClip::GaitSound* CRacingHorseAudioClip::FindGait(EuHorseSound sound) {
    for (const GaitSound& g : kGaits)
        if (g.sound == sound) return &g;
    return nullptr;
}

std::string CRacingHorseAudioClip::PathOn(const GaitSound& gait, EuHorseGround ground) {
    return std::string(gait.path) + kGroundSuffix[static_cast<size_t>(ground)];
}

void CRacingHorseAudioClip::LoadRaceHorseAudioClip() {
    for (const GaitSound& g : kGaits) {
        *g.grass = Load(g.path);
        for (size_t k = 1; k < kGrounds; ++k)
            s_otherGrounds[k - 1][IndexOf(g)] = Load(PathOn(g, static_cast<EuHorseGround>(k)));
    }
    apHorseEasy = Load(kWhinny);
}

void CRacingHorseAudioClip::UnloadRaceHorseAudioClip() {
    for (const GaitSound& g : kGaits)
        g.grass->reset();
    for (auto& ground : s_otherGrounds)
        for (auto& clip : ground)
            clip.reset();
    apHorseEasy.reset();
}

// Ground 0 or a value out of range gives the grass clip. A sand or water clip that failed to load
// comes back empty, with no fallback to grass.
eng::AudioClipPtr CRacingHorseAudioClip::GaitClip(EuHorseSound sound, EuHorseGround ground) {
    const GaitSound* g = FindGait(sound);
    if (!g) return nullptr;
    const size_t k = static_cast<size_t>(ground);
    if (k == 0 || k >= kGrounds) return *g->grass;
    return s_otherGrounds[k - 1][IndexOf(*g)];
}

// Four gaits on three grounds plus the whinny make 13 paths.
std::vector<std::string> CRacingHorseAudioClip::ClipPaths() {
    std::vector<std::string> paths;
    for (const GaitSound& g : kGaits)
        for (size_t k = 0; k < kGrounds; ++k)
            paths.push_back(PathOn(g, static_cast<EuHorseGround>(k)));
    paths.emplace_back(kWhinny);
    return paths;
}
