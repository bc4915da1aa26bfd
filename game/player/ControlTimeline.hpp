#pragma once
// The player's control record of every racing frame of one race, with what is needed to race it
// again: the game version, the level and the random seed. --record writes one, --replay plays it back
// through the player's controller, and the race ends in the same state (the same state hash).
//
// Design: plain text, one frame a line, the steer written as the bits of its float so that a replay is
// exact. The file ends with an "end" line naming the frame count; a file without it, with fewer
// frames than it says, of another format or of another game version is refused with the reason.
#include "horse/RacerControls.hpp"
#include "player/IControlRecorder.hpp"
#include "player/IPlayerControlSource.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ControlTimeline {
    static constexpr int FORMAT = 1;

    std::string version;
    int level = 0; // one-based
    uint64_t seed = 0;
    std::vector<RacerControls> frames;

    std::string Write() const;
    // The timeline in `text`, or none with the reason in `error`.
    static std::optional<ControlTimeline> Read(const std::string& text, std::string* error);
};

// Keeps every record the player's controller hands it.
class ControlRecorder : public IControlRecorder {
public:
    ControlTimeline timeline;
    void Append(const RacerControls& c) override { timeline.frames.push_back(c); }
};

// Hands the recorded records back, one a frame, in order; idle once they have run out.
class ReplayControls : public IPlayerControlSource {
public:
    explicit ReplayControls(ControlTimeline t) : m_timeline(std::move(t)) {}
    void Fill(RacerControls& c, const eng::Transform&, const CHorse&) override {
        if (m_next < m_timeline.frames.size()) c = m_timeline.frames[m_next++];
    }
    void NewRace() override { m_next = 0; }
    size_t played() const { return m_next; }

private:
    ControlTimeline m_timeline;
    size_t m_next = 0;
};
