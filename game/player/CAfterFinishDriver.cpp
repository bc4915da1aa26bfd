#include "player/CAfterFinishDriver.hpp"

#include "race/CLaneFollower.hpp"

namespace {

class LaneAfterFinish : public IAfterFinishDriver {
public:
    void Update(eng::Transform& transform, CHorse& horse) override { m_oFollower.Drive(transform, horse); }

private:
    CLaneFollower m_oFollower;
};

} // namespace

// The one place that picks the finished horse's model (the match factory's model of the track kind).
std::unique_ptr<IAfterFinishDriver> CreateAfterFinishDriver(CHorse& /*horse*/) {
    return std::make_unique<LaneAfterFinish>();
}
