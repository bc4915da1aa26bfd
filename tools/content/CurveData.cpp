/*
 * Runs the ring track's curve sweep once and writes its top and bottom curves as two
 * comma-separated texts, with the values in array order and no trailing comma.
 */
#include "tools/content/CurveData.hpp"

#include "course/RingPos.hpp"
#include "tools/content/TextFormat.hpp"

namespace content {

namespace {

std::string Join(const RingPos::Curve& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) text += ',';
        text += Decimal(values[i]);
    }
    return text;
}

} // namespace

CurveTexts CurveDataTexts() {
    const RingPos::Curves curves = RingPos::Sweep(RingPos::LaneMarkers(), eng::Vector3(0.0f, 0.0f, 130.0f));
    return {Join(curves.top), Join(curves.bottom)};
}

} // namespace content
