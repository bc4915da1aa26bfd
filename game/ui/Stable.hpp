#pragma once
// The stable's references the horse screens hand to the stall browser: the six doors in stall order
// and the black fade that covers a crossing of the stable.
#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/gui/GUITexture.hpp"

#include <array>

class Stable : public eng::Behaviour {
public:
    static constexpr int STALL_COUNT = 6;
    static inline eng::Handle<Stable> instance;

    std::array<eng::Handle<eng::Transform>, STALL_COUNT> transBarDoor;
    eng::Handle<eng::GUITexture> transBlackUI;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
    }
    std::array<eng::Transform*, STALL_COUNT> Doors() const {
        std::array<eng::Transform*, STALL_COUNT> out{};
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = transBarDoor[i].get();
        return out;
    }
};
