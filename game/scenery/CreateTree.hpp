#pragma once
// The far belt of woods round the ring track, "TreeParent" among the assets: worth its draws on a
// normal device only. When created on one, it instantiates the belt under its own object.
#include "engine/core/Behaviour.hpp"

class CreateTree : public eng::Behaviour {
public:
    static constexpr const char* RESOURCE = "TreeParent";

    explicit CreateTree(bool normalPhone) : m_bNormalPhone(normalPhone) {}
    void Awake() override;

private:
    bool m_bNormalPhone;
};
