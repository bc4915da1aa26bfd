/*
 * Builds ten chapter pages side by side, fills them from the save data and takes the player from a
 * tile to the level information panel. findTransform collects the scene parts, loads the tables
 * and builds the pages; Start and later refresh requests bring tiles, page position, texts and
 * step boxes up to date. A press passes through commonTouchButton, which may refuse it, then
 * commonClickButton, which turns the page, asks for a reward or chooses a level. The static
 * iCurPage ties these together: tile slots, step boxes and payments are all read relative to it,
 * and Update slides the page row towards it.
 */
#include "ui/ChooseLevel.hpp"
#include "ui/MenuSound.hpp"
#include "ui/RewardConfirmUI.hpp"

#include "common/GameContext.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/gui/GUIElement.hpp"
#include "services/GameServices.hpp"
#include "ui/BaseButton.hpp"
#include "ui/ClickButton.hpp"
#include "ui/CommonLoadUI.hpp"
#include "ui/LevelPictures.hpp"
#include "ui/MenuNav.hpp"
#include "ui/SetRewardFlagPos.hpp"
#include "ui/ShiftHorseOp.hpp"
#include "ui/ShiftUiWithBackground.hpp"
#include "ui/UI_Sign.hpp"
#include "ui/UiMain.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace {
constexpr const char* kRateUI = "RateUI"; // the rating prompt's object
CFileData& File() {
    return game::Services().fileData;
}
// Places of the six press areas, three columns by two rows: area i takes column i % 3 and row i /
// 3, so area 4 stands at (0.5, 0.365).
constexpr std::array<float, 3> kAreaX{0.265f, 0.5f, 0.73f};
constexpr std::array<float, 2> kAreaY{0.625f, 0.365f};
constexpr float kAreaDepth = 2.0f;
constexpr std::array<float, 3> kTileX{0.18f, 0.5f, 0.815f};
constexpr std::array<float, 2> kTileY{0.595f, 0.335f};
constexpr std::array<int, 3> kMarkAbove{10, 15, 16}; // the star marks light above these counts
const std::array<const char*, 10> kChapterNames{"01", "02", "03", "04", "05", "06", "07", "08", "09", "10"};
// The remark is shown and hidden by position alone: x 0.5 is the middle of the screen, x 1.5 lies
// a full half screen past the right edge.
const eng::Vector3 kRemarkBack{0.5f, 0.5f, 4.5f}, kRemarkText{0.5f, 0.56f, 5.0f};
const eng::Vector3 kRemarkBackOut{1.5f, 0.49f, 4.5f}, kRemarkTextOut{1.5f, 0.56f, 5.0f};

// Accepts null, so callers can pass a child or page that may not exist. Parts that RefreshTile
// dereferences directly have no such cover and must be in the tile layout.
void Show(eng::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
eng::GameObject* Child(eng::GameObject& o, const char* name) {
    eng::Transform* t = o.transform().Find(name);
    return t ? &t->gameObject() : nullptr;
}
} // namespace

int& ChooseLevel::m_iLevelNum() {
    return game::Services().chooseLevel.m_iLevelNum;
}

// Puts the statics, which outlive any one screen, back to their starting values. With bLocator
// false the next PlacePage picks the page again from the progress made.
void ChooseLevel::ResetClassState() {
    emBackUI = enum_ui_main;
    iCurPage = 0;
    bLocator = false;
    bRefreshSmallLevel = true;
    bShowRateUI = bShowLevelOffertime = bShowFirstWonReward = false;
    Instance.reset();
}

// ShiftUI and Invoke are given these methods by name, so the strings here must match the ones used
// further down.
ChooseLevel::ChooseLevel() {
    RegisterMethod("EnableBack", [this] {
        // Takes the page row back to the first chapter's place in x and leaves its height and
        // depth; PlacePage sets x again at the next refresh.
        if (transPageParent)
            transPageParent->SetLocalPosition(
                {0.0f, transPageParent->localPosition().y, transPageParent->localPosition().z});
        DynamicLoadUI* l = menu_nav::Loader();
        if (!l) return;
        // Back leads to the daily tasks only if the player came from there and they do open;
        // otherwise control falls through to the main menu.
        if (emBackUI == enum_ui_dailytask && menu_nav::OpenDailyTasks()) return l->InactiveLevelUI();
        l->InactiveLevelUI();
        ShiftHorseOp::GetInstance().SetOpenDoorFlag();
        UiMain::bRefreshData = true;
        l->ActiveMainUI();
    });
    RegisterMethod("EnableStore", [] {
        // The shop must open before this screen is put away; if it doesn't, the player stays on
        // the level selection.
        if (!menu_nav::OpenCoinShop(enum_ui_level)) return;
        if (DynamicLoadUI* l = menu_nav::Loader()) l->InactiveLevelUI();
    });
    RegisterMethod("EnableLevelInfoUI", [] {
        if (DynamicLoadUI* l = menu_nav::Loader()) {
            l->ActiveLevelInfoUI();
            l->InactiveLevelUI();
        }
    });
    RegisterMethod("ResetRemarkPos", [this] {
        if (oBackgroundRemark) oBackgroundRemark->transform().SetPosition(kRemarkBackOut);
        if (oTextRemark) oTextRemark->transform().SetPosition(kRemarkTextOut);
    });
}

