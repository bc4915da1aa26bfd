#pragma once
// Samples the curve positions of the ring track: six lane markers beside an object at a curve centre
// are swept round the half circle in 69 steps of 2.647 degrees (68 steps = 180 degrees), first round
// the far curve, then, with the object mirrored in z, round the near curve. The shipped curve data
// ("Data/PosData/RingTopData", "Data/PosData/RingBottomData") is produced by this sweep; the race
// itself only reads those resources.
//
// Design: a behaviour that samples when its object is created (Awake), from its children "1" to "6".
// The sweep is also available on plain marker offsets (the static Sweep), which gives the same numbers
// without a scene; the content tool uses that.
#include "engine/core/Behaviour.hpp"
#include "engine/math/Math.hpp"

#include <array>

namespace eng {
class Transform;
}

class RingPos : public eng::Behaviour {
public:
    static constexpr int length = 828;
    static constexpr int MARKER_COUNT = 6;
    static constexpr int ROWS = 69;
    static constexpr float STEP_ANGLE = 2.647f;

    using Markers = std::array<eng::Vector3, MARKER_COUNT>;
    using Curve = std::array<float, length>;
    struct Curves {
        Curve top{};    // far curve
        Curve bottom{}; // near curve
    };

    // The markers' positions relative to the object (its children "1" to "6", in that order).
    Markers arrPoint{};
    Curve arrPointRingTop{};
    Curve arrPointRingBottom{};
    // Both curves have been sampled (false when a marker child was missing).
    bool bSampled = false;

    // Collects the markers and sweeps, leaving the object mirrored in z as the sweep does.
    void Awake() override;

    // Markers at the six lane offsets on the +x side, lane 0 first: with the object at the far
    // curve centre the sweep starts at the end of the right-hand straight.
    static Markers LaneMarkers();

    // Sweeps markers (offsets from the object) round an object standing at `position` (far curve),
    // then at `position` mirrored in z (near curve). Entries 12 i + 2 j and 12 i + 2 j + 1 hold
    // marker j's world x and z at step i.
    static Curves Sweep(const Markers& markers, const eng::Vector3& position);

    // The same sweep on a scene object: collects its children "1" to "6" into arrPoint (their local
    // positions), turns the object step by step and reads the markers' world positions. Returns false
    // (sampling nothing) when a marker child is missing.
    bool Sample(eng::Transform& object);

private:
    static float FarYaw(int i) { return -STEP_ANGLE * static_cast<float>(i); }
    static float NearYaw(int i) { return 180.0f - STEP_ANGLE * static_cast<float>(i); }
};
