// The race display half of the race controls: booster counts, the speed and stamina numbers and bars,
// and the progress of the level's three tasks, refreshed every 0.05 s.
#include "ui/UiPlayerGaming.hpp"

#include "common/CommonData.hpp"
#include "common/RaceContext.hpp"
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
#include "ui/GamingScenceUIMgr.hpp"
#include "ui/OtherGamingUI.hpp"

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

// The warning look past the threshold, the normal look (at half alpha) back below it; just past it the
// alpha blinks between BLINK_LOW and BLINK_HIGH.
void ShowWarning(eng::GUITexture* bar, bool warn, bool blink, bool& normal, bool& up) {
    if (!bar) return;
    eng::Vector4 c = bar->color();
    if (warn && normal) {
        bar->SetTexture(UiPlayerGaming::textureRedFlag);
        normal = false;
    } else if (!warn && !normal) {
        bar->SetTexture(UiPlayerGaming::textureDefaultFlag);
        c.w = UiPlayerGaming::NORMAL_ALPHA;
        normal = true;
    }
    if (blink) {
        c.w += (up ? 2.0f : -2.0f) * eng::Time::deltaTime();
        if (c.w > UiPlayerGaming::BLINK_HIGH) up = false;
        if (c.w < UiPlayerGaming::BLINK_LOW) up = true;
    }
    bar->SetColor(c);
}

} // namespace

// The running boosters' shells with their whole seconds left (a last second shows no new number), and
// the magnet's icon; the holder shows while any of them does. After the finish the holder stays closed.
void UiPlayerGaming::ShowBoosters(const CHorse& h, const CPlayer& p) {
    OtherGamingUI* o = OtherGamingUI::instance.get();
    GamingScenceUIMgr* mgr = GamingScenceUIMgr::instance.get();
    if (!o || !mgr || game::Race().m_euRaceState == EuRaceState::raceEnd) return;
    struct Row {
        eng::GameObject* shell;
        eng::GUIText* text;
        float left;
    };
    const Row rows[] = {{o->oToolAddSpeedShellUI.get(), o->textAddSpeedLifeTime.get(), h.fAddSpeedTime},
                        {o->oToolAutoJumpShellUI.get(), o->textAutoJumpLifeTime.get(), h.fAutoJumpTime},
                        {o->oToolShieldShellUI.get(), o->textShieldLifeTime.get(), h.fShieldTime}};
    bool any = p.fMagnetTime > 0.0f;
    for (const Row& r : rows) {
        const bool running = r.left > 0.0f;
        any = any || running;
        if (r.shell && r.shell->activeSelf() != running) r.shell->SetActive(running);
        if (r.text && static_cast<int>(r.left) > 0) r.text->SetText(std::to_string(static_cast<int>(r.left)));
    }
    if (eng::GameObject* magnet = o->oMagnetIconUI.get())
        if (magnet->activeSelf() != (p.fMagnetTime > 0.0f)) magnet->SetActive(p.fMagnetTime > 0.0f);
    if (any != o->gameObject().activeSelf()) {
        if (any)
            mgr->ActiveOtherGamingUI();
        else
            mgr->InactiveOtherGamingUI();
    }
}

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
    const float stamina = e.m_fMaxStamina > 0.0f ? h->m_fCurStamina / e.m_fMaxStamina : 0.0f;
    const float speed = e.m_fMaxSpeed > 0.0f ? h->m_fCurSpeed / e.m_fMaxSpeed : 0.0f;
    BlendBar(m_oStaminaBar.get(), stamina, m_fBarLength);
    ShowWarning(m_oStaminaBar.get(), stamina < STAMINA_WARN, stamina < STAMINA_BLINK,
                bShowDefaultTextureStamina, bStaminaUp);
    BlendBar(m_oSpeedBar.get(), speed, m_fBarLength);
    ShowWarning(m_oSpeedBar.get(), speed > SPEED_WARN, speed > SPEED_BLINK, bShowDefaultTextureSpeed, bUp);
    ShowBoosters(*h, *p);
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
