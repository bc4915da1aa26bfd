/*
 * Builds a row of daily rewards, marks the past, current and coming days, and pays today's reward
 * on a claim. findTransform asks the host for the day and the claim status, then BuildDay makes
 * one item per day and keeps handles to today's parts. ShowTodayClaimed uses those handles to turn
 * today's item to its claimed look, both on opening and after a claim. The answers are class-wide
 * in FirstPageAnswers, so other code that refreshes them affects this dialog too.
 */
#include "ui/DailyLoginUI.hpp"

#include "common/GameContext.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/gui/GUIText.hpp"
#include "engine/gui/GUITexture.hpp"
#include "engine/resources/Resources.hpp"
#include "services/GameServices.hpp"
#include "ui/ClickButton.hpp"
#include "ui/CommonLoadUI.hpp"
#include "ui/DynamicLoadUI.hpp"
#include "ui/ShiftUiWithBackground.hpp"
#include "ui/UIFirstPage.hpp"
#include "ui/UI_Sign.hpp"

namespace {
// The objects under "textures" serve here as carriers of texture names; each must have a
// GUITexture, since the result is used unchecked.
std::string TextureOf(const UI_Logic& s, const char* path) {
    return s.FindObject(path).GetComponent<eng::GUITexture>()->texture();
}
void SetTexture(eng::GameObject* o, const std::string& texture) {
    // Today's handles stay empty when the host's day matches no item, so a null object is simply
    // ignored.
    if (!o) return;
    if (auto* t = o->GetComponent<eng::GUITexture>()) t->SetTexture(texture);
}
} // namespace

namespace {
// The first page is still in its loading step (no page: nothing is loading).
bool PageLoading() {
    return UIFirstPage::instance && UIFirstPage::bWaitLoadEnd;
}
} // namespace

void FirstPageAnswers::AskHost(Platform& platform) {
    signTimes = platform.getDailyBonusDay();
    bToClaim = !platform.hasGetTodayBonus();
}

// Throws instead of returning null, so a broken item layout is reported by object name and callers
// can use the result directly.
eng::GameObject& DailyLoginUI::Child(eng::GameObject& item, const char* name) const {
    if (eng::Transform* t = item.transform().Find(name)) return t->gameObject();
    throw eng::ResourceError(std::string(kItemLayout) + ": object \"" + name + "\" is missing");
}

void DailyLoginUI::findTransform() {
    instance = this;
    // Asked afresh: answers the first page kept from before midnight would offer yesterday's day.
    FirstPageAnswers::AskHost(game::Services().platform);
    objDayUIParent = &FindObject("objDayUIParent");
    textureEnableClaim = TextureOf(*this, "textures/textureEnableClaim");
    textureDisableClaim = TextureOf(*this, "textures/textureDisableClaim");
    textureGrayIcon = TextureOf(*this, "textures/textureGrayIcon");
    textureColorIcon = TextureOf(*this, "textures/textureColorIcon");
    // The host counts days from one, the items from zero. Day 3 gives today = 2: items 0 and 1 are
    // past, 2 is current and later ones are still to come.
    const int today = FirstPageAnswers::signTimes - 1;
    for (int i = 0; i < TOTAL_SIGN_TIMES; ++i)
        BuildDay(i, today);
    MakeButton("oCancel", UI_Sign::DAILY_LOGIN_UI_CANCEL);
    // Must follow the loop, because BuildDay sets the handles this call works on.
    if (!FirstPageAnswers::bToClaim) ShowTodayClaimed();
}

