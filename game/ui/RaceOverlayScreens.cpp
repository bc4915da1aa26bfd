/*
 * Turns a freshly built overlay layout into a working one by adding the component classes that
 * drive it. Attach finds the overlay in a table and calls that row's function, which adds the
 * screen to the root or to named children and runs Init at once. An overlay without a row is left
 * as it was built.
 */
#include "ui/RaceOverlayScreens.hpp"

#include "engine/core/GameObject.hpp"
#include "ui/CTutorialBaseOperation.hpp"
#include "ui/ControlSelectUI.hpp"
#include "ui/EndGamePresentation.hpp"
#include "ui/JumpBeginAnimation.hpp"
#include "ui/OtherGamingUI.hpp"
#include "ui/UiEnd.hpp"
#include "ui/UiPause.hpp"
#include "ui/UiSmallMap.hpp"
#include "ui/UiTransitionOfEnd.hpp"

#include <array>

namespace race_overlay_screens {
namespace {

eng::GameObject& Child(eng::GameObject& root, const char* name) {
    // A missing child falls back to the root, so callers get a valid object and the screen lands
    // on the root instead.
    eng::Transform* t = root.transform().Find(name);
    return t ? t->gameObject() : root;
}

void AttachEnd(GamingScenceUIMgr& mgr, eng::GameObject& root) {
    eng::GameObject& end = Child(root, "UiEnd");
    auto& transition = Child(root, "UiTransitionOfEnd").AddComponent<UiTransitionOfEnd>();
    transition.objGamingUI = mgr.objGamingUI;
    transition.gameEndUIObj = &end;
    // The object is already off when UiEnd is added and initialised, and it stays off until
    // something activates it.
    end.SetActive(false);
    // Found at once, as the loader does for a layout's own screens: a wrong layout fails at load.
    transition.Init();
    end.AddComponent<UiEnd>().Init();
}

void AttachPause(GamingScenceUIMgr&, eng::GameObject& root) {
    root.AddComponent<UiPause>().Init();
}

// For overlays whose one screen sits on the root; each use in the table yields a function with the
// signature Row expects.
template <class Screen> void AttachRoot(GamingScenceUIMgr&, eng::GameObject& root) {
    root.AddComponent<Screen>().Init();
}

struct Row {
    EuRaceOverlay overlay;
    void (*attach)(GamingScenceUIMgr&, eng::GameObject&);
};
const Row kRows[] = {
    {EuRaceOverlay::kEndUI, AttachEnd},
    {EuRaceOverlay::kPauseUI, AttachPause},
    {EuRaceOverlay::kTutorialUI, AttachRoot<CTutorialBaseOperation>},
    {EuRaceOverlay::kSmallMapUI, AttachRoot<UiSmallMap>},
    {EuRaceOverlay::kOtherGamingUI, AttachRoot<OtherGamingUI>},
    {EuRaceOverlay::kJumpOtherAnimationUI, AttachRoot<JumpBeginAnimation>},
    {EuRaceOverlay::kControlSelectChapterUI, AttachRoot<ControlSelectUI>},
    {EuRaceOverlay::kGamePresentationChapterUI, AttachRoot<EndGamePresentation>},
};

} // namespace

// The loop does not stop at a match, so two rows for one overlay would both be attached, in table
// order.
void Attach(GamingScenceUIMgr& mgr, EuRaceOverlay overlay, eng::GameObject& root) {
    for (const Row& row : kRows)
        if (row.overlay == overlay) row.attach(mgr, root);
}

} // namespace race_overlay_screens
