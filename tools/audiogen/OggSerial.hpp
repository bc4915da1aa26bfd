#pragma once
// libsndfile gives each Ogg stream a random serial number, so the same music would come out as a
// different file on every run. This rewrites the serial of every page to a fixed one (and the page's
// checksum with it), so that rerunning the generator changes no committed file.
#include <string>

namespace synth {
bool FixOggSerial(const std::string& path, unsigned serial);
}
