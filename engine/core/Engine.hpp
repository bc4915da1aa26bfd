#pragma once
// Back to a clean engine: empty world, clock at zero, default seed, default device and screen.
namespace eng {
void ResetEngine();
}
