#pragma once
// What the two confirmation dialogs share: a title, an amount, the item to report and the screen to
// report it to. The asking screen may be gone by the time OK is pressed (a scene change): the report is
// then dropped, never sent to a destroyed screen.
#include "engine/core/Object.hpp"
#include "engine/gui/GUIText.hpp"
#include "ui/IRewardCallBack.hpp"
#include "ui/UI_Logic.hpp"

#include <string>

class ConfirmDialog : public UI_Logic {
public:
    eng::Handle<eng::GUIText> textTitle;
    eng::Handle<eng::GUIText> textReward;

    void SetRewardContent(const std::string& strTitle, int reward, int taskIndex, IRewardCallBack* callback);

protected:
    void FindTexts();
    // Keeps the item in the dialog's class-wide taskItem.
    virtual void OnContent(int taskIndex) = 0;
    // Reports the remembered item to the screen that asked, if it still exists.
    void Report(int item);

private:
    IRewardCallBack* m_callback = nullptr;
    eng::Handle<eng::Behaviour> m_callbackAlive; // empty when the callback is not a scene object
    bool m_callbackIsObject = false;
};
