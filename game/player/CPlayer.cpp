#include "player/CPlayer.hpp"

#include "common/CGameObjectLayer.hpp"
#include "common/CommonData.hpp"
#include "common/RaceContext.hpp"
#include "course/ICoursePool.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "horse/CHorseInLineSite.hpp"
#include "horse/CHorseInRingSite.hpp"
#include "player/AddSpeedEightSec.hpp"
#include "player/IControlRecorder.hpp"
#include "player/IPlayerControlSource.hpp"
#include "player/IRaceTutorial.hpp"
#include "progress/CFileData.hpp"
#include "progress/ChooseLevelState.hpp"
#include "progress/LevelInformation.hpp"
#include "progress/PlayerHorseData.hpp"
#include "race/IRaceOverlays.hpp"
#include "race/IRaceSounds.hpp"
#include "services/GameServices.hpp"

#include <cmath>

namespace {

bool ChosenLevelIsStraight() {
    const int n = game::Services().chooseLevel.m_iLevelNum;
    if (n < 0 || n >= static_cast<int>(game::Services().levelInformation.arrLevel.size())) return false;
    const EuSiteType site = game::Services().levelInformation.arrLevel[static_cast<size_t>(n)].euSite;
    return site == EuSiteType::enum_sitetype_line || site == EuSiteType::enum_sitetype_lineAI;
}

IRaceOverlays* Overlays() {
    return IRaceOverlays::Slot().TryGet();
}

} // namespace

CPlayer* CPlayer::Instance() {
    return dynamic_cast<CPlayer*>(IRacePlayer::m_oInstance.get());
}

CPlayer::CPlayer() {
    RegisterMethod("CheckHorsePos", [this] { CheckHorsePos(); });
    RegisterMethod("CalculateData", [this] { CalculateData(); });
    RegisterMethod("ResetCollisionForbidAddSpeed", [this] { bCollisionForbidAddSpeedIn1s = false; });
    RegisterMethod("AddSpeedSkill", [this] {
        if (m_oHorseSkill) m_oHorseSkill->Add(ENUM_SKILL::enum_Speed);
    });
}

void CPlayer::SetCollisionForbidAddSpeed() {
    if (bCollisionForbidAddSpeedIn1s) return;
    bCollisionForbidAddSpeedIn1s = true;
    Invoke("ResetCollisionForbidAddSpeed", FORBID_ADD_SPEED_TIME);
}

// A speed pickup starts the booster at once (after the landing when the horse is in the air).
void CPlayer::ActiveSkillUI(ENUM_SKILL skill) {
    if (skill != ENUM_SKILL::enum_Speed || !m_objHorse) return;
    m_objHorse->fAddSpeedTime = CommonData::ADDSPEED_TIME;
    if (AddSpeedEightSec* flame = oFlame.get()) flame->StartUp();
    if (m_objHorse->m_bJump)
        Invoke("AddSpeedSkill", BOOSTER_PULSE_TIME);
    else if (m_oHorseSkill)
        m_oHorseSkill->Add(ENUM_SKILL::enum_Speed);
    pushTimeInUseAddTool = 0.0f;
}

// The chosen horse's record of the horse table; the table is loaded when it is not yet.
CPlayer::Stats CPlayer::PlayerStats() {
    if (s_oStats) return *s_oStats;
    PlayerHorseData& table = game::Services().playerHorseData;
    if (!table.IsLoaded()) {
        // A first load of the save picks a user name at random; the race must not depend on it.
        const eng::Random::KeepStream keep;
        table.EnsureLoaded();
    }
    const int i = game::Services().chooseLevel.m_iPlayerHorseId;
    if (i >= 0 && i < static_cast<int>(table.arrHorseInformation.size())) {
        const HorseInformation& h = table.arrHorseInformation[static_cast<size_t>(i)];
        if (h.fInitSpeed > 0.0f) return {h.fInitSpeed, h.fInitPower, h.fInitStamina, h.fMaxStamina};
    }
    return Stats{};
}