void ChooseLevel::Awake() {
    Instance = this;
}

void ChooseLevel::OnDestroy() {
    // Clears the handle only while it still names this object, so a newer screen that set Instance
    // in its Awake keeps it.
    if (Instance.get() == this) Instance.reset();
    // The glows belong to this screen's boxes: they go when it closes.
    if (DynamicLoadUI* l = menu_nav::Loader()) l->InactiveStepRewardUI();
}

void ChooseLevel::findTransform() {
    transPageParent = &FindObject("transPageParent").transform();
    eng::Transform& areas = FindObject("transLevelNumParent").transform();
    for (int i = 0; i < count; ++i) {
        // One set of six areas serves every page. An area's sign carries only the slot 0 to 5, and
        // the level comes from adding iCurPage * count at the time of the press.
        eng::GameObject& a = CommonLoadUI::LoadScreen(strClickArea, "levelnum" + std::to_string(i), &areas);
        a.transform().SetPosition(
            {kAreaX[static_cast<size_t>(i % 3)], kAreaY[static_cast<size_t>(i / 3)], kAreaDepth});
        MakeButton(a, UI_Sign::LEVEL_UI_NUMONE + i);
    }
    // The three step signs must stay consecutive and in order, because the box index is computed
    // as the sign minus LEVEL_UI_STEPONE.
    static constexpr std::array<std::pair<const char*, int>, 8> kButtons{{
        {"back", UI_Sign::LEVEL_UI_BACK},
        {"propage", UI_Sign::LEVEL_UI_PREPAGE},
        {"nextpage", UI_Sign::LEVEL_UI_NEXTPAGE},
        {"store", UI_Sign::LEVEL_UI_STORE},
        {"step1", UI_Sign::LEVEL_UI_STEPONE},
        {"step2", UI_Sign::LEVEL_UI_STEPTWO},
        {"step3", UI_Sign::LEVEL_UI_STEPTHREE},
        {"videoad", UI_Sign::VIDEO_AD},
    }};
    for (const auto& [name, sign] : kButtons)
        MakeButton(std::string("UiLevelSelectOp/") + name, sign);
    m_prev = &FindObject("UiLevelSelectOp/propage");
    m_next = &FindObject("UiLevelSelectOp/nextpage");
    for (int s = 0; s < 3; ++s) {
        const std::string n = std::to_string(s + 1);
        m_stepButtons[static_cast<size_t>(s)] = &FindObject("UiLevelSelectOp/step" + n);
        m_stepFlags[static_cast<size_t>(s)] = &FindObject("UiLevelSelectShow/objStepFlag/stepFlag" + n);
        m_stepBackgrounds[static_cast<size_t>(s)] =
            &FindObject("UiLevelSelectShow/objStepBackgroundFlag/stepBackground" + n);
    }
    m_stepMarks = {&FindObject("UiLevelSelectShow/oStepStar11"), &FindObject("UiLevelSelectShow/oStepStar16"),
                   &FindObject("UiLevelSelectShow/oStepStar17")};
    textChpaterNum = FindObject("UiLevelSelectShow/textChpaterNum").GetComponent<eng::GUIText>();
    textStar = FindObject("UiLevelSelectShow/textStar").GetComponent<eng::GUIText>();
    textCoin = FindObject("UiLevelSelectShow/textCoin").GetComponent<eng::GUIText>();
    oCurChapterStarCountFlag =
        FindObject("UiLevelSelectShow/oCurChapterStarCountFlag").GetComponent<eng::GUITexture>();
    oBackgroundRemark = &FindObject("UiLevelSelectShow/oBackgroundRemark");
    oTextRemark = &FindObject("UiLevelSelectShow/oTextRemark");
    m_lockTexture = FindObject("textures/textureLock").GetComponent<eng::GUITexture>()->texture();
    m_enableFlag = FindObject("textures/textureEnableFlag").GetComponent<eng::GUITexture>()->texture();
    m_disableFlag = FindObject("textures/textureDisableFlag").GetComponent<eng::GUITexture>()->texture();
    // The bar's original rectangle is kept because EvaluateSteps changes only the width, starting
    // afresh from this copy each time. The full width comes from the background element, not from
    // the bar itself.
    m_starBar = oCurChapterStarCountFlag->pixelRect();
    STAR_FLAG_LEN =
        FindObject("UiLevelSelectShow/oBackgroudnFlag").GetComponent<eng::GUITexture>()->pixelRect().width;
    // These loads have to come before BuildPages, which reads the levels' star needs and the
    // player's star count.
    game::Services().levelInformation.EnsureLoaded();
    game::Services().levelStepRewardBox.EnsureLoaded();
    File().EnsureLoaded();
    BuildPages();
}

