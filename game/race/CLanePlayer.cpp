/*
 * Runs the player's horse through a race: it builds the horse model from the chosen stats and
 * level, then each frame fills a control record and applies it. Awake creates and binds the model,
 * Start begins the repeating clock and put-back calls, and Update does the frame work until the
 * horse finishes, after which the lane follower drives it alone. Pickups and contacts arrive
 * between those steps and act through shared timers: the booster time, the time of the last pulse
 * and the one-second ban on boosting. DataArise reads all three to choose between normal speed
 * gain and a booster pulse.
 */
#include "race/CLanePlayer.hpp"
#include "common/RaceContext.hpp"

#include "common/CGameObjectLayer.hpp"
#include "common/CommonData.hpp"
#include "common/GameLogicState.hpp"
#include "course/ICoursePool.hpp"
#include "engine/core/Time.hpp"
#include "horse/CHorseInLineSite.hpp"
#include "horse/CHorseInRingSite.hpp"
#include "horse/IRacerBot.hpp"
#include "progress/ChooseLevelState.hpp"
#include "progress/LevelInformation.hpp"
#include "progress/PlayerHorseData.hpp"
#include "services/GameServices.hpp"

namespace {

// A level number outside the table answers false, so Awake then builds the ring model.
bool ChosenLevelIsStraight() {
    const int n = game::Services().chooseLevel.m_iLevelNum;
    if (n < 0 || n >= static_cast<int>(game::Services().levelInformation.arrLevel.size())) return false;
    const EuSiteType site = game::Services().levelInformation.arrLevel[static_cast<size_t>(n)].euSite;
    return site == EuSiteType::enum_sitetype_line || site == EuSiteType::enum_sitetype_lineAI;
}

} // namespace

CLanePlayer::CLanePlayer() {
    // Invoke, InvokeRepeating and CancelInvoke find these by name, so the strings here and in
    // those calls have to match.
    RegisterMethod("CheckHorsePos", [this] { CheckHorsePos(); });
    RegisterMethod("CalculateData", [this] { CalculateData(); });
    RegisterMethod("AllowAddSpeed", [this] { bCollisionForbidAddSpeedIn1s = false; });
    RegisterMethod("AddSpeedSkill", [this] {
        if (m_oHorseSkill) m_oHorseSkill->Add(ENUM_SKILL::enum_Speed);
    });
}

void CLanePlayer::SetCollisionForbidAddSpeed() {
    bCollisionForbidAddSpeedIn1s = true;
    // Dropping the pending call makes the ban run from the latest contact: contacts at 5.0 and 5.6
    // s lift it at 6.6 s, not 6.0 s.
    CancelInvoke("AllowAddSpeed");
    Invoke("AllowAddSpeed", FORBID_ADD_SPEED_TIME);
}

// A speed pickup starts the booster at once (after the landing when the horse is in the air).
void CLanePlayer::ActiveSkillUI(ENUM_SKILL skill) {
    if (skill != ENUM_SKILL::enum_Speed || !m_objHorse) return;
    m_objHorse->fAddSpeedTime = CommonData::ADDSPEED_TIME;
    if (m_objHorse->m_bJump)
        Invoke("AddSpeedSkill", BOOSTER_PULSE_TIME);
    else if (m_oHorseSkill)
        m_oHorseSkill->Add(ENUM_SKILL::enum_Speed);
    // With the last pulse put at time 0, the one-second gap in DataArise is already over once the
    // game has run longer than that.
    pushTimeInUseAddTool = 0.0f;
}

// Takes the stats set by hand first, then the chosen horse's record, then the defaults. An id
// outside the table falls back to the first record; a negative id does too, because the cast to
// size_t makes it huge.
CLanePlayer::Stats CLanePlayer::PlayerStats() {
    if (s_oStats) return *s_oStats;
    if (game::Services().playerHorseData.IsLoaded() &&
        !game::Services().playerHorseData.arrHorseInformation.empty()) {
        const auto& horses = game::Services().playerHorseData.arrHorseInformation;
        const size_t chosen = static_cast<size_t>(game::Services().chooseLevel.m_iPlayerHorseId);
        const HorseInformation& h = chosen < horses.size() ? horses[chosen] : horses.front();
        // A record with no initial speed is passed over, since it would give a horse that starts
        // with none; the defaults are used instead.
        if (h.fInitSpeed > 0.0f) return {h.fInitSpeed, h.fInitPower, h.fInitStamina, h.fMaxStamina};
    }
    return Stats{};
}

