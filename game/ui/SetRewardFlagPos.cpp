#include "ui/SetRewardFlagPos.hpp"

#include "engine/core/GameObject.hpp"

#include <string>

void SetRewardFlagPos::Awake() {
    instance = this;
    for (int i = 0; i < kFlagCount; ++i)
        if (eng::Transform* t = transform().Find("oFlag/flag" + std::to_string(i + 1)))
            oFlag[static_cast<size_t>(i)] = &t->gameObject();
}

void SetRewardFlagPos::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

eng::GameObject* SetRewardFlagPos::Flag(int index) const {
    return index >= 0 && index < kFlagCount ? oFlag[static_cast<size_t>(index)].get() : nullptr;
}

// The interface draws in screen fractions, so the point the camera sees at the box is the box's own
// place on the screen.
void SetRewardFlagPos::SetStepPos(int index, const eng::Vector3& pos) {
    eng::GameObject* flag = Flag(index);
    if (!flag) return;
    flag->SetActive(true);
    flag->transform().SetPosition(pos);
}

void SetRewardFlagPos::DisableFlag(int index) {
    if (eng::GameObject* flag = Flag(index)) flag->SetActive(false);
}
