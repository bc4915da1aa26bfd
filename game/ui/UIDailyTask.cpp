/*
 * Builds the five task rows, shows their progress and claim state, and scrolls them by drag. The
 * task states live in CFileData, and CDailyTask::CheckDailyTaskState runs on them before a new
 * day's tasks are drawn. A click on a claim button goes through TaskOfButton to Select, which
 * opens the reward dialog or another screen, and the dialog's answer arrives in SaveRewardData.
 * Update looks for a new day, then turns the pointer's movement into a speed that RunScroll
 * applies, so the list keeps gliding after the finger is lifted.
 */
#include "ui/UIDailyTask.hpp"

#include "common/GameContext.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Screen.hpp"
#include "engine/core/Time.hpp"
#include "engine/gui/GUITexture.hpp"
#include "engine/input/Input.hpp"
#include "engine/resources/Resources.hpp"
#include "progress/CDailyTask.hpp"
#include "services/GameServices.hpp"
#include "ui/ChooseLevel.hpp"
#include "ui/ClickButton.hpp"
#include "ui/CommonLoadUI.hpp"
#include "ui/DynamicLoadUI.hpp"
#include "ui/RewardConfirmUI.hpp"
#include "ui/ShiftUiWithBackground.hpp"
#include "ui/UI_Sign.hpp"
#include "ui/UiMain.hpp"
#include "ui/UpdateHorse.hpp"

#include <algorithm>

namespace {
// A missing child ends in an error that names the item layout and the object, rather than in a
// null pointer later on.
eng::GameObject& ChildOf(eng::GameObject& item, const char* name) {
    if (eng::Transform* t = item.transform().Find(name)) return t->gameObject();
    throw eng::ResourceError(std::string(UIDailyTask::strTaskItem) + ": object \"" + name + "\" is missing");
}
std::string TextureAt(const UI_Logic& s, const char* path) {
    return s.FindObject(path).GetComponent<eng::GUITexture>()->texture();
}
// The pointer of the scroll: the first finger on a phone, the mouse elsewhere.
struct Pointer {
    bool down = false; // pressed this frame
    bool held = false; // moving or held
    eng::Vector2 pos{0.0f, 0.0f};
};
Pointer ReadPointer() {
    Pointer p;
    if (ClickButton::g_euInputPath == ClickButton::InputPath::Touch) {
        if (eng::Input::touchCount() == 0) return p;
        const eng::Touch t = eng::Input::GetTouch(0);
        p.pos = t.position;
        p.down = t.phase == eng::TouchPhase::Began;
        p.held = !p.down;
        return p;
    }
    const eng::Vector3 m = eng::Input::mousePosition();
    p.pos = {m.x, m.y};
    p.down = eng::Input::GetMouseButtonDown(0);
    p.held = !p.down && eng::Input::GetMouseButton(0);
    return p;
}
} // namespace

UIDailyTask::UIDailyTask() {
    // ShiftUI is given this name as text, so the string has to match the ones passed in
    // commonClickButton and Update.
    RegisterMethod("OnDealCancel", [this] { OnDealCancel(); });
}

void UIDailyTask::findTransform() {
    if (auto* range = FindObject("ORectRange").GetComponent<eng::GUITexture>())
        rectRange = range->GetScreenRect();
    taskItemParent = &FindObject("taskItemParent");
    arrSlide = &FindObject("arrSlide");
    objSlideLine = &FindObject("objSlideLine");
    textureEnableClaim = TextureAt(*this, "textures/textureEnableClaim");
    textureDisableClaim = TextureAt(*this, "textures/textureDisableClaim");
    // Rows are built after taskItemParent is found, as BuildItem loads them under it, and before
    // PlaceList and Redraw, which use the handles of every row.
    for (int t = 0; t < TASK_COUNT; ++t)
        BuildItem(t);
    MakeButton("opParent/cancel", UI_Sign::DAILY_TASK_UI_CANCEL);
    objSlideLine->transform().SetLocalPosition({0.89f, SLIDE_MAX_TOP, 4.0f});
    CFileData& data = game::Services().fileData;
    data.CheckResultCompleteTask(); // a new day since the start gives new tasks
    CDailyTask::CheckDailyTaskState(data);
    PlaceList();
    Redraw();
}