// GameLogic::Start picks up the player and hands its model to the line-up, so both have to be
// ready by the end of Awake.
void CLanePlayer::Awake() {
    PublishPlayer();
    const Stats s = PlayerStats();
    // The count of AI horses is also the player's id (5 AI horses are 0 to 4, the player 5), so it
    // has to be set for this race before this line runs.
    const CHorseEntity entity(game::Race().m_AiCount, s.fSpeed, s.fPower, s.fStamina, s.fMaxStamina);
    if (ChosenLevelIsStraight())
        m_objHorse = std::make_shared<CHorseInLineSite>(entity, 1.0f, true);
    else
        m_objHorse = std::make_shared<CHorseInRingSite>(entity, 1.0f, true);
    // Pickup effects find no skill runner until this call, and the runner works on the model just
    // made.
    BindHorse(*m_objHorse);
    m_oFollower.fPushInterval = s_fPushInterval;
}

void CLanePlayer::OnDestroy() {
    UnpublishPlayer();
}

void CLanePlayer::Start() {
    InvokeRepeating("CheckHorsePos", FIRST_CHECK_CALL, CHECK_POS_RATE);
    InvokeRepeating("CalculateData", FIRST_DATA_CALL, DATA_RATE);
}

void CLanePlayer::CheckHorsePos() {
    if (m_objHorse) m_objHorse->AutoCheckPos(transform());
}