void CPlayer::Awake() {
    PublishPlayer();
    if (IPlayerControlSource* src = IPlayerControlSource::Current()) src->NewRace();
    game::Services().levelInformation.EnsureLoaded();
    const Stats s = PlayerStats();
    // Maximum speed is twice the start speed.
    const CHorseEntity entity(game::Race().m_AiCount, s.fSpeed, s.fPower, s.fStamina, s.fMaxStamina);
    if (ChosenLevelIsStraight())
        m_objHorse = std::make_shared<CHorseInLineSite>(entity, 1.0f, true);
    else
        m_objHorse = std::make_shared<CHorseInRingSite>(entity, 1.0f, true);
    BindHorse(*m_objHorse);
    fShowLineEffectSpeed = LINE_EFFECT_SHARE * m_objHorse->m_oHorseEntity.m_fMaxSpeed;
}

void CPlayer::OnDestroy() {
    if (IPlayerControlSource* src = IPlayerControlSource::Current()) src->ReleaseAll();
    UnpublishPlayer();
}

void CPlayer::Start() {
    m_pAfterFinish = CreateAfterFinishDriver(*m_objHorse, transform());
    bPlayExcellectAnimation = false;
    // The display is built hidden, so it is looked for among every object of the scene.
    for (const auto& o : eng::SceneManager::Active().objects())
        if (o->name() == "ExcellentJump") oExcellentJump = eng::Handle<eng::GameObject>(o.get());
    if (eng::Transform* shield = transform().Find(SHIELD_PATH))
        oShieldGameObject = eng::Handle<eng::GameObject>(&shield->gameObject());
    oFlame = gameObject().GetComponent<AddSpeedEightSec>();
    InvokeRepeating("CheckHorsePos", FIRST_CHECK_CALL, CHECK_POS_RATE);
    InvokeRepeating("CalculateData", FIRST_DATA_CALL, DATA_RATE);
}

void CPlayer::CheckHorsePos() {
    if (m_objHorse) m_objHorse->AutoCheckPos(transform());
}

void CPlayer::CalculateData() {
    CHorse* h = m_objHorse.get();
    if (!h) return;
    if (h->m_euRaceState == EuRaceState::racing && game::Race().m_euRaceState == EuRaceState::racing) {
        h->CalculateGameTime();
        h->GetHorseRunLength(transform().position());
        h->AutoIncreaseSpeed();
    } else if (game::Race().m_euRaceState == EuRaceState::racePause) {
        h->SetPauseGameTime();
    }
}

// The speed and stamina step; while a speed booster runs it pulses the horse to top speed once a
// second instead, unless a contact holds it off.
void CPlayer::DataArise(CHorse& horse) {
    horse.fAddSpeedTime -= eng::Time::deltaTime();
    if (horse.m_bJump) return;
    if (horse.fAddSpeedTime < 0.0f || bCollisionForbidAddSpeedIn1s) {
        horse.AutoRiseSpeed();
        horse.AutoRiseStamina();
        return;
    }
    const float now = eng::Time::time();
    if (now - pushTimeInUseAddTool <= BOOSTER_PULSE_TIME) return;
    pushTimeInUseAddTool = now;
    if (m_oHorseSkill) m_oHorseSkill->Add(ENUM_SKILL::enum_Speed);
}

void CPlayer::Update() {
    CHorse* h = m_objHorse.get();
    const EuRaceState s = game::Race().m_euRaceState;
    if (!h || s == EuRaceState::raceBefore || s == EuRaceState::raceWaitControlTypeSelect) return;
    if (h->m_euRaceState == EuRaceState::raceEnd) return RunFinished(*h);
    FillControls(*h);
    if (TakePause() || game::Race().m_euRaceState == EuRaceState::racePause) return;
    if (h->m_euRaceState == EuRaceState::racing) h->CalculateGameTime();
    ApplyControls(*h);
}

