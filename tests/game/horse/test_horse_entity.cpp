// Stats records of the player's horse and of AI horses.
#include "common/CommonData.hpp"
#include "common/RaceContext.hpp"
#include "horse/CHorseEntity.hpp"
#include "progress/HorseData.hpp"
#include "progress/HorseInformation.hpp"

#include <gtest/gtest.h>

TEST(CHorseEntity, PlayerHorseFromItsRecord) {
    RaceContext race; // the player's id follows the race's AI horses
    game::ScopedRace bind(race);
    race.SetAiCount(4);
    HorseInformation info;
    info.fInitSpeed = 11.5f;
    info.fMaxSpeed = 40.0f; // not used in a race
    info.fInitPower = 7.0f;
    info.fInitStamina = 1.5f;
    info.fMaxStamina = 120.0f;
    const CHorseEntity e = CHorseEntity::ForPlayer(info);
    EXPECT_EQ(e.m_iId, 4);
    EXPECT_FLOAT_EQ(e.m_fInitialSpeed, 11.5f);
    EXPECT_FLOAT_EQ(e.m_fCurSpeed, 11.5f);
    EXPECT_FLOAT_EQ(e.m_fMaxSpeed, 23.0f);
    EXPECT_FLOAT_EQ(e.m_fInitialPower, 7.0f);
    EXPECT_FLOAT_EQ(e.m_fCurPower, 7.0f);
    EXPECT_FLOAT_EQ(e.m_fInitialStamina, 1.5f);
    EXPECT_FLOAT_EQ(e.m_fMaxStamina, 120.0f);
    EXPECT_FLOAT_EQ(e.m_fCurStamina, 120.0f);
    EXPECT_FLOAT_EQ(e.m_fNormalAssignRate, 0.0f);
    EXPECT_FLOAT_EQ(e.m_fSprintAssignRate, 0.0f);
    EXPECT_FLOAT_EQ(e.m_fJumpProbability, 0.0f);
    CommonData::Reset();
}

TEST(CHorseEntity, AiHorseFromTheLevelsAiRecord) {
    // Constructor order: speed limit, stamina limit, power, speed, stamina, assignments, jump probability.
    const HorseData data(30.0f, 90.0f, 6.0f, 9.0f, 1.2f, 0.6f, 0.3f, 0.8f);
    const CHorseEntity e = CHorseEntity::ForAi(2, data);
    EXPECT_EQ(e.m_iId, 2);
    EXPECT_FLOAT_EQ(e.m_fInitialSpeed, 9.0f);
    EXPECT_FLOAT_EQ(e.m_fCurSpeed, 9.0f);
    EXPECT_FLOAT_EQ(e.m_fMaxSpeed, 18.0f); // the speed limit is not used
    EXPECT_FLOAT_EQ(e.m_fInitialPower, 6.0f);
    EXPECT_FLOAT_EQ(e.m_fCurPower, 6.0f);
    EXPECT_FLOAT_EQ(e.m_fInitialStamina, 1.2f);
    EXPECT_FLOAT_EQ(e.m_fMaxStamina, 90.0f);
    EXPECT_FLOAT_EQ(e.m_fCurStamina, 90.0f);
    EXPECT_FLOAT_EQ(e.m_fNormalAssignRate, 0.6f);
    EXPECT_FLOAT_EQ(e.m_fSprintAssignRate, 0.3f);
    EXPECT_FLOAT_EQ(e.m_fJumpProbability, 0.8f);
}
