/*
 * Runs the result screen from rating the race to handing over to the next scene. findTransform
 * collects the buttons, stars and coins; Start rates and saves the race, places the buttons and
 * schedules the reveal. The reveal steps are methods registered by name in the constructor and run
 * later through Invoke, while Update counts the total up. They share result, which has to be
 * filled before the texts, the count or the buttons use it. A click ends in Leave, which runs at
 * most once per screen.
 */
#include "ui/UiEnd.hpp"

#include "audio/CGameScenceAudio.hpp"
#include "common/RaceContext.hpp"
#include "engine/core/Time.hpp"
#include "engine/gui/GUITexture.hpp"
#include "engine/resources/Assets.hpp"
#include "horse/CHorse.hpp"
#include "horse/CHorseLineUp.hpp"
#include "services/GameServices.hpp"
#include "ui/ClickButton.hpp"
#include "ui/GamingScenceUIMgr.hpp"
#include "ui/MenuEntryRequest.hpp"
#include "ui/ShiftToNextScence.hpp"
#include "ui/ShiftUiWithBackground.hpp"
#include "ui/UI_Sign.hpp"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace {

// Object names in the layout, matched exactly by FillTexts. The position in each array is the task
// index, 0 to 2.
constexpr const char* kTaskNames[3] = {"textworkone", "textworktwo", "textworkthree"};
constexpr const char* kRewardNames[3] = {"textrewardone", "textrewardtwo", "textrewardthree"};
constexpr float kButtonDepth = 2.0f;
constexpr float kButtonY = 0.25f;

// Silent when no audio object exists, so callers need no check of their own.
void Play(EuAudioType type) {
    if (CGameScenceAudio* p = CGameScenceAudio::m_oInstance.get()) p->PlaySound(type);
}
void Stop(EuAudioType type) {
    if (CGameScenceAudio* p = CGameScenceAudio::m_oInstance.get()) p->StopSound(type);
}

std::string Lower(std::string s) {
    // tolower is undefined for negative values, so each character passes through unsigned char
    // first.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void Show(const eng::Handle<eng::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

void SetText(eng::GameObject& o, const std::string& text) {
    if (auto* t = o.GetComponent<eng::GUIText>()) t->SetText(text);
}

// The object itself and everything below it, hidden ones too.
std::vector<eng::GameObject*> Descendants(eng::GameObject& root) {
    std::vector<eng::GameObject*> out{&root};
    // The list grows while it is walked, which gives a breadth-first order. It is indexed because
    // push_back may move the storage and invalidate iterators.
    for (size_t i = 0; i < out.size(); ++i)
        for (eng::Transform* child : out[i]->transform().children())
            out.push_back(&child->gameObject());
    return out;
}

// Null when there is no line-up, which Start checks before it rates anything. The player's horse
// is looked up at index m_AiCount.
const CHorse* PlayerHorse() {
    const CHorseLineUp* lineUp = game::Race().m_pInstanHorse;
    return lineUp ? lineUp->Horse(game::Race().m_AiCount) : nullptr;
}

// Any k other than 0 or 1 gives the third task's text.
std::optional<std::string> TaskDesc(int k, int level) {
    LevelInformation& info = game::Services().levelInformation;
    if (k == 0) return info.GetTaskOneDesc(level);
    if (k == 1) return info.GetTaskTwoDesc(level);
    return info.GetTaskThreeDesc(level);
}

} // namespace

UiEnd::UiEnd() {
    for (int k = 0; k < RaceResult::TASKS; ++k) {
        const std::string n = std::to_string(k);
        // k is captured by value, so each registered name keeps its own index after the loop ends.
        RegisterMethod("TaskShow_" + n, [this, k] { TaskShow(k); });
        RegisterMethod("ResultShow_" + n, [this, k] { ResultShow(k); });
        RegisterMethod("DelayShow_" + n, [this, k] { DelayShow(k); });
    }
    // m_iLevel is read when the call runs, not here, so it has the value set in Start. The
    // division is whole: level 13 gives 2.
    RegisterMethod("SaveCoinLevelTime",
                   [this] { game::Services().fileData.SaveEndRewardLevel(m_iLevel / 6); });
}

void UiEnd::Awake() {
    instance = this;
    game::Services().platform.GetServerTime();
    if (GamingScenceUIMgr* mgr = GamingScenceUIMgr::instance.get()) mgr->InactiveGamingUI();
}

void UiEnd::OnDestroy() {
    // Clears the slot only if it still points here, so a newer screen that has already taken it
    // keeps it.
    if (instance.get() == this) instance.reset();
}