// Finished: the end screen is asked for once, and from now on the horse runs on by itself.
void CPlayer::RunFinished(CHorse& h) {
    h.m_bPlayer = false;
    if (bFirst) {
        bFirst = false;
        m_enum_direc = ENUM_OP_DIREC::enum_op_forward;
        ShowShield(false);
        if (IPlayerControlSource* src = IPlayerControlSource::Current()) src->ReleaseAll();
        if (IRaceOverlays* ui = Overlays()) {
            ui->ActiveEndUI();
            ui->InactiveSmallMapUI();
            ui->InactiveOtherGamingUI();
        }
    }
    DataArise(h);
    if (m_pAfterFinish) m_pAfterFinish->Update(transform(), h);
    h.GetHorseRunLength(transform().position());
}

void CPlayer::FillControls(const CHorse& horse) {
    m_oControls = RacerControls{};
    if (IPlayerControlSource* src = IPlayerControlSource::Current())
        src->Fill(m_oControls, transform(), horse);
    if (s_pRecorder) s_pRecorder->Append(m_oControls);
}

bool CPlayer::TakePause() {
    if (!m_oControls.pause) return false;
    m_oControls.pause = false;
    // A pause press pauses a running race and does nothing else: the pause screen resumes it, and the
    // back key or a lost focus may have paused the race already this frame (a press must never toggle
    // that pause off again).
    EuRaceState& race = game::Race().m_euRaceState;
    if (race == EuRaceState::racing) {
        race = EuRaceState::racePause;
        if (IPlayerControlSource* src = IPlayerControlSource::Current()) src->ReleaseAll();
    }
    return true;
}

// The frame steps of the player's horse, in order: move, effects, timers, push, brake, steer, the
// speed step, the perfect-jump display, the jump.
void CPlayer::ApplyControls(CHorse& h) {
    RacerControls& c = m_oControls;
    Move(h);
    m_enum_direc = ENUM_OP_DIREC::enum_op_forward;
    RunSkills();
    CountDownTimers(h);
    if (c.push) h.IncreaseSpeed();
    if (c.brake && h.m_fCurSpeed > 0.0f) h.DecreaseSpeed();
    // A brake puts the speed-up's flame out (the booster itself runs on).
    if (AddSpeedEightSec* flame = oFlame.get(); flame && c.brake && flame->bStayData)
        flame->bManualDisable = true;
    Steer(h, c.steer);
    StartBooster(h, c.booster);
    DataArise(h);
    ShowPerfectJump(h);
    if (c.jump && bTouchJump && !h.m_bJump) {
        h.m_bJump = true;
        bTouchJump = false;
    }
}

void CPlayer::Move(CHorse& h) {
    eng::Vector3 p = transform().position();
    p += transform().forward() * h.m_fCurSpeed * eng::Time::deltaTime();
    p.y = CommonData::HORSE_Y_POS;
    transform().SetPosition(p);
    h.GetHorseRunLength(p);
}

// The record's steer is a share of the fastest turn: the horse's own steering step at that share of
// the top steering rate.
void CPlayer::Steer(CHorse& h, float steer) {
    if (steer == 0.0f) return;
    h.m_fRotate_factor = std::fabs(steer) * RacerControls::MAX_ROTATE_FACTOR;
    if (steer < 0.0f) {
        h.left(transform());
        m_enum_direc = ENUM_OP_DIREC::enum_op_left;
    } else {
        h.right(transform());
        m_enum_direc = ENUM_OP_DIREC::enum_op_right;
    }
}

void CPlayer::CountDownTimers(CHorse& h) {
    const float dt = eng::Time::deltaTime();
    h.fAutoJumpTime -= dt;
    h.fShieldTime -= dt;
    ShowShield(h.fShieldTime > 0.0f);
    fMagnetTime -= dt;
    if (fMagnetTime > 0.0f) {
        const eng::Vector3 p = transform().position();
        ICoursePool::GetInstance().SetAttractCoin(p.x, p.z);
    }
}