// Rows go down from 0.405 in steps of 0.29, so row 2 sits at -0.175 under the parent. PlaceList
// repeats this formula, so both have to change together.
void UIDailyTask::BuildItem(int t) {
    eng::GameObject& item =
        CommonLoadUI::LoadScreen(strTaskItem, "task" + std::to_string(t + 1), &taskItemParent->transform());
    item.transform().SetLocalPosition({0.0f, kItemTop - kItemStep * static_cast<float>(t), 0.0f});
    arrItems[t] = &item;
    ChildOf(item, "textTaskDes").GetComponent<eng::GUIText>()->SetText(CDailyTask::arrTaskDesc[t]);
    ChildOf(item, "textCoinValue")
        .GetComponent<eng::GUIText>()
        ->SetText("x " + std::to_string(CDailyTask::arrTaskReward[t]));
    arrObjProgress[t] = ChildOf(item, "textTaskProgress").GetComponent<eng::GUIText>();
    arrComplete[t] = &ChildOf(item, "complete");
    arrClickbtnTaskItem[t] = &ChildOf(item, "claim");
    MakeButton(*arrClickbtnTaskItem[t], UI_Sign::DAILY_TASK_UI_TASK_ITEM);
}

void UIDailyTask::Redraw() {
    CFileData& data = game::Services().fileData;
    for (int t = 0; t < TASK_COUNT; ++t) {
        const int state = data.arrResultClaimTask[t];
        const int target = CDailyTask::arrTaskParams[t];
        // Progress beyond the target is cut, so a count of 7 for a target of 5 shows as 5 / 5.
        const int count =
            std::min(data.GetValueOfTaskType(static_cast<int>(CDailyTask::arrTaskType[t])), target);
        arrObjProgress[t]->SetText(std::to_string(count) + " / " + std::to_string(target));
        arrComplete[t]->SetActive(state == CDailyTask::STATE_CLAIMED);
        arrClickbtnTaskItem[t]->SetActive(state != CDailyTask::STATE_CLAIMED);
        // An open task keeps its button with the disabled picture, because pressing it leads to
        // the screen where the task can be done.
        if (auto* tex = arrClickbtnTaskItem[t]->GetComponent<eng::GUITexture>())
            tex->SetTexture(state == CDailyTask::STATE_MET ? textureEnableClaim : textureDisableClaim);
    }
}

// The list frame: the parent carries it, and a row outside it is hidden with its claim button.
void UIDailyTask::PlaceList() {
    taskItemParent->transform().SetLocalPosition({0.0f, CAMERA_Y + CAMERA_W * fScroll, 0.0f});
    for (int t = 0; t < TASK_COUNT; ++t) {
        // With no scroll, row 4 is at 0.405 - 1.16 + 0.5 = -0.255, below the frame, and hidden. At
        // the full scroll of 0.4 it is at 0.145 and shown, while row 0 has gone up to 1.305 and is
        // hidden.
        const float rowY = kItemTop - kItemStep * static_cast<float>(t) + kRowY + fScroll;
        arrItems[t]->SetActive(rowY >= kRowShownMin && rowY <= kRowShownMax);
        // The tap area has to follow the row to its new place.
        if (auto* b = arrClickbtnTaskItem[t]->GetComponent<ClickButton>()) b->ResetRect();
    }
}

void UIDailyTask::ScrollBy(float delta) {
    fScroll = std::clamp(fScroll + delta, item_range_top, item_range_down);
    eng::Vector3 marker = objSlideLine->transform().localPosition();
    // The marker has a range of 0.38 and the list one of 0.4, so each is clamped on its own and
    // the marker reaches its end slightly before the list does.
    marker.y = std::clamp(marker.y - delta, SLIDE_MIN_DOWN, SLIDE_MAX_TOP);
    objSlideLine->transform().SetLocalPosition(marker);
    PlaceList();
}

bool UIDailyTask::commonTouchButton(BaseButton&) {
    return !ShiftUiWithBackground::g_bLockUI && !RewardConfirmUI::bWaitClaimReward;
}

int UIDailyTask::TaskOfButton(const BaseButton& button) const {
    // The claim buttons share one sign, so the row is found by comparing the objects.
    for (int t = 0; t < TASK_COUNT; ++t)
        if (arrClickbtnTaskItem[t].get() == &button.gameObject()) return t;
    return -1;
}

void UIDailyTask::commonClickButton(BaseButton& button) {
    if (button.m_iSign == UI_Sign::DAILY_TASK_UI_CANCEL) {
        ShiftUI("OnDealCancel");
        return;
    }
    if (const int t = TaskOfButton(button); t >= 0) Select(t);
}

