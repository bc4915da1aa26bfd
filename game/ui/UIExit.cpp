/*
 * Asks the player whether to quit and arranges the prompt in one of two layouts. findTransform
 * stores the positions the screen was loaded with; ResetUI returns to them when an advert is
 * expected, and onPlatfomFullScreenSmallClosed moves the buttons and the text to fixed places when
 * there is none. Both end in ResetRects so that the tap areas match what is drawn.
 */
#include "ui/UIExit.hpp"
#include "ui/MenuSound.hpp"

#include "common/GameContext.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "services/GameServices.hpp"
#include "ui/ClickButton.hpp"
#include "ui/MenuNav.hpp"
#include "ui/UIFirstPage.hpp"
#include "ui/UI_Sign.hpp"

namespace {
Platform& Host() {
    return game::Services().platform;
}
const eng::Vector3 kButtonsWithoutAdvert{0.0f, 0.0f, 0.0f};
const eng::Vector3 kRemarkWithoutAdvert{0.5f, 0.6f, 3.0f};
} // namespace

void UIExit::Awake() {
    instance = this;
}

void UIExit::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void UIExit::findTransform() {
    objButtonParent = &FindObject("buttonParent").transform();
    oTextRemark = &FindObject("textRemark").transform();
    // Stored before either layout is applied, because afterwards the loaded positions can't be
    // read back.
    vtButtonParentPos = objButtonParent->localPosition();
    vtTextRemarkPos = oTextRemark->localPosition();
    MakeButton("buttonParent/moregames", UI_Sign::EXIT_UI_MOREGAMES);
    MakeButton("buttonParent/yes", UI_Sign::EXIT_UI_YES);
    MakeButton("buttonParent/no", UI_Sign::EXIT_UI_NO);
}

void UIExit::Start() {
    UI_Logic::Start();
    if (Host().willShowFullScreenSamll())
        ResetUI();
    else
        onPlatfomFullScreenSmallClosed();
}

void UIExit::ResetRects() {
    for (ClickButton* b : ShownButtons())
        b->ResetRect();
}

void UIExit::ResetUI() {
    // The handle is null until findTransform has run, so a call that comes earlier does nothing.
    if (!objButtonParent) return;
    objButtonParent->SetLocalPosition(vtButtonParentPos);
    oTextRemark->SetLocalPosition(vtTextRemarkPos);
    ResetRects();
}

void UIExit::onPlatfomFullScreenSmallClosed() {
    if (!objButtonParent) return;
    objButtonParent->SetLocalPosition(kButtonsWithoutAdvert);
    // The text gets a world position, unlike the buttons, which go to the origin of their parent.
    oTextRemark->SetPosition(kRemarkWithoutAdvert);
    ResetRects();
}

void UIExit::SetExitUI() {
    if (Host().IsConnectNetwork())
        ResetUI();
    else
        onPlatfomFullScreenSmallClosed();
}

void UIExit::DisableMyself() {
    if (UIFirstPage::instance) UIFirstPage::instance->bDisplayChildUI = false;
    if (DynamicLoadUI* l = menu_nav::Loader()) l->InactiveExitUI();
}

void UIExit::Update() {
    if (!InputAndroidEscape()) return;
    // The back key takes one thing off at a time, the advert first and the prompt with a later
    // press. The no button removes both at once.
    if (Host().isFullScreenSmallShowing())
        Host().hideFullScreenSmall();
    else
        DisableMyself();
}

void UIExit::commonLeaveButton(BaseButton& b) {
    // A press on yes that slides off still ends the game.
    if (b.m_iSign == UI_Sign::EXIT_UI_YES) eng::SceneManager::RequestQuit();
}

void UIExit::commonClickButton(BaseButton& b) {
    menu_sound::Button();
    switch (b.m_iSign) {
    case UI_Sign::EXIT_UI_NO:
        if (Host().isFullScreenSmallShowing()) Host().hideFullScreenSmall();
        DisableMyself();
        return;
    case UI_Sign::EXIT_UI_YES:
        eng::SceneManager::RequestQuit();
        return;
    case UI_Sign::EXIT_UI_MOREGAMES:
        Host().showMoreGames();
        return;
    default:
        return;
    }
}
