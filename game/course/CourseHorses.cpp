/*
 * Resolves a touching body to a horse id or model by asking its controller components and the
 * race's line-up. The sources are tried in a fixed order, and a missing one passes the question to
 * the next.
 */
#include "course/CourseHorses.hpp"

#include "common/RaceContext.hpp"

#include "common/CommonData.hpp"
#include "common/GameLogicState.hpp"
#include "course/ICourseRider.hpp"
#include "engine/core/GameObject.hpp"
#include "horse/CHorseLineUp.hpp"
#include "horse/CHorseSkill.hpp"
#include "horse/IAiHorseActor.hpp"
#include "horse/IRacePlayer.hpp"

namespace course_horses {

CHorse* PlayerHorse() {
    const IRacePlayer* player = IRacePlayer::m_oInstance.get();
    return player ? player->m_objHorse.get() : nullptr;
}

bool IsPlayer(const eng::GameObject& body) {
    return body.GetComponent<IRacePlayer>() != nullptr;
}

bool IsAiHorse(const eng::GameObject& body) {
    return body.GetComponent<IAiHorseActor>() != nullptr;
}

int HorseIdOf(const eng::GameObject& body) {
    // The line-up's id wins. A player it does not list gets m_AiCount, so with 5 AI horses the
    // player's id is 5.
    if (const CHorseLineUp* lineUp = game::Race().m_pInstanHorse) {
        const int id = lineUp->FindId(body.transform());
        if (id >= 0) return id;
    }
    return IsPlayer(body) ? game::Race().m_AiCount : -1;
}

ICourseRider* RiderOf(const eng::GameObject& body) {
    return body.GetComponent<ICourseRider>();
}

CHorse* HorseOf(const eng::GameObject& body) {
    // A player controller whose horse is not set yet falls through to the later sources.
    if (const IRacePlayer* player = body.GetComponent<IRacePlayer>())
        if (player->m_objHorse) return player->m_objHorse.get();
    // A rider with a skill settles the answer; the line-up is asked only when there is none.
    if (ICourseRider* rider = RiderOf(body))
        if (const CHorseSkill* skill = rider->GetHorseSkill()) return skill->m_oHorse;
    if (const CHorseLineUp* lineUp = game::Race().m_pInstanHorse)
        return lineUp->Horse(lineUp->FindId(body.transform()));
    return nullptr;
}

} // namespace course_horses