void ChooseLevel::BuildPages() {
    const auto& levels = game::Services().levelInformation.arrLevel;
    // A chapter's star need is taken from its first level: chapter 2 reads level 12. Playable
    // relies on this array too.
    for (int c = 0; c < page; ++c)
        m_chapterStars[static_cast<size_t>(c)] = levels[static_cast<size_t>(c * count)].sUnlockStarCount;
    for (int c = 0; c < page; ++c) {
        eng::GameObject& p = gameObject().scene().CreateObject("page" + std::to_string(c));
        p.transform().SetParent(transPageParent.get(), false);
        // Pages stand one unit apart, so moving the parent to x = -c brings page c into view.
        p.transform().SetLocalPosition({static_cast<float>(c), 0.0f, 0.0f});
        m_pages[static_cast<size_t>(c)] = &p;
        // Whether a chapter is open is settled here, when the pages are built. A closed one gets
        // only its unlock panel, its entries in m_tiles stay empty and Tile returns null for them;
        // RefreshLevel updates tiles but creates none.
        const bool open = File().starCount >= m_chapterStars[static_cast<size_t>(c)];
        eng::GameObject& panel =
            CommonLoadUI::LoadScreen(strInstatiateUnlockUI, "UnlockLevelUI", &p.transform());
        if (eng::GameObject* t = Child(panel, "textStarCount"))
            t->GetComponent<eng::GUIText>()->SetText(std::to_string(m_chapterStars[static_cast<size_t>(c)]));
        panel.SetActive(!open);
        m_unlockPanels[static_cast<size_t>(c)] = &panel;
        if (!open) continue;
        for (int j = 0; j < count; ++j) {
            eng::GameObject& tile = CommonLoadUI::LoadScreen(
                strInstatiatePath, "level_" + std::to_string(c) + "_" + std::to_string(j), &p.transform());
            const float y = kTileY[static_cast<size_t>(j / 3)];
            // Converts a screen height to the page's local one, undoing 0.2 + 0.6 * local: 0.595
            // becomes about 0.658 and 0.335 becomes 0.225.
            tile.transform().SetLocalPosition({kTileX[static_cast<size_t>(j % 3)], (y - 0.2f) / 0.6f, 2.0f});
            m_tiles[static_cast<size_t>(c * count + j)] = &tile;
            // The first tile built supplies the picture of an unlocked level, kept so that
            // RefreshTile can put it back after the lock picture has replaced it.
            if (m_tileTexture.empty())
                m_tileTexture = Child(tile, "level_lock")->GetComponent<eng::GUITexture>()->texture();
        }
    }
}

// Unlocked by the levels won, in a chapter the stars have opened: a level unlocked in a chapter that
// still waits for its stars stays behind the chapter's lock.
bool ChooseLevel::Playable(int level) const {
    // maxLevelNum is a count while levels start at 0: with 7, levels 0 to 6 pass this test, and
    // level 6 then also needs the stars of chapter 1. The range test also guards the array index
    // below.
    if (level < 0 || level >= File().maxLevelNum || level >= page * count) return false;
    return File().starCount >= m_chapterStars[static_cast<size_t>(level / count)];
}

