// The level's track kind as the race's track kind.
#include "race/MatchSiteOf.hpp"
#include "common/EuMatchSite.hpp"

#include <gtest/gtest.h>

TEST(EuMatchSite, FromTheLevelsSiteType) {
    EXPECT_EQ(MatchSiteOf(EuSiteType::enum_sitetype_ring), EuMatchSite::enum_ring_site);
    EXPECT_EQ(MatchSiteOf(EuSiteType::enum_sitetype_line), EuMatchSite::enum_line_site);
    // Both straight kinds give the same result, so the race's track kind alone cannot tell them
    // apart.
    EXPECT_EQ(MatchSiteOf(EuSiteType::enum_sitetype_lineAI), EuMatchSite::enum_line_site);
    EXPECT_EQ(MatchSiteOf(EuSiteType::enum_sitetype_null), EuMatchSite::enum_null);
    // The raw number 7 gives enum_null just as the null kind does, rather than a ring or line.
    EXPECT_EQ(MatchSiteOf(static_cast<EuSiteType>(7)), EuMatchSite::enum_null);
}
