#pragma once
// On a small device, destroys the listed objects (colliders that only refine how horses touch, which
// such a device cannot afford) as soon as it is created, and frees what nothing uses any more.
// Elsewhere it does nothing and the objects stay.
#include "engine/core/Behaviour.hpp"

#include <vector>

class DestroyHorseCollide : public eng::Behaviour {
public:
    DestroyHorseCollide(bool smallPhone, std::vector<eng::Handle<eng::GameObject>> collide)
        : arrCollide(std::move(collide)), m_bSmallPhone(smallPhone) {}

    std::vector<eng::Handle<eng::GameObject>> arrCollide;

    void Awake() override;

private:
    bool m_bSmallPhone;
};