eng::GameObject* ChooseLevel::Tile(int level) const {
    // Callers must expect null, both for a level out of range and for one in a chapter built
    // without tiles.
    if (level < 0 || level >= page * count) return nullptr;
    return m_tiles[static_cast<size_t>(level)].get();
}

void ChooseLevel::RefreshTile(int k) {
    eng::GameObject* tile = Tile(k);
    if (!tile) return;
    // The chapter's stars need no test here, since a chapter that was closed when the pages were
    // built has no tile to reach this point.
    const bool unlocked = k < File().maxLevelNum;
    const int stars = File().arrLevelStar[static_cast<size_t>(k)];
    Child(*tile, "leveltitle")->GetComponent<eng::GUIText>()->SetText("Mission " + std::to_string(k + 1));
    auto* picture = Child(*tile, "level_lock")->GetComponent<eng::GUITexture>();
    auto* icon = Child(*tile, "icon");
    if (unlocked) {
        picture->SetTexture(m_tileTexture);
        icon->SetActive(true);
        icon->GetComponent<eng::GUITexture>()->SetTexture(level_pictures::SmallIcon(k + 1));
    } else {
        picture->SetTexture(m_lockTexture);
        icon->SetActive(false);
    }
    // With 2 stars earned, star1 and star2 show and star3 doesn't; a locked level shows none,
    // whatever is stored for it.
    for (int i = 1; i <= 3; ++i)
        Show(Child(*tile, ("star" + std::to_string(i)).c_str()), unlocked && stars >= i);
    const bool reward = LevelInformation::IsRewardLevel(k);
    Show(Child(*tile, "reardcoin"), unlocked && reward);
    eng::GameObject* lockText = Child(*tile, "levelislock");
    lockText->SetActive(!unlocked);
    lockText->GetComponent<eng::GUIText>()->SetText(unlocked ? "" : "LOCK");
    eng::GameObject* cooldown = Child(*tile, "textRewardTime");
    // The finished flag is kept per chapter, not per level, so level 11 reads entry 1. The same
    // index fetches the remaining time.
    const bool cooling = reward && File().arrIsFinishRewardLevelOnce[static_cast<size_t>(k / count)];
    cooldown->SetActive(cooling);
    if (cooling) cooldown->GetComponent<eng::GUIText>()->SetText(File().GetRewardLevelRemainTime(k / count));
}

void ChooseLevel::Start() {
    UI_Logic::Start();
    RefreshLevel(); // opens the step glows (none on a small phone)
    // The refresh has just been done, so the request is cleared; otherwise the first Update would
    // do it all again.
    bRefreshSmallLevel = false;
    StartPrompts();
}

// What a race result asked to show when the level selection next starts, in this order. The rating
// prompt's layout gets its class by its path; a prompt without one could not be answered and would
// lock this screen, so it is dropped.
void ChooseLevel::StartPrompts() {
    // Without a network the rating request is dropped, which also keeps bShowRateUI from locking
    // the buttons with no prompt to answer.
    if (bShowRateUI && !game::Services().platform.IsConnectNetwork()) bShowRateUI = false;
    if (bShowRateUI) {
        // An existing prompt is shown again rather than loaded a second time.
        if (eng::GameObject* rate = eng::GameObject::Find(kRateUI))
            rate->SetActive(true);
        else if (DynamicLoadUI* l = menu_nav::Loader()) {
            eng::GameObject& prompt = CommonLoadUI::LoadScreen("UI/RateUI", kRateUI, &l->transform());
            if (!prompt.GetComponentInChildren<UI_Logic>(true)) {
                eng::GameObject::Destroy(&prompt);
                bShowRateUI = false;
            }
        }
    }
    // This request and the next are cleared as soon as they are served. bShowRateUI stays set
    // instead, because Update and commonTouchButton use it as the lock while the prompt is open.
    if (bShowLevelOffertime) {
        menu_nav::OpenLevelOffer();
        File().SaveOfferTimeTutorial();
        bShowLevelOffertime = false;
    }
    if (bShowFirstWonReward) {
        menu_nav::OpenFirstWonReward();
        bShowFirstWonReward = false;
    }
}

