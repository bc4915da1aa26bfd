// The race display half of the race controls: booster counts, the speed and stamina numbers and bars,
// and the progress of the level's three tasks, refreshed every 0.05 s.
#include "ui/UiPlayerGaming.hpp"

#include "common/CommonData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/gui/GUIText.hpp"
#include "engine/gui/GUITexture.hpp"
#include "horse/CHorse.hpp"
#include "player/CPlayer.hpp"
#include "progress/CFileData.hpp"
#include "progress/Level.hpp"
#include "progress/LevelInformation.hpp"
#include "services/GameServices.hpp"

#include <algorithm>
#include <string>

namespace {

// A count of none shows "+" (buy one), bigger; a count shows the number.

void ShowCount(eng::GUIText* text, int count, float yPlus, float yCount) {
    if (!text) return;
    eng::Transform& t = text->transform();
    if (count <= 0) {
        text->SetText("+");
        t.SetLocalPosition({0.965f, yPlus, 2.0f});
        t.SetLocalScale({1.5f, 3.0f, 1.0f});
    } else {
        text->SetText(std::to_string(count));
        t.SetLocalPosition({0.96f, yCount, 2.0f});
        t.SetLocalScale({0.8f, 1.2f, 1.0f});
    }
}

// Task progress of kind k with parameter P: counts for bars, coins, speed-ups and perfect jumps, the
// race seconds for the time task, a bare line for the others and nothing for "no task".
std::string TaskProgress(EuTaskType kind, int param, const CHorse& h) {
    const int k = static_cast<int>(kind);
    auto count = [param](int n) { return "   " + std::to_string(n) + " / " + std::to_string(param) + "\n"; };
    switch (kind) {
    case EuTaskType::enum_tasktype_jumpbar:
        return count(h.m_iJumpTimesSuccess);
    case EuTaskType::enum_tasktype_collectcoins:
        return count(h.m_iCoinCount);
    case EuTaskType::enum_tasktype_gainaddspeedtool:
        return count(h.m_iHitAriseSpeedToolTimes);
    case EuTaskType::enum_tasktype_perfectjumpnum:
        return count(h.m_iPerfectJumpCount);
    case EuTaskType::enum_tasktype_completeontime:
        return "   " + std::to_string(h.GetSecondData()) + " / " + std::to_string(param) + "s \n";
    default:
        return k >= 0 && k <= 7 ? "\n" : "";
    }
}

// Moves a bar's width toward `share` of the full length, at the display's blend rate.
void BlendBar(eng::GUITexture* bar, float share, float length) {
    if (!bar) return;
    eng::Rect r = bar->pixelRect();
    const float want = std::clamp(share, 0.0f, 1.0f) * length;
    r.width += (want - r.width) * std::min(6.0f * eng::Time::deltaTime(), 1.0f);
    bar->SetPixelRect(r);
}

} // namespace

void UiPlayerGaming::RefreshDisplay() {
    const CFileData& save = game::Services().fileData;
    ShowCount(m_oSpeedCount.get(), save.iToolAddSpeedCount, 0.795f, 0.74f);
    ShowCount(m_oShieldCount.get(), save.iToolShieldCount, 0.645f, 0.59f);
    ShowCount(m_oAutoJumpCount.get(), save.iToolAutoJumpCount, 0.493f, 0.435f);
    const CPlayer* p = CPlayer::Instance();
    const CHorse* h = p ? p->m_objHorse.get() : nullptr;
    if (!h) return;
    if (eng::GUIText* speed = m_oSpeedText.get())
        speed->SetText(std::to_string(static_cast<int>(h->m_fCurSpeed * CommonData::speed_factor)) + "\n" +
                       std::to_string(static_cast<int>(h->m_fCurStamina)));
    const CHorseEntity& e = h->m_oHorseEntity;
    BlendBar(m_oStaminaBar.get(), e.m_fMaxStamina > 0.0f ? h->m_fCurStamina / e.m_fMaxStamina : 0.0f,
             m_fBarLength);
    BlendBar(m_oSpeedBar.get(), e.m_fMaxSpeed > 0.0f ? h->m_fCurSpeed / e.m_fMaxSpeed : 0.0f, m_fBarLength);
    LevelInformation& levels = game::Services().levelInformation;
    const int n = game::Services().chooseLevel.m_iLevelNum;
    if (!m_oTaskText || n < 0 || n >= static_cast<int>(levels.arrLevel.size())) return;
    const Level& level = levels.arrLevel[static_cast<size_t>(n)];
    std::string strTask;
    strTask += levels.GetTaskOne(n) + TaskProgress(level.euTaskOne, level.sParamTaskOne, *h);
    strTask += levels.GetTaskTwo(n) + TaskProgress(level.euTaskTwo, level.sParamTaskTwo, *h);
    strTask += levels.GetTaskThree(n) + TaskProgress(level.euTaskThree, level.sParamTaskThree, *h);
    m_oTaskText->SetText(strTask);
}
