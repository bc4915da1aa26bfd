#include "player/CAfterFinishDriver.hpp"

#include "ai/CMatchFactory.hpp"
#include "common/RaceContext.hpp"
#include "race/CLaneFollower.hpp"

namespace {

// The computer model of the race's track kind rides the finished horse on, as it rides every
// computer horse.
class MatchAfterFinish : public IAfterFinishDriver {
public:
    MatchAfterFinish(EuMatchSite site, CHorse& horse, eng::Transform& transform)
        : m_oFactory(site, horse, transform) {}
    bool HasModel() const { return m_oFactory.GetAiStrategyInstance() != nullptr; }
    void Update(eng::Transform&, CHorse&) override {
        if (CMatchModel* model = m_oFactory.GetAiStrategyInstance()) model->Update();
    }

private:
    CMatchFactory m_oFactory;
};

// A race with no track kind has no model: the horse runs on in its lane.
class LaneAfterFinish : public IAfterFinishDriver {
public:
    void Update(eng::Transform& transform, CHorse& horse) override { m_oFollower.Drive(transform, horse); }

private:
    CLaneFollower m_oFollower;
};

} // namespace

std::unique_ptr<IAfterFinishDriver> CreateAfterFinishDriver(CHorse& horse, eng::Transform& transform) {
    const RaceContext* race = game::CurrentRace();
    if (race && race->m_euMatchSite != EuMatchSite::enum_null) {
        auto match = std::make_unique<MatchAfterFinish>(race->m_euMatchSite, horse, transform);
        if (match->HasModel()) return match;
    }
    return std::make_unique<LaneAfterFinish>();
}