// The order matters: the save data is refreshed before the tiles read it, PlacePage settles
// iCurPage before the buttons and steps use it, and the step glows are opened before EvaluateSteps
// looks for their instance.
void ChooseLevel::RefreshLevel() {
    File().RefreshData();
    for (int k = 0; k < page * count; ++k)
        RefreshTile(k);
    PlacePage();
    if (DynamicLoadUI* l = menu_nav::Loader()) l->ActiveStepRewardUI();
    game::Services().platform.showFeatureView(FeatureViewPosType::MIDDLE);
    if (textCoin) textCoin->SetText(game::Services().gameData.ShowCoin());
    if (textStar) textStar->SetText(game::Services().gameData.ShowStar());
    SetPageButtons();
    ShiftHorseOp::GetInstance().ResetOpenDoorFlag();
    EvaluateSteps();
}

void ChooseLevel::PlacePage() {
    if (!bLocator) {
        // The first time, the page of the newest unlocked level is chosen: 12 levels unlocked give
        // page 1, 13 give page 2. Afterwards iCurPage is kept, so reopening the screen returns to
        // the same chapter.
        iCurPage = (File().maxLevelNum - 1) / count;
        bLocator = true;
    }
    // The upper bound matters once more than 60 levels count as unlocked: 61 would give page 10,
    // one past the last.
    iCurPage = std::clamp(iCurPage, 0, page - 1);
    if (textChpaterNum) textChpaterNum->SetText(kChapterNames[static_cast<size_t>(iCurPage)]);
    const eng::Vector3 p = transPageParent->localPosition();
    transPageParent->SetLocalPosition({-static_cast<float>(iCurPage), p.y, p.z});
    // Only the current page stays active; TurnPage wakes the neighbour for the length of a slide.
    for (int c = 0; c < page; ++c)
        Show(m_pages[static_cast<size_t>(c)].get(), c == iCurPage);
}

void ChooseLevel::SetPageButtons() {
    Show(m_prev.get(), iCurPage > 0);
    Show(m_next.get(), iCurPage < page - 1);
}

int ChooseLevel::StarsOfPage(int p) const {
    int a = 0;
    // Page 2 adds up the entries of levels 12 to 17.
    for (int j = 0; j < count; ++j)
        a += File().arrLevelStar[static_cast<size_t>(p * count + j)];
    return a;
}

void ChooseLevel::EvaluateSteps() {
    const int p = iCurPage;
    const int a = StarsOfPage(p);
    LevelStepRewardBox& box = game::Services().levelStepRewardBox;
    const int t2 = box.GetStarOfCurStep(p, 2);
    eng::Rect bar = m_starBar;
    // The bar is full at the star need of the third box: 9 stars of a needed 18 give half the
    // width. More stars don't stretch it further, and a need of 0 counts as full, which also
    // avoids a division by zero.
    bar.width =
        STAR_FLAG_LEN * std::min(1.0f, t2 > 0 ? static_cast<float>(a) / static_cast<float>(t2) : 1.0f);
    oCurChapterStarCountFlag->SetPixelRect(bar);
    // The comparison is strict, so the marks light at 11, 16 and 17 stars.
    for (size_t m = 0; m < m_stepMarks.size(); ++m)
        m_stepMarks[m]->GetComponent<eng::GUITexture>()->SetTexture(a > kMarkAbove[m] ? m_enableFlag
                                                                                      : m_disableFlag);
    for (int s = 0; s < 3; ++s) {
        const size_t i = static_cast<size_t>(s);
        const bool claimed = File().arrChapterStepRewardFlag[static_cast<size_t>(p)][i];
        // A box is in one of three states: claimed hides the button and shows its flag, ready
        // lights the button and opens it to presses through arrEnableOpenBox, and anything else
        // leaves the button visible but unlit.
        const bool ready = !claimed && a >= box.GetStarOfCurStep(p, s);
        arrEnableOpenBox[i] = ready;
        m_stepButtons[i]->SetActive(!claimed);
        m_stepFlags[i]->SetActive(claimed);
        m_stepButtons[i]->GetComponent<eng::GUITexture>()->SetTexture(ready ? m_enableFlag : m_disableFlag);
        if (SetRewardFlagPos* glow = SetRewardFlagPos::instance.get()) {
            // The glow takes its place from the button itself, so it follows the layout. When no
            // glow object exists, the box still works without one.
            const eng::Vector3 at = m_stepButtons[i]->transform().position();
            ready ? glow->SetStepPos(s, {at.x, at.y, at.z - kGlowBehind}) : glow->DisableFlag(s);
        }
        // The first box is left out: its background isn't switched with the claim.
        if (s > 0) m_stepBackgrounds[i]->SetActive(!claimed);
    }
    if (File().arrChapterStepRewardFlag[static_cast<size_t>(p)][1]) Show(m_stepMarks[0].get(), false);
    if (File().arrChapterStepRewardFlag[static_cast<size_t>(p)][2]) {
        Show(m_stepMarks[1].get(), false);
        Show(m_stepMarks[2].get(), false);
    }
}

