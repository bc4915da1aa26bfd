/*
 * Sweeps six markers round two half circles and writes their ground positions into flat arrays.
 * Awake runs Sample, which turns the live object and reads its children; Sweep does the same
 * arithmetic on plain offsets. Both write through Store, so the two ways share one array layout.
 */
#include "course/RingPos.hpp"

#include "course/CPosSet.hpp"
#include "engine/core/Transform.hpp"

#include <string>

namespace {

// Each step takes 12 floats, an x and z pair per marker; y is dropped. Step 68, marker 5 lands at
// 826 and 827, the last two of the 828 entries.
void Store(RingPos::Curve& out, int step, int marker, const eng::Vector3& world) {
    out[12 * step + 2 * marker] = world.x;
    out[12 * step + 2 * marker + 1] = world.z;
}

} // namespace

void RingPos::Awake() {
    bSampled = Sample(transform());
}

RingPos::Markers RingPos::LaneMarkers() {
    Markers markers{};
    for (int j = 0; j < MARKER_COUNT; ++j)
        markers[j] = eng::Vector3(CPosSet::arrLaneOffset[j], 0.0f, 0.0f);
    return markers;
}

RingPos::Curves RingPos::Sweep(const Markers& markers, const eng::Vector3& position) {
    Curves out;
    const eng::Vector3 mirrored(position.x, position.y, -position.z);
    for (int i = 0; i < ROWS; ++i) {
        const eng::Quaternion far = eng::math::Euler(0.0f, FarYaw(i), 0.0f);
        const eng::Quaternion near = eng::math::Euler(0.0f, NearYaw(i), 0.0f);
        for (int j = 0; j < MARKER_COUNT; ++j) {
            Store(out.top, i, j, position + far * markers[j]);
            Store(out.bottom, i, j, mirrored + near * markers[j]);
        }
    }
    return out;
}

bool RingPos::Sample(eng::Transform& object) {
    std::array<eng::Transform*, MARKER_COUNT> markers{};
    for (int j = 0; j < MARKER_COUNT; ++j) {
        // Every child is found before anything is stored or turned, so a missing one leaves the
        // object and arrays untouched.
        markers[j] = object.Find(std::to_string(j + 1));
        if (!markers[j]) return false;
    }
    for (int j = 0; j < MARKER_COUNT; ++j)
        arrPoint[j] = markers[j]->localPosition();
    auto sweep = [&](Curve& out, float (*yaw)(int)) {
        for (int i = 0; i < ROWS; ++i) {
            object.SetEulerAngles(eng::Vector3(0.0f, yaw(i), 0.0f));
            for (int j = 0; j < MARKER_COUNT; ++j)
                Store(out, i, j, markers[j]->position());
        }
    };
    sweep(arrPointRingTop, &RingPos::FarYaw);
    const eng::Vector3 p = object.position();
    object.SetPosition(eng::Vector3(p.x, p.y, -p.z));
    sweep(arrPointRingBottom, &RingPos::NearYaw);
    return true;
}
