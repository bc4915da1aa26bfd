#pragma once
// Track kind of the current race (game::Race().m_euMatchSite).
#include <cstdint>

enum class EuMatchSite : int32_t {
    enum_null = 0,
    enum_line_site = 1,
    enum_ring_site = 2,
};
