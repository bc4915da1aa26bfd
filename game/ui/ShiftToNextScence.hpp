#pragma once
// The loading scene's one job: load the scene chosen beforehand, and make sure no UI lock survives the
// change. Every scene change goes through it: set g_euShiftNextScence, then load "ShiftScence".
#include "engine/core/Behaviour.hpp"

#include <array>

enum EuShiftNextScence : int {
    enum_next_null = 0,
    enum_next_scence_ui = 1,
    enum_next_scence_game_ring = 2,
    enum_next_scence_game_linear = 3,
};

class ShiftToNextScence : public eng::Behaviour {
public:
    static constexpr const char* kSceneName = "ShiftScence";
    // The scene each value loads; none for enum_next_null.
    static constexpr std::array<const char*, 4> kTargets{nullptr, "StartScence", "GameScence",
                                                         "DirectFarmScence"};

    static inline EuShiftNextScence g_euShiftNextScence = enum_next_null;

    void Start() override;

    // Sets the target and loads the loading scene: the one way to change scenes.
    static void ShiftTo(EuShiftNextScence next);
};
