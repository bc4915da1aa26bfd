#pragma once
// The look of a rewarded-video button: bright with its glowing highlight while the host has a video
// ready, grey without. Attached to the button object by the screens that carry one.
#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"

namespace eng {
class GameObject;
}

class VideoBtn : public eng::Behaviour {
public:
    static constexpr const char* kGlowClip = "VidelAdBtn";
    eng::Handle<eng::GameObject> objLight;

    void Init(eng::GameObject* light);
    void RefreshBunStatus();
};
