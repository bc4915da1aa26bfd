#pragma once
// Constants and class-wide values shared by the race code: track geometry, speeds, booster times,
// stat display factors, table sizes and the names of the horse objects.
//
// Design: the constants are constexpr members so that they cost nothing and can be used in constant
// expressions; the four class-wide values are plain statics with a Reset() that puts them back to
// their start values (a new process, or a test that must not see an earlier test's race).
#include "engine/math/Math.hpp"

#include <string>

// Which kind of scene is running: the menus or a race.
enum EuScence : int {
    enum_scence_ui = 0,
    enum_scence_game = 1,
};

class CommonData {
public:
    // Track geometry (world units).
    static constexpr float m_fCircleFieldRadius = 110.0f;
    static constexpr float m_fHalfStraFieldLen = 130.0f;
    static constexpr float m_fFieldWidth = 18.0f;
    static constexpr float m_fNearInnerStraField = 112.9f;
    static constexpr float m_fNearOuterStraField = 129.1f;
    static constexpr float m_fNearOuterStraVertField = 127.1f;
    // Middle of the riding lanes on a straight (|x|).
    static constexpr float m_fFieldMid = 119.0f;
    static constexpr float LEFT_BORDER = 113.9f;
    static constexpr float RIGHT_BORDER = 129.1f;
    static constexpr float BEGIN_POS_LINE_SITE = -93.0f;
    static constexpr float HORSE_Y_POS = -0.03f;

    // Speeds (units per second).
    static constexpr float HORSE_WALK_SPEED = 5.0f;
    static constexpr float HORSE_JOGGING_SPEED = 10.0f;
    static constexpr float m_fSpeedOfJumpStop = 12.0f;

    // Booster durations (seconds).
    static constexpr float SHIELD_TIME = 8.0f;
    static constexpr float AUTOJUMP_TIME = 12.0f;
    static constexpr float ADDSPEED_TIME = 8.0f;
    static constexpr float MAGNET_TIME = 12.0f;

    // Stat display: shown value = stat x factor, bar = shown value / limit.
    static constexpr float speed_factor = 7.0f;
    static constexpr float power_factor = 20.0f;
    static constexpr float stamina_factor = 1.0f;
    static constexpr float speedLimit = 250.0f;
    static constexpr float powerLimit = 250.0f;
    static constexpr float staminaLimit = 250.0f;

    // Table sizes.
    static constexpr int m_iTotalUnlockHorse = 6;
    static constexpr int m_iTotalLevelCount = 60;
    static constexpr int m_iTotalChapterCount = 10;

    // Object names.
    static inline const std::string m_strHorseName = "horseAiLatest";
    static inline const std::string m_strCloneHorseName = "horseAiLatest(Clone)";
    static inline const std::string m_strPlayerHorse = "horsePlayer";

    // Class-wide values. Horse ids: AI horses 0 .. m_AiCount - 1, the player m_AiCount.
    static inline int m_AiCount = 0;
    static inline int m_iHorseCount = 1;
    static inline EuScence euCurScence = enum_scence_ui;
    // Screen width / 800 and height / 480: layouts are designed for 800 x 480.
    static constexpr int kDesignWidth = 800;
    static constexpr int kDesignHeight = 480;
    static inline eng::Vector2 m_vtScreenScale{1.0f, 1.0f};

    // Sets the race's horse counts together so that m_iHorseCount = m_AiCount + 1 always holds.
    static void SetAiCount(int aiCount) {
        m_AiCount = aiCount;
        m_iHorseCount = aiCount + 1;
    }
    // Screen scale for a screen of the given pixel size.
    static void SetScreenSize(int width, int height) {
        m_vtScreenScale = eng::Vector2(static_cast<float>(width) / static_cast<float>(kDesignWidth),
                                       static_cast<float>(height) / static_cast<float>(kDesignHeight));
    }
    // Back to the values of a fresh start. The screen scale is recomputed by whoever knows the
    // screen (SetScreenSize); here it returns to the design size.
    static void Reset() {
        SetAiCount(0);
        euCurScence = enum_scence_ui;
        m_vtScreenScale = eng::Vector2(1.0f, 1.0f);
    }
};
