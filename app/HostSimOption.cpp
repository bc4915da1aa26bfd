/*
 * Takes the switch off the argument list and, on request, gives the platform bridge a locator that
 * builds the simulated host.
 */
#include "HostSimOption.hpp"

#include "platform/HostSimActivity.hpp"
#include "services/GameServices.hpp"

#include <algorithm>
#include <memory>

bool TakeHostSimOption(std::vector<std::string>& args) {
    const auto it = std::find(args.begin(), args.end(), "--host-sim");
    if (it == args.end()) return false;
    args.erase(it);
    return true;
}

const char* HostSimOptionHelp() {
    return "  --host-sim                    answer coin-pack purchases and rewarded videos at once, as a\n"
           "                                phone's host would (development and tests)\n";
}

void UseHostSim(GameServices& services) {
    PlatformMessageQueue& queue = services.platform.messages;
    // The lambda holds the queue by reference, so the locator may be called only while these
    // services live.
    services.platform.SetActivityLocator([&queue] { return std::make_shared<HostSimActivity>(queue); });
}
