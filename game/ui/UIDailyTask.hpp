#pragma once
// The daily tasks ("UI/DailyTaskUI"): the five tasks of the day in a list that scrolls with a finger
// or the mouse, each with its progress, reward and claim button. A met task is claimed through the
// reward confirmation dialog; pressing the claim of a task not yet met takes the player where it can
// be done (the horse upgrade screen for the equipment task, the level selection for the others).
//
// The list is drawn in a frame of the screen: taskItemParent places it (y from CAMERA_Y, CAMERA_W of the
// screen high) and a row outside the frame is hidden, so its claim button takes no taps.
#include "engine/core/Object.hpp"
#include "engine/gui/GUIText.hpp"
#include "engine/gui/Rect.hpp"
#include "ui/IRewardCallBack.hpp"
#include "ui/UI_Logic.hpp"

#include <array>
#include <string>

class UIDailyTask : public UI_Logic, public IRewardCallBack {
public:
    static constexpr int TASK_COUNT = 5;
    static constexpr float item_range_top = 0.0f;
    static constexpr float item_range_down = 0.4f;
    static constexpr float SLIDE_MIN_DOWN = 0.28f;
    static constexpr float SLIDE_MAX_TOP = 0.66f;
    static constexpr float CAMERA_Y = 0.175f;
    static constexpr float CAMERA_W = 0.6f;
    static constexpr float SLIDE_TIME_FACTOR = 1.0f;
    static constexpr float kItemTop = 0.405f;
    static constexpr float kItemStep = 0.29f;
    static constexpr float kRowY = 0.5f; // the row's place inside its item layout
    static constexpr float kRowShownMin = -0.1f, kRowShownMax = 1.0f;
    static constexpr const char* strTaskItem = "UI/DailyTaskItemUI";
    static constexpr const char* kClaimTitle = "complete task";

    static inline bool bRefresh = false;

    std::array<eng::Handle<eng::GameObject>, TASK_COUNT> arrItems;
    std::array<eng::Handle<eng::GameObject>, TASK_COUNT> arrClickbtnTaskItem;
    std::array<eng::Handle<eng::GameObject>, TASK_COUNT> arrComplete;
    std::array<eng::Handle<eng::GUIText>, TASK_COUNT> arrObjProgress;
    eng::Handle<eng::GameObject> taskItemParent;
    eng::Handle<eng::GameObject> arrSlide;
    eng::Handle<eng::GameObject> objSlideLine;
    eng::Rect rectRange;
    std::string textureEnableClaim, textureDisableClaim;
    float fScroll = 0.0f; // the list's offset in the frame, item_range_top .. item_range_down
    float beginY = 0, endY = 0, fBeginTime = 0, fEndTime = 0, fSlideTime = 0, fSlideSpeed = 0;
    bool bShowSlide = true;

    void findTransform() override;
    bool commonTouchButton(BaseButton& button) override;
    void commonClickButton(BaseButton& button) override;
    void Update() override;
    void SaveRewardData(int indexItem) override;

    void Redraw();
    // Moves the list by `delta` screen heights (kept in range), with the scroll marker opposite.
    void ScrollBy(float delta);

    UIDailyTask();

private:
    void BuildItem(int t);
    void PlaceList();
    void ReadScrollInput();
    void RunScroll();
    void Select(int t);
    void OnDealCancel();
    int TaskOfButton(const BaseButton& button) const;
};
