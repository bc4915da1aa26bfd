#pragma once
// The first-win reward ("UI/FirstWonRewardUI"), shown by the level selection after a level with a
// booster reward is first won. The boosters were added with the level's first-win flag at the race's
// end (CFileData::SetLevelStarAndCoin), so that quitting before this dialog loses nothing; claiming
// shows them taken and closes.
#include "engine/core/Object.hpp"
#include "engine/gui/GUIText.hpp"
#include "engine/gui/GUITexture.hpp"
#include "progress/Level.hpp"
#include "ui/UI_Logic.hpp"

class FirstWonRewardUI : public UI_Logic {
public:
    static constexpr float kCloseDelay = 0.1f;
    static inline EuFirstWinTool euFirstWinTool{};
    static inline int iToolcount = 0;
    static inline bool bShowFirstWonReward = false;
    static void InitRewardToolCount(EuFirstWinTool firstWonTool, int count) {
        euFirstWinTool = firstWonTool;
        iToolcount = count;
    }

    eng::Handle<eng::GUITexture> guiTextureTool;
    eng::Handle<eng::GUIText> guiTextCount;

    FirstWonRewardUI();
    void findTransform() override;
    void commonClickButton(BaseButton& button) override;

private:
    void Close();
    bool m_closing = false;
};
