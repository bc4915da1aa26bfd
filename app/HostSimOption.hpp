#pragma once
// `--host-sim`: a development host on this computer that answers coin-pack purchases and rewarded
// videos at once, through the platform's own message path (HostSimActivity). Without it the desktop
// has no store and no video host, and the shops say so.
#include <string>
#include <vector>

class GameServices;

// Removes --host-sim from `args`; true when it was there.
bool TakeHostSimOption(std::vector<std::string>& args);
const char* HostSimOptionHelp();
// Makes the bridge find the development host when it starts.
void UseHostSim(GameServices& services);
