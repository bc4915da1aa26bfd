/*
 * Turns the chosen enum value into a scene name, loads that scene if it is registered, and then
 * frees the UI lock.
 */
#include "ui/ShiftToNextScence.hpp"

#include "common/CommonData.hpp"
#include "engine/core/SceneManager.hpp"
#include "ui/ShiftUiWithBackground.hpp"

#include <cstdio>

void ShiftToNextScence::Start() {
    const auto index = static_cast<size_t>(g_euShiftNextScence);
    const char* target = index < kTargets.size() ? kTargets[index] : nullptr;
    if (g_euShiftNextScence == enum_next_scence_ui) CommonData::euCurScence = enum_scence_ui;
    if (target && eng::SceneManager::IsRegistered(target))
        eng::SceneManager::LoadScene(target);
    else if (target)
        std::fprintf(stderr, "ShiftScence: no scene \"%s\" is registered\n", target);
    // Reached without a target or with an unregistered one too, so the buttons do not stay locked
    // when nothing was loaded.
    ShiftUiWithBackground::g_bLockUI = false;
    ShiftUiWithBackground::g_bEnableShift = true;
}

void ShiftToNextScence::ShiftTo(EuShiftNextScence next) {
    g_euShiftNextScence = next;
    eng::SceneManager::LoadScene(kSceneName);
}
