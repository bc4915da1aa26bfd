#pragma once
// The ring track's curve resources, from the curve sweep with its six markers at the lane offsets
// and the sampling object at the far curve's centre (0, 0, 130).
#include <string>

namespace content {

struct CurveTexts {
    std::string top;    // "Data/PosData/RingTopData"
    std::string bottom; // "Data/PosData/RingBottomData"
};

CurveTexts CurveDataTexts();

} // namespace content
