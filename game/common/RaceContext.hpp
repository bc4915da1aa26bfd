#pragma once
// The state of one race that every race object reads: the race's state and track kind, its clock
// start, its line-up, its horse counts, the chase camera's two flags, the player's rank and the
// perfect-jump display's flag. The race scene creates it (RaceContextHolder, the scene's first object)
// and owns it; leaving the scene ends it, and the next race starts from a fresh one. Code reaches it
// through game::Race(); tests build one and bind it with game::ScopedRace.
//
// Design: the members carry the names the race rules use (GameLogic.m_euRaceState reads
// game::Race().m_euRaceState). The per-race objects of the folders above (the race loop, the pool, the
// effects) are scene objects reached by their Handles, which read empty once the scene has gone.
#include "common/EuMatchSite.hpp"
#include "common/EuRaceState.hpp"
#include "common/GameContext.hpp"

class CHorseLineUp;

class RaceContext {
public:
    // GameLogic: raceBefore until the gate opens; moved by the gate, pause and result screens.
    EuRaceState m_euRaceState = EuRaceState::raceBefore;
    // Track kind, fixed when GameLogic is created.
    EuMatchSite m_euMatchSite = EuMatchSite::enum_null;
    // Game time (seconds) when the race clock last (re)started: the gate opening and every resume.
    float fStartRacingTime = 0.0f;
    // Every horse model and transform by id, published by GameLogic while its line-up lives.
    CHorseLineUp* m_pInstanHorse = nullptr;

    // CommonData: horse ids are AI 0 .. m_AiCount - 1, the player m_AiCount.
    int m_AiCount = 0;
    int m_iHorseCount = 1;
    // Sets both counts so that m_iHorseCount = m_AiCount + 1 always holds.
    void SetAiCount(int aiCount) {
        m_AiCount = aiCount;
        m_iHorseCount = aiCount + 1;
    }

    // The chase camera: it asks the gate to open (cleared by the gate). The player skipped the intro
    // (set by the skip overlay; it stays set, so every horse's walk-in object sees it on its next frame).
    bool m_bOpenDoor = false;
    bool bJumpToStarAnimation = false;
    // A replay opens the gate in the frame it was recorded in; the camera's count-down then only shows.
    bool bGateByReplay = false;
    // The opening flights are over and the count-down flight has begun (set once by the camera, as it
    // calls IRaceOverlays::IntroOver).
    bool bIntroOver = false;

    // GameRank: the player's place, 1 = leading.
    int m_iPlayerRank = 0;
    // AiHorse.arrActor: the pace makers of this race by AI horse id, picked once before the first frame.
    bool arrActor[7] = {};
    // PerfectJump: the excellent-jump display should fade out.
    bool bPlayDisappearAnimation = false;

    // The race screens. UiPlayerGaming: the steering buttons must be shown or hidden for the current
    // steering at its next frame. UiPause: the pause screen must refresh its display at its next frame.
    bool bRefreshControl = true;
    bool bShowText = true;
    // The steering choice of a first race: still to be offered when the intro ends (the chase camera
    // sets it as the race starts), and made (ControlSelectUI's "ok"; the count-down goes on).
    bool bControlTypeSelect = false;
    bool bCompleteControlSelect = false;
    // CTutorialBaseOperation: the jump steps shown so far in this race.
    int iJumpTutorialCount = 0;
};
