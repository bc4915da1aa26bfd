#include "course/RingPos.hpp"

#include "course/CPosSet.hpp"
#include "engine/core/Transform.hpp"

#include <string>

namespace {

void Store(std::array<float, RingPos::length>& out, int step, int marker, const eng::Vector3& world) {
    out[12 * step + 2 * marker] = world.x;
    out[12 * step + 2 * marker + 1] = world.z;
}

} // namespace

void RingPos::Awake() {
    bSampled = Sample(transform());
}

std::array<eng::Vector3, RingPos::MARKER_COUNT> RingPos::LaneMarkers() {
    std::array<eng::Vector3, MARKER_COUNT> markers{};
    for (int j = 0; j < MARKER_COUNT; ++j)
        markers[j] = eng::Vector3(CPosSet::arrLaneOffset[j], 0.0f, 0.0f);
    return markers;
}

void RingPos::Sample(const eng::Vector3& position) {
    const eng::Vector3 mirrored(position.x, position.y, -position.z);
    for (int i = 0; i < ROWS; ++i) {
        const eng::Quaternion far = eng::math::Euler(0.0f, FarYaw(i), 0.0f);
        const eng::Quaternion near = eng::math::Euler(0.0f, NearYaw(i), 0.0f);
        for (int j = 0; j < MARKER_COUNT; ++j) {
            Store(arrPointRingTop, i, j, position + far * arrPoint[j]);
            Store(arrPointRingBottom, i, j, mirrored + near * arrPoint[j]);
        }
    }
}

bool RingPos::Sample(eng::Transform& object) {
    std::array<eng::Transform*, MARKER_COUNT> markers{};
    for (int j = 0; j < MARKER_COUNT; ++j) {
        markers[j] = object.Find(std::to_string(j + 1));
        if (!markers[j]) return false;
    }
    for (int j = 0; j < MARKER_COUNT; ++j)
        arrPoint[j] = markers[j]->localPosition();
    auto sweep = [&](std::array<float, length>& out, float (*yaw)(int)) {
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
