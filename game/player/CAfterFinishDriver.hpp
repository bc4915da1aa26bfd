#pragma once
// Who runs the player's horse once it has finished: the computer model of its track kind, so that the
// horse gallops on by itself while the result screen opens.
//
// Design: one small factory function, CreateAfterFinishDriver, is the only place that chooses the
// model: the match factory's model of the race's track kind (a lane follower only when the race has
// no track kind).
#include <memory>

class CHorse;
namespace eng {
class Transform;
}

class IAfterFinishDriver {
public:
    virtual ~IAfterFinishDriver() = default;
    // Steers and moves the finished horse one frame.
    virtual void Update(eng::Transform& transform, CHorse& horse) = 0;
};

std::unique_ptr<IAfterFinishDriver> CreateAfterFinishDriver(CHorse& horse, eng::Transform& transform);
