/*
 * Builds the stats record a horse starts a race with; both factories feed the one constructor, so
 * player and AI horses begin by the same rules.
 */
#include "horse/CHorseEntity.hpp"

#include "common/RaceContext.hpp"

#include "common/CommonData.hpp"
#include "progress/HorseData.hpp"
#include "progress/HorseInformation.hpp"

// Top speed is derived, not passed in: a base speed of 10 gives 20.
CHorseEntity::CHorseEntity(int id, float speed, float power, float staminaCoefficient, float maxStamina,
                           float normalAssignRate, float sprintAssignRate, float jumpProbability)
    : m_iId(id), m_fInitialSpeed(speed), m_fInitialStamina(staminaCoefficient), m_fInitialPower(power),
      m_fMaxSpeed(2.0f * speed), m_fMaxStamina(maxStamina), m_fNormalAssignRate(normalAssignRate),
      m_fSprintAssignRate(sprintAssignRate), m_fJumpProbability(jumpProbability), m_fCurSpeed(speed),
      m_fCurPower(power), m_fCurStamina(maxStamina) {}

// The three AI rates are omitted and take their default of 0.
CHorseEntity CHorseEntity::ForPlayer(const HorseInformation& horse) {
    return CHorseEntity(game::Race().m_AiCount, horse.fInitSpeed, horse.fInitPower, horse.fInitStamina,
                        horse.fMaxStamina);
}

CHorseEntity CHorseEntity::ForAi(int k, const HorseData& horse) {
    return CHorseEntity(k, horse.fInitSpeed, horse.fInitPower, horse.fInitStamina, horse.fStaminaLimit,
                        horse.fStaminaAssign, horse.fSprintAssign, horse.fJumpProbability);
}