void ChooseLevel::TurnPage(int step) {
    m_iOldPage = iCurPage;
    iCurPage = std::clamp(iCurPage + step, 0, page - 1);
    // At either end the clamp leaves the page unchanged, and returning here keeps a slide from
    // starting towards a page that doesn't exist.
    if (iCurPage == m_iOldPage) return;
    if (textChpaterNum) textChpaterNum->SetText(kChapterNames[static_cast<size_t>(iCurPage)]);
    m_bMoving = true;
    fStartPos = transPageParent->localPosition().x;
    fStartTime = eng::Time::time();
    // The row moves against the page number: going from page 2 to page 3 takes it from x -2 to -3.
    fLength = step < 0 ? 1.0f : -1.0f;
    // Both pages have to be active during the slide. The new one is woken before its tiles are
    // refreshed and their clips started; AdvancePage puts the old one away at the end.
    Show(m_pages[static_cast<size_t>(iCurPage)].get(), true);
    for (int j = 0; j < count; ++j)
        RefreshTile(iCurPage * count + j);
    PlayOnTiles(m_iOldPage, LEVEL_PROPAGE_ANIMATION);
    PlayOnTiles(iCurPage, LEVEL_NEXTPAGE_ANIMATION);
    SetPageButtons();
}

void ChooseLevel::PlayOnTiles(int p, const char* clip) {
    // A chapter without tiles is passed over tile by tile, so its page slides with only the unlock
    // panel.
    for (int j = 0; j < count; ++j)
        if (eng::GameObject* tile = Tile(p * count + j))
            if (auto* anim = tile->GetComponent<eng::Animation>()) anim->Play(clip);
}

void ChooseLevel::AdvancePage() {
    if (!m_bMoving) return;
    // The position is computed from the time since the start, not added up per frame, so the slide
    // lasts the same at any frame rate.
    const float t = eng::Time::time() - fStartTime;
    const eng::Vector3 p = transPageParent->localPosition();
    if (t <= fMoveTime) {
        // The factor 2 is one page divided by fMoveTime: after 0.25 s the row has covered half a
        // page. Changing fMoveTime means changing this factor, and the bound -9 belongs to ten
        // pages.
        transPageParent->SetLocalPosition(
            {std::clamp(fStartPos + t * fLength * 2.0f, -9.0f, 0.0f), p.y, p.z});
        return;
    }
    // A frame rarely falls exactly on the end time, so the row is set to its exact target;
    // otherwise each turn would leave a small offset.
    transPageParent->SetLocalPosition({fStartPos + fLength, p.y, p.z});
    m_bMoving = false;
    // The star bar and boxes change to the new chapter only now, when its page has arrived.
    EvaluateSteps();
    Show(m_pages[static_cast<size_t>(m_iOldPage)].get(), false);
}

void ChooseLevel::Update() {
    AdvancePage();
    // Keeps the cooldown text running by refreshing the last tile of each fully unlocked chapter
    // whose reward level is finished. With 13 levels unlocked, 13 / 6 = 2, so tiles 5 and 11 are
    // looked at.
    if (File().maxLevelNum >= count)
        for (int c = 0; c < File().maxLevelNum / count && c < page; ++c)
            if (File().arrIsFinishRewardLevelOnce[static_cast<size_t>(c)]) RefreshTile(c * count + count - 1);
    // Setting this static flag is how a full refresh is requested; it is served once, in the next
    // Update.
    if (bRefreshSmallLevel) {
        RefreshLevel();
        bRefreshSmallLevel = false;
    }
    if (!InputAndroidEscape()) return;
    // While the rating prompt, a reward claim or the video dialog is open, the escape key must not
    // leave the screen beneath it.
    if (bShowRateUI || RewardConfirmUI::bWaitClaimReward || DynamicLoadUI::bShowVideoADUI) return;
    game::Services().platform.hideFeatureView();
    ShiftUI("EnableBack");
}

