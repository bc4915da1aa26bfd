#pragma once
// What both race scenes hold: the race loop with the AI horses' textures and start parents, the track
// and its guard bars, the start gate, the finish, the ranking, the player's horse under
// "PlayerHorseParent" and the excellent-jump display; and the process's course pool is made the one
// the race loop lays the course out with.
//
// Design: objects whose look is data (horses, gate, finish) are JSON prefabs under assets/; the track
// and its guard bars are computed here because their placement follows the track geometry. The race
// loop is created first, so that its creation step (horse counts, track kind) runs before the player
// controller builds its horse model. Static parts that touch each other (guard-bar segments meeting at
// their ends, the finish across the bars) are kept out of each other's contacts.
#include "common/TrackGeometry.hpp"

namespace eng {
class Scene;
}

namespace race_scene {

enum class TrackKind { Ring, Straight };

// Guard bars stand this far out from the lanes; their inner faces are the track's borders.
constexpr float BAR_THICKNESS = 0.5f;
constexpr float BAR_HEIGHT = 1.0f;
// The straight track's bars and surface run this far along +z from the start area.
constexpr float STRAIGHT_TRACK_LENGTH = 8000.0f;
constexpr float STRAIGHT_TRACK_FROM_Z = -track::HALF_STRAIGHT;
// Guard-bar segments per half curve: 15 degrees each, so an inner segment bows at most 1 unit in from
// the border at its middle and an outer one at most 1.1 out at its ends, away from every lane.
constexpr int CURVE_SEGMENTS = 12;

void Build(eng::Scene& scene, TrackKind kind);

} // namespace race_scene