void UiEnd::findTransform() {
    uiEndOp = &FindObject("uiEndOp");
    uiEndShow = &FindObject("uiEndShow");
    for (eng::Transform* child : uiEndOp->transform().children()) {
        eng::GameObject& o = child->gameObject();
        const std::string name = o.name(), lower = Lower(name);
        if (lower == "restart") clickbtnRestart = &MakeButton(o, UI_Sign::END_UI_RESTART);
        if (lower == "next") clickbtnNext = &MakeButton(o, UI_Sign::END_UI_NEXT);
        if (lower == "quit") clickbtnQuit = &MakeButton(o, UI_Sign::END_UI_QUIT);
        // Compared with its case intact, unlike the three names above: "Go" would not match.
        if (name == "go") clickbtnGo = &MakeButton(o, UI_Sign::END_UI_GO);
    }
    for (int k = 0; k < RaceResult::TASKS; ++k) {
        // Stars and coins are numbered from 1 in the layout and from 0 in the arrays.
        const std::string n = std::to_string(k + 1);
        arrStar[static_cast<size_t>(k)] = &FindObject("uiEndShow/arrStar/star" + n);
        arrCoinFlag[static_cast<size_t>(k)] = &FindObject("uiEndShow/arrCoinFlag/coin" + n);
    }
}

void UiEnd::Start() {
    UI_Logic::Start();
    game::Race().m_euRaceState = EuRaceState::raceEnd;
    m_iLevel = game::Services().chooseLevel.m_iLevelNum;
    bRewardLevel = IsRewardLevel(m_iLevel);
    for (int k = 0; k < RaceResult::TASKS; ++k) {
        Show(arrStar[static_cast<size_t>(k)], false);
        Show(arrCoinFlag[static_cast<size_t>(k)], false);
    }
    LevelInformation& info = game::Services().levelInformation;
    info.EnsureLoaded();
    const CHorse* horse = PlayerHorse();
    // The level is checked before it indexes arrLevel. On this return nothing is rated or saved,
    // and bSaved stays false, so clicks do no more than play their sound.
    if (!LevelInformation::IsValidLevel(m_iLevel) || !horse) return;
    const Level& level = info.arrLevel[static_cast<size_t>(m_iLevel)];
    ShowResult(level, *horse);
    Stop(EuAudioType::enum_type_background_game);
    PlaceButtons();
    ScheduleReveal();
    ShowAdverts(level);
}

// No stars means lost, on a reward level too, so the star count is tested first.
UiEnd::Outcome UiEnd::outcome() const {
    if (levelStarCount == 0) return Outcome::Lost;
    return bRewardLevel ? Outcome::WonRewardLevel : Outcome::Won;
}

// Finds the result texts by name, fills them and hides them until the reveal steps show them. It
// walks hidden objects too, and needs result to be rated already because the colours and amounts
// come from it.
void UiEnd::FillTexts() {
    for (eng::GameObject* o : Descendants(*uiEndShow)) {
        const std::string& name = o->name();
        for (int k = 0; k < RaceResult::TASKS; ++k) {
            const size_t i = static_cast<size_t>(k);
            if (name == kTaskNames[k]) {
                SetText(*o, TaskDesc(k, m_iLevel).value_or(""));
                o->SetActive(false);
                arrTask[i] = o;
            } else if (name == kRewardNames[k]) {
                o->SetActive(false);
                arrReward[i] = o;
                if (result.arrFlagShow[i])
                    if (auto* t = o->GetComponent<eng::GUIText>()) t->SetColor(kEarnedColour);
                SetText(*o, "x" + std::to_string(result.tasks[i].reward));
            }
        }
        if (name == "textresult") textTotalReward = o->GetComponent<eng::GUIText>();
        if (name == "win") oWin = o;
        if (name == "failed") oFailed = o;
    }
    Show(oWin, false);
    Show(oFailed, false);
}

void UiEnd::ShowResult(const Level& level, const CHorse& horse) {
    // iTask, levelStarCount and totalReward are references into result, so this one assignment
    // updates them as well. Everything below reads them.
    result = RateRace(level, m_iLevel, horse);
    FillTexts();
    if (bRewardLevel) Invoke("SaveCoinLevelTime", SAVE_REWARD_LOCK_DELAY);
    StartCount();
    ResultPrompts prompts;
    bTutorialLevel = SaveRaceResult(result, m_iLevel, horse, prompts);
    // The request flags are only raised here, never lowered, so a request that is already pending
    // survives a race without prompts.
    if (prompts.bShowLevelOffertime) MenuEntryRequest::bShowLevelOffertime = true;
    if (prompts.bShowRateUI) MenuEntryRequest::bShowRateUI = true;
    bSaved = true;
}