bool ChooseLevel::commonTouchButton(BaseButton& b) {
    // Returning false refuses the press. The dialogs named here lie over this screen, and its
    // buttons must not react through them.
    if (ShiftUiWithBackground::g_bLockUI || RewardConfirmUI::bWaitClaimReward || bShowRateUI ||
        DynamicLoadUI::bShowOffertimeUI || DynamicLoadUI::bShowVideoADUI)
        return false;
    const int s = b.m_iSign;
    if (s == UI_Sign::LEVEL_UI_PREPAGE) return iCurPage > 0 && !m_bMoving;
    // The 8 is page - 2, the last page that still has a next one, so it depends on the number of
    // pages. Both page buttons also wait for a running slide to end.
    if (s == UI_Sign::LEVEL_UI_NEXTPAGE) return iCurPage <= 8 && !m_bMoving;
    if (s >= UI_Sign::LEVEL_UI_STEPONE && s <= UI_Sign::LEVEL_UI_STEPTHREE)
        return arrEnableOpenBox[static_cast<size_t>(s - UI_Sign::LEVEL_UI_STEPONE)];
    if (s == UI_Sign::VIDEO_AD) return game::Services().platform.g_bAdIsReady;
    // With a tile already down, a second one gets no pressed look; m_saved holds the parts of a
    // single tile, and clearing it would lose the first tile's originals.
    if (s >= UI_Sign::LEVEL_UI_NUMONE && s <= UI_Sign::LEVEL_UI_NUMSIX && !bDown) {
        const int level = iCurPage * count + (s - UI_Sign::LEVEL_UI_NUMONE);
        if (Playable(level) && !m_bMoving) PressTile(level);
    }
    return true; // a locked tile takes the press too, with no look and no sound
}

void ChooseLevel::commonLeaveButton(BaseButton& b) {
    if (b.m_iSign >= UI_Sign::LEVEL_UI_NUMONE && b.m_iSign <= UI_Sign::LEVEL_UI_NUMSIX) ReleaseTile();
}

// The tile sinks: picture and icon at 90 %, the title at 90 % and lower, the stars smaller and closer.
void ChooseLevel::PressTile(int level) {
    eng::GameObject* tile = Tile(level);
    if (!tile) return;
    m_saved.clear();
    // Records a part before it is changed, which is why each shrink below receives the result of
    // save. A missing part gives null and is skipped.
    auto save = [&](const char* name) -> eng::Transform* {
        eng::Transform* t = tile->transform().Find(name);
        if (!t) return nullptr;
        SavedLook s{t, {}, t->localPosition(), t->localScale()};
        if (auto* e = t->gameObject().GetComponent<eng::GUIElement>()) s.rect = e->pixelRect();
        m_saved.push_back(s);
        return t;
    };
    auto shrink = [](eng::Transform* t, float dy) {
        auto* e = t ? t->gameObject().GetComponent<eng::GUIElement>() : nullptr;
        if (!e) return;
        // Position and size shrink together, so a rectangle centred on its anchor stays centred:
        // (-50, -40, 100, 80) becomes (-45, -36, 90, 72). dy then shifts it in pixels.
        const eng::Rect r = e->pixelRect();
        e->SetPixelRect({r.x * 0.9f, r.y * 0.9f + dy, r.width * 0.9f, r.height * 0.9f});
    };
    shrink(save("level_lock"), 0.0f);
    shrink(save("icon"), 0.0f);
    if (eng::Transform* title = save("leveltitle")) {
        const eng::Vector3 p = title->localPosition(), k = title->localScale();
        title->SetLocalScale(k * 0.9f);
        title->SetLocalPosition({p.x, p.y - 0.02f, p.z});
    }
    // Each star moves left by its own amount, the first not at all and the third the furthest,
    // which closes the gaps as the stars get smaller.
    constexpr std::array<float, 3> kStarLeft{0.0f, 0.005f, 0.008f};
    for (int i = 0; i < 3; ++i) {
        eng::Transform* star = save(("star" + std::to_string(i + 1)).c_str());
        shrink(star, 0.2f);
        if (!star) continue;
        const eng::Vector3 p = star->localPosition();
        star->SetLocalPosition({p.x - kStarLeft[static_cast<size_t>(i)], p.y + 0.015f, p.z});
    }
    bDown = true;
    m_iDownLevel = level;
}

void ChooseLevel::ReleaseTile() {
    if (!bDown) return;
    // The saved values are written back as they were, not divided by 0.9, so repeated presses
    // can't make the tile drift. Parts that have gone in the meantime are skipped.
    for (const SavedLook& s : m_saved)
        if (eng::Transform* t = s.part.get()) {
            t->SetLocalPosition(s.position);
            t->SetLocalScale(s.scale);
            if (auto* e = t->gameObject().GetComponent<eng::GUIElement>()) e->SetPixelRect(s.rect);
        }
    m_saved.clear();
    bDown = false;
    m_iDownLevel = -1;
}