void CLanePlayer::CalculateData() {
    CHorse* h = m_objHorse.get();
    if (!h) return;
    // Both states are tested because the horse can finish while the race is still going on; its
    // clock and self-acceleration then stop here.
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
void CLanePlayer::DataArise(CHorse& horse) {
    // The booster time also runs down during a jump, as this comes before the jump test, so air
    // time uses up part of it.
    horse.fAddSpeedTime -= eng::Time::deltaTime();
    if (horse.m_bJump) return;
    if (horse.fAddSpeedTime < 0.0f || bCollisionForbidAddSpeedIn1s) {
        horse.AutoRiseSpeed();
        horse.AutoRiseStamina();
        return;
    }
    const float now = eng::Time::time();
    // After a pulse at 10.0 s the next comes on the first grounded frame past 11.0 s. Contacts
    // write the same time stamp and so delay it in the same way.
    if (now - pushTimeInUseAddTool <= BOOSTER_PULSE_TIME) return;
    pushTimeInUseAddTool = now;
    if (m_oHorseSkill) m_oHorseSkill->Add(ENUM_SKILL::enum_Speed);
}

void CLanePlayer::Update() {
    CHorse* h = m_objHorse.get();
    const EuRaceState s = game::Race().m_euRaceState;
    if (!h || s == EuRaceState::raceBefore || s == EuRaceState::raceWaitControlTypeSelect) return;
    // The finished horse skips the control record altogether, so neither presses nor a pause reach
    // it any more.
    if (h->m_euRaceState == EuRaceState::raceEnd) {
        // Finished: from now on the horse runs on by itself like an AI horse.
        h->m_bPlayer = false;
        DataArise(*h);
        m_oFollower.Drive(transform(), *h);
        h->GetHorseRunLength(transform().position());
        return;
    }
    FillControls(*h);
    // TakePause stands first so that a press made while paused is still taken and can resume the
    // race. The frame that takes a press moves nothing.
    if (TakePause() || game::Race().m_euRaceState == EuRaceState::racePause) return;
    if (h->m_euRaceState == EuRaceState::racing) h->CalculateGameTime();
    ApplyControls(*h);
}

void CLanePlayer::FillControls(const CHorse& horse) {
    // The bot decides nothing while the race is paused (its push schedule waits too).
    if (game::Race().m_euRaceState == EuRaceState::racePause) {
        m_oControls = RacerControls{};
        return;
    }
    // The race scene's autoplay bot; a test that builds the rider alone keeps it in its lane.
    if (IRacerBot* bot = IRacerBot::Slot().TryGet())
        m_oControls = bot->Decide(transform(), horse);
    else
        m_oControls = m_oFollower.Decide(transform(), horse);
}

// Clears the press so that it toggles once. A press outside racing and paused changes no state but
// still returns true, which ends the frame's step.
bool CLanePlayer::TakePause() {
    if (!m_oControls.pause) return false;
    m_oControls.pause = false;
    EuRaceState& race = game::Race().m_euRaceState;
    if (race == EuRaceState::racing) {
        race = EuRaceState::racePause;
    } else if (race == EuRaceState::racePause) {
        race = EuRaceState::racing;
        game::Race().fStartRacingTime = eng::Time::time(); // the race clock restarts on resume
    }
    return true;
}

// The frame steps of the player's horse, in the controller's order.
void CLanePlayer::ApplyControls(CHorse& h) {
    RacerControls& c = m_oControls;
    // Turning first lets Move go along the new heading, and the run length is then taken from the
    // new position.
    CLaneFollower::Steer(transform(), c.steer);
    m_oFollower.Move(transform(), h);
    h.GetHorseRunLength(transform().position());
    RunSkills();
    CountDownTimers(h);
    if (c.push) h.IncreaseSpeed();
    if (c.brake && h.m_fCurSpeed > 0.0f) h.DecreaseSpeed();
    // A jump asked for in the air is dropped. Move, which has already run this frame, starts
    // timing the jump on the next one.
    if (c.jump && !h.m_bJump) h.m_bJump = true;
    StartBooster(h, c.booster);
    // Single presses are used up here so that a record kept over several frames does not repeat
    // them; steer and brake are held values and stay.
    c.push = c.jump = false;
    c.booster = EuBooster::none;
    // Comes last so that it sees a jump or booster started in this same frame.
    DataArise(h);
}

// The timers have no floor and go on below zero; their users only ask whether they are above it.
void CLanePlayer::CountDownTimers(CHorse& h) {
    const float dt = eng::Time::deltaTime();
    h.fAutoJumpTime -= dt;
    h.fShieldTime -= dt;
    fMagnetTime -= dt;
    if (fMagnetTime > 0.0f) {
        const eng::Vector3 p = transform().position();
        ICoursePool::GetInstance().SetAttractCoin(p.x, p.z);
    }
}

// The boosters as the race controls start them; the owned counts and the store come with the real
// controller.
void CLanePlayer::StartBooster(CHorse& h, EuBooster booster) {
    switch (booster) {
    case EuBooster::speed:
        // The time is set, not added to: a second booster taken with 3 s left gives 8 s, not 11.
        h.fAddSpeedTime = CommonData::ADDSPEED_TIME;
        // RunSkills has already run this frame, so the queued effect acts on the next one.
        if (m_oHorseSkill) m_oHorseSkill->Add(ENUM_SKILL::enum_Speed);
        break;
    case EuBooster::autoJump:
        h.fAutoJumpTime = CommonData::AUTOJUMP_TIME;
        break;
    case EuBooster::shield:
        h.fShieldTime = CommonData::SHIELD_TIME;
        break;
    case EuBooster::none:
        break;
    }
}

// With the shield up, guard bars and AI horses still count as contacts, and contacts with other
// layers are dropped.
bool CLanePlayer::ShieldDrops(const eng::Contact& contact) const {
    if (!m_objHorse || m_objHorse->fShieldTime <= 0.0f) return false;
    const int layer = contact.otherLayer();
    return layer != CGameObjectLayer::GAME_LAYER_FIELD_GUARDBAR &&
           layer != CGameObjectLayer::GAME_LAYER_AI_HORSE;
}

void CLanePlayer::OnContactBegin(const eng::Contact& contact) {
    if (ShieldDrops(contact)) return;
    // Set only after the shield test, so a dropped first contact does not delay the booster.
    pushTimeInUseAddTool = eng::Time::time();
    if (m_objHorse) m_objHorse->OnCollisionEnter(transform(), contact);
}

void CLanePlayer::OnContactStay(const eng::Contact& contact) {
    pushTimeInUseAddTool = eng::Time::time();
    if (m_objHorse) m_objHorse->OnCollisionStay(transform(), contact);
}

void CLanePlayer::OnContactEnd(const eng::Contact& contact) {
    if (m_objHorse) m_objHorse->OnCollisionExit(contact);
}
