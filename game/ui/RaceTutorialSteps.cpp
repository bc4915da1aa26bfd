/*
 * Decides when a person's race is held or interrupted for a tutorial step. Awake puts a Seam into
 * the race's tutorial slot and OnDestroy clears it. Calls from the race arrive at the Seam, which
 * answers from the race state and the saved flags and, where a screen must follow later, schedules
 * a method of the owner by name. Those methods open the screens through the overlay loader.
 */
#include "ui/RaceTutorialSteps.hpp"

#include "common/RaceContext.hpp"
#include "engine/core/GameObject.hpp"
#include "player/CPlayer.hpp"
#include "player/IPlayerControlSource.hpp"
#include "services/GameServices.hpp"
#include "ui/CTutorialBaseOperation.hpp"
#include "ui/GamingScenceUIMgr.hpp"

class RaceTutorialSteps::Seam : public IRaceTutorial {
public:
    explicit Seam(RaceTutorialSteps& owner) : m_owner(&owner) {}

    bool HoldCountDown() override {
        RaceContext& race = game::Race();
        if (race.bCompleteControlSelect || !BasicTutorialPending()) return false;
        // The state doubles as a mark that the choice is already scheduled: repeated calls keep
        // answering true but do not invoke the screen again.
        if (race.m_euRaceState != EuRaceState::raceWaitControlTypeSelect) {
            race.m_euRaceState = EuRaceState::raceWaitControlTypeSelect;
            if (RaceTutorialSteps* o = m_owner.get())
                o->Invoke("EnableControlSelectUI", CONTROL_SELECT_DELAY);
        }
        return true;
    }

    bool TakeJumpTrigger() override {
        CTutorialBaseOperation* tutorial = CTutorialBaseOperation::instance.get();
        if (!tutorial || !BasicTutorialPending() ||
            !tutorial->IsDealCurUI(EuCurActiveUI::enum_cur_active_ui_jump))
            return false;
        tutorial->ActiveCurUI();
        return true;
    }

    void GateOpened() override {
        RaceTutorialSteps* o = m_owner.get();
        if (!o || game::Services().chooseLevel.m_iLevelNum != kBoosterLevel || !PersonRides()) return;
        game::Services().fileData.EnsureLoaded();
        if (game::Services().fileData.bUseAddSpeedToolTutorial) return;
        o->Invoke("EnableUseAddSpeedTool", BOOSTER_STEP_DELAY);
    }

private:
    // A handle rather than a reference, because the slot shares the seam and the seam could
    // outlive its owner; it is checked before use.
    eng::Handle<RaceTutorialSteps> m_owner;
};

RaceTutorialSteps::RaceTutorialSteps() {
    // Invoke looks methods up by text, so these names must match the strings passed to it exactly.
    RegisterMethod("EnableControlSelectUI", [this] { EnableControlSelectUI(); });
    RegisterMethod("EnableUseAddSpeedTool", [this] { EnableUseAddSpeedTool(); });
}

void RaceTutorialSteps::Awake() {
    m_seam = std::make_shared<Seam>(*this);
    IRaceTutorial::Slot().Fill(m_seam);
}

void RaceTutorialSteps::OnDestroy() {
    // Passing our own seam lets the slot tell it from one that another object has filled in since.
    IRaceTutorial::Slot().Clear(m_seam.get());
}

bool RaceTutorialSteps::PersonRides() {
    return !IPlayerControlSource::Driver().IsFilled() && !CPlayer::s_pRecorder;
}

bool RaceTutorialSteps::BasicTutorialPending() {
    CFileData& data = game::Services().fileData;
    // The flag below is read straight from the field, so the saved data must be loaded first.
    data.EnsureLoaded();
    return !data.bCompleteBaseOperationOfTutorial && PersonRides();
}

// The choice covers the race; the intro's skip overlay has nothing left to skip.
void RaceTutorialSteps::EnableControlSelectUI() {
    GamingScenceUIMgr* mgr = GamingScenceUIMgr::instance.get();
    if (!mgr) return;
    if (mgr->Object(EuRaceOverlay::kJumpOtherAnimationUI)) mgr->InactiveJumpOtherAnimationUI();
    mgr->ActiveControlSelectChapterUI();
}

void RaceTutorialSteps::EnableUseAddSpeedTool() {
    GamingScenceUIMgr* mgr = GamingScenceUIMgr::instance.get();
    // The end of the race drops the step for good, while any other state than racing only delays
    // it. A step due at 3 s during a pause is looked at again at about 4 s, then 5 s, until the
    // race runs.
    if (!mgr || game::Race().m_euRaceState == EuRaceState::raceEnd) return;
    if (game::Race().m_euRaceState != EuRaceState::racing) {
        Invoke("EnableUseAddSpeedTool", BOOSTER_RETRY);
        return;
    }
    // The tutorial object lives on the tutorial frame: built by showing the frame once.
    if (!CTutorialBaseOperation::instance) {
        mgr->ActiveTutorialUI();
        mgr->InactiveTutorialUI();
    }
    // Read again because showing the frame may just have created the tutorial; if it did not, the
    // step is given up.
    CTutorialBaseOperation* tutorial = CTutorialBaseOperation::instance.get();
    if (!tutorial || !tutorial->bActiveUI) return;
    // The booster is given only after the checks above, so none is handed out without its lesson,
    // and before the step opens, so the player has one to use.
    game::Services().fileData.SetAddSpeedCount(1);
    tutorial->euActiveUI = EuCurActiveUI::enum_cur_active_ui_use_addspeedtool;
    tutorial->ActiveCurUI();
}