void ChooseLevel::commonClickButton(BaseButton& b) {
    const int s = b.m_iSign;
    // Tiles leave before the common button sound below, because ChooseTile plays its own sound and
    // a locked tile has to stay silent.
    if (s >= UI_Sign::LEVEL_UI_NUMONE && s <= UI_Sign::LEVEL_UI_NUMSIX)
        return ChooseTile(s - UI_Sign::LEVEL_UI_NUMONE);
    if (s == UI_Sign::LEVEL_UI_PREPAGE || s == UI_Sign::LEVEL_UI_NEXTPAGE) menu_sound::TurnPage();
    menu_sound::Button();
    if (s >= UI_Sign::LEVEL_UI_STEPONE && s <= UI_Sign::LEVEL_UI_STEPTHREE) {
        const int step = s - UI_Sign::LEVEL_UI_STEPONE;
        // The reward dialog pays through SaveRewardData once its OK is pressed.
        RewardConfirmUI::Ask("step reward",
                             game::Services().levelStepRewardBox.GetRewardOfCurStep(iCurPage, step), step,
                             this);
        return;
    }
    switch (s) {
    case UI_Sign::LEVEL_UI_BACK:
        game::Services().platform.hideFeatureView();
        return ShiftUI("EnableBack");
    case UI_Sign::LEVEL_UI_PREPAGE:
        return TurnPage(-1);
    case UI_Sign::LEVEL_UI_NEXTPAGE:
        return TurnPage(+1);
    case UI_Sign::LEVEL_UI_STORE:
        game::Services().platform.hideFeatureView();
        return ShiftUI("EnableStore");
    case UI_Sign::VIDEO_AD:
        // Asked again although commonTouchButton did so, since the ad's state can change between
        // press and click.
        if (!game::Services().platform.g_bAdIsReady) return;
        game::Services().platform.PlayAd();
        DynamicLoadUI::euBelowVideoAdUI = enum_ui_level;
        return;
    default:
        return;
    }
}

void ChooseLevel::ChooseTile(int slot) {
    // Slot 2 on page 3 is level 20, counted from 0.
    const int level = iCurPage * count + slot;
    if (!Playable(level)) return; // locked: the press is taken, nothing happens, no sound
    menu_sound::Play(EuAudioType::enum_type_btn_wood);
    // A press during a slide is heard but chooses nothing.
    if (m_bMoving) return;
    // Writes through the reference into the services, where the choice outlives this screen.
    m_iLevelNum() = level;
    game::Services().platform.hideFeatureView();
    // A reward level whose chapter flag is still set doesn't open the information panel; the
    // remark appears instead.
    if (LevelInformation::IsRewardLevel(level) &&
        File().arrIsFinishRewardLevelOnce[static_cast<size_t>(level / count)])
        return FlashRemark();
    ShiftUI("EnableLevelInfoUI");
}

void ChooseLevel::FlashRemark() {
    if (oBackgroundRemark) oBackgroundRemark->transform().SetPosition(kRemarkBack);
    if (oTextRemark) oTextRemark->transform().SetPosition(kRemarkText);
    // ResetRemarkPos moves both parts off the screen again after one second.
    Invoke("ResetRemarkPos", kRemarkTime);
}

void ChooseLevel::SaveRewardData(int item) {
    // Only the three step boxes exist, and item indexes their flags in the next test.
    if (item < 0 || item >= 3) return;
    if (File().arrChapterStepRewardFlag[static_cast<size_t>(iCurPage)][static_cast<size_t>(item)])
        return; // paid once
    // The amount passed is this box's reward alone, not a new total. It belongs to the chapter in
    // iCurPage, the same one the claim flag is set for on the next line.
    File().SetCoinCount(game::Services().levelStepRewardBox.GetRewardOfCurStep(iCurPage, item));
    File().SetChapterStepRewardFlag(iCurPage, item);
    if (textCoin) textCoin->SetText(game::Services().gameData.ShowCoin());
    if (textStar) textStar->SetText(game::Services().gameData.ShowStar());
    // Has to follow the claim flag: it reads the flag to hide the paid box's button, show its mark
    // as claimed and close it to further presses.
    EvaluateSteps();
}
