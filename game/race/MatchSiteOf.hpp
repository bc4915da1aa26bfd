#pragma once
#include "common/EuMatchSite.hpp"
#include "progress/Level.hpp"

// The level's track kind as a race track kind: ring gives the ring, both straight kinds give the straight
// track, anything else has no race track (enum_null).
constexpr EuMatchSite MatchSiteOf(EuSiteType site) {
    switch (site) {
    case EuSiteType::enum_sitetype_ring:
        return EuMatchSite::enum_ring_site;
    case EuSiteType::enum_sitetype_line:
    case EuSiteType::enum_sitetype_lineAI:
        return EuMatchSite::enum_line_site;
    default:
        return EuMatchSite::enum_null;
    }
}
