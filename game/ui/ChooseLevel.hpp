#pragma once
#include "ui/IRewardCallBack.hpp"
// The level selection: ten chapter pages of six level tiles with locks and earned stars, the chapter's
// star bar and its three step reward boxes, the reward level's cooldown, and the way on to the level
// information panel. The chosen level lives in the services (ChooseLevel::m_iLevelNum reads it).
#include "engine/core/Object.hpp"
#include "engine/gui/GUIText.hpp"
#include "engine/gui/GUITexture.hpp"
#include "engine/gui/Rect.hpp"
#include "ui/EuEnableUI.hpp"
#include "ui/UI_Logic.hpp"

#include <array>
#include <vector>

class SetRewardFlagPos;

class ChooseLevel : public UI_Logic, public IRewardCallBack {
public:
    static constexpr int page = 10;
    static constexpr int count = 6;
    static constexpr const char* strInstatiateUnlockUI = "UI/UI_Level/UnlockLevelUI";
    static constexpr const char* strInstatiatePath = "UI/UI_Level/level_select";
    static constexpr const char* strClickArea = "UI/UI_Level/clickbtnoflevel";
    // The tiles' clips while the pages slide: the page going out fades, the one coming in shows.
    static constexpr const char* LEVEL_PROPAGE_ANIMATION = "LevelPageDisappear";
    static constexpr const char* LEVEL_NEXTPAGE_ANIMATION = "LevelPageShow";
    static constexpr float fMoveTime = 0.5f;
    static constexpr float kRemarkTime = 1.0f;
    // A ready step box's glow sits just behind the box.
    static constexpr float kGlowBehind = 0.3f;

    static inline EuEnableUI emBackUI = enum_ui_main;
    static inline int iCurPage = 0;
    static inline bool bLocator = false;
    static inline bool bRefreshSmallLevel = true;
    static inline bool bShowRateUI = false;
    static inline bool bShowLevelOffertime = false;
    static inline bool bShowFirstWonReward = false;
    static inline eng::Handle<ChooseLevel> Instance;
    static int& m_iLevelNum();
    static void ReSetCurPage() { iCurPage = m_iLevelNum() / count; }
    static void ResetClassState();

    std::array<bool, 3> arrEnableOpenBox{};

    ChooseLevel();
    void Awake() override;
    void OnDestroy() override;
    void findTransform() override;
    void Start() override;
    void Update() override;
    bool commonTouchButton(BaseButton& button) override;
    void commonLeaveButton(BaseButton& button) override;
    void commonClickButton(BaseButton& button) override;

    void RefreshLevel();
    void SaveRewardData(int item) override;
    // Tile children of level k (0..59), or none when its chapter has no tiles.
    eng::GameObject* Tile(int level) const;
    bool Playable(int level) const;
    bool PageMoving() const { return m_bMoving; }
    // The level tile shown pressed, or -1.
    int PressedTile() const { return bDown ? m_iDownLevel : -1; }

private:
    std::array<eng::Handle<eng::GameObject>, page> m_pages;
    std::array<eng::Handle<eng::GameObject>, page> m_unlockPanels;
    std::array<eng::Handle<eng::GameObject>, page * count> m_tiles;
    std::array<eng::Handle<eng::GameObject>, 3> m_stepButtons, m_stepFlags, m_stepBackgrounds;
    std::array<eng::Handle<eng::GameObject>, 3> m_stepMarks; // oStepStar11, 16, 17
    std::array<int, page> m_chapterStars{};
    eng::Handle<eng::Transform> transPageParent;
    eng::Handle<eng::GUIText> textChpaterNum, textStar, textCoin;
    eng::Handle<eng::GUITexture> oCurChapterStarCountFlag;
    eng::Handle<eng::GameObject> m_prev, m_next, oBackgroundRemark, oTextRemark;
    std::string m_lockTexture, m_enableFlag, m_disableFlag, m_tileTexture;
    eng::Rect m_starBar{};
    float STAR_FLAG_LEN = 0.0f;
    bool m_bMoving = false;
    float fStartPos = 0.0f, fStartTime = 0.0f, fLength = 0.0f;
    int m_iOldPage = 0;
    // The pressed look of a level tile, and what it replaced.
    bool bDown = false;
    int m_iDownLevel = -1;
    struct SavedLook {
        eng::Handle<eng::Transform> part;
        eng::Rect rect{};
        eng::Vector3 position{}, scale{1, 1, 1};
    };
    std::vector<SavedLook> m_saved;
    void PressTile(int level);
    void ReleaseTile();

    void BuildPages();
    void RefreshTile(int level);
    void PlacePage();
    void SetPageButtons();
    void EvaluateSteps();
    void TurnPage(int step);
    void AdvancePage();
    void PlayOnTiles(int page, const char* clip);
    void ChooseTile(int slot);
    void FlashRemark();
    void StartPrompts();
    int StarsOfPage(int p) const;
};