void DailyLoginUI::BuildDay(int i, int today) {
    eng::GameObject& item =
        CommonLoadUI::LoadScreen(kItemLayout, "day" + std::to_string(i + 1), &objDayUIParent->transform());
    item.transform().SetLocalPosition({kItemSpacing * static_cast<float>(i), 0.0f, 0.0f});
    arrItems[i] = &item;
    Child(item, "textRemark").GetComponent<eng::GUIText>()->SetText("Day " + std::to_string(i + 1));
    Child(item, "textReward").GetComponent<eng::GUIText>()->SetText(std::to_string(arrDailyReward[i]));
    // Each item arrives with both coin pictures and loses one: days below ICON_BOUNDRY keep
    // coinFlagLess, the others coinFlagMore.
    eng::GameObject::Destroy(&Child(item, i < ICON_BOUNDRY ? "coinFlagMore" : "coinFlagLess"));
    eng::GameObject& flag = Child(item, "claimFlag");
    // Past days show the flag, today's is kept for ShowTodayClaimed, and coming days lose theirs.
    if (i < today)
        flag.SetActive(true);
    else if (i == today)
        oCurClaimFlag = &flag;
    else
        eng::GameObject::Destroy(&flag);
    const bool isToday = i == today;
    for (const char* wood : {"woodTop", "woodDown", "woodArrow"})
        Child(item, wood).SetActive(isToday);
    if (isToday) {
        oWoodTop = &Child(item, "woodTop");
        oWoodDown = &Child(item, "woodDown");
        oWoodArrow = &Child(item, "woodArrow");
    }
    // Marks coming days except the last one, which has no day after it to point to.
    Child(item, "whiteArrow").SetActive(i != TOTAL_SIGN_TIMES - 1 && i > today);
    eng::GameObject& icon = Child(item, "bigIcon");
    if (i < today) SetTexture(&icon, textureGrayIcon);
    if (isToday) oIcon = &icon;
    eng::GameObject& claim = Child(item, "claim");
    if (!isToday) {
        claim.SetActive(false);
        return;
    }
    oCurClaim = &claim;
    // The claim picture becomes a button only while a reward is due; otherwise it is just a
    // picture with the disabled texture.
    if (FirstPageAnswers::bToClaim) {
        SetTexture(&claim, textureEnableClaim);
        MakeButton(claim, UI_Sign::DAILY_LOGIN_UI_CLAIM);
    } else {
        SetTexture(&claim, textureDisableClaim);
    }
}

void DailyLoginUI::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void DailyLoginUI::ShowTodayClaimed() {
    SetTexture(oCurClaim.get(), textureDisableClaim);
    if (oCurClaimFlag) oCurClaimFlag->SetActive(true);
    SetTexture(oIcon.get(), textureGrayIcon);
    for (auto* wood : {oWoodTop.get(), oWoodDown.get(), oWoodArrow.get()})
        if (wood) wood->SetActive(false);
}

bool DailyLoginUI::commonTouchButton(BaseButton& button) {
    if (ShiftUiWithBackground::g_bLockUI || PageLoading()) return false;
    // The claim flag blocks the claim button alone; cancel still answers after the reward is
    // taken.
    return button.m_iSign != UI_Sign::DAILY_LOGIN_UI_CLAIM || FirstPageAnswers::bToClaim;
}

void DailyLoginUI::commonClickButton(BaseButton& button) {
    if (button.m_iSign == UI_Sign::DAILY_LOGIN_UI_CLAIM)
        Claim();
    else if (button.m_iSign == UI_Sign::DAILY_LOGIN_UI_CANCEL)
        Close();
}

// Once a day: the host is asked again at the moment of the claim, so a dialog left open across a second
// claim (or a host that already counted today) pays nothing.
void DailyLoginUI::Claim() {
    Platform& platform = game::Services().platform;
    if (!FirstPageAnswers::bToClaim || platform.hasGetTodayBonus()) return;
    // Cleared before paying, so commonTouchButton and a repeated Claim both refuse from here on.
    FirstPageAnswers::bToClaim = false;
    ShowTodayClaimed();
    const int index = FirstPageAnswers::signTimes - 1;
    // The range check guards the array read: a day outside 1 to TOTAL_SIGN_TIMES pays nothing.
    if (index >= 0 && index < TOTAL_SIGN_TIMES) game::Services().fileData.SetCoinCount(arrDailyReward[index]);
    // Removes the button component but keeps its object, so the disabled claim picture stays
    // visible.
    if (oCurClaim)
        if (auto* b = oCurClaim->GetComponent<ClickButton>()) eng::GameObject::Destroy(b);
    platform.setDailyBonusDay();
    if (DynamicLoadUI::instance) DynamicLoadUI::instance->InactiveDailyBonusAwakeUI();
}

void DailyLoginUI::Update() {
    if (PageLoading() || !InputAndroidEscape()) return;
    Platform& platform = game::Services().platform;
    // Escape first hides the platform's full-screen view if one is showing; another press is then
    // needed to close the dialog.
    if (platform.isFullScreenSmallShowing()) {
        platform.hideFullScreenSmall();
        return;
    }
    Close();
}

void DailyLoginUI::Close() {
    // The first page stops answering while one of its dialogs is open; this one gives it back.
    if (UIFirstPage::instance) UIFirstPage::instance->bDisplayChildUI = false;
    // The code after this uses only class-wide handles, so it holds even if closing destroys this
    // dialog.
    if (DynamicLoadUI::instance) DynamicLoadUI::instance->InactiveDailyLoginUI();
    if (UIFirstPage::instance) UIFirstPage::instance->OnChildClosed();
}