void UIDailyTask::Select(int t) {
    const int state = game::Services().fileData.arrResultClaimTask[t];
    DynamicLoadUI* loader = DynamicLoadUI::instance.get();
    if (state == CDailyTask::STATE_MET) {
        RewardConfirmUI::Ask(kClaimTitle, CDailyTask::arrTaskReward[t], t, this);
        return;
    }
    if (state != CDailyTask::STATE_OPEN || !loader) return;
    loader->InactiveDailyTaskUI();
    if (CDailyTask::arrTaskType[t] == EmTaskType::em_type_update_equip_times) {
        UpdateHorse::bShow = true;
        UpdateHorse::emBackUI = enum_ui_dailytask;
        loader->ActiveUpdateHorseUI();
    } else {
        ChooseLevel::emBackUI = enum_ui_dailytask;
        ChooseLevel::bRefreshSmallLevel = true;
        loader->ActiveLevelUI();
    }
}

// Pays a met task once: the claim is saved right after its coins, and a task not (or no longer) met
// pays nothing.
void UIDailyTask::SaveRewardData(int indexItem) {
    if (indexItem < 0 || indexItem >= TASK_COUNT) return;
    CFileData& data = game::Services().fileData;
    if (data.arrResultClaimTask[indexItem] != CDailyTask::STATE_MET) return;
    data.SetCoinCount(CDailyTask::arrTaskReward[indexItem]);
    data.SaveResultFinishClaimOfTask(indexItem);
    Redraw();
}

void UIDailyTask::OnDealCancel() {
    if (!DynamicLoadUI::instance) return;
    DynamicLoadUI::instance->InactiveDailyTaskUI();
    UiMain::bRefreshData = true;
    DynamicLoadUI::instance->ActiveMainUI();
}

void UIDailyTask::Update() {
    // While the reward dialog waits nothing below runs, the day check included, so this screen
    // doesn't swap the tasks under the index the dialog holds.
    if (RewardConfirmUI::bWaitClaimReward) return;
    if (InputAndroidEscape()) {
        ShiftUI("OnDealCancel");
        return;
    }
    CFileData& data = game::Services().fileData;
    const int dayBefore = data.dayOfTask;
    data.CheckResultCompleteTask();
    if (bRefresh || data.dayOfTask != dayBefore) {
        CDailyTask::CheckDailyTaskState(data);
        Redraw();
        bRefresh = false;
    }
    // Input comes first so that a speed measured in this frame already moves the list in it.
    ReadScrollInput();
    RunScroll();
}

void UIDailyTask::ReadScrollInput() {
    const Pointer p = ReadPointer();
    if ((!p.down && !p.held) || !rectRange.Contains(p.pos)) return;
    const float now = eng::Time::time();
    if (p.down) {
        beginY = endY = p.pos.y;
        fBeginTime = now;
        fSlideTime = SLIDE_TIME_FACTOR;
        return;
    }
    // A drag that outlasts SLIDE_TIME_FACTOR gets the full time again, so the list doesn't stop
    // for good under a moving finger.
    if (fSlideTime < 0) fSlideTime = SLIDE_TIME_FACTOR;
    // On a change of direction the distance is counted afresh from this point. Going from 100 to
    // 160 and then to 150 gives -10 * 60, below zero, so beginY becomes 150 and the way up no
    // longer counts against the way down.
    if ((p.pos.y - endY) * (endY - beginY) < 0) beginY = p.pos.y;
    endY = p.pos.y;
    fEndTime = now;
    const float elapsed = fEndTime - fBeginTime;
    const float height = static_cast<float>(eng::Screen::height());
    // Speed in screen heights per second: 200 pixels in half a second on a screen 800 pixels high
    // give 0.5. The test keeps a zero time or height out of the division.
    fSlideSpeed = elapsed > 0 && height > 0 ? (endY - beginY) / height / elapsed : 0.0f;
}

void UIDailyTask::RunScroll() {
    const float dt = eng::Time::deltaTime();
    fSlideTime -= dt;
    // The speed stays constant until the time runs out. A true bShowSlide means the next moving
    // frame has to switch arrSlide on, so SetActive is called once per change rather than in every
    // frame.
    if (fSlideTime > 0) {
        if (bShowSlide) arrSlide->SetActive(true);
        bShowSlide = false;
        if (fSlideSpeed != 0) ScrollBy(fSlideSpeed * 2.0f * dt);
    } else if (!bShowSlide) {
        arrSlide->SetActive(false);
        bShowSlide = true;
    }
}
