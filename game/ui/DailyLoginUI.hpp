#pragma once
// The daily login bonus ("UI/DailyLoginUI") over the first page: five days in a row with their coins,
// today's claimable once. The host keeps the calendar; the first page asks it before opening the
// dialog and keeps the answers in FirstPageAnswers.
#include "engine/core/Object.hpp"
#include "ui/UI_Logic.hpp"

#include <array>
#include <string>

class Platform;

// The host's answers the first page keeps (its signTimes and bToClaim), class-wide so that the dialog
// reads them also when it is opened without the page (the screen preview).
struct FirstPageAnswers {
    // Today's day of the cycle 1..5; -1 without a host.
    static inline int signTimes = -1;
    // Today's bonus not yet taken.
    static inline bool bToClaim = false;
    static void AskHost(Platform& platform);
    static void Reset() {
        signTimes = -1;
        bToClaim = false;
    }
};

class DailyLoginUI : public UI_Logic {
public:
    static constexpr int TOTAL_SIGN_TIMES = 5;
    static constexpr int ICON_BOUNDRY = 3;
    static constexpr float kItemSpacing = 0.2f;
    static constexpr std::array<int, 7> arrDailyReward = {500, 750, 1000, 1250, 1500, 1750, 2000};
    static constexpr const char* kItemLayout = "UI/LoginDayItemUI";

    static inline eng::Handle<DailyLoginUI> instance;
    eng::Handle<eng::GameObject> objDayUIParent;
    eng::Handle<eng::GameObject> oCurClaim, oCurClaimFlag, oIcon, oWoodTop, oWoodDown, oWoodArrow;
    std::array<eng::Handle<eng::GameObject>, TOTAL_SIGN_TIMES> arrItems;
    std::string textureEnableClaim, textureDisableClaim, textureGrayIcon, textureColorIcon;
    bool bClaimComplete = true;

    void findTransform() override;
    bool commonTouchButton(BaseButton& button) override;
    void commonClickButton(BaseButton& button) override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildDay(int i, int today);
    void ShowTodayClaimed();
    void Claim();
    void Close();
    eng::GameObject& Child(eng::GameObject& item, const char* name) const;
};