// A total below 1 is written at once, with no count and no sound. Otherwise the speed is set so
// that each total takes the same time: 300 coins run at 150 per second for 2 seconds.
void UiEnd::StartCount() {
    if (totalReward < 1) {
        if (textTotalReward) textTotalReward->SetText(" " + std::to_string(totalReward));
        return;
    }
    perFrameDelta = static_cast<float>(totalReward) / COUNT_SECONDS;
    fStart = 0.0f;
    bUpdateTotalReward = true;
    Play(EuAudioType::enum_type_reward);
}

// Copies the texture of a named child of "textures" onto the button. The button keeps its picture
// if the child or either texture component is absent.
void UiEnd::SetPicture(ClickButton& button, const char* textureChild) {
    eng::Transform* holder = FindObject("textures").transform().Find(textureChild);
    auto* from = holder ? holder->gameObject().GetComponent<eng::GUITexture>() : nullptr;
    auto* to = button.gameObject().GetComponent<eng::GUITexture>();
    if (from && to) to->SetTexture(from->texture());
}

void UiEnd::PlaceButtons() {
    auto place = [](eng::Handle<ClickButton>& b, float x) {
        if (b) b->transform().SetPosition({x, kButtonY, kButtonDepth});
    };
    const CFileData& data = game::Services().fileData;
    switch (outcome()) {
    case Outcome::Lost: {
        Show(oFailed, true);
        Play(EuAudioType::enum_type_match_lose);
        place(clickbtnRestart, 0.35f);
        place(clickbtnNext, 0.51f);
        place(clickbtnGo, 0.67f);
        if (clickbtnNext) SetPicture(*clickbtnNext, "textureLevels");
        // The saved index is clamped before it is used, so an out-of-range value cannot read past
        // the array.
        const int horse = std::clamp(data.iLastSelectHorseIndex, 0, CFileData::HORSE_COUNT - 1);
        const auto& equip = data.arrEuipLevelHorse[static_cast<size_t>(horse)];
        const bool allFull =
            std::all_of(equip.begin(), equip.end(), [](int l) { return l >= FULL_EQUIP_LEVEL; });
        // With every part at level 5 or more, the suggestion is the horse screen and a purchase
        // prompt; one part at 4 is enough to suggest the upgrade screen instead. The picture on
        // "go" follows the same choice.
        MenuEntryRequest::g_euActiveCurUi = allFull ? enum_ui_update_horse : enum_ui_horse_select;
        if (allFull) MenuEntryRequest::bBuyHorseFlag = true;
        if (clickbtnGo) SetPicture(*clickbtnGo, allFull ? "textureMyhorse" : "textureUpgrade");
        break;
    }
    case Outcome::Won:
    case Outcome::WonRewardLevel: {
        const bool reward = outcome() == Outcome::WonRewardLevel;
        Show(oWin, true);
        Play(EuAudioType::enum_type_match_win);
        // A won reward level hides restart, so the two remaining buttons sit at 0.4 and 0.6
        // instead of filling three places.
        if (reward) {
            if (clickbtnRestart) clickbtnRestart->gameObject().SetActive(false);
            MenuEntryRequest::bBuyHorseFlag = true;
        } else {
            place(clickbtnRestart, 0.35f);
        }
        place(clickbtnGo, reward ? 0.4f : 0.51f);
        place(clickbtnNext, reward ? 0.6f : 0.67f);
        if (clickbtnGo) SetPicture(*clickbtnGo, "textureLevels");
        // This is where "go" leads. "next" replaces the value with NextScreen when it is clicked.
        MenuEntryRequest::g_euActiveCurUi = enum_ui_level;
        break;
    }
    }
    // Comes last, once the positions and pictures are final. The restart button may be hidden by
    // now but is still reset.
    for (auto* b : {clickbtnRestart.get(), clickbtnNext.get(), clickbtnGo.get()})
        if (b) b->ResetRect();
}

// Tasks at 0, 0.5, 1 s, their rewards half a step behind, then the stars one step apart.
void UiEnd::ScheduleReveal() {
    // b counts steps of 0.5 s. With three tasks, the tasks show at 0, 0.5 and 1 s and their
    // rewards at 0.5, 1 and 1.5 s.
    int b = 0;
    for (int k = 0; k < iTask; ++k) {
        const std::string n = std::to_string(k);
        Invoke("TaskShow_" + n, static_cast<float>(b) * REVEAL_STEP);
        ++b;
        Invoke("ResultShow_" + n, static_cast<float>(b) * REVEAL_STEP);
    }
    // b is not advanced after the last reward, so the first star lands together with it: at 1.5 s
    // after three tasks, then 2 and 2.5 s.
    for (int j = 0; j < levelStarCount; ++j) {
        Invoke("DelayShow_" + std::to_string(j), static_cast<float>(b) * REVEAL_STEP);
        ++b;
    }
}

