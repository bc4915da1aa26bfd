#include "ui/SetRewardFlagPos.hpp"

#include "engine/core/GameObject.hpp"

#include <string>

void SetRewardFlagPos::Awake() {
    oFlag.clear();
    for (int i = 0; i < kFlagCount; ++i)
        if (eng::Transform* t = transform().Find("stepEffect" + std::to_string(i)))
            oFlag.emplace_back(&t->gameObject());
}

void SetRewardFlagPos::SetStepPos(int index, const eng::Vector3& pos) {
    if (index < 0 || index >= static_cast<int>(oFlag.size())) return;
    eng::GameObject* flag = oFlag[static_cast<size_t>(index)].get();
    if (!flag) return;
    flag->SetActive(true);
    flag->transform().SetPosition(pos);
}

void SetRewardFlagPos::DisableFlag(int index) {
    if (index < 0 || index >= static_cast<int>(oFlag.size())) return;
    if (eng::GameObject* flag = oFlag[static_cast<size_t>(index)].get()) flag->SetActive(false);
}