namespace {

// One bought booster: its saved stock, how it is spent, its timer on the horse and how long it runs.
struct BoosterRow {
    EuBooster booster;
    int CFileData::*stock;
    void (CFileData::*spend)(int);
    float CHorse::*timer;
    float seconds;
};
const BoosterRow kBoosters[] = {
    {EuBooster::speed, &CFileData::iToolAddSpeedCount, &CFileData::SetAddSpeedCount, &CHorse::fAddSpeedTime,
     CommonData::ADDSPEED_TIME},
    {EuBooster::autoJump, &CFileData::iToolAutoJumpCount, &CFileData::SetAutoJumpCount,
     &CHorse::fAutoJumpTime, CommonData::AUTOJUMP_TIME},
    {EuBooster::shield, &CFileData::iToolShieldCount, &CFileData::SetShieldCount, &CHorse::fShieldTime,
     CommonData::SHIELD_TIME},
};

} // namespace

// A booster is taken only when one is owned and the same kind is not already running; it is spent
// from the saved stock (and saved) as it starts.
void CPlayer::StartBooster(CHorse& h, EuBooster booster) {
    for (const BoosterRow& row : kBoosters) {
        if (row.booster != booster) continue;
        CFileData& save = game::Services().fileData;
        if (save.*row.stock <= 0 || h.*row.timer >= 0.0f) return;
        (save.*row.spend)(-1);
        h.*row.timer = row.seconds;
        if (booster == EuBooster::speed) {
            if (m_oHorseSkill) m_oHorseSkill->Add(ENUM_SKILL::enum_Speed);
            pushTimeInUseAddTool = 0.0f;
            if (AddSpeedEightSec* flame = oFlame.get()) flame->StartUp();
        }
        if (booster == EuBooster::shield) ShowShield(true);
        if (IRaceSounds* sounds = IRaceSounds::Slot().TryGet()) sounds->PlaySkillSound();
        return;
    }
}

void CPlayer::ShowPerfectJump(CHorse& h) {
    const float now = eng::Time::time();
    if (now - fShowExcellentTime > EXCELLENT_SHOW_TIME) game::Race().bPlayDisappearAnimation = true;
    if (!bPlayExcellectAnimation) return;
    bPlayExcellectAnimation = false;
    h.m_iPerfectJumpCount += 1;
    if (eng::GameObject* display = oExcellentJump.get()) display->SetActive(true);
    if (IRaceSounds* sounds = IRaceSounds::Slot().TryGet()) sounds->PlayPerfectJumpSound();
    fShowExcellentTime = now;
    h.AddStaminaByPerfectJump();
}

// The bubble round horse and rider shows while a shield runs (each change once).
void CPlayer::ShowShield(bool show) {
    if (show == bActiveShieldGameobject) return;
    bActiveShieldGameobject = show;
    if (eng::GameObject* shield = oShieldGameObject.get()) shield->SetActive(show);
}

bool CPlayer::ShieldDrops(const eng::Contact& contact) const {
    if (!m_objHorse || m_objHorse->fShieldTime <= 0.0f) return false;
    const int layer = contact.otherLayer();
    return layer != CGameObjectLayer::GAME_LAYER_FIELD_GUARDBAR &&
           layer != CGameObjectLayer::GAME_LAYER_AI_HORSE;
}

void CPlayer::OnContactBegin(const eng::Contact& contact) {
    // In the tutorial the trigger before a jump opens the jump step; the player jumps from there.
    if (contact.otherLayer() == CGameObjectLayer::GAME_LAYER_SET_JUMP && IRaceTutorial::JumpTriggerTaken()) {
        bTuritoalJump = true;
        return;
    }
    if (ShieldDrops(contact)) return;
    pushTimeInUseAddTool = eng::Time::time();
    if (m_objHorse) m_objHorse->OnCollisionEnter(transform(), contact);
}

void CPlayer::OnContactStay(const eng::Contact& contact) {
    pushTimeInUseAddTool = eng::Time::time();
    if (m_objHorse) m_objHorse->OnCollisionStay(transform(), contact);
}

void CPlayer::OnContactEnd(const eng::Contact& contact) {
    if (m_objHorse) m_objHorse->OnCollisionExit(contact);
}
