#pragma once
// The player's control record of every racing frame of one race, with what is needed to race it
// again: the game version, the level, the random seed and the frame in which the gate opened. --record writes
// one, --replay plays it back through the player's controller, and the race ends in the same state (the same
// state hash).
//
// Design: plain text, one frame a line, the steer written as the bits of its float so that a replay is
// exact. The gate's frame is kept because the race clock runs from the scene's first frame (its timers
// and invocations count from there): a race in the window opens the gate after the opening flights, a
// headless one at once, and a replay opens it in the recorded frame either way. The file ends with an "end"
// line naming the frame count; a file without it, with fewer frames than it says, of another format or of
// another game version is refused with the reason.
#include "engine/core/Time.hpp"
#include "horse/RacerControls.hpp"
#include "player/IControlRecorder.hpp"
#include "player/IPlayerControlSource.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ControlTimeline {
    static constexpr int FORMAT = 2;

    std::string version;
    int level = 0; // one-based
    uint64_t seed = 0;
    // The scene frame (Time::frameCount) that raced first: the gate opened at the end of the one before.
    uint64_t gate = 0;
    std::vector<RacerControls> frames;

    std::string Write() const;
    // The timeline in `text`, or none with the reason in `error`.
    static std::optional<ControlTimeline> Read(const std::string& text, std::string* error);
};

// Keeps every record the player's controller hands it.
class ControlRecorder : public IControlRecorder {
public:
    ControlTimeline timeline;
    void Append(const RacerControls& c) override {
        if (timeline.frames.empty()) timeline.gate = eng::Time::frameCount();
        timeline.frames.push_back(c);
    }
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
