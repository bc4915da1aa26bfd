/*
 * Picks the straight or ring model once, at construction, and binds it to the horse and transform
 * by reference; the null kind leaves the pointer empty, so test it before use.
 */
#include "ai/CMatchFactory.hpp"

#include "ai/CMatchLineSite.hpp"
#include "ai/CMatchRingSite.hpp"

CMatchFactory::CMatchFactory(EuMatchSite euMatchModel, CHorse& oHorse, eng::Transform& transform) {
    switch (euMatchModel) {
    case EuMatchSite::enum_line_site:
        m_oMatchModel = std::make_unique<CMatchLineSite>(oHorse, transform);
        break;
    case EuMatchSite::enum_ring_site:
        m_oMatchModel = std::make_unique<CMatchRingSite>(oHorse, transform);
        break;
    case EuMatchSite::enum_null:
        break;
    }
}
