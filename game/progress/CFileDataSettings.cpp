// CFileData: settings, tutorial and prompt flags, the user name.
#include "progress/CFileData.hpp"

#include "progress/SavedValue.hpp"

#include "engine/core/Random.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/store/Prefs.hpp"

namespace {

void SetAndSave(bool& field, const char* key, bool value) {
    field = value;
    SavedValue::WriteFlag(key, value);
    eng::Prefs::Save();
}

// One name per line. An empty line (the one after the last line feed, say) is not a name.
std::vector<std::string> SplitNames(const std::string& text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) names.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

} // namespace

void CFileData::SaveGameSet(float width) {
    EnsureLoaded();
    sens_width = width;
    eng::Prefs::SetString(USERNAME, strUsername);
    SavedValue::WriteFlag(SOUND, bSound);
    SavedValue::WriteFlag(MUSIC, bMusic);
    SavedValue::WriteFlag(NOTIFY, bNotify);
    eng::Prefs::SetFloat(WIDTH, sens_width);
    SavedValue::WriteFlag(ISGRAVITY, bGravity);
    eng::Prefs::Save();
}

void CFileData::SaveControlSelect() {
    EnsureLoaded();
    SavedValue::WriteFlag(ISGRAVITY, bGravity);
    eng::Prefs::Save();
}

void CFileData::SaveCompleteBaseOperationTutorial() {
    EnsureLoaded();
    SetAndSave(bCompleteBaseOperationOfTutorial, STUTORIAL, true);
}

void CFileData::SaveCompleteEquipUpTutorial() {
    EnsureLoaded();
    SetAndSave(bCompleteEquipUpTutorial, TUTORIAL_EQUIP_UP, true);
}

void CFileData::SaveUseAddSpeedToolTutorial() {
    EnsureLoaded();
    SetAndSave(bUseAddSpeedToolTutorial, USE_ADDSPEEDTOOL_TUTORIAL, true);
}

void CFileData::SaveOfferTimeTutorial() {
    EnsureLoaded();
    SetAndSave(bOfferTimeTutorial, OFFERTIME_TUTORIAL, true);
}

// The key holds 1 once the rating prompt has been dealt with.
void CFileData::SetShowRateUI() {
    EnsureLoaded();
    bShowRateUI = false;
    SavedValue::WriteInt(SHOW_RATE, 1);
    eng::Prefs::Save();
}

void CFileData::SetFlurryCloseNofity() {
    EnsureLoaded();
    SetAndSave(bFlurryCloseNotify, FLURRYCLOSENOFITY, false);
}

void CFileData::ClickMoreGame() {
    EnsureLoaded();
    if (!bFirstAwakeMoreGame) return;
    SavedValue::WriteInt(FIRST_AWAKE_MORE_GAME, 3);
    SavedValue::WriteInt(COMPLETE_MORE_GAME_CLICK, 1);
    bCompleteMoreGameClick = true;
    eng::Prefs::Save();
}

// The offer's horse was unlocked another way: the offer is over for good.
void CFileData::SetUnlockThirdHorse() {
    EnsureLoaded();
    bUnlockThirdHorse = true;
    SavedValue::WriteFlag(UNLOCK_THIRD_HORSE, true);
    bShowOfferTime = false;
    startOfferTime = 0;
    SavedValue::WriteInt64Text(START_OFFER_TIME, 0);
    eng::Prefs::Save();
}

// A list without a single name keeps the current name.
void CFileData::RandomUserName() {
    EnsureLoaded();
    if (!bLoadUsernameDB) {
        arrUserName = SplitNames(eng::Resources::LoadText("Data/username"));
        bLoadUsernameDB = true;
    }
    if (arrUserName.empty()) return;
    const int i = eng::Random::Range(0, static_cast<int>(arrUserName.size()));
    strUsername = arrUserName[i];
    eng::Prefs::SetString(USERNAME, strUsername);
}