void UiEnd::ShowAdverts(const Level& level) {
    Platform& platform = game::Services().platform;
    platform.showFeatureView(FeatureViewPosType::MIDDLE);
    // A reference into the services, so the sum carries over from one result screen to the next.
    // With 0.4 per race it reaches 0.4, 0.8, then 1.2, which shows the advert and restarts from 0;
    // the extra 0.2 is dropped.
    float& weight = game::Services().fGameRunTime;
    weight += level.fADTime;
    if (weight >= 1.0f) {
        platform.showFullScreenSmall();
        weight = 0.0f;
    }
}

void UiEnd::TaskShow(int k) {
    Show(arrTask[static_cast<size_t>(k)], true);
    // The task texts carry no clip of their own: each line lands with the stone click.
    if (game::Services().fileData.bSound) Play(EuAudioType::enum_type_btn_stone);
}

void UiEnd::ResultShow(int k) {
    const size_t i = static_cast<size_t>(k);
    if (result.tasks[i].reward == 0) return; // "x0" is never revealed
    Show(arrReward[i], true);
    // The coin appears only for a task whose flag is set, although the reward text shows for any
    // reward other than 0.
    Show(arrCoinFlag[i], result.arrFlagShow[i]);
}

void UiEnd::DelayShow(int j) {
    Show(arrStar[static_cast<size_t>(j)], true);
    Play(EuAudioType::enum_type_star);
}

void UiEnd::Update() {
    if (bUpdateTotalReward) {
        // Scaled by frame time and capped at the total, so a long frame cannot overshoot. At 150
        // per second a frame of 0.02 s adds 3. The text drops the fraction.
        fStart = std::min(fStart + perFrameDelta * eng::Time::deltaTime(), static_cast<float>(totalReward));
        if (textTotalReward) textTotalReward->SetText(" " + std::to_string(static_cast<int>(fStart)));
        if (fStart >= static_cast<float>(totalReward)) bUpdateTotalReward = false;
    }
    // Escape closes a small full-screen advert if one is showing; it does not leave the screen.
    if (InputAndroidEscape()) {
        Platform& platform = game::Services().platform;
        if (platform.isFullScreenSmallShowing()) platform.hideFullScreenSmall();
    }
}

bool UiEnd::commonTouchButton(BaseButton&) {
    return !ShiftUiWithBackground::g_bLockUI && !bLeaving;
}

void UiEnd::commonClickButton(BaseButton& b) {
    Play(EuAudioType::enum_type_btn_stone);
    // The sound above plays for every click that gets here, but a way out needs a saved result and
    // no earlier choice.
    if (bLeaving || !bSaved) return;
    switch (b.m_iSign) {
    case UI_Sign::END_UI_RESTART:
    case UI_Sign::END_UI_GO:
    case UI_Sign::END_UI_NEXT:
        Leave(b.m_iSign);
        break;
    default: // quit: the click sound only
        break;
    }
}

// The tutorial case comes first and wins over the star count. After a win, a waiting prompt on the
// level selection sends the player there instead of to the level details.
EuEnableUI UiEnd::NextScreen() const {
    if (bTutorialLevel) return enum_ui_main;
    if (levelStarCount == 0) return enum_ui_level;
    return MenuEntryRequest::LevelSelectionHasPrompt() ? enum_ui_level : enum_ui_level_info;
}

// Restart goes straight back to a race scene chosen by the level's site: the two line types use
// the linear scene, all others the ring. The other buttons go to the menu scene and leave a
// request for the screen to open there.
void UiEnd::Leave(int sign) {
    bLeaving = true;
    EuShiftNextScence next = enum_next_scence_ui;
    if (sign == UI_Sign::END_UI_RESTART) {
        const Level& level = game::Services().levelInformation.arrLevel[static_cast<size_t>(m_iLevel)];
        const bool straight = level.euSite == EuSiteType::enum_sitetype_line ||
                              level.euSite == EuSiteType::enum_sitetype_lineAI;
        next = straight ? enum_next_scence_game_linear : enum_next_scence_game_ring;
    } else {
        MenuEntryRequest::bResetDataOfCameraAndDoor = true;
        MenuEntryRequest::bActive = true;
        if (sign == UI_Sign::END_UI_NEXT) MenuEntryRequest::g_euActiveCurUi = NextScreen();
    }
    gameObject().SetActive(false);
    game::Services().platform.hideFeatureView();
    Stop(EuAudioType::enum_type_background_game);
    eng::Assets::UnloadUnusedAssets();
    ShiftToNextScence::ShiftTo(next);
}
