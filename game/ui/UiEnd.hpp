#pragma once
// The race result screen: rates the race against the level's three tasks (RaceResult), pays stars and
// coins into the saved state when it starts, plays the win or lose fanfare, reveals the tasks, the
// rewards and the stars one after another, counts the total up over about two seconds, and leaves
// through the loading scene: race again, the level list, or the screen it suggests.
//
// Design: everything that is saved is saved in Start, before any button can be pressed, so a tap
// during the reveal leaves with the result already paid. The first way out taken wins; later taps do
// nothing. The reveal steps are scheduled by name ("TaskShow_0" ...) so that a test can watch them.
#include "engine/core/GameObject.hpp"
#include "engine/gui/GUIText.hpp"
#include "ui/EuEnableUI.hpp"
#include "ui/RaceResult.hpp"
#include "ui/UI_Logic.hpp"

#include <array>

class ClickButton;
class CHorse;

class UiEnd : public UI_Logic {
public:
    static constexpr float REVEAL_STEP = 0.5f;
    static constexpr float COUNT_SECONDS = 2.0f; // the total counts up over this long
    static constexpr float SAVE_REWARD_LOCK_DELAY = 1.0f;
    static constexpr int FULL_EQUIP_LEVEL = 5;
    static inline const eng::Vector4 kEarnedColour{1.0f, 0.80f, 0.18f, 1.0f}; // materialYellow

    static inline eng::Handle<UiEnd> instance;
    // Advert weight summed over races; a small full-screen advert shows each time it reaches 1.

    eng::Handle<eng::GameObject> uiEndOp, uiEndShow;
    eng::Handle<ClickButton> clickbtnQuit, clickbtnRestart, clickbtnNext, clickbtnGo;
    std::array<eng::Handle<eng::GameObject>, 3> arrCoinFlag, arrStar, arrTask, arrReward;
    eng::Handle<eng::GameObject> oWin, oFailed;
    eng::Handle<eng::GUIText> textTotalReward;
    RaceResult result;
    int& iTask = result.iTask;
    int& levelStarCount = result.levelStarCount;
    int& totalReward = result.totalReward;
    float perFrameDelta = 0.0f;
    bool bUpdateTotalReward = false;
    float fStart = 0.0f;
    bool bRewardLevel = false;
    bool bTutorialLevel = false;
    bool bLeaving = false; // a way out was taken
    bool bSaved = false;

    UiEnd();
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    void findTransform() override;
    bool commonTouchButton(BaseButton& b) override;
    void commonClickButton(BaseButton& b) override;

    // The screen's three outcomes.
    enum class Outcome { Lost, Won, WonRewardLevel };
    Outcome outcome() const;

private:
    int m_iLevel = 0;
    void ShowResult(const Level& level, const CHorse& horse);
    void FillTexts();
    void PlaceButtons();
    void ScheduleReveal();
    void StartCount();
    void ShowAdverts(const Level& level);
    void TaskShow(int k);
    void ResultShow(int k);
    void DelayShow(int j);
    void Leave(int sign);
    EuEnableUI NextScreen() const;
    void SetPicture(ClickButton& button, const char* textureChild);
};
