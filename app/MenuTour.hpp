#pragma once
// `trotvale --headless --tour [--seed S]`: opens every menu screen by tapping its way there through the
// real dispatch, prints each screen as it opens with the scene it is in, and fails when a screen does
// not open or a tap finds no button where it aimed.
#include <string>
#include <vector>

namespace eng {
struct AppOptions;
}

// Takes "--tour" out of the arguments.
bool TakeTourOption(std::vector<std::string>& args, bool& tour);
const char* TourOptionHelp();
int RunMenuTour(const eng::AppOptions& options);
