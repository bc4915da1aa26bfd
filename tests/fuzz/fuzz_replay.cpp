// A recording given to --replay is outside data: a file cut short, edited or of another program. Reading
// it either refuses it with a reason or gives a timeline, and a timeline written back reads as the very
// same records (the steer to the bit), since a replay must end in the recorded state.
#include "player/ControlTimeline.hpp"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool Same(const RacerControls& a, const RacerControls& b) {
    return std::memcmp(&a.steer, &b.steer, sizeof a.steer) == 0 && a.push == b.push && a.brake == b.brake &&
           a.jump == b.jump && a.booster == b.booster && a.pause == b.pause;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string why;
    const std::optional<ControlTimeline> read = ControlTimeline::Read(text, &why);
    if (!read) {
        if (why.empty()) std::abort(); // a refusal always says why
        return 0;
    }
    std::string again;
    const std::optional<ControlTimeline> back = ControlTimeline::Read(read->Write(), &again);
    if (!back || back->version != read->version || back->level != read->level || back->seed != read->seed ||
        back->frames.size() != read->frames.size())
        std::abort();
    for (size_t i = 0; i < read->frames.size(); ++i)
        if (!Same(read->frames[i], back->frames[i])) std::abort();
    return 0;
}
